/*
 * Defines the static pointer that the fixture's suite set-up and tear-down share.
 */
#include "RenderFixture.h"

namespace rt::testing {
RenderSystem* RenderTest::system_ = nullptr;
}  // namespace rt::testing
