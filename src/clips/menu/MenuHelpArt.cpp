/*
 * Builds the help book as one stopped clip: frame 1 holds the contents, and each later frame one
 * topic. Two lists feed it, HELP_TOPICS for the buttons and titles and topicPages for the words
 * and pictures, and they are joined only by the topic's name. That name becomes the frame's label
 * and, with "_btn" added, the button's instance name. The book's cover and the turning buttons are
 * separate layers, so they stay the same whichever frame is shown.
 */
#include <functional>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/hud/HudSymbols.h"
#include "clips/menu/MenuArtParts.h"
#include "clips/menu/MenuSymbols.h"

// The HELP page: a ring-bound book, one page a frame. The first page is the
// contents with a button for each topic; every topic's page has a picture
// and a few lines on how that part of the shop works.
namespace varovaZadi::art::menu {

using namespace palette;

namespace {

using Drawing = std::function<void(Pen&)>;

// The zigzag along the bottom is the torn edge of the paper. The written lines are 9 points apart,
// and every second one ends 8 points short, at 7 instead of 15, to look like handwriting.
void ticketPicture(Pen& pen) {
  pen.path("M-22 -30 L22 -30 L22 26 L16 32 L10 26 L4 32 L-2 26 L-8 32 L-14 26 L-22 32 Z", WHITE, LINE_FINE);
  pen.rect(-22, -30, 44, 10, 0, SHOP_RED, LINE_FINE);
  for (int i = 0; i < 4; ++i) pen.line(Path().move(-15, -12 + i * 9).line(15 - (i % 2) * 8, -12 + i * 9), 2, CAPTION_BROWN);
}

void pattyPicture(Pen& pen) {
  pen.ellipse(0, 4, 26, 11, GRILL_DARK, LINE_FINE);
  pen.ellipse(0, -2, 24, 10, PATTY_MEDIUM, LINE_FINE);
  pen.line("M-12 -6 L-4 2 M0 -8 L8 0 M8 -8 L14 -2", 2.5, GRILL_MARK);
  pen.path("M-10 -18 Q-14 -26 -8 -32 M4 -18 Q0 -26 6 -32", 0, 0);
  pen.line("M-10 -16 Q-14 -24 -8 -30 M6 -16 Q2 -24 8 -30", 2, STEAM);
}

void starPicture(Pen& pen) {
  pen.path("M0 -26 L7 -9 L25 -8 L11 4 L16 22 L0 12 L-16 22 L-11 4 L-25 -8 L-7 -9 Z", GOLD, LINE_FINE);
}

// The coin is drawn after the banknote so that it overlaps the note's right end.
void coinPicture(Pen& pen) {
  pen.rect(-26, -8, 40, 24, 4, LETTUCE, LINE_FINE).circle(-6, 4, 6, LETTUCE_DARK, 0);
  pen.circle(12, -6, 16, MEDAL_GOLD, LINE_FINE).circle(12, -6, 10, GOLD_PALE, 1.5);
}

void medalPicture(Pen& pen) {
  pen.path("M-10 -26 L-16 -2 L0 -10 L16 -2 L10 -26 Z", RIBBON_BLUE, LINE_FINE);
  pen.circle(0, 8, 18, MEDAL_GOLD, LINE_FINE).circle(0, 8, 11, GOLD_PALE, 1.5);
}

// Only the shirt colour varies, which is how one page can show two different customers with the
// same drawing.
void customerPicture(Pen& pen, uint32_t shirt) {
  pen.path("M-18 30 Q-18 4 0 4 Q18 4 18 30 Z", shirt, LINE_FINE);
  pen.circle(0, -12, 15, SKIN_TAN, LINE_FINE);
  pen.circle(-5, -14, 2, INK, 0).circle(5, -14, 2, INK, 0);
  pen.line("M-5 -6 Q0 -2 5 -6", 2);
}

// Drawn from back to front: backrest, arms, then the seat, which overlaps each arm by 2 points so
// that no gap shows between them.
void sofaPicture(Pen& pen) {
  pen.rect(-28, -14, 56, 22, 8, CLOTH_PURPLE, LINE_FINE);
  pen.rect(-32, -2, 12, 22, 5, darker(CLOTH_PURPLE, 0.2), LINE_FINE).rect(20, -2, 12, 22, 5, darker(CLOTH_PURPLE, 0.2), LINE_FINE);
  pen.rect(-22, 4, 44, 12, 4, lighter(CLOTH_PURPLE, 0.2), LINE_FINE);
  pen.line("M-26 20 L-26 26 M26 20 L26 26", LINE_FINE);
}

// The name must equal that of an entry in HELP_TOPICS, since title and button are found through
// it. The pictures are drawn around (0, 0), because helpBook places and enlarges them itself.
struct TopicPage {
  const char* name;
  const char* words;
  std::vector<Drawing> pictures;
};

// Turns a plain drawing function that needs nothing but a pen into a Drawing. Pictures that also
// take a colour are wrapped in a lambda instead.
Drawing icon(void (*f)(Pen&)) { return [f](Pen& pen) { f(pen); }; }

// The order here is the order of the book's pages: "orders" becomes frame 2 and "badges", the
// fourteenth, frame 15. The list is built on the first call and kept, so the references handed out
// stay valid.
const std::vector<TopicPage>& topicPages() {
  static const std::vector<TopicPage> pages = {
      {"orders",
       "Customers walk into the lobby and queue at the counter. When the first one stands there, press the "
       "TAKE ORDER bubble: the customer tells you the order, line by line.",
       {[](Pen& p) { customerPicture(p, CLOTH_SKY_BLUE); }, icon(shopIcon)}},
      {"tickets",
       "Every order is written on a ticket. Tickets hang on the rail at the top of the screen: drag one down to "
       "read it whenever you like, and drag it back to hang it up again.",
       {icon(ticketPicture)}},
      {"building",
       "At the build station, drop the toppings and sauces on the bun in the order the ticket shows, bottom to "
       "top. Put the top bun on last, and the tray slides in.",
       {icon(burgerIcon)}},
      {"grilling",
       "Lay raw patties on the grill and flip them half way. Watch the doneness the ticket asks for: rare, "
       "medium or well done. Take them off onto the cooked stack in time.",
       {icon(pattyPicture), icon(grillIcon)}},
      {"basics",
       "Use the buttons at the bottom to go between the lobby, the grill and the build station. The day "
       "goes on at every station, so keep an eye on them all.",
       {icon(shopIcon), icon(grillIcon), icon(burgerIcon)}},
      {"finishing",
       "When the burger is built, drop its ticket on the tray. The customer who ordered it is served and "
       "your work is graded on waiting, grilling and building.",
       {icon(ticketPicture), icon(burgerIcon)}},
      {"ranking",
       "Every order earns points. Enough points raise your rank, and each new rank brings new customers and "
       "new toppings, and a bigger weekly wage.",
       {icon(starPicture)}},
      {"customers",
       "Every customer has a favourite order. Serve them well and often: the CUSTOMERS page shows who you have "
       "met, how often and what they like.",
       {[](Pen& p) { customerPicture(p, CLOTH_PINK); }, [](Pen& p) { customerPicture(p, CLOTH_EMERALD); }}},
      {"closers",
       "Closers come at the end of a day and are hard to please. The food critic is the hardest of all: "
       "a perfect burger for the critic is a day to remember.",
       {[](Pen& p) { customerPicture(p, CLOTH_PURPLE); }, icon(starPicture)}},
      {"rewards",
       "A great order earns the customer's stars. Five stars in a row win a bronze award, then silver and gold, "
       "and a happy customer tips more.",
       {icon(starPicture), icon(medalPicture)}},
      {"upgrades",
       "Between days, the upgrade shop sells better tools for the grill and the build station, and new hats "
       "for your worker. Change the hat on the INFO page.",
       {[](Pen& p) { kitchenTimerIcon(p, UI_BLUE); }, icon(grillIcon)}},
      {"furnishop",
       "The furniture shop sells posters, seats and more for the lobby. Decorate the lobby between days; "
       "waiting customers love something to do.",
       {icon(sofaPicture)}},
      {"payday",
       "Every seventh day is pay day: your weekly wage is added to your tips. The INFO page tells you how many "
       "days are left.",
       {icon(coinPicture)}},
      {"badges",
       "Badges are goals to reach. Each one pays a reward in money, some in prize tickets too. See every badge "
       "and how close you are on the BADGES page.",
       {icon(medalPicture)}},
  };
  return pages;
}

// The open book: two cream pages on their cover, with rings down the spine.
std::shared_ptr<const rt::VectorContent> book() {
  Pen pen;
  pen.rect(36, 48, 576, 298, 18, PANEL_SHADOW, 0).alpha(0.35);
  pen.rect(30, 42, 580, 298, 18, SHOP_RED_DARK, LINE_BOLD);
  pen.rect(42, 50, 274, 282, 8, CREAM, LINE_FINE);
  pen.rect(324, 50, 274, 282, 8, CREAM, LINE_FINE);
  for (int i = 0; i < 7; ++i) {
    const double y = 66 + i * 40;
    // Each ring runs from x 308 to 332 and so bridges the gap between the pages, which lies
    // between 316 and 324.
    pen.rect(308, y, 24, 8, 4, METAL_LIGHT, 1.5);
  }
  return pen.done();
}

// The topic's name goes into the symbol's name, as in menuHelp_orders, to keep the buttons'
// symbols apart. At 240 wide, a button centred on 179 covers 59 to 299 and stays within the left
// page.
std::shared_ptr<rt::SymbolDef> topicButton(const HelpTopic& topic) {
  return pillButton(std::string("menuHelp_") + topic.name, topic.title, 240, UI_BLUE);
}

std::shared_ptr<rt::SymbolDef> helpBook() {
  const auto& pages = topicPages();
  // One more than the topics, for the contents on frame 1.
  const int frames = 1 + static_cast<int>(pages.size());
  ClipMaker c("menuHelpBook", frames);
  c.startStopped();
  c.label(1, "menu");
  // Every frame stops, so the book holds still on whichever page it is sent to.
  for (int f = 1; f <= frames; ++f) c.stop(f);
  // The contents: seven topics down each page.
  c.text("", "HOW TO RUN THE SHOP", valueText(17, SHOP_RED_DARK, rt::TextAlignment::Center), 42, 54, 274, 24, 1, 1);
  c.text("", "Pick a topic, or turn the pages with the arrows below.",
         TextStyle{12, CAPTION_BROWN, false, false, rt::TextAlignment::Center, 0, INK, true}, 340, 58, 242, 36, 1, 1);
  for (size_t i = 0; i < HELP_TOPICS.size(); ++i) {
    // The first seven topics go on the left page and the rest on the right. The right column
    // starts lower, at 112, to clear the hint above it, and is set a little tighter: its seventh
    // button lands at 304, against 296 on the left. More than fourteen topics would run on down
    // the right page.
    const bool right = i >= 7;
    const double x = right ? 461 : 179;
    const double y = right ? 112 + (i - 7) * 32 : 98 + i * 33;
    addButton(c, std::string(HELP_TOPICS[i].name) + "_btn", topicButton(HELP_TOPICS[i]), x, y, 1, 1);
  }
  for (size_t i = 0; i < pages.size(); ++i) {
    // Frames count from 1 and the contents take the first, so page 0 of the list lands on frame 2.
    const int frame = static_cast<int>(i) + 2;
    const TopicPage& page = pages[i];
    c.label(frame, page.name);
    // The page's own name serves as the title unless a topic with the same name is found, so a
    // mismatch shows up as a lower-case heading.
    std::string title = page.name;
    for (const HelpTopic& t : HELP_TOPICS) {
      if (title == t.name) title = t.title;
    }
    c.text("", title, valueText(20, SHOP_RED_DARK, rt::TextAlignment::Center), 42, 60, 274, 28, frame, frame);
    // Splits a width of 240 evenly around the pictures. One picture stands at x 182, two at 142
    // and 222, three at 122, 182 and 242.
    const double spacing = 240.0 / static_cast<double>(page.pictures.size() + 1);
    for (size_t k = 0; k < page.pictures.size(); ++k) {
      Pen pen;
      page.pictures[k](pen);
      const double px = 62 + spacing * static_cast<double>(k + 1);
      auto& pic = c.draw("", pen.done(), px, 200, frame, frame);
      // Three or more pictures are enlarged 1.6 times instead of 2.2, since they stand only 60
      // points apart or less. The key repeats the position because it sets place and scale
      // together.
      keys(pic, {key(frame, px, 200, page.pictures.size() > 2 ? 1.6 : 2.2, 1, false)});
    }
    // The words fill the right-hand page. Keep them short enough to end above y 308, where the
    // page count is written.
    c.text("", page.words, TextStyle{15, INK, false, false, rt::TextAlignment::Left, 0, INK, true}, 344, 80, 236, 250,
           frame, frame);
    // The contents are left out of the count, so frame 2 reads "1 / 14" and frame 15 "14 / 14".
    c.text("", std::to_string(i + 1) + " / " + std::to_string(pages.size()),
           captionText(12, rt::TextAlignment::Center), 324, 308, 274, 18, frame, frame);
  }
  return c.done();
}

// These buttons have a clip of their own, apart from the book's frames, so they are there on the
// contents page as well. They sit below the cover, which ends at y 340, with the arrows 68 points
// either side of the middle.
std::shared_ptr<rt::SymbolDef> helpPanel() {
  ClipMaker c("menuHelpPanel");
  addButton(c, "prev_btn", arrowButton("menuHelpPrev", true, 15, UI_ORANGE), 252, 360);
  addButton(c, "main_btn", pillButton("menuHelpContents", "CONTENTS", 100, UI_ORANGE), 320, 360);
  addButton(c, "next_btn", arrowButton("menuHelpNext", false, 15, UI_ORANGE), 388, 360);
  return c.done();
}

}  // namespace

// The cover goes in first, beneath the text and pictures. All three layers sit at (0, 0), so
// positions in helpBook and helpPanel can be compared directly with those in book.
std::shared_ptr<rt::SymbolDef> buildHelpPage() {
  ClipMaker c("menuHelpPage");
  c.draw("", book());
  c.nest("inside", helpBook(), 0, 0);
  c.nest("panel", helpPanel(), 0, 0);
  return c.done();
}

}  // namespace varovaZadi::art::menu
