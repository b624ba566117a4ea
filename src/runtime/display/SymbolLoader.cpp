/*
 * Reads the JSON of a symbol file into SymbolDefs, working down from the file to symbols,
 * children, drawings and texts. Each reader reports a fault through the Context and returns a
 * usable stand-by value, so reading goes on and one run can report several faults. A symbol with
 * any fault is dropped at the end by parseSymbolJson(), while its neighbours are kept.
 * parsePlacement() and parseSymbolBody() call each other, so clips can be defined inside clips to
 * any depth. Whether a child's named symbol exists is not asked here, as it may come from another
 * file or from code.
 */
#include "runtime/display/SymbolLoader.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/display/SvgPath.h"

namespace rt {

using nlohmann::json;

namespace {

// Where a problem is, and whether any was found in the current symbol.
struct Context {
  std::string source;
  std::string symbol;
  std::vector<SymbolProblem>& problems;
  // Raised by a fault anywhere within the symbol, its in-place children included, and never
  // lowered again; the next symbol gets a new Context.
  bool failed = false;

  void fail(const std::string& message) {
    problems.push_back({source, symbol, message});
    failed = true;
  }
};

// A misspelt key fails the symbol instead of silently leaving a default in force. `obj` must be a
// JSON object, since the elements of a list have no keys; callers test that first.
void checkKeys(const json& obj, std::initializer_list<const char*> allowed, const std::string& what, Context& cx) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; })) {
      cx.fail("unknown key \"" + it.key() + "\" in " + what);
    }
  }
}

// A missing key quietly gives the fallback; a value of the wrong type, null included, gives it too
// but fails the symbol. The contains() test must come first, because [] on a const json object
// requires the key to exist. boolean() and text() work the same way.
double number(const json& obj, const char* key, double fallback, Context& cx) {
  if (!obj.contains(key)) return fallback;
  const json& v = obj[key];
  if (!v.is_number()) {
    cx.fail(std::string("\"") + key + "\" must be a number");
    return fallback;
  }
  return v.get<double>();
}

bool boolean(const json& obj, const char* key, bool fallback, Context& cx) {
  if (!obj.contains(key)) return fallback;
  if (!obj[key].is_boolean()) {
    cx.fail(std::string("\"") + key + "\" must be true or false");
    return fallback;
  }
  return obj[key].get<bool>();
}

std::string text(const json& obj, const char* key, const std::string& fallback, Context& cx) {
  if (!obj.contains(key)) return fallback;
  if (!obj[key].is_string()) {
    cx.fail(std::string("\"") + key + "\" must be a text");
    return fallback;
  }
  return obj[key].get<std::string>();
}

// Gives black for a bad colour, as parseColor() leaves rgb alone when it fails.
uint32_t color(const json& v, Context& cx) {
  uint32_t rgb = 0;
  if (!v.is_string() || !parseColor(v.get<std::string>(), &rgb)) cx.fail("bad colour " + v.dump() + " (use \"#rrggbb\")");
  return rgb;
}

// The result has exactly `count` entries even on failure, then all zeros, so callers may index it
// without testing.
std::vector<double> numbers(const json& v, size_t count, const char* what, Context& cx) {
  std::vector<double> out;
  if (!v.is_array() || v.size() != count) {
    cx.fail(std::string("\"") + what + "\" must be a list of " + std::to_string(count) + " numbers");
    return std::vector<double>(count, 0);
  }
  for (const auto& n : v) {
    if (!n.is_number()) {
      cx.fail(std::string("\"") + what + "\" must hold only numbers");
      return std::vector<double>(count, 0);
    }
    out.push_back(n.get<double>());
  }
  return out;
}

// `alpha` applies to a plain colour only; a gradient takes its alpha from its stops.
FillStyle parseFill(const json& v, double alpha, Context& cx) {
  if (v.is_string()) return FillStyle::solid(color(v, cx), alpha);
  FillStyle f;
  if (!v.is_object()) {
    cx.fail("a fill is a colour or a gradient object");
    return f;
  }
  checkKeys(v, {"type", "stops", "box", "spread", "focal"}, "gradient", cx);
  const std::string type = text(v, "type", "linear", cx);
  if (type == "linear") {
    f.kind = FillKind::Linear;
  } else if (type == "radial") {
    f.kind = FillKind::Radial;
  } else {
    cx.fail("gradient type must be \"linear\" or \"radial\"");
  }
  if (!v.contains("stops") || !v["stops"].is_array() || v["stops"].size() < 2) {
    cx.fail("a gradient needs at least two stops");
  } else {
    for (const auto& s : v["stops"]) {
      // The second entry is left to color(), which reports anything that is not a colour text.
      // Without a third entry the stop is opaque.
      if (!s.is_array() || s.size() < 2 || s.size() > 3 || !s[0].is_number() || (s.size() == 3 && !s[2].is_number())) {
        cx.fail("a gradient stop is [ratio 0..1, \"#rrggbb\", optional alpha]");
        continue;
      }
      f.stops.push_back({s[0].get<double>(), color(s[1], cx), s.size() == 3 ? s[2].get<double>() : 1.0});
    }
  }
  if (v.contains("box")) {
    const auto& b = v["box"];
    // Something that is not a list counts as length 0 and so ends in the message below.
    const size_t n = b.is_array() ? b.size() : 0;
    if (n == 4 || n == 5) {
      const auto bx = numbers(b, n, "box", cx);
      // The file puts the position first, gradientBox() the size: [10, 20, 100, 50] becomes
      // gradientBox(100, 50, 0, 10, 20).
      f.matrix = Matrix::gradientBox(bx[2], bx[3], n == 5 ? bx[4] : 0, bx[0], bx[1]);
    } else {
      cx.fail("\"box\" is [x, y, width, height] or [x, y, width, height, rotation]");
    }
  }
  const std::string spread = text(v, "spread", "pad", cx);
  // A word that is not known here is not reported and means "pad". The joins and caps of a stroke
  // and the align and autoSize of a text fall back in the same manner.
  f.spread = spread == "reflect" ? SpreadMethod::Reflect : spread == "repeat" ? SpreadMethod::Repeat : SpreadMethod::Pad;
  f.focalPoint = number(v, "focal", 0, cx);
  return f;
}

StrokeStyle parseStroke(const json& v, Context& cx) {
  StrokeStyle s;
  // The short form sets the colour and leaves the rest to StrokeStyle's own defaults; the object
  // form below uses the defaults written here.
  if (v.is_string()) {
    s.color = color(v, cx);
    return s;
  }
  if (!v.is_object()) {
    cx.fail("a stroke is a colour or {\"color\", \"width\", ...}");
    return s;
  }
  checkKeys(v, {"color", "width", "alpha", "join", "caps", "miterLimit", "scale"}, "stroke", cx);
  if (v.contains("color")) s.color = color(v["color"], cx);
  s.width = number(v, "width", 1, cx);
  s.alpha = number(v, "alpha", 1, cx);
  const std::string join = text(v, "join", "round", cx);
  s.joints = join == "miter" ? JointStyle::Miter : join == "bevel" ? JointStyle::Bevel : JointStyle::Round;
  const std::string caps = text(v, "caps", "round", cx);
  s.caps = caps == "none" ? CapsStyle::None : caps == "square" ? CapsStyle::Square : CapsStyle::Round;
  s.miterLimit = number(v, "miterLimit", 3, cx);
  s.scaleWithObject = boolean(v, "scale", true, cx);
  return s;
}

VectorPath parsePath(const json& v, Context& cx) {
  VectorPath p;
  if (!v.is_object()) {
    cx.fail("a shape is a list of path objects");
    return p;
  }
  checkKeys(v, {"d", "rect", "radius", "ellipse", "circle", "fill", "alpha", "stroke", "rule"}, "path", cx);
  // Each outline present is read even if there is more than one, so faults inside them are
  // reported along with the wrong count.
  int outlines = 0;
  if (v.contains("d")) {
    ++outlines;
    std::string err;
    // If "d" is not a text the path parser is not called and err stays empty, which selects the
    // message about the type.
    if (!v["d"].is_string() || !parseSvgPath(v["d"].get<std::string>(), p, &err)) cx.fail(err.empty() ? "\"d\" must be a text" : err);
  }
  if (v.contains("rect")) {
    ++outlines;
    const auto r = numbers(v["rect"], 4, "rect", cx);
    const double radius = number(v, "radius", 0, cx);
    p.addRoundRect(r[0], r[1], r[2], r[3], radius, radius);
  }
  if (v.contains("ellipse")) {
    ++outlines;
    const auto e = numbers(v["ellipse"], 4, "ellipse", cx);
    p.addEllipse(e[0], e[1], e[2], e[3]);
  }
  if (v.contains("circle")) {
    ++outlines;
    const auto c = numbers(v["circle"], 3, "circle", cx);
    p.addCircle(c[0], c[1], c[2]);
  }
  if (outlines != 1) cx.fail("a path needs exactly one of \"d\", \"rect\", \"ellipse\", \"circle\"");
  // The path's "alpha" goes to the fill alone; a stroke object carries its own.
  if (v.contains("fill")) p.fill = parseFill(v["fill"], number(v, "alpha", 1, cx), cx);
  if (v.contains("stroke")) p.stroke = parseStroke(v["stroke"], cx);
  if (!p.fill && !p.stroke) cx.fail("a path with neither fill nor stroke draws nothing");
  const std::string rule = text(v, "rule", "nonzero", cx);
  if (rule != "nonzero" && rule != "evenodd") cx.fail("\"rule\" is \"nonzero\" or \"evenodd\"");
  p.fillRule = rule == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
  return p;
}

std::shared_ptr<const VectorContent> parseShape(const json& v, Context& cx) {
  auto content = std::make_shared<VectorContent>();
  // Takes either the bare list of paths or an object that holds it under "paths".
  const json& list = v.is_object() && v.contains("paths") ? v["paths"] : v;
  if (!list.is_array()) {
    cx.fail("a shape is a list of paths");
    return content;
  }
  for (const auto& p : list) content->paths.push_back(parsePath(p, cx));
  return content;
}

TextDef parseText(const json& v, Context& cx) {
  TextDef t;
  if (!v.is_object()) {
    cx.fail("\"text\" must be an object");
    return t;
  }
  checkKeys(v, {"text", "font", "size", "color", "bold", "align", "width", "height", "outline", "letterSpacing",
                "leading", "multiline", "wordWrap", "input", "maxChars", "restrict", "autoSize"},
            "text", cx);
  t.text = text(v, "text", "", cx);
  // Font and size fall back to what TextFormat starts with, so its defaults reach every text that
  // does not name them.
  t.format.font = text(v, "font", t.format.font, cx);
  t.format.size = number(v, "size", t.format.size, cx);
  if (v.contains("color")) t.format.color = color(v["color"], cx);
  t.format.bold = boolean(v, "bold", false, cx);
  const std::string align = text(v, "align", "left", cx);
  t.format.align = align == "center" ? TextAlignment::Center : align == "right" ? TextAlignment::Right : TextAlignment::Left;
  t.format.letterSpacing = number(v, "letterSpacing", 0, cx);
  t.format.leading = number(v, "leading", 0, cx);
  if (v.contains("outline")) {
    const json& o = v["outline"];
    if (!o.is_object()) {
      cx.fail("\"outline\" is {\"color\", \"width\"}");
    } else {
      checkKeys(o, {"color", "width"}, "outline", cx);
      if (o.contains("color")) t.format.outlineColor = color(o["color"], cx);
      // The width of 2 applies only once an outline object is given; without one the format keeps
      // its own outline settings.
      t.format.outlineWidth = number(o, "width", 2, cx);
    }
  }
  t.width = number(v, "width", 100, cx);
  t.height = number(v, "height", 20, cx);
  t.multiline = boolean(v, "multiline", false, cx);
  t.wordWrap = boolean(v, "wordWrap", false, cx);
  t.input = boolean(v, "input", false, cx);
  t.maxChars = static_cast<int>(number(v, "maxChars", 0, cx));
  t.restrict = text(v, "restrict", "", cx);
  const std::string autoSize = text(v, "autoSize", "none", cx);
  t.autoSize = autoSize == "left" ? TextAutoSize::Left : autoSize == "center" ? TextAutoSize::Center
             : autoSize == "right" ? TextAutoSize::Right : TextAutoSize::None;
  return t;
}

// Each text gives one action of a verb and at most one argument, split at white space. A label
// that contains a space therefore cannot be a goto target, and a blank line is reported as an
// unknown script.
std::vector<FrameAction> parseScript(const json& v, Context& cx) {
  std::vector<FrameAction> out;
  std::vector<std::string> lines;
  if (v.is_string()) {
    lines.push_back(v.get<std::string>());
  } else if (v.is_array()) {
    for (const auto& s : v) {
      if (s.is_string()) lines.push_back(s.get<std::string>()); else cx.fail("a script line must be a text");
    }
  } else {
    cx.fail("a frame script is a text or a list of texts");
  }
  for (const std::string& line : lines) {
    std::istringstream in(line);
    // `extra` only serves to notice a third word.
    std::string verb, arg, extra;
    in >> verb >> arg >> extra;
    FrameAction a;
    if (verb == "stop" || verb == "play" || verb == "nextFrame" || verb == "prevFrame") {
      a.op = verb == "stop" ? FrameAction::Op::Stop : verb == "play" ? FrameAction::Op::Play
           : verb == "nextFrame" ? FrameAction::Op::NextFrame : FrameAction::Op::PrevFrame;
      if (!arg.empty()) cx.fail("\"" + verb + "\" takes nothing after it");
    } else if (verb == "gotoAndStop" || verb == "gotoAndPlay" || verb == "dispatch") {
      a.op = verb == "gotoAndStop" ? FrameAction::Op::GotoAndStop : verb == "gotoAndPlay" ? FrameAction::Op::GotoAndPlay
           : FrameAction::Op::Dispatch;
      if (arg.empty() || !extra.empty()) {
        cx.fail("\"" + verb + "\" takes one frame, label or event name");
        continue;
      }
      char* end = nullptr;
      const long n = std::strtol(arg.c_str(), &end, 10);
      // The whole argument must be a number to count as a frame: "12" is frame 12, but "12b" is a
      // label. For dispatch even "12" stays an event name.
      if (a.op != FrameAction::Op::Dispatch && end != arg.c_str() && *end == '\0') {
        a.frame = static_cast<int>(n);
      } else {
        a.label = arg;
      }
    } else {
      cx.fail("unknown script \"" + line + "\" (stop, play, nextFrame, prevFrame, gotoAndStop X, gotoAndPlay X, dispatch EVENT)");
      continue;
    }
    out.push_back(a);
  }
  return out;
}

// Declared ahead because parsePlacement() needs it for "clip" children.
std::shared_ptr<SymbolDef> parseSymbolBody(const json& v, const std::string& name, Context& cx);

// Values left out carry over from `from`, except `tween`, which must be asked for on each key.
TimelineKey parseKey(const json& v, const TimelineKey& from, Context& cx) {
  TimelineKey k = from;
  // A fraction is cut off, so 3.9 means frame 3.
  k.frame = static_cast<int>(number(v, "frame", from.frame, cx));
  k.x = number(v, "x", from.x, cx);
  k.y = number(v, "y", from.y, cx);
  // Sets both axes before the single ones are read, so these can override it: scale 2 with scaleX
  // 3 gives 3 by 2.
  if (v.contains("scale")) k.scaleX = k.scaleY = number(v, "scale", 1, cx);
  k.scaleX = number(v, "scaleX", k.scaleX, cx);
  k.scaleY = number(v, "scaleY", k.scaleY, cx);
  k.rotation = number(v, "rotation", from.rotation, cx);
  k.alpha = number(v, "alpha", from.alpha, cx);
  k.tween = boolean(v, "tween", false, cx);
  return k;
}

TimelinePlacement parsePlacement(const json& v, int index, const std::string& parent, Context& cx) {
  TimelinePlacement p;
  // Provisional: finish() numbers the spans again.
  p.span = index + 1;
  if (!v.is_object()) {
    cx.fail("a child is an object");
    return p;
  }
  checkKeys(v, {"name", "symbol", "shape", "text", "clip", "depth", "from", "to", "x", "y", "scale", "scaleX", "scaleY",
                "rotation", "alpha", "tween", "keys", "visible", "mask", "mouseEnabled", "mouseChildren", "buttonMode"},
            "child", cx);
  p.instanceName = text(v, "name", "", cx);
  // By default a child's depth is its place in the list, so later children lie above earlier ones.
  // When a given depth equals another child's, the list order decides.
  p.depth = static_cast<int>(number(v, "depth", index + 1, cx));
  p.firstFrame = static_cast<int>(number(v, "from", 1, cx));
  p.lastFrame = static_cast<int>(number(v, "to", 0, cx));  // 0: to the end, fixed up by the symbol
  // Gives paths such as "waving_flag/pole", or "waving_flag/2" for a second child without a name.
  // In-place clips are instantiated under this name, so classes and frame scripts can be
  // registered for it.
  const std::string inlineName = parent + "/" + (p.instanceName.empty() ? std::to_string(index + 1) : p.instanceName);
  int sources = 0;
  if (v.contains("symbol")) {
    ++sources;
    p.symbol = text(v, "symbol", "", cx);
  }
  if (v.contains("shape")) {
    ++sources;
    auto def = std::make_shared<SymbolDef>();
    def->name = inlineName;
    def->source = cx.source;
    def->kind = SymbolKind::Shape;
    def->shape = parseShape(v["shape"], cx);
    p.inlineSymbol = def;
  }
  if (v.contains("text")) {
    ++sources;
    auto def = std::make_shared<SymbolDef>();
    def->name = inlineName;
    def->source = cx.source;
    def->kind = SymbolKind::Text;
    def->text = parseText(v["text"], cx);
    p.inlineSymbol = def;
  }
  if (v.contains("clip")) {
    ++sources;
    p.inlineSymbol = parseSymbolBody(v["clip"], inlineName, cx);
  }
  // Counts the keys present, not the ones that were read well, so a faulty "shape" is not also
  // reported as missing.
  if (sources != 1) cx.fail("child " + inlineName + " needs exactly one of \"symbol\", \"shape\", \"text\", \"clip\"");
  // The child's own x, y, scale and so on form its key on the first frame.
  TimelineKey first = parseKey(v, TimelineKey{p.firstFrame}, cx);
  first.frame = p.firstFrame;
  if (v.contains("keys")) {
    if (!v["keys"].is_array() || v["keys"].empty()) {
      cx.fail("\"keys\" is a list of keyframes");
    } else {
      // Each key starts from the one before, the first from the child's own values, so a key need
      // only name what changes. A child with x 4 and a key {frame 6, y 10} is at (4, 10) on frame
      // 6.
      TimelineKey prev = first;
      for (const auto& kj : v["keys"]) {
        if (!kj.is_object()) {
          cx.fail("a keyframe is an object");
          continue;
        }
        checkKeys(kj, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween"}, "keyframe", cx);
        if (!kj.contains("frame")) cx.fail("a keyframe needs its \"frame\"");
        TimelineKey k = parseKey(kj, prev, cx);
        // keyAt() takes the first key beyond a frame as the end of the stretch, which works only
        // if frames strictly rise.
        if (!p.keys.empty() && k.frame <= p.keys.back().frame) cx.fail("keyframes must go forward in frames");
        p.keys.push_back(k);
        prev = k;
      }
      // Keeps the rule that the keys begin at firstFrame: the child's own values go in front
      // unless a key already sits there. In that case the key stands in for them, and a `tween`
      // written on the child itself has no effect.
      if (!p.keys.empty() && p.keys.front().frame != p.firstFrame) {
        if (p.keys.front().frame < p.firstFrame) cx.fail("a keyframe lies before the child's first frame");
        p.keys.insert(p.keys.begin(), first);
      }
    }
  } else {
    p.keys.push_back(first);
  }
  p.visible = boolean(v, "visible", true, cx);
  p.mask = text(v, "mask", "", cx);
  // Set only when the file has the key, as an empty optional tells createNested() to leave the
  // instance's setting alone.
  if (v.contains("mouseEnabled")) p.mouseEnabled = boolean(v, "mouseEnabled", true, cx);
  if (v.contains("mouseChildren")) p.mouseChildren = boolean(v, "mouseChildren", true, cx);
  if (v.contains("buttonMode")) p.buttonMode = boolean(v, "buttonMode", false, cx);
  return p;
}

std::shared_ptr<SymbolDef> parseSymbolBody(const json& v, const std::string& name, Context& cx) {
  auto def = std::make_shared<SymbolDef>();
  def->name = name;
  def->source = cx.source;
  if (!v.is_object()) {
    cx.fail("a symbol is an object");
    return def;
  }
  checkKeys(v, {"name", "kind", "frames", "labels", "scripts", "children", "shape", "text", "stopped"}, "symbol", cx);
  // A symbol with "shape" but no "kind" is a clip with a drawing under its children, not a shape
  // symbol.
  const std::string kind = text(v, "kind", v.contains("text") ? "text" : "clip", cx);
  if (kind == "shape") {
    def->kind = SymbolKind::Shape;
    if (!v.contains("shape")) cx.fail("a shape symbol needs \"shape\"");
  } else if (kind == "text") {
    def->kind = SymbolKind::Text;
    // Without "text" an empty object is read, which gives an empty field with the default format
    // and size.
    def->text = parseText(v.contains("text") ? v["text"] : json::object(), cx);
  } else if (kind != "clip") {
    cx.fail("\"kind\" is \"clip\", \"shape\" or \"text\"");
  }
  if (v.contains("shape")) def->shape = parseShape(v["shape"], cx);
  def->startStopped = boolean(v, "stopped", false, cx);
  if (v.contains("labels")) {
    if (!v["labels"].is_object()) {
      cx.fail("\"labels\" maps label names to frames");
    } else {
      for (auto it = v["labels"].begin(); it != v["labels"].end(); ++it) {
        // Only whole numbers pass; even 3.0 is refused.
        if (!it.value().is_number_integer()) {
          cx.fail("label \"" + it.key() + "\" needs a frame number");
          continue;
        }
        // Frame first, so that finish() can sort by it; the JSON object hands the labels over in
        // order of name.
        def->labels.emplace_back(it.value().get<int>(), it.key());
      }
    }
  }
  if (v.contains("scripts")) {
    if (!v["scripts"].is_object()) {
      cx.fail("\"scripts\" maps frame numbers to scripts");
    } else {
      for (auto it = v["scripts"].begin(); it != v["scripts"].end(); ++it) {
        char* end = nullptr;
        // JSON keys are texts, so the frame has to be converted, and the whole key must be a
        // number: "5a" is refused.
        const long f = std::strtol(it.key().c_str(), &end, 10);
        if (end == it.key().c_str() || *end != '\0') {
          cx.fail("script key \"" + it.key() + "\" is not a frame number");
          continue;
        }
        def->scripts[static_cast<int>(f)] = parseScript(it.value(), cx);
      }
    }
  }
  if (v.contains("children")) {
    if (!v["children"].is_array()) {
      cx.fail("\"children\" is a list");
    } else {
      int i = 0;
      for (const auto& c : v["children"]) {
        // The index goes up for faulty children too, so default depths and names match the places
        // in the file.
        def->placements.push_back(parsePlacement(c, i++, name, cx));
      }
    }
  }
  def->totalFrames = static_cast<int>(number(v, "frames", 0, cx));
  // Internally 0 means that finish() works out the length, but a file asks for that by leaving
  // "frames" out; an explicit 0 is a fault.
  if (v.contains("frames") && def->totalFrames < 1) cx.fail("\"frames\" must be 1 or more");
  // Must come last, since it measures the labels, scripts and children read above. For a clip
  // defined in place this is the only call, because finish() does not descend into children.
  def->finish();
  return def;
}

}  // namespace

// Takes "#" or "0x" followed by three or six hex digits. On failure *rgb is not touched.
bool parseColor(const std::string& s, uint32_t* rgb) {
  std::string hex;
  if (s.size() > 1 && s[0] == '#') hex = s.substr(1);
  else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) hex = s.substr(2);
  else return false;
  // Doubles each digit of the short form: "f80" becomes "ff8800".
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  // The digits are checked beforehand because strtoul would accept a sign or leading spaces and
  // stop quietly at the first bad character.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  *rgb = static_cast<uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
  return true;
}

std::vector<std::shared_ptr<SymbolDef>> parseSymbolJson(const std::string& textIn, const std::string& source,
                                                        std::vector<SymbolProblem>& problems) {
  std::vector<std::shared_ptr<SymbolDef>> out;
  // The arguments after the text mean no callback, no exceptions and comments allowed. A syntax
  // error therefore comes back as a discarded value, tested next.
  json doc = json::parse(textIn, nullptr, false, true);
  if (doc.is_discarded()) {
    problems.push_back({source, "", "not valid JSON"});
    return out;
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
    problems.push_back({source, "", "a symbol file is {\"symbols\": {\"name\": {...}, ...}}"});
    return out;
  }
  for (auto it = doc["symbols"].begin(); it != doc["symbols"].end(); ++it) {
    // A new Context for each symbol keeps one symbol's failure from dropping the others, while all
    // of them write to the same problem list.
    Context cx{source, it.key(), problems};
    auto def = parseSymbolBody(it.value(), it.key(), cx);
    if (!cx.failed) out.push_back(std::move(def));
  }
  return out;
}

}  // namespace rt
