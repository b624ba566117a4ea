/*
 * Turns symbol names into definitions and definitions into display objects. Loaded and added
 * definitions go straight into defs_, while builders, families and classes are only recorded, and
 * resolve() calls on them when a name is first wanted. makeInstance() then makes the object, and
 * createNested() does the same for one child of a timeline. Classes and frame scripts are looked
 * up by the definition's name at the moment an instance is made, so they must be registered before
 * that.
 */
#include "runtime/display/SymbolLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "runtime/display/Shape.h"
#include "runtime/display/SymbolLoader.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {

namespace {
// Deeper than any real art; beyond it a symbol is taken to contain itself.
constexpr int kMaxNesting = 24;
}  // namespace

SymbolLibrary& SymbolLibrary::shared() {
  static SymbolLibrary library;
  return library;
}

std::string SymbolLibrary::assetDirectory() { return assetFolder().string(); }

int SymbolLibrary::loadDirectory(const std::string& directory, std::vector<SymbolProblem>* problems) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> files;
  // The error_code forms keep opening and stepping through the folder from throwing. An error
  // partway ends the walk too, and then none of the files already found are loaded.
  for (fs::recursive_directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path().string());
  }
  if (ec) {
    debugOutput("Symbol library: cannot read " + directory + ": " + ec.message());
    if (problems != nullptr) problems->push_back({directory, "", "cannot read the folder: " + ec.message()});
    return 0;
  }
  // Files load in path order, so which of two definitions of a name wins does not depend on how
  // the disk lists them: with a.json and b.json both defining one symbol, b.json's stays.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& f : files) loaded += loadFile(f, problems);
  return loaded;
}

int SymbolLibrary::loadFile(const std::string& path, std::vector<SymbolProblem>* problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    debugOutput("Symbol library: cannot open " + path);
    if (problems != nullptr) problems->push_back({path, "", "cannot open the file"});
    return 0;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return loadJson(text.str(), path, problems);
}

int SymbolLibrary::loadJson(const std::string& text, const std::string& sourceName, std::vector<SymbolProblem>* problems) {
  // Gathered apart from the caller's list, which may already hold problems of other files, so that
  // only those of this text are logged.
  std::vector<SymbolProblem> found;
  auto defs = parseSymbolJson(text, sourceName, found);
  for (const auto& p : found) debugOutput("Symbol library: " + p.toString());
  if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
  for (auto& d : defs) add(std::move(d));
  // The pointers have been moved out, but the vector keeps its length, so this is still the number
  // of symbols handed to add().
  return static_cast<int>(defs.size());
}

// Null is ignored. Since resolve() looks in defs_ first, an added definition also hides a builder,
// family or already built definition of the same name. A parsed symbol has been finished once
// before; running finish() again does it no harm and lets hand-made definitions come in
// unfinished.
void SymbolLibrary::add(std::shared_ptr<SymbolDef> def) {
  if (!def) return;
  if (auto it = defs_.find(def->name); it != defs_.end()) {
    debugOutput("Symbol library: " + def->name + " from " + def->source + " replaces the one from " + it->second->source);
  }
  def->finish();
  const std::string name = def->name;
  defs_[name] = std::move(def);
}

void SymbolLibrary::registerBuilder(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SymbolLibrary::registerFamily(const std::string& prefix, std::function<std::vector<std::string>()> names,
                                   FamilyBuilder builder) {
  families_.push_back({prefix, std::move(names), std::move(builder)});
}

void SymbolLibrary::registerClass(const std::string& name, ClipFactory factory) { classes_[name] = std::move(factory); }

void SymbolLibrary::registerFrameScript(const std::string& name, int frame, FrameScript script) {
  frameScripts_[name][frame] = std::move(script);
}

// Unlike the form with a frame number, where a second script for the frame replaces the first,
// these are appended: two scripts for one label both reach the clip, in the order registered.
void SymbolLibrary::registerFrameScript(const std::string& name, const std::string& label, FrameScript script) {
  labelScripts_[name].emplace_back(label, std::move(script));
}

// Answers without building anything, so a name whose builder returns null still counts as present.
// For a family the prefix is not enough; the name must also be in its list.
bool SymbolLibrary::has(const std::string& name) const {
  if (defs_.count(name) != 0 || builders_.count(name) != 0 || classes_.count(name) != 0) return true;
  for (const Family& f : families_) {
    if (name.rfind(f.prefix, 0) == 0) {
      const auto list = f.names();
      if (std::find(list.begin(), list.end(), name) != list.end()) return true;
    }
  }
  return false;
}

// Looks in the order loaded, already built, builder, family, class. A registered builder shuts out
// the families even if it returns null, and the first family that lists the name is the only one
// asked. Null results are not kept, so the next call tries again.
SymbolDefPtr SymbolLibrary::resolve(const std::string& name) {
  if (auto it = defs_.find(name); it != defs_.end()) return it->second;
  if (SymbolDefPtr kept = built_.find(name)) return kept;
  std::shared_ptr<SymbolDef> built;
  if (auto b = builders_.find(name); b != builders_.end()) {
    built = b->second();
  } else {
    for (const Family& f : families_) {
      if (name.rfind(f.prefix, 0) != 0) continue;
      const auto list = f.names();
      if (std::find(list.begin(), list.end(), name) == list.end()) continue;
      built = f.builder(name);
      break;
    }
  }
  // A class with no timeline of its own stands on an empty one-frame clip.
  if (!built && classes_.count(name) != 0) built = std::make_shared<SymbolDef>();
  if (!built) return nullptr;
  // The name asked for overrides whatever the builder set, because makeInstance() finds the class
  // and frame scripts by it. This writes to the object the builder returned, so a builder must not
  // hand out one object under two names.
  built->name = name;
  if (built->source.empty()) built->source = "code";
  built->finish();
  built_.keep(name, built);
  return built;
}

namespace {

// A shape instance holds its drawing rather than its definition, and an
// instance of a symbol defined in place holds that one.
bool partsHeld(const SymbolDef& def) {
  // One reference is the definition's own, so a second means somebody else holds the drawing. The
  // count cannot tell an instance from, say, a builder that keeps the drawing for itself; either
  // one keeps the definition.
  if (def.shape && def.shape.use_count() > 1) return true;
  for (const TimelinePlacement& p : def.placements) {
    if (p.inlineSymbol && (p.inlineSymbol.use_count() > 1 || partsHeld(*p.inlineSymbol))) return true;
  }
  return false;
}

}  // namespace

bool SymbolLibrary::heldThroughParts(const std::shared_ptr<SymbolDef>& def) { return partsHeld(*def); }

size_t SymbolLibrary::releaseUnused() {
  size_t gone = built_.sweep();
  for (const auto& sweep : sweeps_) gone += sweep();
  return gone;
}

// Nothing takes a callback off the list again, not even clear(), so what it captures must stay
// valid for as long as releaseUnused() may be called.
void SymbolLibrary::sweepWith(std::function<size_t()> sweep) { sweeps_.push_back(std::move(sweep)); }

SymbolDefPtr SymbolLibrary::definition(const std::string& name) {
  SymbolDefPtr d = resolve(name);
  if (!d) debugOutput("Missing library symbol: " + name);
  return d;
}

SymbolDefPtr SymbolLibrary::findDefinition(const std::string& name) { return resolve(name); }

std::vector<std::string> SymbolLibrary::names() const {
  // The set merges names known from several sources, such as a loaded symbol that also has a
  // class, and puts them in alphabetical order.
  std::set<std::string> all;
  for (const auto& [n, d] : defs_) all.insert(n);
  for (const auto& [n, b] : builders_) all.insert(n);
  for (const auto& [n, c] : classes_) all.insert(n);
  for (const Family& f : families_) {
    for (const auto& n : f.names()) all.insert(n);
  }
  return {all.begin(), all.end()};
}

DisplayObjectPtr SymbolLibrary::create(const std::string& name) {
  SymbolDefPtr d = definition(name);
  return d ? makeInstance(d, true) : nullptr;
}

DisplayObjectPtr SymbolLibrary::tryCreate(const std::string& name) {
  SymbolDefPtr d = resolve(name);
  return d ? makeInstance(d, true) : nullptr;
}

ClipPtr SymbolLibrary::createClip(const std::string& name) {
  DisplayObjectPtr o = create(name);
  if (!o) return nullptr;
  if (auto clip = std::dynamic_pointer_cast<Clip>(o)) return clip;
  // The wrapper is a plain Clip without a definition. It bears the symbol's name, but frame
  // scripts registered under that name are not attached to it.
  auto wrapper = std::make_shared<Clip>();
  wrapper->setSymbolName(name);
  wrapper->addChild(o);
  return wrapper;
}

DisplayObjectPtr SymbolLibrary::instantiate(const SymbolDefPtr& def) { return def ? makeInstance(def, true) : nullptr; }

// For a clip the order matters: the definition is set, then the code scripts are attached, then
// constructed() runs, and only then is the first frame entered, so a script registered for frame 1
// is in place by that time. createNested() passes false and leaves the first frame unentered.
DisplayObjectPtr SymbolLibrary::makeInstance(const SymbolDefPtr& def, bool runFirstFrame) {
  // nesting_ is raised only while setDefinition() runs, so an instance made during that call
  // counts as one level deeper. The outermost is made at 0 and the 24th level at 23; the next is
  // refused. check() searches the log for "nested too deeply", so the wording here must keep
  // matching.
  if (nesting_ >= kMaxNesting) {
    debugOutput("Symbol library: " + def->name + " is nested too deeply (does it contain itself?)");
    return nullptr;
  }
  switch (def->kind) {
    case SymbolKind::Shape: {
      auto s = std::make_shared<Shape>(def->shape);
      s->setSymbolName(def->name);
      return s;
    }
    case SymbolKind::Text: {
      auto t = std::make_shared<TextField>();
      t->setSymbolName(def->name);
      if (def->text) {
        const TextDef& td = *def->text;
        t->setFormat(td.format);
        t->setBoxSize(td.width, td.height);
        t->setMultiline(td.multiline);
        t->setWordWrap(td.wordWrap);
        t->setMaxChars(td.maxChars);
        t->setRestrict(td.restrict);
        if (td.input) t->setType(TextFieldType::Input);
        t->setText(td.text);
        t->setAutoSize(td.autoSize);
      }
      return t;
    }
    case SymbolKind::Clip:
      break;
  }
  ClipPtr clip;
  if (auto c = classes_.find(def->name); c != classes_.end()) clip = c->second();
  // Also covers a registered factory that returns null.
  if (!clip) clip = std::make_shared<Clip>();
  clip->setSymbolName(def->name);
  ++nesting_;
  clip->setDefinition(def, this);
  --nesting_;
  applyFrameScripts(*clip, def->name);
  clip->constructed();
  if (runFirstFrame) clip->enterFirstFrame();
  return clip;
}

void SymbolLibrary::applyFrameScripts(Clip& clip, const std::string& name) {
  // The closures are handed to the clip itself, so they refer to it by plain pointer; a shared_ptr
  // inside them could keep the clip alive through its own scripts.
  Clip* target = &clip;
  if (auto it = frameScripts_.find(name); it != frameScripts_.end()) {
    for (const auto& [frame, fn] : it->second) {
      FrameScript script = fn;
      clip.addFrameScript(frame, [target, script] { script(*target); });
    }
  }
  if (auto it = labelScripts_.find(name); it != labelScripts_.end()) {
    for (const auto& [label, fn] : it->second) {
      FrameScript script = fn;
      clip.addFrameScript(label, [target, script] { script(*target); });
    }
  }
}

DisplayObjectPtr SymbolLibrary::createNested(const TimelinePlacement& p, int frame) {
  // A symbol defined in place wins over a name and never passes through resolve(), so it is
  // neither looked up nor kept in built_.
  SymbolDefPtr def = p.inlineSymbol ? p.inlineSymbol : resolve(p.symbol);
  if (!def) {
    debugOutput("Missing library symbol: " + p.symbol + (p.instanceName.empty() ? "" : " (instance " + p.instanceName + ")"));
    return nullptr;
  }
  DisplayObjectPtr obj = makeInstance(def, false);
  if (!obj) return nullptr;
  obj->setName(p.instanceName);
  obj->setVisible(p.visible);
  // These three are set only where the timeline says so; otherwise the instance keeps what its
  // class or constructor chose.
  if (p.mouseEnabled) obj->setMouseEnabled(*p.mouseEnabled);
  if (p.mouseChildren) obj->setMouseChildren(*p.mouseChildren);
  if (p.buttonMode) obj->setButtonMode(*p.buttonMode);
  // Taken at the frame being shown rather than the child's first, so a child that appears in the
  // middle of a tween starts at its in-between position.
  const TimelineKey k = p.keyAt(frame);
  obj->applyTimelineTransform(k.x, k.y, k.scaleX, k.scaleY, k.rotation, k.alpha);
  return obj;
}

// Definitions and registrations go together, so builders, classes and scripts must be registered
// again afterwards. The sweepWith callbacks stay.
void SymbolLibrary::clear() {
  defs_.clear();
  built_.clear();
  builders_.clear();
  families_.clear();
  classes_.clear();
  frameScripts_.clear();
  labelScripts_.clear();
}

}  // namespace rt
