#include "varovaZadi/screens/OrderScreen.h"

#include "clips/art/ArtKit.h"
#include "runtime/display/Shape.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/Customer.h"

namespace varovaZadi {

namespace {

// A plain wall, floor and counter, enough to see the customers against.
std::shared_ptr<rt::Shape> room(double width) {
  art::Pen pen;
  pen.rect(0, 0, width, 300, 0, 0xf6d9a8, 0).rect(0, 286, width, 194, 0, 0xc98f5a, 0);
  for (double x = 0; x < width; x += 64) pen.rect(x, 286, 2, 194, 0, 0xb07a48, 0);
  pen.rect(0, 280, width, 10, 0, 0x8a5a36, 0);
  pen.rect(-20, 230, 120, 250, 8, 0xe8473b);
  pen.rect(-24, 220, 132, 20, 6, 0xfff6e6);
  return std::make_shared<rt::Shape>(pen.done());
}

std::shared_ptr<rt::Sprite> layer(const char* name) {
  auto s = std::make_shared<rt::Sprite>();
  s->setName(name);
  return s;
}

}  // namespace

OrderScreen::OrderScreen(GameModule& game) : StationStandIn(game, "order") {
  clip->setX(game.OFFSCREEN_LEFT);
  offScreenX = game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT;
  clip->addChild(room(offScreenX));
  // Back to front: the wait line among the back rows, the order line in front.
  for (const char* name : {"wall_layer", "floor0_layer", "floor0_layer_arcade", "waitline_holder", "floor1_layer", "leaveline_holder",
                           "orderline_holder", "floor2_layer"}) {
    clip->addChild(layer(name));
  }
  opensign = layer("opensign");
  opensign->setX(offScreenX - 145);
  auto sign = std::make_shared<rt::Clip>();
  sign->setName("sign");
  auto def = std::make_shared<rt::SymbolDef>();
  def->name = "orderScreenStandIn/sign";
  def->totalFrames = 2;
  def->startStopped = true;
  def->scripts[2].push_back({rt::FrameAction::Op::Stop, 0, {}});
  sign->setDefinition(def, nullptr);
  opensign->addChild(sign);
  clip->addChild(opensign);
}

void OrderScreen::initStationUpgrades() {
  if (!gameObj.userData || !gameObj.gameData || !furniItems.empty()) return;
  for (const auto& row : gameObj.userData->lobbyPlacement) {
    if (const FurniData* data = gameObj.gameData->getFurniFromTag(row.tag))
      addFurni(*data, static_cast<int>(row.x), static_cast<int>(row.y));
  }
}

void OrderScreen::addFurni(const FurniData& data, int x, int y) {
  const char* layer = data.type != FurniData::TYPE_FURNI ? "wall_layer"
                      : y == 0                           ? "floor0_layer"
                      : y == 1                           ? "floor1_layer"
                                                         : "floor2_layer";
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip->getChildByName(layer));
  furniItems.push_back(std::make_unique<FurnitureItem>(gameObj, holder, data, x, y, false, true));
}

bool OrderScreen::standsAtCounter(const Customer& c) { return !c.isWalking && c.currentLine == Customer::ORDER_LINE; }
bool OrderScreen::isCloserAt(const Customer& c) { return c.isCloser; }

}  // namespace varovaZadi
