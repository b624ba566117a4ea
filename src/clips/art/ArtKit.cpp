/*
 * Builds vector drawings and the timeline clips that hold them. Each Pen shape call appends a
 * styled path, gives it geometry, then checks it and takes it out again if it cannot be used.
 * ClipMaker fills one symbol definition, wrapping drawings, texts and buttons in small inline
 * definitions, and every child goes through its add, which sets depth and a first key. keys and
 * followPoint edit a child's key list afterwards.
 */
#include "clips/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "api/utils/Tracer.h"
#include "runtime/display/SvgPath.h"

namespace varovaZadi::art {

// The path joins the drawing before it has geometry, so each caller must finish with keep or drop.
// A NaN width fails the test below and would pass for no outline, so lastStroke_ holds the raw
// width for keep to check.
rt::VectorPath& Pen::add(uint32_t fill, double stroke, uint32_t ink) {
  rt::VectorPath& p = content_->paths.emplace_back();
  lastStroke_ = stroke;
  p.fill = rt::FillStyle::solid(fill);
  if (stroke > 0) {
    rt::StrokeStyle s;
    s.width = stroke;
    s.color = ink;
    p.stroke = s;
  }
  return p;
}

void Pen::drop(const std::string& why) {
  // The number is taken before the path is removed and counts kept paths: with two kept, a bad
  // third is path 3, and if the next one fails too, it is path 3 again.
  const std::string problem = "path " + std::to_string(content_->paths.size()) + ": " + why;
  content_->paths.pop_back();
  api::Tracer::error("Art: drawing left out, " + problem);
  content_->problems.push_back(problem);
}

void Pen::keep(const char* what) {
  const rt::VectorPath& p = content_->paths.back();
  auto finite = [](rt::Point q) { return std::isfinite(q.x) && std::isfinite(q.y); };
  bool ok = std::isfinite(lastStroke_);
  for (const rt::PathCommand& c : p.commands) ok = ok && finite(c.c1) && finite(c.c2) && finite(c.to);
  if (!ok) drop(std::string(what) + " has a number that is not finite");
}

Pen& Pen::path(const Path& shape, uint32_t fill, double stroke, uint32_t ink) {
  rt::VectorPath& p = add(fill, stroke, ink);
  p.commands = shape.commands();
  if (!shape.problems().empty()) {
    std::string why;
    // The problems are joined for a single drop, because each drop removes the last path; one call
    // per problem would also take good paths drawn earlier.
    for (const std::string& problem : shape.problems()) why += (why.empty() ? "" : "; ") + problem;
    drop(why);
  } else {
    keep("path");
  }
  return *this;
}

Pen& Pen::path(const std::string& d, uint32_t fill, double stroke, uint32_t ink) {
  rt::VectorPath& p = add(fill, stroke, ink);
  std::string error;
  if (rt::parseSvgPath(d, p, &error)) {
    keep("path");
  } else {
    drop(error);
  }
  return *this;
}

Pen& Pen::line(const Path& shape, double width, uint32_t color) {
  const size_t before = content_->paths.size();
  path(shape, 0, width, color);
  // If the size has not grown, the new path was dropped and the last one is an earlier shape,
  // whose fill must stay.
  if (content_->paths.size() > before) content_->paths.back().fill.reset();
  return *this;
}

Pen& Pen::line(const std::string& d, double width, uint32_t color) {
  const size_t before = content_->paths.size();
  path(d, 0, width, color);
  if (content_->paths.size() > before) content_->paths.back().fill.reset();
  return *this;
}

Pen& Pen::circle(double cx, double cy, double r, uint32_t fill, double stroke) {
  add(fill, stroke, INK).addCircle(cx, cy, r);
  keep("circle");
  return *this;
}

Pen& Pen::ellipse(double cx, double cy, double rx, double ry, uint32_t fill, double stroke) {
  add(fill, stroke, INK).addEllipse(cx, cy, rx, ry);
  keep("ellipse");
  return *this;
}

Pen& Pen::rect(double x, double y, double w, double h, double radius, uint32_t fill, double stroke) {
  rt::VectorPath& p = add(fill, stroke, INK);
  if (radius > 0) {
    p.addRoundRect(x, y, w, h, radius, radius);
  } else {
    p.addRect(x, y, w, h);
  }
  keep("rect");
  return *this;
}

Pen& Pen::shade(double x, double y, double w, double h, double radius, uint32_t top, uint32_t bottom,
                double stroke) {
  const size_t before = content_->paths.size();
  rect(x, y, w, h, radius, top, stroke);
  if (content_->paths.size() == before) return *this;
  // Replaces the solid fill that rect gave the path. The matrix sends (-1, 0) to the middle of the
  // top edge and (1, 0) to the middle of the bottom one: for a box at (10, 20), 100 wide and 40
  // high, those are (60, 20) and (60, 60).
  rt::FillStyle f;
  f.kind = rt::FillKind::Linear;
  f.stops = {{0, top, 1}, {1, bottom, 1}};
  // Gradient space runs -1..1 along x: turn it to run down the box.
  f.matrix = rt::Matrix{0, h / 2, -w / 2, 0, x + w / 2, y + h / 2};
  content_->paths.back().fill = f;
  return *this;
}

Pen& Pen::ring(double cx, double cy, double inner, double outer, uint32_t fill) {
  rt::VectorPath& p = add(fill, 0, INK);
  // Under the even-odd rule a point inside both circles counts as outside, which makes the hole.
  // An inner radius of 0 leaves a full disc.
  p.fillRule = rt::FillRule::EvenOdd;
  p.addCircle(cx, cy, outer);
  if (inner > 0) p.addCircle(cx, cy, inner);
  keep("ring");
  return *this;
}

Pen& Pen::alpha(double a) {
  if (!content_->paths.empty()) {
    rt::VectorPath& p = content_->paths.back();
    if (p.fill) p.fill->alpha = a;
    if (p.stroke) p.stroke->alpha = a;
  }
  return *this;
}

// Hands out a copy, so the pen can go on drawing without changing what it already gave.
std::shared_ptr<const rt::VectorContent> Pen::done() const { return std::make_shared<rt::VectorContent>(*content_); }

ClipMaker::ClipMaker(std::string name, int frames) : def_(std::make_shared<rt::SymbolDef>()) {
  def_->name = std::move(name);
  def_->source = "code";
  def_->kind = rt::SymbolKind::Clip;
  def_->totalFrames = std::max(1, frames);
}

ClipMaker& ClipMaker::label(int frame, const std::string& name) {
  def_->labels.emplace_back(frame, name);
  std::sort(def_->labels.begin(), def_->labels.end());
  return *this;
}

ClipMaker& ClipMaker::stop(int frame) {
  def_->scripts[frame].push_back({rt::FrameAction::Op::Stop, 0, {}});
  return *this;
}

ClipMaker& ClipMaker::gotoAndPlay(int frame, int target) {
  def_->scripts[frame].push_back({rt::FrameAction::Op::GotoAndPlay, target, {}});
  return *this;
}

ClipMaker& ClipMaker::startStopped() {
  def_->startStopped = true;
  return *this;
}

ClipMaker& ClipMaker::back(std::shared_ptr<const rt::VectorContent> content) {
  def_->shape = std::move(content);
  return *this;
}

// Children are numbered from 1 as they are added, and the number is both span and depth, so a
// later child has the greater depth. In a 10-frame clip, from 3 and to 0 gives frames 3 to 10.
// Treat the returned reference as good only until the next child is added.
rt::TimelinePlacement& ClipMaker::add(const std::string& instance, double x, double y, int from, int to) {
  rt::TimelinePlacement& p = def_->placements.emplace_back();
  p.span = ++next_;
  p.depth = next_;
  p.instanceName = instance;
  p.firstFrame = from;
  p.lastFrame = to == 0 ? def_->totalFrames : to;
  rt::TimelineKey k;
  k.frame = from;
  k.x = x;
  k.y = y;
  p.keys.push_back(k);
  return p;
}

rt::TimelinePlacement& ClipMaker::place(const std::string& instance, const std::string& symbol, double x, double y,
                                        int from, int to) {
  rt::TimelinePlacement& p = add(instance, x, y, from, to);
  p.symbol = symbol;
  return p;
}

rt::TimelinePlacement& ClipMaker::draw(const std::string& instance, std::shared_ptr<const rt::VectorContent> content,
                                       double x, double y, int from, int to) {
  auto def = std::make_shared<rt::SymbolDef>();
  // add raises next_ before using it, so next_ + 1 is the number this child is about to get: a
  // nameless first child of a clip called Door becomes Door/1.
  def->name = def_->name + "/" + (instance.empty() ? std::to_string(next_ + 1) : instance);
  def->source = "code";
  def->kind = rt::SymbolKind::Shape;
  def->shape = std::move(content);
  return nest(instance, def, x, y, from, to);
}

rt::TimelinePlacement& ClipMaker::text(const std::string& instance, const std::string& words, const TextStyle& style,
                                       double x, double y, double w, double h, int from, int to) {
  auto def = std::make_shared<rt::SymbolDef>();
  def->name = def_->name + "/" + (instance.empty() ? std::to_string(next_ + 1) : instance);
  def->source = "code";
  def->kind = rt::SymbolKind::Text;
  rt::TextDef t;
  t.text = words;
  t.format.font = style.title ? "Archivo Black" : "Liberation Sans";
  t.format.size = style.size;
  t.format.color = style.color;
  t.format.bold = style.bold;
  t.format.align = style.align;
  t.format.outlineWidth = style.outline;
  t.format.outlineColor = style.outlineColor;
  t.width = w;
  t.height = h;
  t.multiline = t.wordWrap = style.wrap;
  def->text = t;
  rt::TimelinePlacement& p = nest(instance, def, x, y, from, to);
  // Keeps a caption from catching presses meant for what lies under it.
  p.mouseEnabled = false;
  return p;
}

rt::TimelinePlacement& ClipMaker::button(const std::string& instance,
                                         std::shared_ptr<const rt::VectorContent> content, double x, double y,
                                         int from, int to) {
  auto def = std::make_shared<rt::SymbolDef>();
  def->name = def_->name + "/" + (instance.empty() ? std::to_string(next_ + 1) : instance);
  def->source = "code";
  def->kind = rt::SymbolKind::Clip;
  def->shape = std::move(content);
  rt::TimelinePlacement& p = nest(instance, def, x, y, from, to);
  p.buttonMode = true;
  p.mouseChildren = false;
  return p;
}

rt::TimelinePlacement& ClipMaker::placeButton(const std::string& instance, const std::string& symbol, double x,
                                              double y, int from, int to) {
  rt::TimelinePlacement& p = place(instance, symbol, x, y, from, to);
  p.buttonMode = true;
  p.mouseChildren = false;
  return p;
}

rt::TimelinePlacement& ClipMaker::nest(const std::string& instance, std::shared_ptr<const rt::SymbolDef> def, double x,
                                       double y, int from, int to) {
  rt::TimelinePlacement& p = add(instance, x, y, from, to);
  p.inlineSymbol = std::move(def);
  return p;
}

// Returns the maker's own definition, not a copy, so later calls on this maker still change it.
std::shared_ptr<rt::SymbolDef> ClipMaker::done() { return def_; }

rt::TimelineKey key(int frame, double x, double y, double scale, double alpha, bool tween, double rotation) {
  rt::TimelineKey k;
  k.frame = frame;
  k.x = x;
  k.y = y;
  k.scaleX = k.scaleY = scale;
  k.alpha = alpha;
  k.tween = tween;
  k.rotation = rotation;
  return k;
}

void keys(rt::TimelinePlacement& p, std::initializer_list<rt::TimelineKey> list) {
  for (const rt::TimelineKey& k : list) {
    // A new child already has a key on its first frame. Replacing it lets a child placed from
    // frame 1 and given keys for 1 and 10 end with two keys, not three. The comparison is with the
    // last key alone, so repeats of a frame must come one after the other to be merged.
    if (!p.keys.empty() && p.keys.back().frame == k.frame) {
      p.keys.back() = k;
    } else {
      p.keys.push_back(k);
    }
  }
  std::stable_sort(p.keys.begin(), p.keys.end(),
                   [](const rt::TimelineKey& a, const rt::TimelineKey& b) { return a.frame < b.frame; });
}

// Turns the offset (0, pointY) by each key's rotation and adds it to that key's position; y grows
// downwards, so a point above the origin needs a negative pointY. With pointY -100, scale 1 and a
// 90 degree turn, a figure at (0, 0) puts the follower at (100, 0). The copied keys keep their
// scale, turn, alpha and tween. The old keys are cleared first, so figureKeys must not be the
// follower's own list.
void followPoint(rt::TimelinePlacement& follower, const std::vector<rt::TimelineKey>& figureKeys, double pointY) {
  follower.keys.clear();
  for (rt::TimelineKey k : figureKeys) {
    const double turn = k.rotation * std::numbers::pi / 180;
    k.x -= pointY * k.scaleX * std::sin(turn);
    k.y += pointY * k.scaleY * std::cos(turn);
    follower.keys.push_back(k);
  }
}

}  // namespace varovaZadi::art
