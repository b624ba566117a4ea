/*
 * Paints a customer's thumbnail by building a small scene and drawing it once into a bitmap. The
 * scene is layered from back to front: a card, the customer's head and, for someone not met yet, a
 * question mark. The bitmap is twice the display size and is scaled back by half, and its name
 * records both the customer and the state.
 */
#include "clips/art/ArtKit.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/menu/MenuSymbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace varovaZadi {

namespace {

using namespace art::palette;

constexpr double W = 38, H = 52;
// Drawn at twice the size it shows at, so it stays crisp on large windows.
constexpr double PIXELS = 2;
// Where the head of a head-only figure stands, and how much of it fits.
constexpr double HEAD_CX = 66, HEAD_CY = 108, HEAD_SCALE = 0.31;

std::shared_ptr<const rt::VectorContent> card(uint32_t colour, bool active) {
  art::Pen pen;
  pen.rect(0, 0, W, H, 6, colour, 0);
  // The ellipse is wider than the card and runs below it; the bitmap's edges cut it down to a
  // mound rising to y 40.
  pen.ellipse(W / 2, H + 4, W * 0.7, 16, active ? lighter(colour, 0.3) : darker(colour, 0.2), 0);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> questionMark() {
  art::Pen pen;
  pen.circle(W / 2, 20, 10, CREAM_DIM, 2).line(
      art::Path().move(W / 2 - 4, 17).quad(W / 2 - 3, 13, W / 2, 13).quad(W / 2 + 4, 13, W / 2 + 4, 17)
          .quad(W / 2 + 4, 20, W / 2, 22).line(W / 2, 24),
      2.5, INK);
  pen.circle(W / 2, 27.5, 1.5, INK, 0);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::Bitmap> menuCustomerThumbPicture(const std::string& clipName, const std::string& colour,
                                                     bool active) {
  auto scene = std::make_shared<rt::Sprite>();
  scene->addChild(std::make_shared<rt::Shape>(card(active ? art::menu::photoColour(colour) : UI_GREY, active)));
  if (rt::ClipPtr head = buildCustomerFigure(clipName, true)) {
    // Puts the head's centre at (19, 31.2) on the card. The figure's own origin therefore lands at
    // about (-1.46, -2.28), since 66 and 108 shrink to 20.46 and 33.48.
    head->setPosition(W / 2 - HEAD_CX * HEAD_SCALE, H * 0.6 - HEAD_CY * HEAD_SCALE);
    head->setScale(HEAD_SCALE);
    // Someone not met yet is only a shadow.
    if (!active) head->setColorTransform(rt::ColorTransform::tint(0x6e625a));
    scene->addChild(head);
  }
  if (!active) scene->addChild(std::make_shared<rt::Shape>(questionMark()));
  auto pixels = std::make_shared<rt::BitmapData>(static_cast<int>(W * PIXELS), static_cast<int>(H * PIXELS), true, 0);
  pixels->draw(*scene, rt::Matrix::fromTransform(0, 0, PIXELS, PIXELS, 0), nullptr, true);
  auto picture = std::make_shared<rt::Bitmap>(pixels, true);
  picture->setScale(1 / PIXELS);
  picture->setName("customer_" + clipName + (active ? "_t1.png" : "_t2.png"));
  return picture;
}

}  // namespace varovaZadi
