#pragma once

#include <memory>
#include <string>

#include "runtime/display/SymbolDef.h"

namespace rt {

// Builds a symbol in code, for the families made procedurally; gives the same
// definition a data file would.
//
//   auto def = SymbolBuilder("waving_flag").frames(12).label("wave", 1).stopAt(12)
//                  .child("pole", "flag_pole").child("cloth", "flag_cloth", 1, 12).key(6, {.x = 4, .tween = true})
//                  .build();
class SymbolBuilder {
 public:
  explicit SymbolBuilder(std::string name = {}, std::string source = "code");

  SymbolBuilder& frames(int total);
  SymbolBuilder& label(const std::string& label, int frame);
  SymbolBuilder& script(int frame, FrameAction action);
  SymbolBuilder& stopAt(int frame) { return script(frame, {FrameAction::Op::Stop, 0, {}}); }
  SymbolBuilder& stopped(bool value = true);
  // The clip's own drawing, under its children.
  SymbolBuilder& drawing(std::shared_ptr<const VectorContent> content);

  // A timeline child from `from` to `to` (0: the last frame), stacked above
  // those added before. The calls that follow (at, key, ...) apply to it.
  SymbolBuilder& child(const std::string& instanceName, const std::string& symbol, int from = 1, int to = 0);
  SymbolBuilder& childDrawing(const std::string& instanceName, std::shared_ptr<const VectorContent> content,
                              int from = 1, int to = 0);
  SymbolBuilder& childSymbol(const std::string& instanceName, std::shared_ptr<const SymbolDef> inlineSymbol,
                             int from = 1, int to = 0);
  // The transform at the child's first frame (the frame given is ignored).
  SymbolBuilder& at(TimelineKey key);
  SymbolBuilder& at(double x, double y) { return at(TimelineKey{1, x, y}); }
  // A later keyframe; `key.frame` is set from `frame`.
  SymbolBuilder& key(int frame, TimelineKey key);
  SymbolBuilder& hidden();
  SymbolBuilder& maskedBy(const std::string& siblingName);

  std::shared_ptr<SymbolDef> build();

  // A symbol that is only a drawing.
  static std::shared_ptr<SymbolDef> shapeSymbol(const std::string& name, std::shared_ptr<const VectorContent> content);

 private:
  TimelinePlacement& current();
  std::shared_ptr<SymbolDef> def_;
};

}  // namespace rt
