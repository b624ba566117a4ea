/*
 * Matches customers standing in the lobby with furniture in reach and puts the chosen activity on
 * their figures. handOut frees the pieces and walks both lines; for each customer chooseActivity
 * filters the pieces through getBonusesWithinRange and draws one, and startActivity plays the
 * label, sets the prop or moves the figure to a cabinet. The only state passed from one customer
 * to the next is the isOccupied mark on the pieces and the random generator, so the order of
 * customers affects the result. Figures moved to a cabinet must be put back with returnToLine
 * before the next hand-out.
 */
#include "varovaZadi/managers/CustomerIdleActivities.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/models/FurnitureItem.h"

namespace varovaZadi {

using api::Tracer;

namespace {

bool isOneOf(const std::string& s, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&s](const char* x) { return s == x; });
}

bool isReading(const std::string& special) {
  return isOneOf(special, {FurniData::SPECIAL_BOOK, FurniData::SPECIAL_NEWSPAPER, FurniData::SPECIAL_COMICS});
}

bool isDrinking(const std::string& special) {
  return isOneOf(special, {FurniData::SPECIAL_COFFEE, FurniData::SPECIAL_PUNCH, FurniData::SPECIAL_SODA});
}

// The props a figure holds while reading or drinking: the child and the
// frame label the special names.
void showProp(rt::Clip& figure, const char* child, const std::string& special, const std::string& activity,
              int variation, const char* what) {
  auto prop = std::dynamic_pointer_cast<rt::Clip>(figure.getChildByName(child));
  // A missing child or label is only logged; the figure goes on with its activity.
  const bool shown = prop && prop->gotoAndStop(special);
  if (!shown) {
    Tracer::log(std::string("Error setting correct ") + what + " for Customer.. (Trying to go to " + activity +
                std::to_string(variation) + ", trying to set " + what + " to " + special + ")");
  }
}

}  // namespace

std::vector<int> CustomerIdleActivities::reachRows(LobbyLine line) {
  switch (line) {
    case LobbyLine::Wait: return {0, 1};
    case LobbyLine::Order: return {1, 2};
    case LobbyLine::Leave: break;
  }
  return {};
}

std::vector<int> CustomerIdleActivities::reachColumns(int index) {
  // Columns 5 and 10 lie between two neighbours and are in reach of both.
  static const int kFirst[REACHING_INDEXES] = {0, 3, 5, 8, 10, 13};
  if (index < 0 || index >= REACHING_INDEXES) return {};
  const int first = kFirst[index];
  return {first, first + 1, first + 2};
}

// The variation digit must stay last, since startActivity reads it back from there.
// getBonusesWithinRange uses the empty result to pass over specials without an activity.
std::string CustomerIdleActivities::activityLabel(const std::string& special, int variation) {
  const std::string v = std::to_string(variation);
  if (special == FurniData::SPECIAL_ARCADE) return "initplaygame" + v;
  if (special == FurniData::SPECIAL_BUBBLEGUM || special == FurniData::SPECIAL_SCOREBUBBLEGUM)
    return "initchewgum" + v;
  if (special == FurniData::SPECIAL_MUSIC) return "initdance" + v;
  if (isReading(special)) return "initreadpaper" + v;
  if (isDrinking(special)) return "initdrinkcoffee" + v;
  return "";
}

std::vector<FurnitureItem*> CustomerIdleActivities::getBonusesWithinRange(std::span<FurnitureItem* const> items,
                                                                          LobbyLine line, int index) {
  const std::vector<int> rows = reachRows(line);
  const std::vector<int> columns = reachColumns(index);
  // Index 0 of the order line is the customer at the counter.
  const bool atCounter = line == LobbyLine::Order && index == 0;
  std::vector<FurnitureItem*> found;
  if (rows.empty() || columns.empty()) return found;
  for (FurnitureItem* item : items) {
    if (!item || !item->data) continue;
    const std::string& special = item->data->special;
    if (special == FurniData::SPECIAL_NONE || special == FurniData::SPECIAL_SCORE) continue;
    if (activityLabel(special, 1).empty()) continue;  // a special no figure can act out
    // chooseActivity marks only arcades, so one newspaper or music piece can serve several
    // customers in the same hand-out.
    if (item->isOccupied) continue;
    // The customer at the counter is about to order: no games, no reading.
    if (atCounter && (special == FurniData::SPECIAL_ARCADE || isReading(special))) continue;
    if (std::find(rows.begin(), rows.end(), item->ytile) == rows.end()) continue;
    // A width below 1 counts as 1. A piece at column 4 with width 3 covers 4 to 6, so index 1
    // (columns 3 to 5) and index 2 (5 to 7) both reach it.
    const int last = item->xtile + std::max(1, item->data->width) - 1;
    const bool inReach = std::any_of(columns.begin(), columns.end(),
                                     [&](int c) { return c >= item->xtile && c <= last; });
    if (inReach) found.push_back(item);
  }
  return found;
}

int CustomerIdleActivities::draw(int count) {
  // count must be at least 1. A draw of exactly 1 with a count of 4 would give 4, which the clamp
  // brings back to 3.
  const int n = static_cast<int>(std::floor(random_.next() * count));
  return std::clamp(n, 0, count - 1);
}

std::string CustomerIdleActivities::chooseStand() {
  if (random_.next() < 0.3) return "initstand";
  // A second draw, made only for the 0.7 that the first one leaves: 0.7 * 0.6 gives 0.42.
  if (random_.next() < 0.6) return "initstand2";
  return "initstand3";
}

CustomerIdleActivities::Activity CustomerIdleActivities::chooseActivity(std::span<FurnitureItem* const> items,
                                                                        LobbyLine line, int index) {
  if (index >= 0 && index < REACHING_INDEXES) {
    // Drawn before the candidates are known, so a customer in range uses up this number even if no
    // piece is found. Moving it would change the draws that follow.
    const int variation = draw(4) + 1;
    const std::vector<FurnitureItem*> candidates = getBonusesWithinRange(items, line, index);
    if (!candidates.empty()) {
      FurnitureItem* item = candidates[static_cast<size_t>(draw(static_cast<int>(candidates.size())))];
      // Marked at once, so the next customer of this hand-out is not offered the same cabinet.
      if (item->data->special == FurniData::SPECIAL_ARCADE) item->isOccupied = true;
      return {activityLabel(item->data->special, variation), item};
    }
  }
  return {chooseStand(), nullptr};
}

void CustomerIdleActivities::startActivity(const Activity& activity, rt::Clip& figure,
                                           rt::DisplayObjectContainer* lobbyClip) {
  // The jump comes before showProp, which looks for the prop among the children the figure has
  // after it.
  figure.gotoAndPlay(activity.label);
  if (!activity.item || !activity.item->data) return;
  const FurnitureItem& item = *activity.item;
  const std::string& special = item.data->special;
  // Labels that come with an item are built by activityLabel and end in a digit: "initdance3"
  // gives 3. The number is used only in the log text of showProp.
  const int variation = activity.label.empty() ? 1 : activity.label.back() - '0';
  if (isReading(special)) {
    showProp(figure, "book", special, "readpaper", variation, "book");
  } else if (isDrinking(special)) {
    showProp(figure, "mug", special, "drinkcoffee", variation, "drink");
  } else if (special == FurniData::SPECIAL_ARCADE && lobbyClip) {
    static const char* const kLayers[] = {"floor0_layer_arcade", "floor1_layer", "floor2_layer"};
    // Keeps the index within the three layer names.
    const int row = std::clamp(item.ytile, 0, 2);
    auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lobbyClip->getChildByName(kLayers[row]));
    auto self = figure.self();
    if (!layer || !self) return;
    // This takes the figure out of its line's holder, which is how returnToLine later knows that
    // it was moved.
    layer->addChild(self);
    const auto r = static_cast<size_t>(row);
    // With floorX 10, xtile 3 and tileWidth 40, x is 10 + 120 + 84 = 214; with floorY 400, y is
    // 400 - 190 = 210.
    figure.setPosition(item.floorX[r] + item.xtile * item.tileWidth + ARCADE_OFFSET_X,
                       item.floorY[r] + ARCADE_OFFSET_Y);
  }
}

void CustomerIdleActivities::handOutLine(std::span<FurnitureItem* const> items, std::span<const LineCustomer> line,
                                         LobbyLine name, rt::DisplayObjectContainer* lobbyClip) {
  for (size_t i = 0; i < line.size(); ++i) {
    const LineCustomer& customer = line[i];
    // A skipped customer still uses up its index, so those behind it keep the reach of their own
    // slots.
    if (customer.isWalking || !customer.figure) continue;
    const Activity activity = chooseActivity(items, name, static_cast<int>(i));
    startActivity(activity, *customer.figure, lobbyClip);
  }
}

void CustomerIdleActivities::handOut(std::span<FurnitureItem* const> items, std::span<const LineCustomer> waitLine,
                                     std::span<const LineCustomer> orderLine, rt::DisplayObjectContainer* lobbyClip) {
  for (FurnitureItem* item : items)
    if (item) item->isOccupied = false;
  // The wait line first, and the front of each line first: they get the
  // first pick of the arcade cabinets.
  handOutLine(items, waitLine, LobbyLine::Wait, lobbyClip);
  // Both lines reach row 1, so an arcade there that the wait line took is no longer free for this
  // one.
  handOutLine(items, orderLine, LobbyLine::Order, lobbyClip);
}

bool CustomerIdleActivities::returnToLine(rt::Clip& figure, rt::DisplayObjectContainer& holder, double slotX,
                                          double slotY) {
  if (figure.parent() == &holder) return false;
  auto self = figure.self();
  if (!self) return false;
  holder.addChildAt(self, 0);
  figure.setPosition(slotX, slotY);
  return true;
}

}  // namespace varovaZadi
