#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

enum class TextAlignment { Left, Center, Right };
enum class TextAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

// How a field's text looks. Sizes are in stage points.
struct TextFormat {
  std::string font = "Liberation Sans";
  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  TextAlignment align = TextAlignment::Left;
  double letterSpacing = 0;
  double leading = 0;
  // An outline drawn around the glyphs (titles and button labels); 0 = none.
  double outlineWidth = 0;
  uint32_t outlineColor = 0x000000;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

// A box of plain text (never markup: names come from save files and from the
// player). The box has a 2-point gutter on every side, as the renderer lays
// it out. `version` grows on every change that alters the drawing.
class TextField : public DisplayObject {
 public:
  static constexpr double kGutter = 2.0;

  TextField();
  DisplayKind kind() const override { return DisplayKind::Text; }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  void appendText(const std::string& more) { setText(text_ + more); }
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& f);
  // Shorthands for the commonest format changes.
  void setColor(uint32_t rgb);
  void setFontSize(double size);

  bool multiline() const { return multiline_; }
  void setMultiline(bool v) { multiline_ = v; changed(); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v) { wordWrap_ = v; changed(); }
  TextAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextAutoSize a);
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }

  // The box, in the field's own space (before scaling).
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setBoxSize(double w, double h);

  // Typing. An input field takes key presses while it has the focus.
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t);
  // 0: no limit.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
  // The characters typing may add: a list with ranges ("A-Za-z0-9 "), a
  // leading "^" for all but those, "\\-" for a dash; empty allows everything.
  const std::string& restrict() const { return restrict_; }
  void setRestrict(std::string r) { restrict_ = std::move(r); }
  bool allows(uint32_t codePoint) const;
  // Applies one typed character (Backspace as 8); returns whether the text changed.
  bool typeCharacter(uint32_t codePoint);

  // Measurement through the installed text engine.
  double textWidth() const;
  double textHeight() const;
  std::optional<Rect> charBoundaries(int index) const;
  int length() const;  // in characters

  uint64_t version() const { return version_; }

  void contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const override;
  bool hitContent(Point local) const override;

 private:
  void changed();
  void fitAutoSize();

  std::string text_;
  TextFormat format_;
  bool multiline_ = false;
  bool wordWrap_ = false;
  TextAutoSize autoSize_ = TextAutoSize::None;
  bool selectable_ = false;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  TextFieldType type_ = TextFieldType::Dynamic;
  int maxChars_ = 0;
  std::string restrict_;
  uint64_t version_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
