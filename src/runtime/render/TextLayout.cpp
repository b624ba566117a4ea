#include "runtime/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/render/FontLibrary.h"

namespace rt {

namespace {

void setRgb(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
}

// Byte offset of the character at `index` in UTF-8 text, or -1.
int byteOfChar(const std::string& text, int index) {
  if (index < 0) return -1;
  const char* start = text.c_str();
  const char* p = start;
  const char* end = start + text.size();
  for (int i = 0; i < index; ++i) {
    if (p >= end) return -1;
    p = g_utf8_find_next_char(p, end);
    if (!p) return -1;
  }
  return p < end ? static_cast<int>(p - start) : -1;
}

// Invalid UTF-8 from a save file must not reach Pango, which would refuse it.
std::string validUtf8(const std::string& text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
  gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(fixed);
  g_free(fixed);
  return result;
}

}  // namespace

TextLayout::TextLayout(const FontLibrary& fonts, const TextField& field)
    : TextLayout(fonts, field.text(), field.format(),
                 TextBox{field.boxWidth(), field.boxHeight(), field.multiline(), field.wordWrap()}) {}

TextLayout::TextLayout(const FontLibrary& fonts, const std::string& text, const TextFormat& format,
                       const TextBox& box)
    : format_(format), box_(box), text_(validUtf8(text)) {
  // Line breaks in the text always break the line (a lone carriage return
  // too); "multiline" only decides what typing Enter does. The return of a
  // CR-LF pair becomes a zero-width space, so character indices still match.
  for (size_t at; (at = text_.find("\r\n")) != std::string::npos;) text_.replace(at, 1, "\u200b");
  std::replace(text_.begin(), text_.end(), '\r', '\n');
  PangoContext* context = fonts.newContext();
  layout_ = pango_layout_new(context);
  g_object_unref(context);

  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, format_.font.c_str());
  pango_font_description_set_weight(desc, format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(desc, std::max(1.0, format_.size) * PANGO_SCALE);
  pango_layout_set_font_description(layout_, desc);
  pango_font_description_free(desc);

  if (format_.leading != 0) pango_layout_set_spacing(layout_, static_cast<int>(std::lround(format_.leading * PANGO_SCALE)));
  if (format_.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(std::lround(format_.letterSpacing * PANGO_SCALE))));
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
  }
  if (box_.wordWrap) {
    const double inner = std::max(1.0, box_.width - 2 * kGutter);
    pango_layout_set_width(layout_, static_cast<int>(inner * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout_, format_.align == TextAlignment::Center ? PANGO_ALIGN_CENTER
                                        : format_.align == TextAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                             : PANGO_ALIGN_LEFT);
  pango_layout_set_text(layout_, text_.c_str(), static_cast<int>(text_.size()));
  charCount_ = static_cast<int>(g_utf8_strlen(text_.c_str(), static_cast<gssize>(text_.size())));

  PangoRectangle ink, logical;
  pango_layout_get_extents(layout_, &ink, &logical);
  textWidth_ = text_.empty() ? 0 : static_cast<double>(logical.width) / PANGO_SCALE;
  textHeight_ = static_cast<double>(logical.height) / PANGO_SCALE;
  const double pad = format_.outlineWidth;
  inkX_ = static_cast<double>(ink.x) / PANGO_SCALE - pad;
  inkY_ = static_cast<double>(ink.y) / PANGO_SCALE - pad;
  inkW_ = static_cast<double>(ink.width) / PANGO_SCALE + 2 * pad;
  inkH_ = static_cast<double>(ink.height) / PANGO_SCALE + 2 * pad;
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

double TextLayout::originX() const {
  if (box_.wordWrap) return kGutter;
  // Unwrapped text is placed in the box by hand, since Pango aligns only
  // within a set width. Pango reports unwrapped lines from x 0.
  const double inner = box_.width - 2 * kGutter;
  switch (format_.align) {
    case TextAlignment::Center: return kGutter + (inner - textWidth_) / 2;
    case TextAlignment::Right: return kGutter + inner - textWidth_;
    case TextAlignment::Left: break;
  }
  return kGutter;
}

bool TextLayout::charBox(int index, Rect* box) const {
  const int byte = byteOfChar(text_, index);
  if (byte < 0) return false;
  PangoRectangle pos;
  pango_layout_index_to_pos(layout_, byte, &pos);
  double x = static_cast<double>(pos.x) / PANGO_SCALE;
  double w = static_cast<double>(pos.width) / PANGO_SCALE;
  if (w < 0) {  // right-to-left runs report a negative width
    x += w;
    w = -w;
  }
  *box = {originX() + x, kGutter + static_cast<double>(pos.y) / PANGO_SCALE, w,
          static_cast<double>(pos.height) / PANGO_SCALE};
  return true;
}

Rect TextLayout::inkBounds() const { return {originX() + inkX_, kGutter + inkY_, inkW_, inkH_}; }

void TextLayout::draw(cairo_t* cr, double alpha) const {
  if (text_.empty()) return;
  cairo_save(cr);
  cairo_translate(cr, originX(), kGutter);
  pango_cairo_update_layout(cr, layout_);
  if (format_.outlineWidth > 0) {
    // The stroke is twice as wide as the outline and drawn under the fill,
    // so only its outer half shows.
    cairo_new_path(cr);
    pango_cairo_layout_path(cr, layout_);
    setRgb(cr, format_.outlineColor, alpha);
    cairo_set_line_width(cr, format_.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  setRgb(cr, format_.color, alpha);
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout_);
  cairo_restore(cr);
}

}  // namespace rt
