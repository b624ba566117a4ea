#pragma once

#include <string_view>

namespace varovaZadi {

// How hard a prize game plays, from how many of its fourteen prizes the
// player owns. Most games climb one level per prize; two of them, once every
// prize is owned, draw a fresh level each play so that the board stays
// varied; the two games without levels are tuned by the count itself.
//
// `r` is a draw in [0, 1) and is read only by the drawing games. An unknown
// type plays at level 1.
int decideDifficulty(std::string_view type, int owned, double r);

}  // namespace varovaZadi
