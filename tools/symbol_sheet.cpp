// Renders library symbols whose names match a pattern, each at chosen
// frames, in a labelled grid, to a PNG: the way to look at art.
//
//   symbol_sheet PATTERN [--frames 1,5,10|all] [--out sheet.png] [--cell 160]
//                [--scale S] [--assets DIR]
//   symbol_sheet --cast LABEL [--after N] ...   every customer dressed in the
//                                              figure, posed on LABEL
//   symbol_sheet --poses CLIPNAME [--after N] ...  one customer through every
//                                              label of the figure
//
// Posed figures play N frames (default 0) from the label first, so a
// one-shot shows where it ends up.
//
// PATTERN matches whole names, with * for any run of characters and ? for
// one ("customer_*_body", "sample_?tar"); "a*|b*" matches either. Each symbol is scaled to fit its
// cell unless --scale fixes one scale for all.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "clips/GameSymbols.h"
#include "clips/customers/CastTraits.h"
#include "clips/customers/CustomerBuilder.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

namespace {

using namespace rt;

bool globMatch(const char* pattern, const char* text) {
  if (*pattern == '\0') return *text == '\0';
  if (*pattern == '*') return globMatch(pattern + 1, text) || (*text != '\0' && globMatch(pattern, text + 1));
  if (*text == '\0') return false;
  return (*pattern == '?' || *pattern == *text) && globMatch(pattern + 1, text + 1);
}

struct Options {
  std::string pattern;
  std::vector<int> frames{1};
  bool allFrames = false;
  std::string out = "symbol-sheet.png";
  int cell = 160;
  double scale = 0;  // 0: fit each symbol to its cell
  std::string assets;
  std::string cast;   // --cast: the label
  std::string poses;  // --poses: the clip name
  int after = 0;
};

bool parseInt(const std::string& s, int* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool parse(int argc, char** argv, Options* o, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--frames") {
      const std::string v = value();
      o->frames.clear();
      if (v == "all") {
        o->allFrames = true;
        continue;
      }
      std::stringstream in(v);
      for (std::string part; std::getline(in, part, ',');) {
        int f = 0;
        if (!parseInt(part, &f) || f < 1) return (*error = "--frames wants frame numbers like 1,5,10 or all"), false;
        o->frames.push_back(f);
      }
      if (o->frames.empty()) return (*error = "--frames wants at least one frame"), false;
    } else if (a == "--out") {
      o->out = value();
    } else if (a == "--cell") {
      if (!parseInt(value(), &o->cell) || o->cell < 40 || o->cell > 1024) return (*error = "--cell wants 40..1024"), false;
    } else if (a == "--scale") {
      const std::string v = value();
      o->scale = std::atof(v.c_str());
      if (!(o->scale > 0 && o->scale <= 20)) return (*error = "--scale wants a number above 0"), false;
    } else if (a == "--cast") {
      o->cast = value();
    } else if (a == "--poses") {
      o->poses = value();
    } else if (a == "--after") {
      if (!parseInt(value(), &o->after) || o->after < 0) return (*error = "--after wants a frame count"), false;
    } else if (a == "--assets") {
      o->assets = value();
    } else if (!a.empty() && a[0] == '-') {
      return (*error = "unknown option " + a), false;
    } else if (o->pattern.empty()) {
      o->pattern = a;
    } else {
      return (*error = "one pattern only (quote it so the shell leaves the * alone)"), false;
    }
  }
  if (o->pattern.empty() && o->cast.empty() && o->poses.empty()) return (*error = "no pattern given"), false;
  if (o->out.empty()) return (*error = "--out wants a file name"), false;
  return true;
}

std::shared_ptr<TextField> caption(const std::string& text, double width) {
  auto t = std::make_shared<TextField>();
  TextFormat f;
  f.font = "Liberation Sans";
  f.size = 11;
  f.color = 0x3a2a1a;
  f.align = TextAlignment::Center;
  t->setFormat(f);
  t->setBoxSize(width, 16);
  t->setText(text);
  return t;
}

// A light checkerboard shows what is transparent.
std::shared_ptr<Shape> cellBackground(double size) {
  auto s = std::make_shared<Shape>();
  Graphics& g = s->graphics();
  g.beginFill(0xffffff);
  g.drawRect(0, 0, size, size);
  g.endFill();
  g.beginFill(0xece6de);
  for (int y = 0; y < size; y += 10)
    for (int x = (y / 10) % 2 * 10; x < size; x += 20) g.drawRect(x, y, 10, 10);
  g.endFill();
  g.lineStyle(1, 0xb0a090);
  g.drawRect(0.5, 0.5, size - 1, size - 1);
  return s;
}

// Dressed customer figures in a grid, fitted to their cells by one scale so
// that sizes compare.
int figureSheet(const Options& o, RenderSystem& system) {
  struct Cell {
    std::string caption;
    ClipPtr clip;
  };
  std::vector<Cell> cells;
  auto posed = [&](const std::string& clipName, const std::string& label) -> ClipPtr {
    ClipPtr fig = varovaZadi::buildCustomerFigure(clipName);
    if (!fig) return nullptr;
    if (!fig->gotoAndPlay(label)) return nullptr;
    for (int i = 0; i < o.after; ++i) fig->advance();
    fig->stop();
    return fig;
  };
  if (!o.cast.empty()) {
    for (const std::string& n : varovaZadi::figure::castNames()) {
      if (ClipPtr c = posed(n, o.cast)) cells.push_back({n, c});
    }
  } else {
    ClipPtr probe = varovaZadi::buildCustomerFigure(o.poses);
    if (!probe) {
      std::fprintf(stderr, "symbol-sheet: no customer \"%s\"\n", o.poses.c_str());
      return 1;
    }
    for (const auto& [frame, label] : probe->labels()) {
      if (ClipPtr c = posed(o.poses, label)) cells.push_back({label, c});
    }
  }
  if (cells.empty()) {
    std::fprintf(stderr, "symbol-sheet: nothing to show\n");
    return 1;
  }
  const double cell = o.cell, label = 18, pad = 6;
  const size_t columns = std::min<size_t>(11, cells.size());
  const size_t rows = (cells.size() + columns - 1) / columns;
  const int width = static_cast<int>(pad + (cell + pad) * static_cast<double>(columns));
  const int height = static_cast<int>(pad + (cell + label + pad) * static_cast<double>(rows));
  // The standing figure is about 330 tall with its hair and hats.
  const double s = o.scale > 0 ? o.scale : (cell - 8) / 360;
  auto root = std::make_shared<Sprite>();
  for (size_t i = 0; i < cells.size(); ++i) {
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(pad + (cell + pad) * static_cast<double>(i % columns),
                        pad + (cell + label + pad) * static_cast<double>(i / columns));
    holder->addChild(cellBackground(cell));
    cells[i].clip->setScale(s);
    cells[i].clip->setPosition(cell / 2 - 70 * s, cell - 8 - 318 * s);
    holder->addChild(cells[i].clip);
    auto text = caption(cells[i].caption, cell + pad);
    text->setPosition(-pad / 2, cell + 1);
    holder->addChild(text);
    root->addChild(holder);
  }
  FrameSurface frame(width, height);
  frame.render(*root, system.renderer(), 0xf7f1e8);
  std::string error;
  if (!frame.writePng(o.out, &error)) {
    std::fprintf(stderr, "symbol-sheet: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu figures\n", o.out.c_str(), cells.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!parse(argc, argv, &o, &error)) {
    std::fprintf(stderr,
                 "symbol-sheet: %s\nusage: symbol-sheet PATTERN [--frames 1,5,10|all] [--out FILE.png] [--cell 160] "
                 "[--scale S] [--assets DIR]\n",
                 error.c_str());
    return 2;
  }
  auto system = RenderSystem::start(&error);
  if (!system) {
    std::fprintf(stderr, "symbol-sheet: %s\n", error.c_str());
    return 2;
  }
  SymbolLibrary& library = SymbolLibrary::shared();
  const std::string assets = o.assets.empty() ? SymbolLibrary::assetDirectory() : o.assets;
  std::vector<SymbolProblem> problems;
  library.loadDirectory(assets + "/symbols", &problems);
  for (const auto& p : problems) std::fprintf(stderr, "symbol-sheet: %s\n", p.toString().c_str());
  varovaZadi::registerGameSymbols(library);

  if (!o.cast.empty() || !o.poses.empty()) return figureSheet(o, *system);

  std::vector<std::string> names;
  for (const std::string& n : library.names()) {
    // Several patterns may be given, split by "|".
    std::stringstream alternatives(o.pattern);
    for (std::string alt; std::getline(alternatives, alt, '|');) {
      if (globMatch(alt.c_str(), n.c_str())) {
        names.push_back(n);
        break;
      }
    }
  }
  if (names.empty()) {
    std::fprintf(stderr, "symbol-sheet: no symbol matches \"%s\"\n", o.pattern.c_str());
    return 1;
  }

  // One row per symbol, one column per frame.
  struct Row {
    std::string name;
    std::vector<int> frames;
  };
  std::vector<Row> rows;
  size_t columns = 1;
  for (const std::string& n : names) {
    ClipPtr probe = library.createClip(n);
    if (!probe) continue;
    Row r{n, {}};
    if (o.allFrames) {
      for (int f = 1; f <= probe->totalFrames(); ++f) r.frames.push_back(f);
    } else {
      // Frames past a symbol's end show its last frame, once.
      for (int f : o.frames) {
        const int shown = std::min(f, probe->totalFrames());
        if (std::find(r.frames.begin(), r.frames.end(), shown) == r.frames.end()) r.frames.push_back(shown);
      }
    }
    columns = std::max(columns, r.frames.size());
    rows.push_back(std::move(r));
  }
  const double cell = o.cell, label = 18, pad = 6;
  const double pitchX = cell + pad, pitchY = cell + label + pad;
  // Symbols shown at one frame each wrap into a grid, so that a whole family
  // fits one sheet; several frames keep one symbol to a row.
  const size_t wrap = columns == 1 ? std::clamp<size_t>(static_cast<size_t>(2400 / pitchX), 1, rows.size()) : 1;
  const size_t lines = (rows.size() + wrap - 1) / wrap;
  const int width = static_cast<int>(pad + pitchX * static_cast<double>(std::max(columns, wrap)));
  const int height = static_cast<int>(pad + pitchY * static_cast<double>(lines));
  if (width > 16384 || height > 16384) {
    std::fprintf(stderr, "symbol-sheet: %zu symbols by %zu frames is too large a sheet; narrow the pattern\n",
                 rows.size(), columns);
    return 1;
  }

  auto root = std::make_shared<Sprite>();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].frames.size(); ++c) {
      const int frame = rows[r].frames[c];
      auto holder = std::make_shared<Sprite>();
      const size_t col = c + r % wrap, line = r / wrap;
      holder->setPosition(pad + pitchX * static_cast<double>(col), pad + pitchY * static_cast<double>(line));
      holder->addChild(cellBackground(cell));
      ClipPtr clip = library.createClip(rows[r].name);
      clip->gotoAndStop(frame);
      const Rect b = clip->getBounds(clip.get());
      const double s = o.scale > 0 ? o.scale
                                   : std::min({4.0, (cell - 8) / std::max(1.0, b.width), (cell - 8) / std::max(1.0, b.height)});
      clip->setScale(s);
      clip->setPosition(cell / 2 - (b.x + b.width / 2) * s, cell / 2 - (b.y + b.height / 2) * s);
      holder->addChild(clip);
      auto text = caption(rows[r].name + " @" + std::to_string(frame), cell + pad);
      text->setPosition(-pad / 2, cell + 1);
      holder->addChild(text);
      root->addChild(holder);
    }
  }
  FrameSurface frame(width, height);
  frame.render(*root, system->renderer(), 0xf7f1e8);
  if (!frame.writePng(o.out, &error)) {
    std::fprintf(stderr, "symbol-sheet: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu symbols, %zu frames each at most\n", o.out.c_str(), rows.size(), columns);
  return 0;
}
