#include "runtime/render/DisplayRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/ColorMatrixPass.h"
#include "runtime/render/ComposePass.h"
#include "runtime/render/FilterPass.h"
#include "runtime/render/VectorPainter.h"

namespace rt {

namespace {

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

uint64_t lookOf(const ColorTransform& ct, cairo_antialias_t aa) {
  uint64_t h = static_cast<uint64_t>(aa) + 1;
  const double parts[] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                          ct.redOffset,     ct.greenOffset,     ct.blueOffset,     ct.alphaOffset};
  for (double p : parts) h = h * 1000003u ^ std::hash<double>()(p);
  return h;
}


cairo_operator_t operatorFor(BlendMode m) {
  switch (m) {
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Normal: break;
  }
  return CAIRO_OPERATOR_OVER;
}

const Graphics* graphicsOf(DisplayObject& obj) {
  if (obj.kind() == DisplayKind::Shape) return &static_cast<Shape&>(obj).graphics();
  if (auto* sprite = dynamic_cast<Sprite*>(&obj)) return &sprite->graphics();
  return nullptr;
}

// Four frames' worth: a backdrop a little larger than the screen, or a strip
// panned across a few screens, still gets its picture.
double largestPictureFor(cairo_surface_t* target) {
  constexpr double kFloor = 1024.0 * 1024.0;
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return 8192.0 * 8192.0;
  const double area = static_cast<double>(cairo_image_surface_get_width(target)) * cairo_image_surface_get_height(target);
  return std::max(kFloor, 4 * area);
}

}  // namespace

DisplayRenderer::DisplayRenderer(std::shared_ptr<TextLayoutCache> text, size_t cacheBytes)
    : text_(std::move(text)), cache_(cacheBytes) {}

DisplayRenderer::~DisplayRenderer() = default;

void DisplayRenderer::noteDrawn(cairo_t* cr, double x1, double y1, double x2, double y2) {
  if (cr == frameTarget_) backdrop_.note(x1, y1, x2, y2);
}

void DisplayRenderer::noteDrawnAll(cairo_t* cr) {
  if (cr == frameTarget_) backdrop_.noteAll();
}

void DisplayRenderer::settleBackground(cairo_t* cr) {
  if (cr != frameTarget_ || !pendingBackground_) return;
  const uint32_t bg = *pendingBackground_;
  pendingBackground_.reset();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, ((bg >> 16) & 0xff) / 255.0, ((bg >> 8) & 0xff) / 255.0, (bg & 0xff) / 255.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void DisplayRenderer::render(cairo_t* cr, DisplayObject& source, const Matrix& toTarget, const ColorTransform& ct,
                             std::optional<uint32_t> background) {
  // Nested renders (a bitmap drawn from a frame script) keep the outer frame's state.
  const auto outerBackground = pendingBackground_;
  cairo_t* const outerTarget = frameTarget_;
  BackdropMemory::Record outerRecord = backdrop_.suspend();
  pendingBackground_ = background;
  frameTarget_ = cr;
  cairo_matrix_t base;
  cairo_get_matrix(cr, &base);
  const Matrix b{base.xx, base.yx, base.xy, base.yy, base.x0, base.y0};
  cache_.beginFrame();
  const double outerLargest = cache_.largestPicture();
  cache_.setLargestPicture(largestPictureFor(cairo_get_target(cr)));
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_antialias(cr, antialiasFor(quality_));
  const Matrix sourceToTarget = b * toTarget;
  const Matrix globalToTarget = sourceToTarget * source.concatenatedMatrix().inverted();
  const Matrix parentToTarget = sourceToTarget * source.matrix().inverted();
  Pass pass{cr, globalToTarget, false};
  drawObject(pass, source, parentToTarget, ct, 1.0, true);
  settleBackground(cr);
  cairo_restore(cr);
  backdrop_.end(cairo_get_target(cr));
  backdrop_.resume(std::move(outerRecord));
  cache_.setLargestPicture(outerLargest);
  pendingBackground_ = outerBackground;
  frameTarget_ = outerTarget;
}

void DisplayRenderer::renderInto(BitmapData& target, DisplayObject& source, const Matrix& toTarget,
                                 const ColorTransform* ct, bool smoothing, std::optional<Rect> clip) {
  if (target.disposed() || target.width() <= 0 || target.height() <= 0) return;
  (void)smoothing;  // pictures are always filtered when scaled
  cairo_surface_t* surface = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, target.width(),
                                                                 target.height(), target.stride());
  cairo_t* cr = cairo_create(surface);
  if (clip) {
    cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
    cairo_clip(cr);
  }
  render(cr, source, toTarget, ct ? *ct : ColorTransform{});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  target.markChanged();
}

bool DisplayRenderer::needsGroup(DisplayObject& obj, double alpha) const {
  if (obj.mask() || obj.blendMode() != BlendMode::Normal || !obj.filters().empty()) return true;
  if (alpha >= 1) return false;
  // A faded container fades as one picture: overlapping parts must not show
  // through each other.
  auto* container = dynamic_cast<DisplayObjectContainer*>(&obj);
  if (!container) return false;
  const Graphics* g = graphicsOf(obj);
  const int drawn = container->numChildren() + (g && !g->empty() ? 1 : 0);
  return drawn > 1 || (container->numChildren() == 1 && dynamic_cast<DisplayObjectContainer*>(
                                                            container->getChildAt(0).get()) != nullptr);
}

void DisplayRenderer::drawObject(const Pass& pass, DisplayObject& obj, const Matrix& parentToTarget,
                                 const ColorTransform& parentCt, double parentAlpha, bool isMaskRoot) {
  if (!pass.coverage && (!obj.visible() || (obj.isMask() && !isMaskRoot))) return;
  const Matrix m = parentToTarget * obj.matrix();
  if (!m.invertible()) return;
  const double alpha = pass.coverage ? 1.0 : parentAlpha * obj.alpha();
  if (alpha <= 0) return;
  const ColorTransform ct = pass.coverage ? ColorTransform{} : parentCt * obj.colorTransform();
  if (!pass.coverage && needsGroup(obj, alpha)) {
    drawGrouped(pass, obj, m, ct, alpha);
    return;
  }
  drawOwn(pass, obj, m, ct, alpha);
  drawChildren(pass, obj, m, ct, alpha);
}

void DisplayRenderer::drawChildren(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct,
                                   double alpha) {
  auto* container = dynamic_cast<DisplayObjectContainer*>(&obj);
  if (!container || container->numChildren() == 0) return;
  // A snapshot: drawing never changes the tree, but keep the children alive
  // regardless. One stack serves every level, so no frame allocates for it.
  const size_t base = held_.size();
  held_.insert(held_.end(), container->children().begin(), container->children().end());
  const size_t end = held_.size();
  for (size_t i = base; i < end; ++i) drawObject(pass, *held_[i], m, ct, alpha);
  held_.resize(base);
}

void DisplayRenderer::drawGrouped(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct,
                                  double alpha) {
  cairo_t* cr = pass.cr;
  BoundsAccumulator acc;
  obj.subtreeBounds(m, acc);
  Rect area = acc.rect();
  // Filters draw beyond the object (glows, shadows, blurs).
  const double filterScale = std::sqrt(std::abs(m.determinant()));
  double spread = 0;
  for (const DisplayFilter& f : obj.filters()) spread += filterSpread(f, filterScale);
  area = {area.x - spread, area.y - spread, area.width + 2 * spread, area.height + 2 * spread};
  double cx1, cy1, cx2, cy2;
  cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
  const DisplayObjectPtr mask = obj.mask();
  Matrix maskParentToTarget;
  if (mask) {
    maskParentToTarget = pass.globalToTarget * (mask->parent() ? mask->parent()->concatenatedMatrix() : Matrix{});
    BoundsAccumulator macc;
    mask->subtreeBounds(maskParentToTarget * mask->matrix(), macc);
    const Rect mr = macc.rect();
    const double x1 = std::max(area.x, mr.x), y1 = std::max(area.y, mr.y);
    const double x2 = std::min(area.right(), mr.right()), y2 = std::min(area.bottom(), mr.bottom());
    area = {x1, y1, x2 - x1, y2 - y1};
  }
  const double x1 = std::floor(std::max(area.x, cx1)), y1 = std::floor(std::max(area.y, cy1));
  const double x2 = std::ceil(std::min(area.right(), cx2)), y2 = std::ceil(std::min(area.bottom(), cy2));
  if (!(x2 > x1 && y2 > y1) || x2 - x1 > 16384 || y2 - y1 > 16384) return;
  const int w = static_cast<int>(x2 - x1), h = static_cast<int>(y2 - y1);

  const Matrix shift = Matrix::translation(-x1, -y1);
  cairo_surface_t* group = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* gcr = cairo_create(group);
  cairo_set_antialias(gcr, antialiasFor(quality_));
  const Pass inner{gcr, shift * pass.globalToTarget, false};
  const Matrix gm = shift * m;
  drawOwn(inner, obj, gm, ct, 1.0);
  drawChildren(inner, obj, gm, ct, 1.0);
  cairo_destroy(gcr);
  cairo_surface_flush(group);
  for (const DisplayFilter& f : obj.filters()) {
    applyFilter(group, f, filterScale);
  }

  cairo_surface_t* maskSurface = nullptr;
  if (mask) {
    maskSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* mcr = cairo_create(maskSurface);
    cairo_set_antialias(mcr, antialiasFor(quality_));
    const Pass coverage{mcr, shift * pass.globalToTarget, true};
    drawObject(coverage, *mask, shift * maskParentToTarget, ColorTransform{}, 1.0, true);
    cairo_destroy(mcr);
    cairo_surface_flush(maskSurface);
  }

  settleBackground(cr);
  cairo_save(cr);
  // Clip first: a group pushed now is only as large as the clip.
  cairo_rectangle(cr, x1, y1, w, h);
  cairo_clip(cr);
  if (maskSurface) {
    cairo_push_group(cr);
    cairo_set_source_surface(cr, group, x1, y1);
    cairo_mask_surface(cr, maskSurface, x1, y1);
    cairo_pop_group_to_source(cr);
  } else {
    cairo_set_source_surface(cr, group, x1, y1);
  }
  cairo_set_operator(cr, operatorFor(obj.blendMode()));
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  noteDrawn(cr, x1, y1, x2, y2);
  if (maskSurface) cairo_surface_destroy(maskSurface);
  cairo_surface_destroy(group);
}

void DisplayRenderer::drawOwn(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct,
                              double alpha) {
  if (const Graphics* g = graphicsOf(obj)) {
    if (!g->empty()) drawVector(pass, obj, *g, m, ct, alpha);
    return;
  }
  if (obj.kind() == DisplayKind::Text) {
    drawText(pass, static_cast<TextField&>(obj), m, ct, alpha);
  } else if (obj.kind() == DisplayKind::Bitmap) {
    auto& bitmap = static_cast<Bitmap&>(obj);
    if (bitmap.bitmapData()) drawBitmap(pass, bitmap.bitmapData(), bitmap.smoothing(), m, ct, alpha);
  }
}

template <class Draw>
bool DisplayRenderer::drawByHand(cairo_t* cr, const Draw& draw) {
  // Plain pixels only: an image target with no offset, drawn over, clipped
  // to whole pixels (Cairo reports any other clip as not a list).
  cairo_surface_t* target = cairo_get_group_target(cr);
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(target, &ox, &oy);
  if (ox != 0 || oy != 0 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
    return false;
  }
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
  bool done = clips->status == CAIRO_STATUS_SUCCESS;
  for (int i = 0; done && i < clips->num_rectangles; ++i) {
    const cairo_rectangle_t& r = clips->rectangles[i];
    done = draw(target, Rect{r.x, r.y, r.width, r.height});
  }
  cairo_rectangle_list_destroy(clips);
  return done;
}

void DisplayRenderer::compose(cairo_t* cr, const RasterCache::Picture& pic, const Matrix& m, double alpha) {
  cairo_save(cr);
  const Matrix& l = pic.linear;
  auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
  if (same(m.a, l.a) && same(m.b, l.b) && same(m.c, l.c) && same(m.d, l.d)) {
    // Drawn through this very transform: a straight copy, snapped to whole pixels.
    const double x = std::round(m.tx + pic.originX), y = std::round(m.ty + pic.originY);
    if (pendingBackground_ && cr == frameTarget_ && !pic.opaque.empty() && alpha >= 1) {
      // An opaque backdrop over the whole target: nothing beneath it shows,
      // so it is copied in place of clearing first and blending.
      double x1, y1, x2, y2;
      cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
      const RasterCache::Picture::Span& o = pic.opaque;
      if (x1 >= x + o.x1 && y1 >= y + o.y1 && x2 <= x + o.x2 && y2 <= y + o.y2) {
        pendingBackground_.reset();
        cairo_set_source_surface(cr, pic.surface, x, y);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        const double clip[4] = {x1, y1, x2, y2};
        if (!backdrop_.restore(cairo_get_target(cr), pic.surface, pic.serial, x, y, clip)) cairo_paint(cr);
        cairo_restore(cr);
        return;
      }
    }
    noteDrawn(cr, x, y, x + cairo_image_surface_get_width(pic.surface), y + cairo_image_surface_get_height(pic.surface));
    settleBackground(cr);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (drawByHand(cr, [&](cairo_surface_t* target, const Rect& clip) {
          return copyOver(target, pic.surface, &pic.ink, ix, iy, alpha, clip);
        })) {
      cairo_restore(cr);
      return;
    }
    cairo_set_source_surface(cr, pic.surface, x, y);
  } else {
    // A near transform: resample the picture (content space = l^-1 of picture space).
    const Matrix toTarget = m * l.inverted() * Matrix::translation(pic.originX, pic.originY);
    const Rect reach = toTarget.applyToRect(
        Rect{0, 0, static_cast<double>(cairo_image_surface_get_width(pic.surface)),
             static_cast<double>(cairo_image_surface_get_height(pic.surface))});
    noteDrawn(cr, reach.x, reach.y, reach.right(), reach.bottom());
    settleBackground(cr);
    if (drawByHand(cr, [&](cairo_surface_t* target, const Rect& clip) {
          return resampleOver(target, pic.surface, &pic.ink, toTarget, alpha, clip);
        })) {
      cairo_restore(cr);
      return;
    }
    const cairo_matrix_t cm = toCairo(toTarget);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_surface(cr, pic.surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  }
  settleBackground(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void DisplayRenderer::drawVector(const Pass& pass, DisplayObject& owner, const Graphics& g, const Matrix& m,
                                 const ColorTransform& ct, double alpha) {
  const std::shared_ptr<const VectorContent>& content = g.content();
  auto drawDirect = [&] {
    settleBackground(pass.cr);
    cairo_save(pass.cr);
    // Upright content sits on whole pixels, as its cached pictures do, so
    // that it looks the same whichever way it is drawn.
    Matrix placed = m;
    if (m.b == 0 && m.c == 0) {
      placed.tx = std::round(m.tx);
      placed.ty = std::round(m.ty);
    }
    const cairo_matrix_t cm = toCairo(placed);
    cairo_set_matrix(pass.cr, &cm);
    if (pass.coverage) {
      VectorPainter::paintCoverage(pass.cr, *content);
    } else {
      VectorPainter::paint(pass.cr, *content, alpha, ct);
    }
    noteDrawnAll(pass.cr);
    cairo_restore(pass.cr);
  };
  if (pass.coverage || !caching_ || cache_.changingEveryFrame(&owner, owner.weak_from_this(), g.version())) {
    drawDirect();
    return;
  }
  const cairo_antialias_t aa = antialiasFor(quality_);
  RasterCache::Key key{content.get(), g.version(), lookOf(ct, aa)};
  RasterCache::bucket(m, key);
  const VectorContent& c = *content;
  const RasterCache::Picture* pic = cache_.find(key);
  if (!pic) pic = cache_.standIn(key);
  if (!pic) pic = cache_.get(key, std::weak_ptr<const void>(content), m, c.bounds(), aa,
                                               [&c, &ct](cairo_t* cr) { VectorPainter::paint(cr, c, 1.0, ct); });
  // Content too large for a picture (a cover reaching far past the screen)
  // is still drawn, as vectors.
  if (pic) {
    compose(pass.cr, *pic, m, alpha);
  } else {
    drawDirect();
  }
}

void DisplayRenderer::drawText(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct,
                               double alpha) {
  if (!pass.coverage) drawCaret(pass, field, m, ct, alpha);
  if (field.text().empty()) return;
  const TextLayout& layout = text_->layoutFor(field);
  const TextFormat& format = field.format();
  const std::weak_ptr<const DisplayObject> guard = field.weak_from_this();
  const bool recolour = !ct.isIdentity() || pass.coverage;
  auto drawLayout = [&](cairo_t* cr, double a) {
    if (!recolour) {
      layout.draw(cr, a);
      return;
    }
    // The colours change: lay the text out again in the transformed colours.
    TextFormat f = format;
    if (pass.coverage) {
      f.color = f.outlineColor = 0;
    } else {
      const Rgba c = transformColor(format.color, 1, ct), o = transformColor(format.outlineColor, 1, ct);
      auto pack = [](const Rgba& v) {
        return (static_cast<uint32_t>(std::lround(v.r * 255)) << 16) |
               (static_cast<uint32_t>(std::lround(v.g * 255)) << 8) | static_cast<uint32_t>(std::lround(v.b * 255));
      };
      f.color = pack(c);
      f.outlineColor = pack(o);
      a *= c.a;
    }
    const TextLayout recoloured(text_->fonts(), field.text(), f,
                                TextBox{field.boxWidth(), field.boxHeight(), field.multiline(), field.wordWrap()});
    recoloured.draw(cr, a);
  };
  auto drawDirect = [&] {
    settleBackground(pass.cr);
    cairo_save(pass.cr);
    const cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(pass.cr, &cm);
    drawLayout(pass.cr, alpha);
    noteDrawnAll(pass.cr);
    cairo_restore(pass.cr);
  };
  if (pass.coverage || !caching_ || guard.expired()) {
    drawDirect();
    return;
  }
  const cairo_antialias_t aa = antialiasFor(quality_);
  RasterCache::Key key{&field, field.version(), lookOf(ct, aa)};
  RasterCache::bucket(m, key);
  const RasterCache::Picture* pic = cache_.find(key);
  if (!pic) pic = cache_.standIn(key);
  if (!pic) {
    pic = cache_.get(key, std::weak_ptr<const void>(guard), m, layout.inkBounds(), aa,
                     [&](cairo_t* cr) { drawLayout(cr, 1.0); });
  }
  if (pic) {
    compose(pass.cr, *pic, m, alpha);
  } else {
    drawDirect();
  }
}

void DisplayRenderer::drawCaret(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct,
                                double alpha) {
  if (field.type() != TextFieldType::Input) return;
  Stage* stage = field.stage();
  // Half a second on, half a second off, at the stage's rate.
  const auto halfSecond = static_cast<uint64_t>(std::max(1.0, stage ? stage->frameRate() / 2 : 1));
  if (!stage || stage->focus() != &field || (stage->tickCount() / halfSecond) % 2 != 0) return;
  const TextLayout& layout = text_->layoutFor(field);
  const double lineHeight = field.format().size * 1.15;
  double x = TextField::kGutter, y = TextField::kGutter;
  Rect last;
  if (layout.characterCount() > 0 && layout.charBox(layout.characterCount() - 1, &last)) {
    x = last.x + last.width;
    y = last.y;
  } else if (field.format().align == TextAlignment::Center) {
    x = field.boxWidth() / 2;
  } else if (field.format().align == TextAlignment::Right) {
    x = field.boxWidth() - TextField::kGutter;
  }
  cairo_t* cr = pass.cr;
  settleBackground(cr);
  cairo_save(cr);
  const cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
  const Rgba c = transformColor(field.format().color, 1, ct);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
  cairo_rectangle(cr, x + 0.5, y, std::max(1.0, field.format().size / 14), lineHeight);
  cairo_fill(cr);
  noteDrawnAll(cr);
  cairo_restore(cr);
}

void DisplayRenderer::drawBitmap(const Pass& pass, const std::shared_ptr<BitmapData>& held, bool smoothing,
                                 const Matrix& m, const ColorTransform& ct, double alpha) {
  const BitmapData& data = *held;
  if (data.disposed() || data.width() <= 0 || data.height() <= 0) return;
  if (drawScaledBitmap(pass, held, smoothing, m, ct, alpha)) return;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(const_cast<uint8_t*>(data.data()), CAIRO_FORMAT_ARGB32,
                                                                 data.width(), data.height(), data.stride());
  cairo_surface_t* shown = surface;
  if (!ct.isIdentity() && !pass.coverage) shown = colorTransformedCopy(surface, ct);
  cairo_t* cr = pass.cr;
  settleBackground(cr);
  cairo_save(cr);
  const Rect reach = m.applyToRect(Rect{0, 0, static_cast<double>(data.width()), static_cast<double>(data.height())});
  // A picture made at the device's resolution (a room's backdrop) is shown
  // at its own scale: copied by hand onto whole pixels, as the cache's own
  // pictures are, which costs a fraction of the library's filtered path on
  // a frame-sized picture and keeps it as sharp as it was drawn. Its scale
  // comes back as one through the fit and its inverse, give or take
  // rounding far below a pixel across the frame.
  constexpr double kNear = 1e-7;
  const double px = std::round(m.tx), py = std::round(m.ty);
  if (!pass.coverage && std::abs(m.a - 1) < kNear && std::abs(m.b) < kNear && std::abs(m.c) < kNear &&
      std::abs(m.d - 1) < kNear && std::abs(px) < 1e9 && std::abs(py) < 1e9 &&
      drawByHand(cr, [&](cairo_surface_t* target, const Rect& clip) {
        return copyOver(target, shown, nullptr, static_cast<int>(px), static_cast<int>(py), alpha, clip);
      })) {
    cairo_restore(cr);
    noteDrawn(cr, reach.x, reach.y, reach.right(), reach.bottom());
    if (shown != surface) cairo_surface_destroy(shown);
    cairo_surface_destroy(surface);
    return;
  }
  const cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
  cairo_set_source_surface(cr, shown, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  // Edge pixels repeat outward and the clip keeps to the bitmap's own
  // rectangle: smoothing never fades the edges into what lies beneath.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, data.width(), data.height());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  noteDrawn(cr, reach.x, reach.y, reach.right(), reach.bottom());
  if (shown != surface) cairo_surface_destroy(shown);
  cairo_surface_destroy(surface);
}

}  // namespace rt

namespace rt {

// A picture shown scaled the same way frame after frame (the counter's room,
// made at a point a pixel and shown over the whole frame) is resampled once
// into a picture at the device's scale, as vector content is rasterised, and
// composed from then on; one redrawn every frame is not.
bool DisplayRenderer::drawScaledBitmap(const Pass& pass, const std::shared_ptr<BitmapData>& held, bool smoothing,
                                       const Matrix& m, const ColorTransform& ct, double alpha) {
  const BitmapData& data = *held;
  constexpr double kNear = 1e-7;
  const bool ownScale = std::abs(m.a - 1) < kNear && std::abs(m.b) < kNear && std::abs(m.c) < kNear &&
                        std::abs(m.d - 1) < kNear;
  if (pass.coverage || !caching_ || !smoothing || ownScale || !ct.isIdentity() ||
      cache_.changingEveryFrame(held.get(), std::weak_ptr<const void>(held), data.version())) {
    return false;
  }
  const cairo_antialias_t aa = antialiasFor(quality_);
  RasterCache::Key key{held.get(), data.version(), lookOf(ct, aa) ^ 0x5bd1e995u};
  RasterCache::bucket(m, key);
  const RasterCache::Picture* pic = cache_.find(key);
  if (!pic) pic = cache_.standIn(key);
  if (!pic) {
    const Rect bounds{0, 0, static_cast<double>(data.width()), static_cast<double>(data.height())};
    pic = cache_.get(key, std::weak_ptr<const void>(held), m, bounds, aa, [&data](cairo_t* cr) {
      cairo_surface_t* surface = cairo_image_surface_create_for_data(const_cast<uint8_t*>(data.data()),
                                                                     CAIRO_FORMAT_ARGB32, data.width(), data.height(),
                                                                     data.stride());
      cairo_set_source_surface(cr, surface, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_rectangle(cr, 0, 0, data.width(), data.height());
      cairo_clip(cr);
      cairo_paint(cr);
      cairo_surface_destroy(surface);
    });
  }
  if (!pic) return false;
  compose(pass.cr, *pic, m, alpha);
  return true;
}

}  // namespace rt
