#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clips/art/Palette.h"
#include "clips/StageEdges.h"
#include "clips/art/Path.h"
#include "runtime/display/SymbolDef.h"

// The art kit every screen's code-built symbols are drawn with: a pen that
// collects outlined, flat-filled paths, and a maker for clip timelines. See
// README.md beside this file.
namespace varovaZadi::art {

// Collects the paths of one drawing, in drawing order. A path the pen cannot
// use (an SVG text it cannot read, a point that is not a number) is left out
// and noted on the drawing's `problems`, which the library check reports
// against the symbol holding it; so is every problem of a `Path` given to it.
class Pen {
 public:
  // A path, filled and outlined; a stroke width of 0 draws no outline.
  Pen& path(const Path& p, uint32_t fill, double stroke = LINE, uint32_t ink = INK);
  // The same from SVG path text ("M0 0 L10 0 Q15 5 10 10 Z").
  Pen& path(const std::string& d, uint32_t fill, double stroke = LINE, uint32_t ink = INK);
  // A path drawn as a line only.
  Pen& line(const Path& p, double width = LINE, uint32_t color = INK);
  Pen& line(const std::string& d, double width = LINE, uint32_t color = INK);
  Pen& circle(double cx, double cy, double r, uint32_t fill, double stroke = LINE);
  Pen& ellipse(double cx, double cy, double rx, double ry, uint32_t fill, double stroke = LINE);
  Pen& rect(double x, double y, double w, double h, double radius, uint32_t fill, double stroke = LINE);
  // A rectangle shaded from `top` to `bottom`.
  Pen& shade(double x, double y, double w, double h, double radius, uint32_t top, uint32_t bottom,
             double stroke = LINE);
  // A ring: everything within `outer` of the centre but not within `inner`.
  Pen& ring(double cx, double cy, double inner, double outer, uint32_t fill);
  // Makes the last path see-through.
  Pen& alpha(double a);
  // What was left out so far, each naming the drawing's path by its number.
  const std::vector<std::string>& problems() const { return content_->problems; }
  std::shared_ptr<const rt::VectorContent> done() const;

 private:
  rt::VectorPath& add(uint32_t fill, double stroke, uint32_t ink);
  // Keeps the path just added if all its numbers are finite; otherwise drops
  // it and notes why, with `what` it was.
  void keep(const char* what);
  void drop(const std::string& why);
  std::shared_ptr<rt::VectorContent> content_ = std::make_shared<rt::VectorContent>();
  double lastStroke_ = 0;
};

struct TextStyle {
  double size = 20;
  uint32_t color = 0xffffff;
  bool title = true;  // the rounded display face, else the plain one
  bool bold = false;
  rt::TextAlignment align = rt::TextAlignment::Center;
  double outline = 0;
  uint32_t outlineColor = INK;
  // Breaks the words into lines that fit the box's width.
  bool wrap = false;
};

class ClipMaker {
 public:
  explicit ClipMaker(std::string name, int frames = 1);
  ClipMaker& label(int frame, const std::string& name);
  ClipMaker& stop(int frame);
  ClipMaker& gotoAndPlay(int frame, int target);
  ClipMaker& startStopped();
  // Drawn under every child.
  ClipMaker& back(std::shared_ptr<const rt::VectorContent> content);
  // A child made from a library symbol, present from `from` to `to` (0: the last frame).
  rt::TimelinePlacement& place(const std::string& instance, const std::string& symbol, double x, double y,
                               int from = 1, int to = 0);
  // A child drawn in place.
  rt::TimelinePlacement& draw(const std::string& instance, std::shared_ptr<const rt::VectorContent> content,
                              double x = 0, double y = 0, int from = 1, int to = 0);
  // A text field in place; (x, y) is its box's top-left corner.
  rt::TimelinePlacement& text(const std::string& instance, const std::string& words, const TextStyle& style,
                              double x, double y, double w, double h, int from = 1, int to = 0);
  // A one-frame clip drawn in place that takes presses as one button.
  rt::TimelinePlacement& button(const std::string& instance, std::shared_ptr<const rt::VectorContent> content,
                                double x, double y, int from = 1, int to = 0);
  // A library symbol placed as a button: no child of it takes the press.
  rt::TimelinePlacement& placeButton(const std::string& instance, const std::string& symbol, double x, double y,
                                     int from = 1, int to = 0);
  rt::TimelinePlacement& nest(const std::string& instance, std::shared_ptr<const rt::SymbolDef> def, double x,
                              double y, int from = 1, int to = 0);
  std::shared_ptr<rt::SymbolDef> done();

 private:
  rt::TimelinePlacement& add(const std::string& instance, double x, double y, int from, int to);
  std::shared_ptr<rt::SymbolDef> def_;
  int next_ = 0;
};

// A keyframe of a child at `frame`; `tween` moves it on to the next key.
rt::TimelineKey key(int frame, double x, double y, double scale = 1, double alpha = 1, bool tween = true,
                    double rotation = 0);
// Appends keys to a child, keeping them in frame order.
void keys(rt::TimelinePlacement& p, std::initializer_list<rt::TimelineKey> list);
// Gives `follower` the keys that keep it on the point `pointY` above a
// figure's origin through every key of the figure (its hops, leans and
// turns): a hat on a head, a face on a face.
void followPoint(rt::TimelinePlacement& follower, const std::vector<rt::TimelineKey>& figureKeys, double pointY);

}  // namespace varovaZadi::art
