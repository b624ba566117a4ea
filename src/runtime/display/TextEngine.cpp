/*
 * Holds the engine that text fields measure through, plus a font-free fallback that works sizes
 * out from character counts. The fallback's two queries both lay the text out afresh with the same
 * helper, so they agree on where lines break and nothing is cached. Installing another engine only
 * swaps the shared pointer; an auto-sized field keeps its last fitted box until it next changes.
 */
#include "runtime/display/TextEngine.h"

#include <algorithm>

#include "runtime/display/TextField.h"
#include "runtime/display/Utf8.h"

namespace rt {

namespace {
std::shared_ptr<TextEngine>& installed() {
  static std::shared_ptr<TextEngine> engine;
  return engine;
}

struct EstimatedLayout {
  std::vector<int> lineStarts;  // index of each line's first character
  std::vector<uint32_t> chars;
  double charWidth = 0;
  double lineHeight = 0;
};

EstimatedLayout estimate(const TextField& f) {
  EstimatedLayout l;
  l.chars = decodeUtf8(f.text());
  l.charWidth = f.format().size * 0.55 + f.format().letterSpacing;
  l.lineHeight = f.format().size * 1.2 + f.format().leading;
  const double room = f.boxWidth() - 2 * TextField::kGutter;
  // In a 100-wide box at size 12 with no letter spacing, 96 / 6.6 gives 14 characters per line.
  // The floor of 1 is for boxes narrower than a character: with 0, the first character would
  // already wrap and leave an empty line above it.
  const int perLine = l.charWidth > 0 ? std::max(1, static_cast<int>(room / l.charWidth)) : 1 << 30;
  l.lineStarts.push_back(0);
  int col = 0;
  for (int i = 0; i < static_cast<int>(l.chars.size()); ++i) {
    const uint32_t c = l.chars[static_cast<size_t>(i)];
    if (f.multiline() && (c == '\n' || c == '\r')) {
      l.lineStarts.push_back(i + 1);
      col = 0;
      continue;
    }
    if (f.wordWrap() && col >= perLine) {
      l.lineStarts.push_back(i);
      col = 0;
    }
    ++col;
  }
  return l;
}
}  // namespace

void setTextEngine(std::shared_ptr<TextEngine> engine) { installed() = std::move(engine); }

TextEngine& textEngine() {
  static EstimatingTextEngine fallback;
  if (installed()) return *installed();
  return fallback;
}

Point EstimatingTextEngine::measure(const TextField& field) {
  const EstimatedLayout l = estimate(field);
  if (l.chars.empty()) return {0, 0};
  size_t longest = 0;
  for (size_t i = 0; i < l.lineStarts.size(); ++i) {
    const size_t end = i + 1 < l.lineStarts.size() ? static_cast<size_t>(l.lineStarts[i + 1]) : l.chars.size();
    longest = std::max(longest, end - static_cast<size_t>(l.lineStarts[i]));
  }
  return {static_cast<double>(longest) * l.charWidth, static_cast<double>(l.lineStarts.size()) * l.lineHeight};
}

std::optional<Rect> EstimatingTextEngine::charBox(const TextField& field, int index) {
  const EstimatedLayout l = estimate(field);
  if (index < 0 || index >= static_cast<int>(l.chars.size())) return std::nullopt;
  size_t line = 0;
  while (line + 1 < l.lineStarts.size() && l.lineStarts[line + 1] <= index) ++line;
  const int col = index - l.lineStarts[line];
  return Rect{TextField::kGutter + col * l.charWidth, TextField::kGutter + static_cast<double>(line) * l.lineHeight,
              l.charWidth, l.lineHeight};
}

}  // namespace rt
