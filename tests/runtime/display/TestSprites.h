#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"

namespace rt::testing {

// A named sprite drawn as a filled rectangle from its origin.
inline std::shared_ptr<Sprite> filledSprite(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setPosition(x, y);
  return s;
}

}  // namespace rt::testing
