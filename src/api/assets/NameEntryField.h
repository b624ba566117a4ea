#pragma once

#include <string>

namespace rt {
class TextField;
}

namespace api {

// The look and rules of the one-line name entries (the scoreboard's and the
// game's own): bold 24-point text, centred, typed by the player within
// `maxChars` characters of the `allowed` set.
void setupNameEntryField(rt::TextField& input, int maxChars, const std::string& allowed);

}  // namespace api
