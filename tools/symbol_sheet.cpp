// Renders library symbols whose names match a pattern, each at chosen
// frames, in a labelled grid, to a PNG: the way to look at art.
//
//   symbol_sheet PATTERN [--frames 1,5,10|all] [--out sheet.png] [--cell 160]
//                [--scale S] [--assets DIR]
//   symbol_sheet --cast LABEL [--after N] ...   every customer dressed in the
//                                              figure, posed on LABEL
//   symbol_sheet --poses CLIPNAME [--after N] ...  one customer through every
//                                              label of the figure
//   figures also take [--only A,B,...] (names or labels to show),
//   [--columns N] and [--parade] (the parade's figure)
//
// Posed figures play N frames (default 0) from the label first, so a
// one-shot shows where it ends up.
//
// PATTERN matches whole names, with * for any run of characters and ? for
// one ("customer_*_body", "sample_?tar"); "a*|b*" matches either. Each
// symbol is scaled to fit its cell unless --scale fixes one scale for all; a
// cell is --cell points square at least and grows to hold what it shows at
// that scale.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "clips/GameSymbols.h"
#include "clips/customers/CastTraits.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/ParadeFigure.h"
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
  std::vector<std::string> only;  // --only: the figures' names or labels to show
  int columns = 0;                // --columns: figures to a row (0: up to 11)
  bool parade = false;            // --parade: the parade's figure instead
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
    } else if (a == "--only") {
      std::stringstream in(value());
      for (std::string part; std::getline(in, part, ',');) {
        if (!part.empty()) o->only.push_back(part);
      }
      if (o->only.empty()) return (*error = "--only wants names or labels like stand,look"), false;
    } else if (a == "--parade") {
      o->parade = true;
    } else if (a == "--columns") {
      if (!parseInt(value(), &o->columns) || o->columns < 1) return (*error = "--columns wants a count"), false;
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
std::shared_ptr<Shape> cellBackground(double w, double h) {
  auto s = std::make_shared<Shape>();
  Graphics& g = s->graphics();
  g.beginFill(0xffffff);
  g.drawRect(0, 0, w, h);
  g.endFill();
  g.beginFill(0xece6de);
  for (int y = 0; y < h; y += 10)
    for (int x = (y / 10) % 2 * 10; x < w; x += 20) g.drawRect(x, y, std::min(10.0, w - x), std::min(10.0, h - y));
  g.endFill();
  g.lineStyle(1, 0xb0a090);
  g.drawRect(0.5, 0.5, w - 1, h - 1);
  return s;
}

// The cell's own area, which limits what its picture shows.
std::shared_ptr<Shape> cellMask(double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0xffffff);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

// One picture of the sheet: a symbol on one frame, or a posed figure, with
// its bounds in its own space.
struct Cell {
  std::string caption;
  ClipPtr clip;
  Rect bounds;
};

Rect boundsOf(const ClipPtr& clip) {
  const Rect b = clip->getBounds(clip.get());
  return b.isEmpty() ? Rect{0, 0, 1, 1} : b;
}

Rect unionOf(const std::vector<Cell>& cells) {
  BoundsAccumulator all;
  for (const Cell& c : cells) {
    all.add(Point{c.bounds.x, c.bounds.y});
    all.add(Point{c.bounds.right(), c.bounds.bottom()});
  }
  return all.rect();
}

// Lays the cells out `columns` to a row (0: as many as fill about 2400
// points) and writes the sheet. A cell is at
// least --cell square and grows to hold what it shows at a fixed --scale,
// so that no picture reaches into its neighbours. With `together` every
// picture shares one scale and one floor line (figures compare in size);
// otherwise each is fitted and centred in its cell.
int writeSheet(const Options& o, RenderSystem& system, std::vector<Cell>& cells, size_t columns, bool together,
               const char* what) {
  constexpr double kMargin = 8;  // room for outlines, which the bounds leave out
  const double label = 18, pad = 6;
  const Rect all = unionOf(cells);
  double cellW = o.cell, cellH = o.cell;
  if (o.scale > 0) {
    double widest = all.width, tallest = all.height;
    if (!together) {
      widest = tallest = 0;
      for (const Cell& c : cells) widest = std::max(widest, c.bounds.width), tallest = std::max(tallest, c.bounds.height);
    }
    cellW = std::max(cellW, std::ceil(widest * o.scale + 2 * kMargin));
    cellH = std::max(cellH, std::ceil(tallest * o.scale + 2 * kMargin));
  }
  const double pitchX = cellW + pad, pitchY = cellH + label + pad;
  if (columns == 0) columns = std::clamp<size_t>(static_cast<size_t>(2400 / pitchX), 1, cells.size());
  const size_t rows = (cells.size() + columns - 1) / columns;
  const double width = pad + pitchX * static_cast<double>(columns);
  const double height = pad + pitchY * static_cast<double>(rows);
  if (width > 16384 || height > 16384) {
    std::fprintf(stderr, "symbol-sheet: %zu by %zu cells of %.0fx%.0f is too large a sheet; show fewer or smaller\n",
                 columns, rows, cellW, cellH);
    return 1;
  }
  const double shared = o.scale > 0 ? o.scale
                                    : std::min((cellW - 2 * kMargin) / std::max(1.0, all.width),
                                               (cellH - 2 * kMargin) / std::max(1.0, all.height));
  auto root = std::make_shared<Sprite>();
  for (size_t i = 0; i < cells.size(); ++i) {
    Cell& c = cells[i];
    auto holder = std::make_shared<Sprite>();
    holder->setPosition(pad + pitchX * static_cast<double>(i % columns), pad + pitchY * static_cast<double>(i / columns));
    holder->addChild(cellBackground(cellW, cellH));
    if (together) {
      // Centred as the whole group is, standing on the cell's floor.
      c.clip->setScale(shared);
      c.clip->setPosition(cellW / 2 - (all.x + all.width / 2) * shared, cellH - kMargin - all.bottom() * shared);
    } else {
      const Rect& b = c.bounds;
      const double s = o.scale > 0 ? o.scale
                                   : std::min({4.0, (cellW - kMargin) / std::max(1.0, b.width),
                                               (cellH - kMargin) / std::max(1.0, b.height)});
      c.clip->setScale(s);
      c.clip->setPosition(cellW / 2 - (b.x + b.width / 2) * s, cellH / 2 - (b.y + b.height / 2) * s);
    }
    // Nothing is drawn outside the cell, whatever its size.
    auto mask = cellMask(cellW, cellH);
    holder->addChild(mask);
    c.clip->setMask(mask);
    holder->addChild(c.clip);
    auto text = caption(c.caption, cellW + pad);
    text->setPosition(-pad / 2, cellH + 1);
    holder->addChild(text);
    root->addChild(holder);
  }
  FrameSurface frame(static_cast<int>(width), static_cast<int>(height));
  frame.render(*root, system.renderer(), 0xf7f1e8);
  std::string error;
  if (!frame.writePng(o.out, &error)) {
    std::fprintf(stderr, "symbol-sheet: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s: %zu %s\n", o.out.c_str(), cells.size(), what);
  return 0;
}

bool wanted(const Options& o, const std::string& caption) {
  return o.only.empty() || std::find(o.only.begin(), o.only.end(), caption) != o.only.end();
}

// Dressed customer figures in a grid, one scale for all so that sizes compare.
int figureSheet(const Options& o, RenderSystem& system) {
  std::vector<Cell> cells;
  auto dressed = [&](const std::string& clipName) -> ClipPtr {
    if (!o.parade) return varovaZadi::buildCustomerFigure(clipName);
    ClipPtr fig = SymbolLibrary::shared().createClip(varovaZadi::figure::PARADE_FIGURE);
    return fig && varovaZadi::buildCustomer(*fig, clipName) ? fig : nullptr;
  };
  auto posed = [&](const std::string& clipName, const std::string& label) -> ClipPtr {
    ClipPtr fig = dressed(clipName);
    if (!fig) return nullptr;
    if (!fig->gotoAndPlay(label)) return nullptr;
    for (int i = 0; i < o.after; ++i) fig->advance();
    fig->stop();
    return fig;
  };
  if (!o.cast.empty()) {
    for (const std::string& n : varovaZadi::figure::castNames()) {
      if (!wanted(o, n)) continue;
      if (ClipPtr c = posed(n, o.cast)) cells.push_back({n, c, boundsOf(c)});
    }
  } else {
    ClipPtr probe = dressed(o.poses);
    if (!probe) {
      std::fprintf(stderr, "symbol-sheet: no customer \"%s\"\n", o.poses.c_str());
      return 1;
    }
    for (const auto& [frame, label] : probe->labels()) {
      if (!wanted(o, label)) continue;
      if (ClipPtr c = posed(o.poses, label)) cells.push_back({label, c, boundsOf(c)});
    }
  }
  if (cells.empty()) {
    std::fprintf(stderr, "symbol-sheet: nothing to show\n");
    return 1;
  }
  const size_t columns = std::min<size_t>(o.columns > 0 ? static_cast<size_t>(o.columns) : 11, cells.size());
  return writeSheet(o, system, cells, columns, true, "figures");
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!parse(argc, argv, &o, &error)) {
    std::fprintf(stderr,
                 "symbol-sheet: %s\nusage: symbol-sheet PATTERN [--frames 1,5,10|all] [--out FILE.png] [--cell 160] "
                 "[--scale S] [--assets DIR]\n"
                 "       symbol-sheet --cast LABEL | --poses CLIPNAME [--after N] [--only A,B] [--columns N] [--parade] ...\n",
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
  std::vector<Cell> cells;
  size_t columns = 1;
  std::vector<std::vector<Cell>> rows;
  for (const std::string& n : names) {
    ClipPtr probe = library.createClip(n);
    if (!probe) continue;
    std::vector<int> frames;
    if (o.allFrames) {
      for (int f = 1; f <= probe->totalFrames(); ++f) frames.push_back(f);
    } else {
      // Frames past a symbol's end show its last frame, once.
      for (int f : o.frames) {
        const int shown = std::min(f, probe->totalFrames());
        if (std::find(frames.begin(), frames.end(), shown) == frames.end()) frames.push_back(shown);
      }
    }
    std::vector<Cell>& row = rows.emplace_back();
    for (int f : frames) {
      ClipPtr clip = library.createClip(n);
      clip->gotoAndStop(f);
      row.push_back({n + " @" + std::to_string(f), clip, boundsOf(clip)});
    }
    columns = std::max(columns, row.size());
  }
  // Several frames keep one symbol to a row, short rows padded with empty
  // cells; symbols shown at one frame each wrap into a grid, so that a whole
  // family fits one sheet.
  if (columns == 1) {
    for (std::vector<Cell>& row : rows) cells.push_back(std::move(row.front()));
    return writeSheet(o, *system, cells, 0, false, "cells");
  }
  for (std::vector<Cell>& row : rows) {
    for (size_t i = 0; i < columns; ++i) {
      if (i < row.size()) {
        cells.push_back(std::move(row[i]));
      } else {
        cells.push_back({"", std::make_shared<Clip>(), Rect{0, 0, 1, 1}});
      }
    }
  }
  return writeSheet(o, *system, cells, columns, false, "cells");
}
