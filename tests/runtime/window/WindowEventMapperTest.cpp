/*
 * Feeds hand-built SDL events to a WindowEventMapper and checks the input, if any, that comes
 * back. Each test keeps one mapper throughout, because answers depend on earlier calls: whether
 * the window is suspended, the sizes last set, which finger is down. The order of events within a
 * test therefore matters.
 */
#include <gtest/gtest.h>

#include "runtime/window/WindowEventMapper.h"

namespace rt {
namespace {

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Motion and button data are separate members of the SDL_Event union, so the position goes into
// the one that matches the type.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

using K = WindowInput::Kind;

TEST(WindowEventMapper, MinimisingSuspendsAndRestoringResumesOnce) {
  WindowEventMapper m;
  EXPECT_FALSE(m.map(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));  // another window took the focus
  auto down = m.map(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, K::Deactivate);
  EXPECT_FALSE(m.map(windowEvent(SDL_WINDOWEVENT_HIDDEN)));  // already suspended
  auto up = m.map(windowEvent(SDL_WINDOWEVENT_RESTORED));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, K::Activate);
  EXPECT_FALSE(m.map(windowEvent(SDL_WINDOWEVENT_SHOWN)));
  auto close = m.map(windowEvent(SDL_WINDOWEVENT_CLOSE));
  ASSERT_TRUE(close);
  EXPECT_EQ(close->kind, K::Quit);
}

TEST(WindowEventMapper, MouseIsScaledToDrawablePixelsAndTouchMouseIsDropped) {
  WindowEventMapper m;
  m.setSizes(800, 600, 1600, 1200);  // a 2x HiDPI window
  auto press = m.map(mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  ASSERT_TRUE(press);
  EXPECT_EQ(press->kind, K::PointerDown);
  // 1600 / 800 and 1200 / 600 both give 2, so (100, 50) becomes (200, 100).
  EXPECT_DOUBLE_EQ(press->x, 200);
  EXPECT_DOUBLE_EQ(press->y, 100);
  EXPECT_FALSE(m.map(mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(m.map(mouse(SDL_MOUSEMOTION, 100, 50, SDL_TOUCH_MOUSEID)));
  // The event's own size fields are zero here, so the 1600 by 1200 must come from setSizes.
  auto resize = m.map(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  ASSERT_TRUE(resize);
  EXPECT_EQ(resize->width, 1600);
  EXPECT_EQ(resize->height, 1200);
}

TEST(WindowEventMapper, OnlyTheFirstFingerDrivesThePointer) {
  WindowEventMapper m;
  m.setSizes(640, 480, 640, 480);
  auto down = m.map(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, K::PointerDown);
  // 0.5 * 640 = 320 and 0.25 * 480 = 120; both fractions are exact as floats.
  EXPECT_DOUBLE_EQ(down->x, 320);
  EXPECT_DOUBLE_EQ(down->y, 120);
  EXPECT_FALSE(m.map(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));
  EXPECT_FALSE(m.map(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f)));
  EXPECT_FALSE(m.map(finger(SDL_FINGERUP, 8, 0.1f, 0.1f)));
  // Finger 7 still holds the pointer, since lifting finger 8 did not end its press.
  auto up = m.map(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, K::PointerUp);
  EXPECT_TRUE(m.map(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));  // a new first finger
}

}  // namespace
}  // namespace rt
