#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/KeptWhileUsed.h"
#include "runtime/display/SymbolDef.h"

namespace rt {

// Every library symbol by its linkage name. Symbols come from JSON files
// (see assets/README.md) and from C++ builders registered by name or by name
// prefix (procedural families); both give a SymbolDef. A symbol may also have
// a C++ class (deriving from Clip) that is instantiated for it, and code frame
// scripts. The library must outlive the clips made from it.
class SymbolLibrary {
 public:
  using Builder = std::function<std::shared_ptr<SymbolDef>()>;
  using FamilyBuilder = std::function<std::shared_ptr<SymbolDef>(const std::string& name)>;
  using ClipFactory = std::function<std::shared_ptr<Clip>()>;
  using FrameScript = std::function<void(Clip&)>;

  SymbolLibrary() = default;
  SymbolLibrary(const SymbolLibrary&) = delete;
  SymbolLibrary& operator=(const SymbolLibrary&) = delete;

  // The game's library.
  static SymbolLibrary& shared();
  // Where the assets are: $TOLVENNA_ASSETS, else the build's asset folder.
  static std::string assetDirectory();

  // Loading. Problems are logged and, if asked, collected; good symbols of a
  // file with a bad one still load. Returns the number of symbols loaded.
  int loadDirectory(const std::string& directory, std::vector<SymbolProblem>* problems = nullptr);
  int loadFile(const std::string& path, std::vector<SymbolProblem>* problems = nullptr);
  int loadJson(const std::string& text, const std::string& sourceName, std::vector<SymbolProblem>* problems = nullptr);
  // A later definition of a name replaces the earlier one (logged).
  void add(std::shared_ptr<SymbolDef> def);

  // Code-built symbols, made on first use.
  void registerBuilder(const std::string& name, Builder builder);
  // Every name starting with `prefix` that `names` lists.
  void registerFamily(const std::string& prefix, std::function<std::vector<std::string>()> names, FamilyBuilder builder);
  // The class made for a symbol (its timeline still comes from the definition).
  void registerClass(const std::string& name, ClipFactory factory);
  template <class T>
  void registerClass(const std::string& name) {
    registerClass(name, [] { return std::make_shared<T>(); });
  }
  // Code for one frame of every instance of a symbol (replacing the data script there).
  void registerFrameScript(const std::string& name, int frame, FrameScript script);
  void registerFrameScript(const std::string& name, const std::string& label, FrameScript script);

  bool has(const std::string& name) const;
  // Null when missing (logged by the first, silent for the second).
  SymbolDefPtr definition(const std::string& name);
  SymbolDefPtr findDefinition(const std::string& name);
  std::vector<std::string> names() const;

  // A new instance: a Clip for clip symbols (of the registered class if any),
  // a Shape or a TextField for those. Missing symbols give null and a log
  // line "Missing library symbol: <name>"; tryCreate is silent.
  DisplayObjectPtr create(const std::string& name);
  DisplayObjectPtr tryCreate(const std::string& name);
  // Always a clip: other kinds come wrapped in a one-frame clip.
  ClipPtr createClip(const std::string& name);
  template <class T>
  std::shared_ptr<T> createAs(const std::string& name) {
    return std::dynamic_pointer_cast<T>(create(name));
  }
  DisplayObjectPtr instantiate(const SymbolDefPtr& def);

  // Builds and instantiates every symbol; reports bad ones (unknown child
  // symbols, frames or labels out of range, scripts to missing labels, a
  // symbol containing itself) with file and symbol name.
  std::vector<SymbolProblem> check();

  // Lets go of the code-built definitions that no instance holds and that
  // nobody asked for since the call before; they are built again when next
  // asked for. Sweeps the caches handed over with sweepWith too. For a quiet
  // moment between stretches of play, so that a long session keeps the art
  // of its last stretch rather than all it ever drew. Returns how many went.
  size_t releaseUnused();
  // Another cache of art made from the library, swept by releaseUnused.
  void sweepWith(std::function<size_t()> sweep);
  // The code-built definitions kept now.
  size_t builtCount() const { return built_.size(); }

  void clear();

 private:
  struct Family {
    std::string prefix;
    std::function<std::vector<std::string>()> names;
    FamilyBuilder builder;
  };
  SymbolDefPtr resolve(const std::string& name);
  DisplayObjectPtr makeInstance(const SymbolDefPtr& def, bool runFirstFrame);
  void checkDefinition(const SymbolDef& def, std::vector<SymbolProblem>& out);

  friend class Clip;
  DisplayObjectPtr createNested(const TimelinePlacement& placement, int frame);
  void applyFrameScripts(Clip& clip, const std::string& name);

  // Definitions read from data or added: kept for good.
  std::map<std::string, SymbolDefPtr> defs_;
  // Definitions made by builders and families, kept while used.
  KeptWhileUsed<std::string, SymbolDef> built_{heldThroughParts};
  std::vector<std::function<size_t()>> sweeps_;
  static bool heldThroughParts(const std::shared_ptr<SymbolDef>& def);
  std::map<std::string, Builder> builders_;
  std::vector<Family> families_;
  std::map<std::string, ClipFactory> classes_;
  std::map<std::string, std::vector<std::pair<std::string, FrameScript>>> labelScripts_;
  std::map<std::string, std::map<int, FrameScript>> frameScripts_;
  int nesting_ = 0;
};

}  // namespace rt
