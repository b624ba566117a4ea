#pragma once

namespace varovaZadi {

// The editor's drawer apart from its art: where it stands as it slides
// between closed (y 480) and open (y 0), and which page of its list shows.
class LobbyEditorDrawer {
 public:
  enum class State { closed, opening, open, closing };

  static constexpr double OPEN_Y = 0;
  static constexpr double CLOSED_Y = 480;
  static constexpr int PANELS_PER_SET = 12;

  // Starts opening unless open or opening already; a closing drawer turns
  // back at once. Whether it started.
  bool open();
  // Starts closing when open or opening. Whether it started.
  bool close();
  // One frame of the slide: a quarter of the distance left, and onto the
  // end once that distance was within a point before the step.
  void step();

  State state() const { return state_; }
  double y() const { return y_; }
  bool isOpen() const { return state_ == State::open; }
  bool isOpening() const { return state_ == State::opening; }
  bool isClosing() const { return state_ == State::closing; }
  // Panels take items while the drawer opens or stands open.
  bool takesItems() const { return state_ == State::open || state_ == State::opening; }

  double invOpenSpeed = 4;

  // Paging a list of `entries`: a page holds PANELS_PER_SET, the first page
  // is 1, and a list that fits on no page still has one.
  static int pageCount(int entries);
  // The page held to the list's last page (and to 1 at least).
  static int heldPage(int page, int entries);
  // The list index shown by panel `panel` (1 to 12) of `page`.
  static int entryIndex(int page, int panel) { return PANELS_PER_SET * (page - 1) + panel - 1; }
  static bool hasNext(int page, int entries) { return entries > PANELS_PER_SET * page; }
  static bool hasPrevious(int page) { return page > 1; }

 private:
  State state_ = State::closed;
  double y_ = CLOSED_Y;
};

}  // namespace varovaZadi
