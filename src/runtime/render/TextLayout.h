#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/TextField.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace rt {

class FontLibrary;

// Where a field's text goes: its box (gutters included, in the field's own
// points) and whether it wraps at the box's width. Line breaks in the text
// break lines in every field.
struct TextBox {
  double width = 100;
  double height = 100;
  bool multiline = false;
  bool wordWrap = false;
};

// One laid-out text: Pango does the shaping; this fixes how the text sits in
// its box (a 2-point gutter on every side, alignment inside the box's width)
// and measures in stage points. Text is set as plain text, never as markup:
// names come from save files and from the player.
class TextLayout {
 public:
  static constexpr double kGutter = TextField::kGutter;

  TextLayout(const FontLibrary& fonts, const std::string& text, const TextFormat& format, const TextBox& box);
  // The layout of a field as it stands.
  TextLayout(const FontLibrary& fonts, const TextField& field);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // The size of the text itself (without gutters).
  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }
  // The box of the character at `index` (counted in characters) in the
  // field's space; empty when the index is out of range.
  bool charBox(int index, Rect* box) const;
  // The area the drawing covers in the field's space, outline included.
  Rect inkBounds() const;

  // Draws at the current matrix, the field's origin at (0, 0); `alpha`
  // multiplies the colours.
  void draw(cairo_t* cr, double alpha = 1.0) const;

  int characterCount() const { return charCount_; }

 private:
  double originX() const;
  PangoLayout* layout_;
  TextFormat format_;
  TextBox box_;
  std::string text_;
  int charCount_ = 0;
  double textWidth_ = 0;
  double textHeight_ = 0;
  double inkX_ = 0, inkY_ = 0, inkW_ = 0, inkH_ = 0;
};

}  // namespace rt
