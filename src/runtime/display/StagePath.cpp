/*
 * Turns path text into segments, finds the shown objects they reach on a stage, and writes the
 * path that names a given object. parse() splits the text and matches() narrows the tree one
 * segment at a time, while of() goes the other way and runs its own result through both to learn
 * whether it needs a number. resolvePath() puts these together for callers and explains in words
 * why no single object was found.
 */
#include "runtime/display/StagePath.h"

#include <charconv>
#include <unordered_set>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

// A list of candidates this long says enough; the rest are counted.
constexpr size_t kListedCandidates = 12;

// collect() and isShown() share this test, so an object that the search can return is judged by
// the same rule when it is named.
bool takesPart(const DisplayObject& o) { return o.visible() && !o.isMask(); }

bool segmentMatches(const StagePath::Segment& s, const DisplayObject& o) {
  return s.symbol ? o.symbolName() == s.text : o.name() == s.text;
}

// Every shown object below `under` (or below any frontier object) that the
// segment matches, in tree order, each once.
void collect(const DisplayObject& node, bool under, const StagePath::Segment& segment,
             const std::unordered_set<const DisplayObject*>& frontier, std::vector<DisplayObjectPtr>& out) {
  // The whole tree is walked from the stage for each segment, with `under` switched on below a
  // frontier object. Searching from each frontier object instead would list a child twice when one
  // match lies inside another, and would lose tree order.
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(&node);
  if (!container) return;
  for (const DisplayObjectPtr& child : container->children()) {
    if (!takesPart(*child)) continue;
    // `under` speaks of the ancestors, so a frontier object does not match the next segment by
    // itself; in "a.a" the second a must lie below the first.
    if (under && segmentMatches(segment, *child)) out.push_back(child);
    collect(*child, under || frontier.count(child.get()) > 0, segment, frontier, out);
  }
}

// Climbs from the object to the stage, so the parts are gathered leaf first and joined in reverse.
// Ancestors with neither name nor symbol add nothing, which still reads back because a segment
// matches at any depth.
std::string plainPathOf(const DisplayObject& object) {
  std::vector<std::string> parts;
  for (const DisplayObject* o = &object; o != nullptr && o->kind() != DisplayKind::Stage; o = o->parent()) {
    if (!o->name().empty()) parts.push_back(o->name());
    else if (!o->symbolName().empty()) parts.push_back("<" + o->symbolName() + ">");
  }
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : ".") + *it;
  return out;
}

}  // namespace

std::optional<StagePath> StagePath::parse(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "bad path \"" + path + "\": " + why;
    return std::optional<StagePath>();
  };
  StagePath out;
  out.text_ = path;
  std::string body = path;
  // The index is cut off before the dots are split: "slot.new_btn[2]" leaves the body
  // "slot.new_btn" and index 2. A bracket elsewhere in a plain name is refused by finish().
  if (!body.empty() && body.back() == ']') {
    const auto open = body.rfind('[');
    if (open == std::string::npos) return fail("a ] without its [");
    const std::string digits = body.substr(open + 1, body.size() - open - 2);
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, out.index_);
    // from_chars stops at the first character that is no digit and reports overflow, so "[2x]",
    // "[]", "[0]" and a number too large for an int all fail here.
    if (digits.empty() || ec != std::errc() || ptr != end || out.index_ < 1) {
      return fail("[N] takes a whole number from 1");
    }
    body.resize(open);
  }
  if (body.empty()) return fail("it names nothing");
  // Dots inside <...> belong to the symbol's name.
  std::string current;
  bool inSymbol = false;
  // Closes the segment gathered in `current`. Empty ones fail, which rejects "a..b", and "<>"
  // fails the length test.
  auto finish = [&]() -> bool {
    if (current.empty()) return false;
    Segment s;
    if (current.front() == '<') {
      if (current.size() < 3 || current.back() != '>') return false;
      s.symbol = true;
      s.text = current.substr(1, current.size() - 2);
    } else {
      if (current.find_first_of("<>[]") != std::string::npos) return false;
      s.text = current;
    }
    out.segments_.push_back(std::move(s));
    current.clear();
    return true;
  };
  for (char c : body) {
    if (c == '<' && current.empty()) inSymbol = true;
    if (c == '>' && inSymbol) inSymbol = false;
    if (c == '.' && !inSymbol) {
      if (!finish()) return fail("each part between dots needs a name, or a <symbol>");
      continue;
    }
    current += c;
  }
  // The last segment has no dot after it, so it is closed here; this also catches a trailing dot
  // and a < that was not closed.
  if (inSymbol || !finish()) return fail("each part between dots needs a name, or a <symbol>");
  return out;
}

std::vector<DisplayObjectPtr> StagePath::matches(Stage& stage) const {
  std::unordered_set<const DisplayObject*> frontier{&stage};
  std::vector<DisplayObjectPtr> found;
  // Each round's matches become the next round's frontier, and only the last round's are returned.
  // A round without matches ends the search with an empty list.
  for (const Segment& segment : segments_) {
    found.clear();
    collect(stage, frontier.count(&stage) > 0, segment, frontier, found);
    frontier.clear();
    for (const auto& o : found) frontier.insert(o.get());
    if (found.empty()) break;
  }
  return found;
}

std::string StagePath::of(DisplayObject& object) {
  std::string plain = plainPathOf(object);
  Stage* stage = object.stage();
  // Only shown objects can be matched, so a hidden or detached one gets its plain path without a
  // number.
  if (plain.empty() || stage == nullptr || !isShown(object)) return plain;
  auto path = parse(plain, nullptr);
  if (!path) return plain;
  const auto all = path->matches(*stage);
  if (all.size() < 2) return plain;
  // Position in matches() plus one is the N that resolvePath() takes back: the second of three
  // gives "[2]".
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].get() == &object) return plain + "[" + std::to_string(i + 1) + "]";
  }
  return plain;
}

std::string StagePath::of(DisplayObject& object, const std::unordered_map<std::string, int>& shownNames) {
  if (!object.name().empty()) {
    const auto found = shownNames.find(object.name());
    // The path ends in this name and just one shown object bears it, so no other can match,
    // whatever its ancestors are called.
    if (found != shownNames.end() && found->second == 1) return plainPathOf(object);
  }
  return of(object);
}

PathMatch resolvePath(Stage& stage, const std::string& text) {
  PathMatch result;
  auto path = StagePath::parse(text, &result.error);
  if (!path) {
    result.malformed = true;
    return result;
  }
  result.matches = path->matches(stage);
  const size_t n = result.matches.size();
  // An index picks from the full list, so `matches` holds all candidates even when `object` is set
  // or N is too high.
  if (path->index() > 0) {
    if (static_cast<size_t>(path->index()) <= n) result.object = result.matches[static_cast<size_t>(path->index() - 1)];
    else result.error = "\"" + text + "\": only " + std::to_string(n) + " shown object" + (n == 1 ? "" : "s") + " match";
    return result;
  }
  if (n == 1) {
    result.object = result.matches.front();
  } else if (n == 0) {
    result.error = "no shown object \"" + text + "\"";
  } else {
    result.ambiguous = true;
    result.error = "\"" + text + "\" names " + std::to_string(n) + " shown objects:";
    // Each line costs at least one search of the tree inside of(), another reason for the cap.
    // With 15 matches, 12 are listed and "3 more" follows.
    for (size_t i = 0; i < std::min(n, kListedCandidates); ++i) result.error += "\n  " + StagePath::of(*result.matches[i]);
    if (n > kListedCandidates) result.error += "\n  and " + std::to_string(n - kListedCandidates) + " more";
    result.error += "\n(say more of the path, or add [N] to take the N-th)";
  }
  return result;
}

bool isShown(DisplayObject& object) {
  if (object.stage() == nullptr) return false;
  for (DisplayObject* o = &object; o != nullptr; o = o->parent()) {
    if (!takesPart(*o)) return false;
  }
  return true;
}

}  // namespace rt
