/*
 * Draws a display tree in two steps. A walk records DrawOps, each with a key of its look, the
 * pixels it may touch and a closure; the closures are then played in order onto the target, or,
 * for a retained frame, just those that touch damage. Shapes, text and scaled bitmaps prefer a
 * cached picture and fall back to direct painting; masks, filters, blend modes and faded
 * containers become a nested list composed as one picture. The background clear waits for the
 * first drawing, so an opaque backdrop can replace it.
 */
#include "runtime/render/DisplayRenderer.h"

#include <algorithm>
#include <atomic>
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
#include "runtime/render/DrawKey.h"
#include "runtime/render/FilterPass.h"
#include "runtime/render/VectorPainter.h"

namespace rt {

namespace {

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

// How a thing is drawn, past what it is and where: its colours and `how`
// (the antialiasing, or a bitmap's smoothing).
uint64_t lookOf(const ColorTransform& ct, uint64_t how) {
  // Starting from how + 1 keeps the seed from being zero when `how` is 0, as it is for a bitmap
  // without smoothing.
  uint64_t h = how + 1;
  const double parts[] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                          ct.redOffset,     ct.greenOffset,     ct.blueOffset,     ct.alphaOffset};
  // Multiplying before each mix makes position count: a red multiplier of 0.5 with green at 1 does
  // not simply fold to the same value as the two swapped.
  for (double p : parts) h = h * 1000003u ^ std::hash<double>()(p);
  return h;
}

// Where a cached picture lands for content drawn through `m`: through the
// very transform it was made with, a straight copy onto whole pixels at
// (x, y); through a near one, resampled by `toTarget` (content space = l^-1
// of picture space).
struct Placement {
  // Chooses which of the other fields hold: x and y when true, toTarget when false.
  bool straight = false;
  double x = 0, y = 0;
  Matrix toTarget;
};

Placement placementOf(const RasterCache::Picture& pic, const Matrix& m) {
  const Matrix& l = pic.linear;
  // The tolerance is relative above 1 and absolute below it: 2e-9 for a scale of 2, 1e-9 for a
  // scale of 0.5. Rounding noise from multiplying matrices thus does not force a resample.
  auto same = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
  if (same(m.a, l.a) && same(m.b, l.b) && same(m.c, l.c) && same(m.d, l.d)) {
    // Only the translation is left to apply, and it is rounded so that the copy lands on whole
    // pixels: tx = 100.4 with originX = -3 gives 97.4, so x = 97.
    return {true, std::round(m.tx + pic.originX), std::round(m.ty + pic.originY), {}};
  }
  // Read from right to left: a picture pixel is moved by the origin, taken back to content space
  // by the inverse of l, then mapped by m. With l a scale of 2, m a scale of 3 and originX = -4,
  // pixel column 0 goes to -4, then -2, then -6 + m.tx.
  return {false, 0, 0, m * l.inverted() * Matrix::translation(pic.originX, pic.originY)};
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

// Null means the object has no vector drawing of its own. Sprites are found by cast, so types
// derived from Sprite are included.
const Graphics* graphicsOf(DisplayObject& obj) {
  if (obj.kind() == DisplayKind::Shape) return &static_cast<Shape&>(obj).graphics();
  if (auto* sprite = dynamic_cast<Sprite*>(&obj)) return &sprite->graphics();
  return nullptr;
}

// The whole pixels a drawing over `r` can touch, `margin` more all round
// for antialiased and filtered edges.
PixelRect pixelsOf(const Rect& r, int margin) {
  // Converting a double outside int's range is undefined, so the value is clamped first; 1e9 also
  // leaves room to add the margin without overflow.
  auto at = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
  // The test is negated so that a NaN size fails it as well as a negative one; both give an empty
  // rectangle.
  if (!(r.width >= 0 && r.height >= 0)) return {};
  // Rounded outward, then widened: x = 10.3 and width = 5 with a margin of 2 give columns 8 to 18,
  // the last one excluded.
  return {at(std::floor(r.x)) - margin, at(std::floor(r.y)) - margin, at(std::ceil(r.right())) + margin,
          at(std::ceil(r.bottom())) + margin};
}

// Part numbers of the steps one object draws.
constexpr uint32_t kOwnPart = 0, kCaretPart = 1, kGroupPart = 2;

// Gives each renderer a number that goes into its frames' damage setting. Unlike an address, a
// number is not handed out again after a renderer is destroyed, and the atomic keeps it unique
// when renderers are made on several threads.
std::atomic<uint64_t> rendererSerials{0};

// Four frames' worth: a backdrop a little larger than the screen, or a strip
// panned across a few screens, still gets its picture.
double largestPictureFor(cairo_surface_t* target) {
  // The floor serves small targets: 320 by 240 would allow 4 * 76800 = 307200 pixels, so 1048576
  // is used instead. At 1920 by 1080 the area rules, with 8294400.
  constexpr double kFloor = 1024.0 * 1024.0;
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return 8192.0 * 8192.0;
  // The cast comes before the product, so a large width times height is worked out in double and
  // cannot overflow int.
  const double area = static_cast<double>(cairo_image_surface_get_width(target)) * cairo_image_surface_get_height(target);
  return std::max(kFloor, 4 * area);
}

}  // namespace

DisplayRenderer::DisplayRenderer(std::shared_ptr<TextLayoutCache> text, size_t cacheBytes)
    : text_(std::move(text)), cache_(cacheBytes), serial_(++rendererSerials) {}

DisplayRenderer::~DisplayRenderer() = default;

// Drawing into a group's own image goes through another context and is ignored here; the group
// reports its rectangle itself once it is composed onto the frame.
void DisplayRenderer::noteDrawn(cairo_t* cr, double x1, double y1, double x2, double y2) {
  if (cr == frameTarget_) backdrop_.note(x1, y1, x2, y2);
}

// For drawings whose extent is not worked out at playback (direct vectors, text, the caret): the
// whole target counts as drawn over.
void DisplayRenderer::noteDrawnAll(cairo_t* cr) {
  if (cr == frameTarget_) backdrop_.noteAll();
}

// Turns an address into a number that is safe to compare between frames. An object freed and
// another allocated at the same address have different owners behind their guards, so the second
// gets a new serial and its key cannot pass for the first one's. A guard that has already expired
// gets a new serial on every call, so such a drawing counts as changed each time.
uint64_t DisplayRenderer::lifeOf(const void* identity, const std::weak_ptr<const void>& guard) {
  if (guard.expired()) return ++livesMade_;
  Life& life = lives_[identity];
  // Two weak pointers share an owner when neither orders before the other. A newly inserted entry
  // has an empty guard, which counts as expired, so the first sighting also takes a new serial.
  const bool same = !life.guard.expired() && !life.guard.owner_before(guard) && !guard.owner_before(life.guard);
  if (!same) life = Life{guard, ++livesMade_};
  return life.serial;
}

// Key of a drawing made without a cached picture. Whatever can alter its pixels has to go in,
// because an equal key lets a retained frame leave the old pixels standing.
uint64_t DisplayRenderer::directKey(const void* identity, const std::weak_ptr<const void>& guard, uint64_t version,
                                    const Matrix& m, double alpha, uint64_t look, bool coverage) {
  return DrawKey(kOwnPart)
      .p(identity)
      .u(lifeOf(identity, guard))
      .u(version)
      .m(m)
      .d(alpha)
      .u(look)
      .u(coverage ? 2 : 1)
      .key();
}

// Performs the held-back clear. Each closure that paints calls this before its first pixel; the
// reset makes later calls do nothing, and the check of the context keeps a group's own image from
// being filled with the frame's background.
void DisplayRenderer::settleBackground(cairo_t* cr) {
  if (cr != frameTarget_ || !pendingBackground_) return;
  const uint32_t bg = *pendingBackground_;
  pendingBackground_.reset();
  cairo_save(cr);
  // SOURCE replaces the old pixels instead of blending with them. The paint still obeys the clip,
  // so a retained frame clears just its damaged rectangles.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The colour is 0xRRGGBB: 0x336699 splits into 51, 102 and 153, which become 0.2, 0.4 and 0.6.
  cairo_set_source_rgb(cr, ((bg >> 16) & 0xff) / 255.0, ((bg >> 8) & 0xff) / 255.0, (bg & 0xff) / 255.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Without damage every recorded op is played, and without a background the target's existing
// pixels stay beneath them.
void DisplayRenderer::render(cairo_t* cr, DisplayObject& source, const Matrix& toTarget, const ColorTransform& ct,
                             std::optional<uint32_t> background) {
  draw(cr, source, toTarget, ct, background, nullptr);
}

void DisplayRenderer::renderFrame(cairo_surface_t* frame, DisplayObject& root, const Matrix& toTarget,
                                  uint32_t background, FrameDamage& damage) {
  cairo_t* cr = cairo_create(frame);
  draw(cr, root, toTarget, ColorTransform{}, background, &damage);
  cairo_destroy(cr);
  // Completes any pending Cairo drawing, so that the caller can read the surface's pixels
  // directly.
  cairo_surface_flush(frame);
}

// Maps `source` through toTarget and then through the matrix already set on cr. Everything changed
// on the members here is put back at the end, because a closure or a script may lead to another
// render on the same renderer.
void DisplayRenderer::draw(cairo_t* cr, DisplayObject& source, const Matrix& toTarget, const ColorTransform& ct,
                           std::optional<uint32_t> background, FrameDamage* damage) {
  // Nested renders (a bitmap drawn from a frame script) keep the outer frame's state.
  const auto outerBackground = pendingBackground_;
  cairo_t* const outerTarget = frameTarget_;
  const bool outerRetained = retained_;
  BackdropMemory::Record outerRecord = backdrop_.suspend();
  cairo_matrix_t base;
  cairo_get_matrix(cr, &base);
  const Matrix b{base.xx, base.yx, base.xy, base.yy, base.x0, base.y0};
  cache_.beginFrame();
  // Dropping dead entries now and then bounds the table. It cannot change a key, since lifeOf
  // treats an expired entry as a new object anyway.
  if (++frames_ % 64 == 0) std::erase_if(lives_, [](const auto& entry) { return entry.second.guard.expired(); });
  // The picture size limit follows the target being drawn, so a nested render into a small bitmap
  // sets its own and hands the outer one back.
  const double outerLargest = cache_.largestPicture();
  cairo_surface_t* target = cairo_get_target(cr);
  cache_.setLargestPicture(largestPictureFor(target));
  cairo_save(cr);
  // The context's matrix is already folded into the pass through `b`; leaving it set would apply
  // it twice. It also makes the clip extents below come out in target pixels.
  cairo_identity_matrix(cr);
  cairo_set_antialias(cr, antialiasFor(quality_));
  double cx1, cy1, cx2, cy2;
  cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);

  DrawOps ops;
  const Matrix sourceToTarget = b * toTarget;
  // Masks are placed by their own position in the tree, so they need a way from the tree's global
  // space to the target, whatever object the drawing starts from.
  const Matrix globalToTarget = sourceToTarget * source.concatenatedMatrix().inverted();
  // drawObject multiplies by the object's own matrix, so that matrix is divided out here; for the
  // source the two cancel and leave exactly sourceToTarget.
  const Matrix parentToTarget = sourceToTarget * source.matrix().inverted();
  const Pass pass{&ops, globalToTarget, false, Rect{cx1, cy1, cx2 - cx1, cy2 - cy1}};
  // The last argument lets a source that serves as somebody's mask be drawn when it is asked for
  // directly.
  drawObject(pass, source, parentToTarget, ct, 1.0, true);

  bool drawAll = true;
  if (damage) {
    const bool image = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
    // Settings that can change pixels without any op's key changing: a different size, quality,
    // caching mode or background must not be compared as if it were the same frame.
    FrameDamage::Setting setting{serial_,
                                 image ? cairo_image_surface_get_width(target) : 0,
                                 image ? cairo_image_surface_get_height(target) : 0,
                                 static_cast<int>(quality_),
                                 caching_,
                                 background.value_or(0)};
    if (!image) damage->forget();
    damage->compare(setting, ops);
    drawAll = damage->full();
    if (!drawAll) {
      // The matrix is the identity and the rectangles are whole pixels, so the clip stays a plain
      // list of pixel rectangles, which drawByHand needs.
      for (const PixelRect& r : damage->rects()) cairo_rectangle(cr, r.x1, r.y1, r.width(), r.height());
      cairo_clip(cr);
    }
  }
  pendingBackground_ = background;
  frameTarget_ = cr;
  retained_ = damage != nullptr;
  // With no damage at all nothing is touched, not even the background.
  if (drawAll || !damage->rects().empty()) {
    for (const DrawOp& op : ops) {
      // An op is skipped on the strength of its bounds alone, so these must cover every pixel its
      // closure may change.
      if (drawAll || damage->touches(op.bounds)) op.draw(cr);
    }
    // Covers the case where no op was played or none of them settled it: an empty scene still
    // shows its background.
    settleBackground(cr);
  }
  cairo_restore(cr);
  backdrop_.end(target);
  if (damage) damage->keep(ops);
  // From here on the outer render's state comes back, after this one has closed its own record.
  backdrop_.resume(std::move(outerRecord));
  cache_.setLargestPicture(outerLargest);
  pendingBackground_ = outerBackground;
  frameTarget_ = outerTarget;
  retained_ = outerRetained;
}

void DisplayRenderer::renderInto(BitmapData& target, DisplayObject& source, const Matrix& toTarget,
                                 const ColorTransform* ct, bool smoothing, std::optional<Rect> clip) {
  if (target.disposed() || target.width() <= 0 || target.height() <= 0) return;
  (void)smoothing;  // pictures are always filtered when scaled
  // The surface writes straight into the bitmap's buffer, without a copy, so it has to be flushed
  // and destroyed before this returns.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(target.data(), CAIRO_FORMAT_ARGB32, target.width(),
                                                                 target.height(), target.stride());
  cairo_t* cr = cairo_create(surface);
  // Set before rendering, since draw takes its working area from the context's clip.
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

// Decides whether an object must first be drawn into a picture of its own. Two overlapping opaque
// children faded to 0.5 one by one would cover 1 - 0.5 * 0.5 = 0.75 where they overlap; faded as
// one picture they cover 0.5 everywhere.
bool DisplayRenderer::needsGroup(DisplayObject& obj, double alpha) const {
  if (obj.mask() || obj.blendMode() != BlendMode::Normal || !obj.filters().empty()) return true;
  if (alpha >= 1) return false;
  // A faded container fades as one picture: overlapping parts must not show
  // through each other.
  auto* container = dynamic_cast<DisplayObjectContainer*>(&obj);
  // A leaf has nothing to overlap, so its alpha can be applied directly.
  if (!container) return false;
  const Graphics* g = graphicsOf(obj);
  // The container's own vector drawing counts as one more layer beside its children. A single
  // child that is itself a container also asks for a group, because it may hold several layers.
  const int drawn = container->numChildren() + (g && !g->empty() ? 1 : 0);
  return drawn > 1 || (container->numChildren() == 1 && dynamic_cast<DisplayObjectContainer*>(
                                                            container->getChildAt(0).get()) != nullptr);
}

void DisplayRenderer::drawObject(const Pass& pass, DisplayObject& obj, const Matrix& parentToTarget,
                                 const ColorTransform& parentCt, double parentAlpha, bool isMaskRoot) {
  // A coverage pass wants just the shape of a mask, so visibility, alpha, colours and groups are
  // all disregarded; a hidden mask still masks.
  if (!pass.coverage && (!obj.visible() || (obj.isMask() && !isMaskRoot))) return;
  const Matrix m = parentToTarget * obj.matrix();
  // A matrix that flattens the object, such as a scale of 0, leaves nothing to see and has no
  // inverse for placementOf to use.
  if (!m.invertible()) return;
  const double alpha = pass.coverage ? 1.0 : parentAlpha * obj.alpha();
  if (alpha <= 0) return;
  const ColorTransform ct = pass.coverage ? ColorTransform{} : parentCt * obj.colorTransform();
  if (!pass.coverage && needsGroup(obj, alpha)) {
    drawGrouped(pass, obj, m, ct, alpha);
    return;
  }
  // Ops are played in the order they are recorded, so an object's own content lies beneath its
  // children.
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
  // Nested calls push their children above `end` and pop them again: three children at 0 to 3,
  // then a child's two at 3 to 5, then back to 3. The stack may move in memory as it grows, so the
  // loop goes by index, and what is passed down refers to the object, not to its slot.
  held_.insert(held_.end(), container->children().begin(), container->children().end());
  const size_t end = held_.size();
  for (size_t i = base; i < end; ++i) drawObject(pass, *held_[i], m, ct, alpha);
  held_.resize(base);
}

// Records obj with its children into a nested list and emits one op for the whole. When played,
// the list is drawn into an image, filtered, cut by the mask, then blended at the group's alpha.
void DisplayRenderer::drawGrouped(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct,
                                  double alpha) {
  BoundsAccumulator acc;
  obj.subtreeBounds(m, acc);
  Rect area = acc.rect();
  // Filters draw beyond the object (glows, shadows, blurs).
  const double filterScale = std::sqrt(std::abs(m.determinant()));
  double spread = 0;
  // Filters run one after another, each on the other's output, so their reaches add up: spreads of
  // 10 and 4 widen the area by 14 on every side.
  for (const DisplayFilter& f : obj.filters()) spread += filterSpread(f, filterScale);
  area = {area.x - spread, area.y - spread, area.width + 2 * spread, area.height + 2 * spread};
  const double cx1 = pass.area.x, cy1 = pass.area.y, cx2 = pass.area.right(), cy2 = pass.area.bottom();
  const DisplayObjectPtr mask = obj.mask();
  Matrix maskParentToTarget;
  if (mask) {
    // A mask without a parent is placed directly in global space.
    maskParentToTarget = pass.globalToTarget * (mask->parent() ? mask->parent()->concatenatedMatrix() : Matrix{});
    BoundsAccumulator macc;
    mask->subtreeBounds(maskParentToTarget * mask->matrix(), macc);
    const Rect mr = macc.rect();
    // Nothing outside the mask survives, so the group shrinks to where the two overlap. If they do
    // not meet, the width or height turns negative and the size test below ends the drawing.
    const double x1 = std::max(area.x, mr.x), y1 = std::max(area.y, mr.y);
    const double x2 = std::min(area.right(), mr.right()), y2 = std::min(area.bottom(), mr.bottom());
    area = {x1, y1, x2 - x1, y2 - y1};
  }
  // The group's picture is as large as the whole target lets it be, not
  // as the damage being redrawn: a blur near the damage's edge must see
  // what lies beyond it.
  const double x1 = std::floor(std::max(area.x, cx1)), y1 = std::floor(std::max(area.y, cy1));
  const double x2 = std::ceil(std::min(area.right(), cx2)), y2 = std::ceil(std::min(area.bottom(), cy2));
  // Negated so that a NaN ends here too. A group with a side longer than 16384 pixels is not
  // drawn.
  if (!(x2 > x1 && y2 > y1) || x2 - x1 > 16384 || y2 - y1 > 16384) return;
  const int w = static_cast<int>(x2 - x1), h = static_cast<int>(y2 - y1);

  // Moves the target's pixel (x1, y1) to the group image's origin: with x1 = 120, target column
  // 125 becomes column 5. The shift is a whole number of pixels, so content keeps its position
  // within a pixel.
  const Matrix shift = Matrix::translation(-x1, -y1);
  const Rect groupArea{0, 0, static_cast<double>(w), static_cast<double>(h)};
  // Shared, because the closure recorded below keeps the list after this method has returned.
  auto inner = std::make_shared<DrawOps>();
  const Pass innerPass{inner.get(), shift * pass.globalToTarget, false, groupArea};
  const Matrix gm = shift * m;
  // Content is recorded at full alpha; the group's alpha is applied once, when the finished
  // picture is composed. The colour transform does go down to the content.
  drawOwn(innerPass, obj, gm, ct, 1.0);
  drawChildren(innerPass, obj, gm, ct, 1.0);
  std::shared_ptr<DrawOps> coverage;
  if (mask) {
    coverage = std::make_shared<DrawOps>();
    const Pass maskPass{coverage.get(), shift * pass.globalToTarget, true, groupArea};
    drawObject(maskPass, *mask, shift * maskParentToTarget, ColorTransform{}, 1.0, true);
  }

  const PixelRect bounds{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)};
  DrawKey key(kGroupPart);
  key.rect(bounds).d(alpha).d(filterScale).u(static_cast<uint64_t>(obj.blendMode())).u(mask != nullptr);
  for (const DisplayFilter& f : obj.filters()) key.filter(f);
  // The group's look is the sum of its parts: a changed key or moved bounds of any inner op
  // changes the group's key, and so marks the group as damaged.
  for (const DrawOp& op : *inner) key.u(op.key).rect(op.bounds);
  // Without a separator, an op that left the end of the content list for the start of the mask
  // list would leave the key unchanged.
  key.u(0x6d61736b);  // what follows is the mask's
  if (coverage) {
    for (const DrawOp& op : *coverage) key.u(op.key).rect(op.bounds);
  }
  pass.ops->push_back(DrawOp{
      &obj, kGroupPart, key.key(), bounds,
      [this, inner, coverage, filters = obj.filters(), filterScale, blend = obj.blendMode(), x1, y1, w, h,
       alpha](cairo_t* cr) {
        // Plays a list into a new transparent image, which the caller must destroy. Its context is
        // not the frame's, so settleBackground and noteDrawn inside the ops have no effect there.
        auto play = [this, w, h](const DrawOps& ops) {
          cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
          cairo_t* gcr = cairo_create(surface);
          cairo_set_antialias(gcr, antialiasFor(quality_));
          for (const DrawOp& op : ops) op.draw(gcr);
          cairo_destroy(gcr);
          cairo_surface_flush(surface);
          return surface;
        };
        cairo_surface_t* group = play(*inner);
        // Filters come before the mask, so the mask cuts a blurred edge sharply instead of being
        // blurred along with it.
        for (const DisplayFilter& f : filters) applyFilter(group, f, filterScale);
        cairo_surface_t* maskSurface = coverage ? play(*coverage) : nullptr;

        // Must come before the clip below, or the background would be filled in just this group's
        // rectangle and counted as done.
        settleBackground(cr);
        cairo_save(cr);
        // Clip first: a group pushed now is only as large as the clip.
        cairo_rectangle(cr, x1, y1, w, h);
        cairo_clip(cr);
        if (maskSurface) {
          // The masking happens in a temporary layer, so the blend mode and alpha then act once,
          // on the finished masked picture.
          cairo_push_group(cr);
          cairo_set_source_surface(cr, group, x1, y1);
          cairo_mask_surface(cr, maskSurface, x1, y1);
          cairo_pop_group_to_source(cr);
        } else {
          cairo_set_source_surface(cr, group, x1, y1);
        }
        cairo_set_operator(cr, operatorFor(blend));
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        noteDrawn(cr, x1, y1, x1 + w, y1 + h);
        if (maskSurface) cairo_surface_destroy(maskSurface);
        cairo_surface_destroy(group);
      }});
}

void DisplayRenderer::drawOwn(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct,
                              double alpha) {
  // An object with vector graphics has no other content of its own, so this branch ends here even
  // when the graphics are empty.
  if (const Graphics* g = graphicsOf(obj)) {
    if (!g->empty()) drawVector(pass, obj, *g, m, ct, alpha);
    return;
  }
  if (obj.kind() == DisplayKind::Text) {
    drawText(pass, static_cast<TextField&>(obj), m, ct, alpha);
  } else if (obj.kind() == DisplayKind::Bitmap) {
    auto& bitmap = static_cast<Bitmap&>(obj);
    if (bitmap.bitmapData()) drawBitmap(pass, &obj, bitmap.bitmapData(), bitmap.smoothing(), m, ct, alpha);
  }
}

// Hands the target and each clip rectangle to `draw`, for code that writes pixels itself. False
// tells the caller to draw through Cairo instead, so `draw` should refuse at the first rectangle
// or not at all; otherwise earlier rectangles would be drawn twice. The matrix may be left as the
// identity, so callers save and restore around it.
template <class Draw>
bool DisplayRenderer::drawByHand(cairo_t* cr, const Draw& draw) {
  // Plain pixels only: an image target with no offset, drawn over, clipped
  // to whole pixels (Cairo reports any other clip as not a list).
  cairo_surface_t* target = cairo_get_group_target(cr);
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(target, &ox, &oy);
  // A group pushed on the context can carry a device offset, and then clip coordinates would not
  // be the pixel positions in its memory.
  if (ox != 0 || oy != 0 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
    return false;
  }
  // The clip list comes back in user space; with the identity set, that is the target's pixels.
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
  // A clip that is empty gives a valid list of no rectangles: nothing is drawn and the result is
  // true, so no fallback runs.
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
  const Placement place = placementOf(pic, m);
  if (place.straight) {
    const double x = place.x, y = place.y;
    // A background still pending means that nothing has been painted on this frame yet, so there
    // is nothing the copy could wrongly replace.
    if (pendingBackground_ && cr == frameTarget_ && !pic.opaque.empty() && alpha >= 1) {
      // An opaque backdrop over the whole target: nothing beneath it shows,
      // so it is copied in place of clearing first and blending.
      double x1, y1, x2, y2;
      cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
      const RasterCache::Picture::Span& o = pic.opaque;
      // The opaque span is in picture pixels and is moved to where the picture lands: at x = -10,
      // a span from 0 to 1300 covers -10 to 1290, enough for a clip from 0 to 1280.
      if (x1 >= x + o.x1 && y1 >= y + o.y1 && x2 <= x + o.x2 && y2 <= y + o.y2) {
        // The backdrop takes the place of the clear; left pending, the clear would be painted over
        // it by the next op.
        pendingBackground_.reset();
        cairo_set_source_surface(cr, pic.surface, x, y);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        const double clip[4] = {x1, y1, x2, y2};
        // A retained frame repaints only its damage: the backdrop memory's
        // tiles would put the backdrop back over what did not change.
        if (retained_ || !backdrop_.restore(cairo_get_target(cr), pic.surface, pic.serial, x, y, clip)) {
          cairo_paint(cr);
        }
        cairo_restore(cr);
        return;
      }
    }
    noteDrawn(cr, x, y, x + cairo_image_surface_get_width(pic.surface), y + cairo_image_surface_get_height(pic.surface));
    settleBackground(cr);
    // placementOf has already rounded both values, so the casts lose nothing.
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (drawByHand(cr, [&](cairo_surface_t* target, const Rect& clip) {
          return copyOver(target, pic.surface, &pic.ink, ix, iy, alpha, clip);
        })) {
      cairo_restore(cr);
      return;
    }
    cairo_set_source_surface(cr, pic.surface, x, y);
  } else {
    const Matrix& toTarget = place.toTarget;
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

// Records the showing of a cached picture. The closure holds a plain pointer, so the picture has
// to stay in the cache until this draw has played its ops. Bounds come from the same placementOf
// call that compose repeats, so both agree on where the picture lands.
void DisplayRenderer::emitCompose(const Pass& pass, const void* id, const RasterCache::Picture* pic, const Matrix& m,
                                  double alpha) {
  const int pw = cairo_image_surface_get_width(pic->surface), ph = cairo_image_surface_get_height(pic->surface);
  const Placement place = placementOf(*pic, m);
  DrawKey key(kOwnPart);
  // The picture's serial stands for its content, so version and colours need no place in this key.
  key.u(pic->serial).d(alpha);
  PixelRect bounds;
  if (place.straight) {
    // Only where it lands counts.
    key.d(place.x).d(place.y);
    // A straight copy touches exactly the picture's own pixels, hence no margin. A move from 100.2
    // to 100.4 rounds to the same place, keeps the same key and causes no redraw.
    bounds = pixelsOf(Rect{place.x, place.y, static_cast<double>(pw), static_cast<double>(ph)}, 0);
  } else {
    key.m(place.toTarget);
    // Two pixels more: the library's filter, where it draws, reaches past the edge.
    bounds = pixelsOf(place.toTarget.applyToRect(Rect{0, 0, static_cast<double>(pw), static_cast<double>(ph)}), 2);
  }
  pass.ops->push_back(DrawOp{id, kOwnPart, key.key(), bounds,
                             [this, pic, m, alpha](cairo_t* cr) { compose(cr, *pic, m, alpha); }});
}

// Shows vector content by a cached picture where that pays, and otherwise by painting the paths
// each time.
void DisplayRenderer::drawVector(const Pass& pass, DisplayObject& owner, const Graphics& g, const Matrix& m,
                                 const ColorTransform& ct, double alpha) {
  const std::shared_ptr<const VectorContent>& content = g.content();
  const cairo_antialias_t aa = antialiasFor(quality_);
  auto drawDirect = [&] {
    // Upright content sits on whole pixels, as its cached pictures do, so
    // that it looks the same whichever way it is drawn.
    Matrix placed = m;
    // Rounding is limited to upright content; turned or skewed content keeps its exact position so
    // that it moves smoothly.
    if (m.b == 0 && m.c == 0) {
      placed.tx = std::round(m.tx);
      placed.ty = std::round(m.ty);
    }
    // Mitred corners of a stroke reach past its half width.
    double stroke = 0;
    for (const VectorPath& path : content->paths) {
      if (path.stroke) stroke = std::max(stroke, path.stroke->width);
    }
    Rect local = content->bounds();
    // Five stroke widths on each side: a stroke of 2 adds 10 units left and right, 20 to the
    // width. This is done in content space, so the transform scales the allowance too.
    local = {local.x - 5 * stroke, local.y - 5 * stroke, local.width + 10 * stroke, local.height + 10 * stroke};
    const bool coverage = pass.coverage;
    const uint64_t key =
        directKey(content.get(), content, g.version(), placed, alpha, lookOf(ct, aa), coverage);
    // The closure holds its own share of the content, which therefore outlives a change to the
    // object's graphics before playback.
    pass.ops->push_back(DrawOp{&owner, kOwnPart, key, pixelsOf(placed.applyToRect(local), 2),
                               [this, content, placed, coverage, alpha, ct](cairo_t* cr) {
                                 settleBackground(cr);
                                 cairo_save(cr);
                                 const cairo_matrix_t cm = toCairo(placed);
                                 cairo_set_matrix(cr, &cm);
                                 if (coverage) {
                                   VectorPainter::paintCoverage(cr, *content);
                                 } else {
                                   VectorPainter::paint(cr, *content, alpha, ct);
                                 }
                                 noteDrawnAll(cr);
                                 cairo_restore(cr);
                               }});
  };
  // Pictures carry colours, which a coverage pass does not want, and content that changes every
  // frame would be rasterised for a single use.
  if (pass.coverage || !caching_ || cache_.changingEveryFrame(&owner, owner.weak_from_this(), g.version())) {
    drawDirect();
    return;
  }
  RasterCache::Key key{content.get(), g.version(), lookOf(ct, aa)};
  RasterCache::bucket(m, key);
  const VectorContent& c = *content;
  // Cheapest first: a picture under this very key, then one made through another transform that
  // can stand in, and only then a new one.
  const RasterCache::Picture* pic = cache_.find(key);
  if (!pic) pic = cache_.standIn(key);
  // Rasterised at full alpha, so an object that fades keeps using one picture; compose applies the
  // alpha.
  if (!pic) pic = cache_.get(key, std::weak_ptr<const void>(content), m, c.bounds(), aa,
                                               [&c, &ct](cairo_t* cr) { VectorPainter::paint(cr, c, 1.0, ct); });
  // Content too large for a picture (a cover reaching far past the screen)
  // is still drawn, as vectors.
  if (pic) {
    emitCompose(pass, &owner, pic, m, alpha);
  } else {
    drawDirect();
  }
}

void DisplayRenderer::paintText(cairo_t* cr, TextField& field, const ColorTransform& ct, bool coverage, double a) {
  const TextLayout& layout = text_->layoutFor(field);
  // Without a colour change the shared layout can be drawn as it is; otherwise a temporary one is
  // built below.
  if (ct.isIdentity() && !coverage) {
    layout.draw(cr, a);
    return;
  }
  // The colours change: lay the text out again in the transformed colours.
  TextFormat f = field.format();
  if (coverage) {
    // Only the alpha of a mask's image is used, so any one colour would do.
    f.color = f.outlineColor = 0;
  } else {
    const Rgba c = transformColor(f.color, 1, ct), o = transformColor(f.outlineColor, 1, ct);
    // Packs 0 to 1 channels into 0xRRGGBB with rounding: 0.5 * 255 = 127.5 becomes 128, or 0x80.
    auto pack = [](const Rgba& v) {
      return (static_cast<uint32_t>(std::lround(v.r * 255)) << 16) |
             (static_cast<uint32_t>(std::lround(v.g * 255)) << 8) | static_cast<uint32_t>(std::lround(v.b * 255));
    };
    f.color = pack(c);
    f.outlineColor = pack(o);
    // The packed colour has no room for alpha, so the transformed fill alpha is carried into the
    // overall one.
    a *= c.a;
  }
  // The same text and box are used, so the lines break as in the field's own layout.
  const TextLayout recoloured(text_->fonts(), field.text(), f,
                              TextBox{field.boxWidth(), field.boxHeight(), field.multiline(), field.wordWrap()});
  recoloured.draw(cr, a);
}

void DisplayRenderer::drawText(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct,
                               double alpha) {
  // Comes before the test for empty text, since an empty input field still shows its caret.
  if (!pass.coverage) drawCaret(pass, field, m, ct, alpha);
  if (field.text().empty()) return;
  const TextLayout& layout = text_->layoutFor(field);
  const std::weak_ptr<const DisplayObject> guard = field.weak_from_this();
  const cairo_antialias_t aa = antialiasFor(quality_);
  auto drawDirect = [&] {
    // Ink may spill out of the box and the box may exceed the ink, so the bounds take in both.
    BoundsAccumulator reach;
    reach.add(layout.inkBounds());
    reach.add(Rect{0, 0, field.boxWidth(), field.boxHeight()});
    const bool coverage = pass.coverage;
    const uint64_t key = directKey(&field, guard, field.version(), m, alpha, lookOf(ct, aa), coverage);
    // A plain pointer: the field has to stay alive until the ops have been played, at the end of
    // the same draw.
    TextField* shown = &field;
    pass.ops->push_back(DrawOp{&field, kOwnPart, key, pixelsOf(m.applyToRect(reach.rect()), 2),
                               [this, shown, m, ct, coverage, alpha](cairo_t* cr) {
                                 settleBackground(cr);
                                 cairo_save(cr);
                                 const cairo_matrix_t cm = toCairo(m);
                                 cairo_set_matrix(cr, &cm);
                                 paintText(cr, *shown, ct, coverage, alpha);
                                 noteDrawnAll(cr);
                                 cairo_restore(cr);
                               }});
  };
  // An expired guard means that no shared pointer owns the field, so the cache would have nothing
  // by which to notice its end.
  if (pass.coverage || !caching_ || guard.expired()) {
    drawDirect();
    return;
  }
  RasterCache::Key key{&field, field.version(), lookOf(ct, aa)};
  RasterCache::bucket(m, key);
  const RasterCache::Picture* pic = cache_.find(key);
  if (!pic) pic = cache_.standIn(key);
  if (!pic) {
    pic = cache_.get(key, std::weak_ptr<const void>(guard), m, layout.inkBounds(), aa,
                     [&](cairo_t* cr) { paintText(cr, field, ct, false, 1.0); });
  }
  if (pic) {
    emitCompose(pass, &field, pic, m, alpha);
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
  // At 24 frames a second, halfSecond is 12: ticks 0 to 11 show the caret, 12 to 23 hide it. The
  // lower limit of 1 avoids dividing by zero at very low rates. In the hidden half no op is
  // recorded at all.
  if (!stage || stage->focus() != &field || (stage->tickCount() / halfSecond) % 2 != 0) return;
  const TextLayout& layout = text_->layoutFor(field);
  const double lineHeight = field.format().size * 1.15;
  double x = TextField::kGutter, y = TextField::kGutter;
  Rect last;
  // The caret stands after the last character. With no text, or no box for that character, the
  // alignment decides where typing would begin.
  if (layout.characterCount() > 0 && layout.charBox(layout.characterCount() - 1, &last)) {
    x = last.x + last.width;
    y = last.y;
  } else if (field.format().align == TextAlignment::Center) {
    x = field.boxWidth() / 2;
  } else if (field.format().align == TextAlignment::Right) {
    x = field.boxWidth() - TextField::kGutter;
  }
  const Rgba c = transformColor(field.format().color, 1, ct);
  // A fourteenth of the font size, but at least 1: size 28 gives a bar 2 wide, size 10 one of 1.
  const Rect bar{x + 0.5, y, std::max(1.0, field.format().size / 14), lineHeight};
  DrawKey key(kCaretPart);
  // The tick count is left out, so the key holds still through the visible half and the caret is
  // not redrawn each frame.
  key.m(m).d(bar.x).d(bar.y).d(bar.width).d(bar.height).d(c.r).d(c.g).d(c.b).d(c.a * alpha);
  auto paint = [this, m, bar, c, alpha](cairo_t* cr) {
    settleBackground(cr);
    cairo_save(cr);
    const cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    cairo_rectangle(cr, bar.x, bar.y, bar.width, bar.height);
    cairo_fill(cr);
    noteDrawnAll(cr);
    cairo_restore(cr);
  };
  pass.ops->push_back(DrawOp{&field, kCaretPart, key.key(), pixelsOf(m.applyToRect(bar), 2), paint});
}


void DisplayRenderer::drawBitmap(const Pass& pass, const void* id, const std::shared_ptr<BitmapData>& held, bool smoothing,
                                 const Matrix& m, const ColorTransform& ct, double alpha) {
  const BitmapData& data = *held;
  if (data.disposed() || data.width() <= 0 || data.height() <= 0) return;
  // False means that no cached picture applies, and the bitmap is then painted directly below.
  if (drawScaledBitmap(pass, id, held, smoothing, m, ct, alpha)) return;
  const Rect reach = m.applyToRect(Rect{0, 0, static_cast<double>(data.width()), static_cast<double>(data.height())});
  const bool coverage = pass.coverage;
  const uint64_t key = directKey(held.get(), held, data.version(), m, alpha, lookOf(ct, smoothing), coverage);
  // The closure shares ownership of the bitmap, so its pixels last until playback.
  pass.ops->push_back(DrawOp{id, kOwnPart, key, pixelsOf(reach, 1),
                             [this, held, smoothing, coverage, m, ct, alpha](cairo_t* cr) {
                               paintBitmap(cr, *held, smoothing, coverage, m, ct, alpha);
                             }});
}

void DisplayRenderer::paintBitmap(cairo_t* cr, const BitmapData& data, bool smoothing, bool coverage,
                                  const Matrix& m, const ColorTransform& ct, double alpha) {
  // Cairo asks for a writable pointer, but the surface serves purely as a source here; the bitmap
  // is not modified.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(const_cast<uint8_t*>(data.data()), CAIRO_FORMAT_ARGB32,
                                                                 data.width(), data.height(), data.stride());
  cairo_surface_t* shown = surface;
  // A recoloured copy is a second surface, which is why both exits below compare `shown` with
  // `surface` before destroying it.
  if (!ct.isIdentity() && !coverage) shown = colorTransformedCopy(surface, ct);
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
  // Across 4000 pixels a scale error of 1e-7 amounts to 0.0004 of a pixel. The limit on px and py
  // keeps the casts to int in range, and the last condition does the drawing itself, so it runs
  // only when the others hold.
  if (!coverage && std::abs(m.a - 1) < kNear && std::abs(m.b) < kNear && std::abs(m.c) < kNear &&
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
  // drawByHand may have left the identity matrix behind, so the transform is set in full. The clip
  // rectangle below is in bitmap pixels and depends on it.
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
bool DisplayRenderer::drawScaledBitmap(const Pass& pass, const void* id, const std::shared_ptr<BitmapData>& held, bool smoothing,
                                       const Matrix& m, const ColorTransform& ct, double alpha) {
  const BitmapData& data = *held;
  constexpr double kNear = 1e-7;
  const bool ownScale = std::abs(m.a - 1) < kNear && std::abs(m.b) < kNear && std::abs(m.c) < kNear &&
                        std::abs(m.d - 1) < kNear;
  // Left to drawBitmap: masks, unsmoothed bitmaps that must keep hard pixels, bitmaps at their own
  // scale that can be copied straight, recoloured ones, and those whose version changes every
  // frame.
  if (pass.coverage || !caching_ || !smoothing || ownScale || !ct.isIdentity() ||
      cache_.changingEveryFrame(held.get(), std::weak_ptr<const void>(held), data.version())) {
    return false;
  }
  const cairo_antialias_t aa = antialiasFor(quality_);
  // The colour transform is the identity here, so the look varies with the antialiasing alone; the
  // fixed constant sets these keys apart from that plain look.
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
      // As in paintBitmap, edge pixels repeat outward and the clip stops at the bitmap's
      // rectangle, so the picture's borders do not fade.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_rectangle(cr, 0, 0, data.width(), data.height());
      cairo_clip(cr);
      cairo_paint(cr);
      cairo_surface_destroy(surface);
    });
  }
  // The cache may decline to make a picture, for instance one over the size limit; nothing has
  // been recorded yet, so the caller can still paint directly.
  if (!pic) return false;
  emitCompose(pass, id, pic, m, alpha);
  return true;
}

}  // namespace rt
