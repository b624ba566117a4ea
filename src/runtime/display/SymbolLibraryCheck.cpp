/*
 * Checks the library in two ways, by reading definitions and by trying them out. checkDefinition()
 * compares the frames, labels, scripts and children of one definition with each other and descends
 * into symbols defined in place. check() runs it for each known name, then makes an instance and
 * reads the captured log for faults that show only then. All findings go into one list, and a bad
 * symbol does not stop the rest.
 */
#include <algorithm>
#include <set>

#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"

// The library check: every symbol built, cross-checked and instantiated.

namespace rt {

void SymbolLibrary::checkDefinition(const SymbolDef& def, std::vector<SymbolProblem>& out) {
  auto problem = [&](const std::string& m) { out.push_back({def.source, def.name, m}); };
  if (def.shape) {
    for (const std::string& m : def.shape->problems) problem("drawing: " + m);
  }
  // Shapes and texts that the loader defines in place are never finished and still have 0 frames;
  // they count as one frame long.
  const int total = std::max(1, def.totalFrames);
  std::set<std::string> seen;
  for (const auto& [frame, label] : def.labels) {
    if (frame < 1 || frame > total) problem("label \"" + label + "\" on frame " + std::to_string(frame) + " outside 1.." + std::to_string(total));
    if (!seen.insert(label).second) problem("label \"" + label + "\" appears twice");
  }
  for (const auto& [frame, actions] : def.scripts) {
    if (frame < 1 || frame > total) problem("script on frame " + std::to_string(frame) + " outside 1.." + std::to_string(total));
    for (const FrameAction& a : actions) {
      const bool isGoto = a.op == FrameAction::Op::GotoAndPlay || a.op == FrameAction::Op::GotoAndStop;
      if (!isGoto) continue;
      if (!a.label.empty() && def.frameOfLabel(a.label) == 0) problem("script goes to missing label \"" + a.label + "\"");
      if (a.label.empty() && (a.frame < 1 || a.frame > total)) problem("script goes to frame " + std::to_string(a.frame) + " outside the timeline");
    }
  }
  // Filled over the whole loop before any mask is looked up, since a mask may come later in the
  // list than the child it masks.
  std::set<std::string> names;
  for (const TimelinePlacement& p : def.placements) {
    const std::string who = p.instanceName.empty() ? "child " + std::to_string(p.span) : "child \"" + p.instanceName + "\"";
    if (p.firstFrame < 1 || p.lastFrame > total || p.firstFrame > p.lastFrame) {
      problem(who + " spans frames " + std::to_string(p.firstFrame) + ".." + std::to_string(p.lastFrame) + ", outside 1.." + std::to_string(total));
    }
    for (const TimelineKey& k : p.keys) {
      if (k.frame < p.firstFrame || k.frame > p.lastFrame) problem(who + " has a keyframe on frame " + std::to_string(k.frame) + " outside its span");
    }
    if (p.inlineSymbol) {
      // Only symbols defined in place are followed. A named one just has to exist, as it gets its
      // own turn in check(); following names here would never end for a symbol that contains
      // itself.
      checkDefinition(*p.inlineSymbol, out);
    } else if (!has(p.symbol)) {
      problem(who + " uses missing symbol \"" + p.symbol + "\"");
    }
    if (!p.instanceName.empty()) names.insert(p.instanceName);
  }
  for (const TimelinePlacement& p : def.placements) {
    if (!p.mask.empty() && names.count(p.mask) == 0) problem("mask \"" + p.mask + "\" is no instance of this symbol");
  }
}

std::vector<SymbolProblem> SymbolLibrary::check() {
  std::vector<SymbolProblem> out;
  for (const std::string& name : names()) {
    SymbolDefPtr def = resolve(name);
    if (!def) {
      out.push_back({"code", name, "its builder made nothing"});
      continue;
    }
    checkDefinition(*def, out);
    // Made afresh for each symbol and before the instance, so the lines it holds belong to this
    // one alone.
    CapturedDebugOutput log;
    DisplayObjectPtr o = makeInstance(def, true);
    if (!o) {
      out.push_back({def->source, name, "cannot be made: " + (log.lines().empty() ? std::string("unknown reason") : log.lines().back())});
    } else if (log.contains("nested too deeply")) {
      // The outer instance is still made when only a copy deep inside was refused, so this case
      // shows in the log and not in the result.
      out.push_back({def->source, name, "contains itself"});
    }
  }
  return out;
}

}  // namespace rt
