#include "varovaZadi/data/DigitSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "api/utils/Tracer.h"

namespace varovaZadi {

const DigitSheet::Widths DigitSheet::RANK_LARGE_WIDTHS = {89, 50, 87, 81, 90, 90, 90, 87, 90, 91, 0};
const DigitSheet::Widths DigitSheet::RANK_SMALL_WIDTHS = {80, 45, 74, 70, 78, 80, 78, 77, 78, 77, 0};
const DigitSheet::Widths DigitSheet::QUALITY_WIDTHS = {41, 23, 38, 38, 41, 39, 41, 39, 40, 41, 43};

namespace {

struct Segment {
  rt::Point a, b;
  double radius;
};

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

// How far a point lies outside the nearest stroke (negative inside).
double outside(const std::vector<Segment>& segments, rt::Point p) {
  double best = std::numeric_limits<double>::infinity();
  for (const Segment& s : segments) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2, 0.0, 1.0) : 0;
    const double ex = p.x - (s.a.x + t * dx), ey = p.y - (s.a.y + t * dy);
    best = std::min(best, std::sqrt(ex * ex + ey * ey) - s.radius);
  }
  return best;
}

void paintGlyph(rt::BitmapData& sheet, int left, int width, const DigitSheet::Glyph& glyph,
                const DigitSheet::Style& style) {
  const double r = style.strokeRadius;
  // One pixel more than the rim, so the smoothed edge stays in the column.
  const double margin = r + style.outline + 1;
  const double boxW = std::max(0.0, width - 2 * margin - style.shadowOffset);
  const double boxH = std::max(0.0, style.height - 2 * margin - style.shadowOffset);

  std::vector<Segment> segments;
  for (const auto& stroke : glyph) {
    const auto place = [&](rt::Point p) { return rt::Point{left + margin + p.x * boxW, margin + p.y * boxH}; };
    for (size_t i = 0; i + 1 < stroke.points.size(); ++i)
      segments.push_back({place(stroke.points[i]), place(stroke.points[i + 1]), r * stroke.weight});
    if (stroke.points.size() == 1) segments.push_back({place(stroke.points[0]), place(stroke.points[0]), r * stroke.weight});
  }

  const Colour rim = opaque(style.outlineColour);
  const Colour top = opaque(style.topColour);
  const Colour bottom = opaque(style.bottomColour);
  const Colour white = opaque(0xffffff);
  // Strokes farther from a row than this leave it untouched (the rim, the
  // smoothed edge and the furthest of the shadow and gloss samples).
  const double reach = style.outline + 2 + std::max(style.shadowOffset, 0.4 * r);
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
      const double edge = outside(near, c);
      const double shadowEdge = outside(near, {c.x - style.shadowOffset, c.y - style.shadowOffset});
      if (edge > style.outline + 1 && shadowEdge > style.outline + 1) continue;

      Colour pixel;
      over(pixel, rim, 0.3 * coverage(shadowEdge - style.outline));
      over(pixel, rim, coverage(edge - style.outline));
      const double inBody = coverage(edge);
      if (inBody > 0) {
        over(pixel, body, inBody);
        // The gloss: the stroke's core moved up and to the left, as if lit
        // from there.
        const double glossEdge = outside(near, {c.x + 0.25 * r, c.y + 0.4 * r}) + 0.5 * r;
        over(pixel, white, 0.5 * inBody * coverage(glossEdge));
      }
      sheet.setPixel32(x, y, toArgb(pixel));
    }
  }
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
  auto sheet = std::make_shared<rt::BitmapData>(total, style.height, true, 0);
  int left = 0;
  for (int digit = 0; digit < 10; ++digit) {
    paintGlyph(*sheet, left, widths[static_cast<size_t>(digit)], glyph(digit), style);
    left += widths[static_cast<size_t>(digit)];
  }
  // The percent sign sits at the right end, wherever the digits stop.
  const int percent = widths[PERCENT];
  if (percent > 0) paintGlyph(*sheet, total - percent, percent, glyph(PERCENT), style);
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
