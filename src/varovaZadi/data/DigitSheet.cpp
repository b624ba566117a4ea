#include "varovaZadi/data/DigitSheet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <thread>

#include "api/utils/Tracer.h"

namespace varovaZadi {

const DigitSheet::Widths DigitSheet::RANK_LARGE_WIDTHS = {89, 50, 87, 81, 90, 90, 90, 87, 90, 91, 0};
const DigitSheet::Widths DigitSheet::RANK_SMALL_WIDTHS = {80, 45, 74, 70, 78, 80, 78, 77, 78, 77, 0};
const DigitSheet::Widths DigitSheet::QUALITY_WIDTHS = {41, 23, 38, 38, 41, 39, 41, 39, 40, 41, 43};

namespace {

struct Segment {
  rt::Point a, b;
  double radius;
  // The box the centre line spans, to pass over strokes far from a point.
  double left, right, top, bottom;
};

Segment segment(rt::Point a, rt::Point b, double radius) {
  return {a, b, radius, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

struct Colour {
  double r = 0, g = 0, b = 0, a = 0;
};

Colour opaque(uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
}

Colour mix(const Colour& from, const Colour& to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
}

// Lays `top` with coverage `alpha` over `base` (straight alpha).
void over(Colour& base, const Colour& top, double alpha) {
  if (alpha <= 0) return;
  const double outA = alpha + base.a * (1 - alpha);
  if (outA <= 0) return;
  const auto blend = [&](double t, double b) { return (t * alpha + b * base.a * (1 - alpha)) / outA; };
  base = {blend(top.r, base.r), blend(top.g, base.g), blend(top.b, base.b), outA};
}

uint32_t toArgb(const Colour& c) {
  const auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

double coverage(double edgeDistance) { return std::clamp(0.5 - edgeDistance, 0.0, 1.0); }

// How far a point lies outside the nearest stroke (negative inside), for
// points within `cutoff` of one; any answer past `cutoff` means "far", and
// strokes whose boxes lie farther than that are passed over unmeasured.
double outside(const std::vector<Segment>& segments, rt::Point p, double cutoff) {
  double best = std::numeric_limits<double>::infinity();
  for (const Segment& s : segments) {
    const double reach = s.radius + cutoff;
    if (p.x < s.left - reach || p.x > s.right + reach || p.y < s.top - reach || p.y > s.bottom + reach) continue;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0;
    const double ex = p.x - (s.a.x + t * dx), ey = p.y - (s.a.y + t * dy);
    best = std::min(best, std::sqrt(ex * ex + ey * ey) - s.radius);
  }
  return best;
}

// A glyph's column of the sheet, row by row; pixels the glyph leaves alone
// are not `painted`.
struct GlyphPixels {
  std::vector<uint32_t> argb;
  std::vector<uint8_t> painted;
};

GlyphPixels paintGlyph(int left, int width, const DigitSheet::Glyph& glyph, const DigitSheet::Style& style) {
  GlyphPixels out;
  out.argb.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(style.height), 0);
  out.painted.assign(out.argb.size(), 0);
  const double r = style.strokeRadius;
  // One pixel more than the rim, so the smoothed edge stays in the column.
  const double margin = r + style.outline + 1;
  const double boxW = std::max(0.0, width - 2 * margin - style.shadowOffset);
  const double boxH = std::max(0.0, style.height - 2 * margin - style.shadowOffset);

  std::vector<Segment> segments;
  for (const auto& stroke : glyph) {
    const auto place = [&](rt::Point p) { return rt::Point{left + margin + p.x * boxW, margin + p.y * boxH}; };
    for (size_t i = 0; i + 1 < stroke.points.size(); ++i)
      segments.push_back(segment(place(stroke.points[i]), place(stroke.points[i + 1]), r * stroke.weight));
    if (stroke.points.size() == 1) segments.push_back(segment(place(stroke.points[0]), place(stroke.points[0]), r * stroke.weight));
  }

  const Colour rim = opaque(style.outlineColour);
  const Colour top = opaque(style.topColour);
  const Colour bottom = opaque(style.bottomColour);
  const Colour white = opaque(0xffffff);
  // Strokes farther from a row than this leave it untouched (the rim, the
  // smoothed edge and the furthest of the shadow and gloss samples).
  const double reach = style.outline + 2 + std::max(style.shadowOffset, 0.4 * r);
  // Every use of a distance below saturates past the rim and its smoothed
  // edge, so strokes farther than this cannot change a pixel.
  const double far = style.outline + 1;
  std::vector<Segment> near;
  for (int y = 0; y < style.height; ++y) {
    const double cy = y + 0.5;
    near.clear();
    for (const Segment& s : segments)
      if (std::min(s.a.y, s.b.y) - s.radius - reach <= cy && std::max(s.a.y, s.b.y) + s.radius + reach >= cy)
        near.push_back(s);
    if (near.empty()) continue;
    const Colour body = mix(top, bottom, boxH > 0 ? std::clamp((cy - margin) / boxH, 0.0, 1.0) : 0);
    for (int x = left; x < left + width; ++x) {
      const rt::Point c{x + 0.5, cy};
      const double edge = outside(near, c, far);
      const double shadowEdge = outside(near, {c.x - style.shadowOffset, c.y - style.shadowOffset}, far);
      if (edge > style.outline + 1 && shadowEdge > style.outline + 1) continue;

      Colour pixel;
      over(pixel, rim, 0.3 * coverage(shadowEdge - style.outline));
      over(pixel, rim, coverage(edge - style.outline));
      const double inBody = coverage(edge);
      if (inBody > 0) {
        over(pixel, body, inBody);
        // The gloss: the stroke's core moved up and to the left, as if lit
        // from there.
        const double glossEdge = outside(near, {c.x + 0.25 * r, c.y + 0.4 * r}, far) + 0.5 * r;
        over(pixel, white, 0.5 * inBody * coverage(glossEdge));
      }
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x - left);
      out.argb[at] = toArgb(pixel);
      out.painted[at] = 1;
    }
  }
  return out;
}

struct SheetArt {
  const DigitSheet::Widths* widths;
  DigitSheet::Style style;
};

// The rank numbers in gold on brown; the quality in tomato red.
const std::map<std::string, SheetArt>& sheetArt() {
  static const std::map<std::string, SheetArt> art = {
      {"ranktext_large", {&DigitSheet::RANK_LARGE_WIDTHS, {124, 11, 5, 4, 0xffe36e, 0xf59a23, 0x5a2e0e}}},
      {"ranktext_small", {&DigitSheet::RANK_SMALL_WIDTHS, {108, 10, 4, 3, 0xffe36e, 0xf59a23, 0x5a2e0e}}},
      {"qualitytext", {&DigitSheet::QUALITY_WIDTHS, {58, 5, 3, 2, 0xff8a5c, 0xd8381c, 0x4a1a0a}}},
  };
  return art;
}

}  // namespace

std::shared_ptr<rt::BitmapData> DigitSheet::paint(const Widths& widths, const Style& style) {
  int total = 0;
  for (int w : widths) total += std::max(w, 0);
  struct Column {
    int glyph, left, width;
    GlyphPixels pixels;
  };
  std::vector<Column> columns;
  int left = 0;
  for (int digit = 0; digit < 10; ++digit) {
    columns.push_back({digit, left, widths[static_cast<size_t>(digit)], {}});
    left += widths[static_cast<size_t>(digit)];
  }
  // The percent sign sits at the right end, wherever the digits stop.
  const int percent = widths[PERCENT];
  if (percent > 0) columns.push_back({PERCENT, total - percent, percent, {}});

  // The glyphs are painted side by side on the machine's cores: the sheets
  // are painted while the game starts.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < columns.size();) {
      Column& c = columns[i];
      c.pixels = paintGlyph(c.left, c.width, glyph(c.glyph), style);
    }
  };
  // A few helpers: the sounds are being made on other cores at the same time.
  const size_t helpers = std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1, columns.size());
  std::vector<std::thread> pool;
  for (size_t t = 0; t < helpers; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();

  auto sheet = std::make_shared<rt::BitmapData>(total, style.height, true, 0);
  for (const Column& c : columns) {
    for (int y = 0; y < style.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(c.width) + static_cast<size_t>(x);
        if (c.pixels.painted[at]) sheet->setPixel32(c.left + x, y, c.pixels.argb[at]);
      }
    }
  }
  return sheet;
}

std::shared_ptr<const rt::BitmapData> DigitSheet::libraryBitmap(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const rt::BitmapData>> painted;
  if (auto it = painted.find(name); it != painted.end()) return it->second;
  const auto art = sheetArt().find(name);
  if (art == sheetArt().end()) {
    api::Tracer::error("Missing library bitmap: " + name);
    return nullptr;
  }
  auto sheet = paint(*art->second.widths, art->second.style);
  painted[name] = sheet;
  return sheet;
}

}  // namespace varovaZadi
