#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"

namespace testsupport {

// A sheet of display objects in rows, each captioned, drawn to a PNG for a
// person to look at.
class SymbolSheet {
 public:
  void add(const rt::DisplayObjectPtr& object, const std::string& caption) {
    const rt::Rect b = object->getBounds(object.get());
    if (x_ + b.width > kWidth - 10) {
      x_ = 10;
      y_ += rowH_ + 24;
      rowH_ = 0;
    }
    object->setPosition(x_ - b.x, y_ - b.y);
    sheet_->addChild(object);
    auto text = std::make_shared<rt::TextField>();
    text->setText(caption);
    text->setBoxSize(std::max(60.0, b.width), 16);
    text->setFontSize(9);
    text->setPosition(x_, y_ + b.height + 2);
    sheet_->addChild(text);
    x_ += std::max(60.0, b.width) + 14;
    rowH_ = std::max(rowH_, b.height);
  }
  // False with the reason when it cannot be drawn or written.
  bool write(const std::string& path, std::string* error) {
    std::unique_ptr<rt::RenderSystem> own;
    rt::RenderSystem* system = shotRenderSystem();
    if (!system) {
      own = rt::RenderSystem::start(error);
      system = own.get();
    }
    if (!system) return false;
    rt::FrameSurface frame(kWidth, static_cast<int>(y_ + rowH_ + 40));
    system->renderer().setQuality(rt::RenderQuality::High);
    frame.render(*sheet_, system->renderer(), 0xfff3dc);
    return frame.writePng(path, error);
  }

 private:
  static constexpr int kWidth = 1024;
  std::shared_ptr<rt::Sprite> sheet_ = std::make_shared<rt::Sprite>();
  double x_ = 10, y_ = 10, rowH_ = 0;
};

}  // namespace testsupport
