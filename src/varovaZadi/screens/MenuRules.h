#pragma once

#include <array>
#include <string>
#include <vector>

// The info menu's rules, apart from its display: the sections, the hat
// picker's wrap-around, the customers grid and its slide, the badge pages
// and the help book's page turns.
namespace varovaZadi::menu {

// ---- sections ----
struct Section {
  const char* name;
  const char* title;
  const char* uniqueMetric;
  const char* totalMetric;
};
inline constexpr std::array<Section, 5> SECTIONS{{
    {"info", "INFO", "Menu_Info", "Menu_Info_Total"},
    {"customers", "CUSTOMERS", "Menu_Customers", "Menu_Customers_Total"},
    {"medals", "BADGES", "Menu_Badges", "Menu_Badges_Total"},
    {"help", "HELP", "Menu_Help", "Menu_Help_Total"},
    {"credits", "CREDITS", "Menu_Credits", "Menu_Credits_Total"},
}};
// The section of that name, or null.
const Section* sectionNamed(const std::string& name);
// Its title; any other name in capitals.
std::string sectionTitle(const std::string& name);

// ---- hats ----
// The index after a step of `direction` through `count` owned hats, wrapping
// at both ends; from -1 (a worn hat not owned) right gives 0 and left the last.
int wrapHatIndex(int current, int direction, int count);
// "3/5": the index + 1 and the count.
std::string hatTally(int index, int count);

// ---- customers grid ----
inline constexpr int THUMBS_PER_ROW = 8;
inline constexpr int THUMBS_PER_PAGE = 16;
inline constexpr double CELL_WIDTH = 41;
inline constexpr double CELL_HEIGHT = 55;
inline constexpr double PAGE_WIDTH = THUMBS_PER_ROW * CELL_WIDTH;
inline constexpr double GRID_START_X = 155;
inline constexpr double TWEEN_SPEED = 4;

// The customer numbers in grid order, from the activity of customers 1 to
// size - 1 (entry 0 stands for no one): the active ones from the highest
// number down, then the others from the lowest up.
std::vector<int> customerGridOrder(const std::vector<bool>& active);
struct GridSpot {
  double x, y;
};
// Where the thumbnail at list position p stands in the strip.
GridSpot thumbSpot(int position);
// Pages of the grid for a list of that length (entry 0 included), rounded up.
int customerPages(int listLength);
// The strip's x that shows a page (from 1).
double customerPageX(int page);
// One frame of the slide towards `target`: a quarter of the way, or onto the
// target once less than a point remains.
struct SlideStep {
  double x;
  bool arrived;
};
SlideStep slideStep(double x, double target);

// ---- badges ----
inline constexpr int BADGES_PER_PAGE = 10;
struct BadgePage {
  int first;
  int count;
};
// The badges a page (from 0) shows out of `total`.
BadgePage badgePage(int page, int total);
int badgePages(int total);
// "+ $" and the whole dollars with thousands commas.
std::string badgeRewardText(int cents);
// The description, a blank and the tally text (which may be empty).
std::string badgeDescription(const std::string& description, const std::string& tally);
// "12/70" and "1 / 7".
std::string badgeTotalText(int earned, int total);
std::string badgePageText(int page, int pages);

// ---- help ----
// Page turns through a book of `total` frames, wrapping at both ends.
int helpNextFrame(int frame, int total);
int helpPreviousFrame(int frame, int total);
// The label a topic button leads to: its name less "_btn".
std::string helpTopicOf(const std::string& buttonName);

}  // namespace varovaZadi::menu
