#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/LobbyLine.h"

namespace rt {
class DisplayObjectContainer;
class Random;
}  // namespace rt

namespace varovaZadi {

class FurnitureItem;

// What waiting customers do in the lobby while the player is there: play an
// arcade cabinet, chew gum, dance to music, read or drink at a placed piece
// within reach, or else stand about in one of three idle poses.
//
// The customer manager runs a hand-out each time the player enters the
// lobby: it brings every figure an arcade moved back into its line
// (`returnToLine`), then calls `handOut` with its two lines. Between two
// hand-outs the figures keep what they were given.
//
// Reach: the wait line reaches floor rows 0 and 1, the order line rows 1 and
// 2; index n of a line reaches the columns of `reachColumns(n)`, and indexes
// from 6 on reach nothing.
class CustomerIdleActivities {
 public:
  static constexpr int REACHING_INDEXES = 6;
  static constexpr double ARCADE_OFFSET_X = 84;
  static constexpr double ARCADE_OFFSET_Y = -190;

  // One customer of a line as the hand-out sees it: its figure (a
  // `customerMC`) and whether it is still walking to its slot.
  struct LineCustomer {
    rt::Clip* figure = nullptr;
    bool isWalking = false;
  };

  // What one customer was given: the label its figure plays and the piece it
  // uses, or none for an idle stand.
  struct Activity {
    std::string label;
    FurnitureItem* item = nullptr;
    bool operator==(const Activity&) const = default;
  };

  explicit CustomerIdleActivities(rt::Random& random) : random_(random) {}

  // The floor rows and tile columns within a customer's reach.
  static std::vector<int> reachRows(LobbyLine line);
  static std::vector<int> reachColumns(int index);

  // The candidate pieces for the customer at `index` of `line`, in list
  // order: pieces with something to do, free, on a row and a column within
  // reach; the customer at the counter is never offered an arcade or
  // something to read.
  static std::vector<FurnitureItem*> getBonusesWithinRange(std::span<FurnitureItem* const> items,
                                                           LobbyLine line, int index);

  // The label a special plays for variation v (1 to 4), or "" for a special
  // with nothing to do.
  static std::string activityLabel(const std::string& special, int variation);

  // Draws what one standing customer does. An arcade it picks becomes
  // occupied until the next hand-out.
  Activity chooseActivity(std::span<FurnitureItem* const> items, LobbyLine line, int index);
  // An idle stand: "initstand" 0.3, "initstand2" 0.42, "initstand3" 0.28.
  std::string chooseStand();

  // Plays the activity on a figure: the label, the book or mug it holds,
  // and for an arcade the move onto the floor layer of the piece's row in
  // `lobbyClip` (`floor0_layer_arcade`, `floor1_layer`, `floor2_layer`).
  static void startActivity(const Activity& activity, rt::Clip& figure, rt::DisplayObjectContainer* lobbyClip);

  // The whole hand-out: every piece free again, then the wait line and the
  // order line from the front. Walking customers are left alone.
  void handOut(std::span<FurnitureItem* const> items, std::span<const LineCustomer> waitLine,
               std::span<const LineCustomer> orderLine, rt::DisplayObjectContainer* lobbyClip);

  // Puts a figure an arcade took away back into its line's holder, behind the
  // others, at its slot; a figure already there is not touched. True when it
  // moved.
  static bool returnToLine(rt::Clip& figure, rt::DisplayObjectContainer& holder, double slotX, double slotY);

 private:
  void handOutLine(std::span<FurnitureItem* const> items, std::span<const LineCustomer> line,
                   LobbyLine name, rt::DisplayObjectContainer* lobbyClip);
  int draw(int count);

  rt::Random& random_;
};

}  // namespace varovaZadi
