/*
 * Keeps a text box in step with its content: setters that alter the drawing end in changed(),
 * which raises the version and refits the box when auto-sizing is on. Measuring goes through the
 * installed text engine, which reads the field back, so a setter must store its new value before
 * calling changed(). Typed characters are filtered first and then take the same path as text set
 * by code.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/TextEngine.h"
#include "runtime/display/Utf8.h"

namespace rt {

TextField::TextField() { setInteractiveDefaults(false); }

void TextField::changed() {
  ++version_;
  fitAutoSize();
}

void TextField::setText(std::string text) {
  // Setting equal text leaves the version alone, so repeating the same label doesn't count as a
  // change.
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}

void TextField::setFormat(const TextFormat& f) {
  format_ = f;
  changed();
}

void TextField::setColor(uint32_t rgb) {
  format_.color = rgb & 0xffffff;
  changed();
}

void TextField::setFontSize(double size) {
  format_.size = size;
  changed();
}

void TextField::setAutoSize(TextAutoSize a) {
  autoSize_ = a;
  changed();
}

void TextField::setBoxSize(double w, double h) {
  boxWidth_ = w < 0 ? 0 : w;
  boxHeight_ = h < 0 ? 0 : h;
  changed();
}

void TextField::setType(TextFieldType t) {
  type_ = t;
  // Input fields take presses (to gain the focus); labels let them through to what they label.
  setMouseEnabled(t == TextFieldType::Input);
  if (t == TextFieldType::Input) selectable_ = true;
}

// Writes the box members directly, since setBoxSize would call changed() and come back here
// without end. With word wrap the width is an input to the layout, so only the height is fitted.
void TextField::fitAutoSize() {
  if (autoSize_ == TextAutoSize::None) return;
  const Point size = textEngine().measure(*this);
  const double newHeight = size.y + 2 * kGutter;
  if (!wordWrap_) {
    const double newWidth = size.x + 2 * kGutter;
    const double grow = newWidth - boxWidth_;
    double shift = 0;
    // A centred box growing from 100 to 140 shifts left by 20, half the growth; a right-aligned
    // one shifts by the full 40.
    if (autoSize_ == TextAutoSize::Center) shift = -grow / 2;
    if (autoSize_ == TextAutoSize::Right) shift = -grow;
    boxWidth_ = newWidth;
    if (shift != 0) {
      // Kept anchored where the alignment says, without taking it from its timeline.
      applyTimelineTransform(x() + shift * scaleX(), y(), scaleX(), scaleY(), rotation(), alpha());
    }
  }
  boxHeight_ = newHeight;
}

// Later entries override earlier ones, as each match overwrites the result: in "A-Z^Q" the range
// lets Q in and the entry after the caret takes it out again. A leading caret starts with
// everything allowed.
bool TextField::allows(uint32_t cp) const {
  if (restrict_.empty()) return true;
  const std::vector<uint32_t> r = decodeUtf8(restrict_);
  bool excluding = false;
  bool included = !r.empty() && r[0] == '^';
  for (size_t i = 0; i < r.size(); ++i) {
    uint32_t c = r[i];
    if (c == '^') {
      excluding = !excluding;
      continue;
    }
    if (c == '\\' && i + 1 < r.size()) c = r[++i];
    uint32_t hi = c;
    if (i + 2 < r.size() && r[i + 1] == '-') {
      hi = r[i + 2];
      if (hi == '\\' && i + 3 < r.size()) {
        hi = r[i + 3];
        ++i;
      }
      i += 2;
    }
    if (cp >= c && cp <= hi) included = !excluding;
  }
  return included;
}

int TextField::length() const { return static_cast<int>(decodeUtf8(text_).size()); }

bool TextField::typeCharacter(uint32_t cp) {
  std::vector<uint32_t> chars = decodeUtf8(text_);
  // Deleting skips the filter and the limit, so a field already longer than maxChars can still be
  // shortened.
  if (cp == 8 || cp == 127) {
    if (chars.empty()) return false;
    chars.pop_back();
  } else {
    if (cp == '\r') cp = '\n';
    if (cp == '\n' && !multiline_) return false;
    if (cp < 0x20 && cp != '\n') return false;
    if (!allows(cp)) return false;
    if (maxChars_ > 0 && static_cast<int>(chars.size()) >= maxChars_) return false;
    chars.push_back(cp);
  }
  setText(encodeUtf8(chars));
  return true;
}

double TextField::textWidth() const { return textEngine().measure(*this).x; }
double TextField::textHeight() const { return textEngine().measure(*this).y; }
std::optional<Rect> TextField::charBoundaries(int index) const { return textEngine().charBox(*this, index); }

void TextField::contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const {
  acc.add(toSpace.applyToRect({0, 0, boxWidth_, boxHeight_}));
}

bool TextField::hitContent(Point local) const { return Rect{0, 0, boxWidth_, boxHeight_}.contains(local); }

}  // namespace rt
