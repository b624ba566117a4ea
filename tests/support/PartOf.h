#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/Clip.h"

namespace testsupport {

// The part of a clip at a dotted path of instance names; a blank stand-in
// after a failure, so that a missing part fails the test without stopping it.
template <class T = rt::Clip>
std::shared_ptr<T> partOf(const rt::DisplayObjectContainer& root, const std::string& path) {
  if (auto found = root.find<T>(path)) return found;
  ADD_FAILURE() << "missing " << path;
  return std::make_shared<T>();
}

}  // namespace testsupport
