#pragma once

#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

// The part of a screen's clip at a dotted path of instance names
// ("settings.quality_panel.low_btn"), as a T. Nothing when the part is
// missing or is no T, and nothing while the screen has no clip: before it
// is built, and after teardown, when late events still arrive.
template <class T = rt::DisplayObject, class Root>
std::shared_ptr<T> partOf(const std::shared_ptr<Root>& root, const std::string& dottedPath) {
  return root ? root->template find<T>(dottedPath) : nullptr;
}

}  // namespace varovaZadi
