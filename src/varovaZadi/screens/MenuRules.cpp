/*
 * Plain calculations behind the menu's display, which keep no state between calls and so need no
 * call order.
 */
#include "varovaZadi/screens/MenuRules.h"

#include <cctype>
#include <algorithm>
#include <cmath>

#include "api/utils/StringUtility.h"

namespace varovaZadi::menu {

const Section* sectionNamed(const std::string& name) {
  for (const Section& s : SECTIONS) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

std::string sectionTitle(const std::string& name) {
  if (const Section* s = sectionNamed(name)) return s->title;
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

int wrapHatIndex(int current, int direction, int count) {
  if (count <= 0) return -1;
  const int next = current + direction;
  if (next < 0) return count - 1;
  if (next >= count) return 0;
  return next;
}

std::string hatTally(int index, int count) { return std::to_string(index + 1) + "/" + std::to_string(count); }

std::vector<int> customerGridOrder(const std::vector<bool>& active) {
  std::vector<int> order;
  // The cast comes before the subtraction, since size() - 1 on an empty vector would wrap to a
  // huge unsigned value. With customers 1 and 3 active out of 4, the order is 3, 1, 2, 4.
  for (int i = static_cast<int>(active.size()) - 1; i >= 1; --i) {
    if (active[i]) order.push_back(i);
  }
  for (int i = 1; i < static_cast<int>(active.size()); ++i) {
    if (!active[i]) order.push_back(i);
  }
  return order;
}

// Position 29 is column 5 on the second page, so x = 205 + 328 = 533, and 29 % 16 = 13 is past the
// first row, so y = 55.
GridSpot thumbSpot(int p) {
  const double x = (p % THUMBS_PER_ROW) * CELL_WIDTH + (p / THUMBS_PER_PAGE) * PAGE_WIDTH;
  const double y = p % THUMBS_PER_PAGE < THUMBS_PER_ROW ? 0 : CELL_HEIGHT;
  return {x, y};
}

int customerPages(int listLength) { return (listLength + THUMBS_PER_PAGE - 1) / THUMBS_PER_PAGE; }

double customerPageX(int page) { return GRID_START_X - (page - 1) * PAGE_WIDTH; }

SlideStep slideStep(double x, double target) {
  const double distance = target - x;
  // Quarter steps alone would only creep nearer, so the last stretch snaps. From 155 to -173 the
  // first step gives 73.
  if (distance > -1 && distance < 1) return {target, true};
  return {x + distance / TWEEN_SPEED, false};
}

BadgePage badgePage(int page, int total) {
  const int first = page * BADGES_PER_PAGE;
  const int last = std::min(total - 1, first + BADGES_PER_PAGE - 1);
  // With 23 badges, page 2 gives first 20 and count 3; page 3 would count -7, which max turns into
  // 0.
  return {first, std::max(0, last - first + 1)};
}

int badgePages(int total) { return (total + BADGES_PER_PAGE - 1) / BADGES_PER_PAGE; }

// Integer division drops the odd cents: 1999 gives 19.
std::string badgeRewardText(int cents) { return "+ $" + api::StringUtility::addCommasToNumber(cents / 100); }

std::string badgeDescription(const std::string& description, const std::string& tally) {
  return description + " " + tally;
}

std::string badgeTotalText(int earned, int total) { return std::to_string(earned) + "/" + std::to_string(total); }

std::string badgePageText(int page, int pages) { return std::to_string(page + 1) + " / " + std::to_string(pages); }

int helpNextFrame(int frame, int total) { return frame >= total ? 1 : frame + 1; }

int helpPreviousFrame(int frame, int total) { return frame <= 1 ? total : frame - 1; }

// Cuts the last four characters without checking what they are.
std::string helpTopicOf(const std::string& buttonName) {
  return buttonName.size() >= 4 ? buttonName.substr(0, buttonName.size() - 4) : "";
}

}  // namespace varovaZadi::menu
