#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clips/customers/CustomerTimeline.h"
#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi::figure {

struct Proportions;

inline constexpr const char* PARADE_FIGURE = "customerParadeMC";
inline constexpr const char* PARADE_FLAG = "customerParadeFlag";

// One looping pose of the parade figure.
struct ParadePose {
  std::string label;
  int first;     // the label's frame
  int jumpAt;    // the frame that jumps back to it
  int mouth;     // drawings set on the pose's first frame
  int backHand;
  bool walking;  // whether the feet step
  std::vector<std::pair<std::string, int>> entries;  // labels part way in
};

class ParadeTimeline {
 public:
  static constexpr int TOTAL_FRAMES = 266;
  static const ParadeTimeline& shared();

  const std::vector<ParadePose>& poses() const { return poses_; }
  std::vector<std::pair<int, std::string>> labels() const;
  // The part settings of each frame that has some, in setting order, and
  // the loop ends.
  const std::map<int, FrameAction>& actions() const { return actions_; }
  // Where the foot cycle has the shoes at an offset into a stride (0..29).
  static std::pair<int, int> shoesAt(int offset);  // front, back

 private:
  ParadeTimeline();
  void fullSettings(int frame, const ParadePose& pose, int offset);
  void footCycle(int start);
  std::vector<ParadePose> poses_;
  std::map<int, FrameAction> actions_;
};

// The parade's marcher and float rider: the customer figure's fifteen
// holders and a banner, `flag`, whose child `inside` shows "gold", "silver"
// or "bronze".
std::shared_ptr<rt::SymbolDef> buildParadeFigure();
std::shared_ptr<rt::SymbolDef> buildParadeFigure(const Proportions& body);
std::shared_ptr<rt::SymbolDef> buildParadeFlag();
void registerParadeFigureScripts(rt::SymbolLibrary& library);

}  // namespace varovaZadi::figure
