/*
 * Builds a symbol definition in code through chained calls. Each child call appends a placement to
 * the shared definition, and the settings that follow it, such as at(), key(), hidden() and
 * maskedBy(), change the placement added last. The order of calls therefore matters: a child comes
 * first, then its settings, and build() ends the chain.
 */
#include "runtime/display/SymbolBuilder.h"

#include "runtime/platform/DebugOutput.h"

namespace rt {

SymbolBuilder::SymbolBuilder(std::string name, std::string source) : def_(std::make_shared<SymbolDef>()) {
  def_->name = std::move(name);
  def_->source = std::move(source);
}

SymbolBuilder& SymbolBuilder::frames(int total) {
  def_->totalFrames = total;
  return *this;
}

SymbolBuilder& SymbolBuilder::label(const std::string& label, int frame) {
  // The pair is stored frame first, the reverse of the parameters.
  def_->labels.emplace_back(frame, label);
  return *this;
}

SymbolBuilder& SymbolBuilder::script(int frame, FrameAction action) {
  // Several actions may share a frame; they are kept in the order they were added.
  def_->scripts[frame].push_back(std::move(action));
  return *this;
}

SymbolBuilder& SymbolBuilder::stopped(bool value) {
  def_->startStopped = value;
  return *this;
}

SymbolBuilder& SymbolBuilder::drawing(std::shared_ptr<const VectorContent> content) {
  def_->shape = std::move(content);
  return *this;
}

SymbolBuilder& SymbolBuilder::child(const std::string& instanceName, const std::string& symbol, int from, int to) {
  TimelinePlacement p;
  p.instanceName = instanceName;
  p.symbol = symbol;
  // Depths follow the order of the calls, from 1: the third child gets depth 3.
  p.depth = static_cast<int>(def_->placements.size()) + 1;
  p.firstFrame = from;
  p.lastFrame = to;
  // Every placement starts with one key at its first frame, so at() and key() can use front() and
  // back() without checking for an empty list.
  p.keys.push_back(TimelineKey{from});
  def_->placements.push_back(std::move(p));
  return *this;
}

SymbolBuilder& SymbolBuilder::childDrawing(const std::string& instanceName, std::shared_ptr<const VectorContent> content,
                                           int from, int to) {
  // The drawing is wrapped in a shape symbol named after both, such as "door/handle" for the child
  // "handle" of "door".
  return childSymbol(instanceName, shapeSymbol(def_->name + "/" + instanceName, std::move(content)), from, to);
}

SymbolBuilder& SymbolBuilder::childSymbol(const std::string& instanceName, std::shared_ptr<const SymbolDef> inlineSymbol,
                                          int from, int to) {
  child(instanceName, {}, from, to);
  // child() has just made the new placement the current one; its symbol name stays empty and the
  // definition is held directly.
  current().inlineSymbol = std::move(inlineSymbol);
  return *this;
}

TimelinePlacement& SymbolBuilder::current() {
  if (def_->placements.empty()) {
    debugOutput("SymbolBuilder: " + def_->name + ": a child setting before any child; an unnamed one is added");
    // Adding a child here keeps back() valid, so a misplaced setting is reported and does not
    // crash.
    child({}, {});
  }
  return def_->placements.back();
}

SymbolBuilder& SymbolBuilder::at(TimelineKey key) {
  TimelinePlacement& p = current();
  // The caller's frame is overwritten, since the first key must sit where the placement begins.
  key.frame = p.firstFrame;
  p.keys.front() = key;
  return *this;
}

SymbolBuilder& SymbolBuilder::key(int frame, TimelineKey key) {
  TimelinePlacement& p = current();
  key.frame = frame;
  // Frames must strictly increase: after child(..., 1, 10), key(1, ...) is dropped and key(5, ...)
  // is kept. Use at() to change the first key.
  if (frame <= p.keys.back().frame) {
    debugOutput("SymbolBuilder: " + def_->name + ": keyframes must go forward; frame " + std::to_string(frame) + " ignored");
    return *this;
  }
  p.keys.push_back(key);
  return *this;
}

SymbolBuilder& SymbolBuilder::hidden() {
  current().visible = false;
  return *this;
}

SymbolBuilder& SymbolBuilder::maskedBy(const std::string& siblingName) {
  // Only the name is stored, so the sibling may be added later in the chain.
  current().mask = siblingName;
  return *this;
}

std::shared_ptr<SymbolDef> SymbolBuilder::build() {
  def_->finish();
  // The builder keeps sharing this object, so further calls on it would change the definition
  // already handed out.
  return def_;
}

std::shared_ptr<SymbolDef> SymbolBuilder::shapeSymbol(const std::string& name, std::shared_ptr<const VectorContent> content) {
  auto d = std::make_shared<SymbolDef>();
  d->name = name;
  d->source = "code";
  d->kind = SymbolKind::Shape;
  d->shape = std::move(content);
  return d;
}

}  // namespace rt
