/*
 * Translates one SDL event at a time into at most one game input, and returns empty for events the
 * game has no use for. Three things carry over between calls: the sizes last given to setSizes(),
 * which scale pointer positions and fill resize inputs, whether the window counts as active, and
 * which finger holds the pointer. The sizes must therefore be current before an event that depends
 * on them is mapped.
 */
#include "runtime/window/WindowEventMapper.h"

namespace rt {

void WindowEventMapper::disableSyntheticPointerEvents() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void WindowEventMapper::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  windowW_ = windowWidth;
  windowH_ = windowHeight;
  pixelW_ = pixelWidth;
  pixelH_ = pixelHeight;
}

std::optional<WindowInput> WindowEventMapper::lifecycle(bool activate) {
  // Several SDL events can tell of the same change, so only a real change of state is reported.
  // Hidden followed by minimised gives one Deactivate, and a first shown event gives nothing
  // because the mapper starts out active.
  if (active_ == activate) return std::nullopt;
  active_ = activate;
  WindowInput in;
  in.kind = activate ? WindowInput::Kind::Activate : WindowInput::Kind::Deactivate;
  return in;
}

int WindowEventMapper::keyCodeOf(SDL_Keycode key) {
  // SDL's letter and digit key codes are consecutive ASCII values, the letters in lower case, so
  // an offset is enough: SDLK_c gives 'A' + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_DELETE: return 46;
    default: return 0;
  }
}

std::optional<WindowInput> WindowEventMapper::map(const SDL_Event& event) {
  WindowInput in;
  switch (event.type) {
    case SDL_QUIT:
      in.kind = WindowInput::Kind::Quit;
      return in;
    case SDL_APP_WILLENTERBACKGROUND:
      return lifecycle(false);
    case SDL_APP_DIDENTERFOREGROUND:
      return lifecycle(true);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          return lifecycle(false);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          return lifecycle(true);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          in.kind = WindowInput::Kind::Resize;
          // The size comes from setSizes(), not from the event, whose numbers are in window units.
          // The caller has to update the sizes before mapping this event, or the old size is
          // reported.
          in.width = pixelW_;
          in.height = pixelH_;
          return in;
        case SDL_WINDOWEVENT_CLOSE:
          in.kind = WindowInput::Kind::Quit;
          return in;
        default:
          return std::nullopt;
      }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The touch id is tested even though the hints turn such events off, so a touch cannot act
      // twice if they are not in force. Other buttons than the left give no input.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      in.kind = event.type == SDL_MOUSEBUTTONDOWN ? WindowInput::Kind::PointerDown : WindowInput::Kind::PointerUp;
      // Mouse positions come in window points. With a window 800 wide and 1600 pixels to draw on,
      // x = 100 becomes 200.
      in.x = event.button.x * scaleX();
      in.y = event.button.y * scaleY();
      return in;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      in.kind = WindowInput::Kind::PointerMove;
      in.x = event.motion.x * scaleX();
      in.y = event.motion.y * scaleY();
      return in;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.type == SDL_FINGERDOWN) {
        // While one finger holds the pointer, further fingers are ignored until it lifts.
        if (finger_) return std::nullopt;
        finger_ = event.tfinger.fingerId;
        in.kind = WindowInput::Kind::PointerDown;
      } else {
        if (!finger_ || *finger_ != event.tfinger.fingerId) return std::nullopt;
        in.kind = event.type == SDL_FINGERUP ? WindowInput::Kind::PointerUp : WindowInput::Kind::PointerMove;
        // Lifting frees the pointer for the next finger that goes down. A second finger still
        // resting on the screen does not take over: its moves match no held finger and are
        // dropped.
        if (event.type == SDL_FINGERUP) finger_.reset();
      }
      // Touch positions are fractions of the window.
      in.x = static_cast<double>(event.tfinger.x) * pixelW_;
      in.y = static_cast<double>(event.tfinger.y) * pixelH_;
      return in;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Tested before the key lookup, since Alt with Return would otherwise arrive as an ordinary
      // key 13, and F11 has no code and would be dropped.
      if (event.type == SDL_KEYDOWN && (event.key.keysym.sym == SDLK_F11 ||
                                        (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0))) {
        in.kind = WindowInput::Kind::ToggleFullscreen;
        return in;
      }
      in.keyCode = keyCodeOf(event.key.keysym.sym);
      if (in.keyCode == 0) return std::nullopt;
      in.kind = event.type == SDL_KEYDOWN ? WindowInput::Kind::KeyDown : WindowInput::Kind::KeyUp;
      return in;
    case SDL_TEXTINPUT:
      in.kind = WindowInput::Kind::Text;
      // Copied into a string, so the input does not depend on the event's own buffer.
      in.text = event.text.text;
      return in;
    default:
      return std::nullopt;
  }
}

}  // namespace rt
