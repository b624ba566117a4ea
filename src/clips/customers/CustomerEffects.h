#pragma once

#include <memory>

#include "runtime/display/Graphics.h"

// The little signs that float by a customer's head while a reaction plays,
// so that a reaction reads at a glance even at the lobby's small size.
namespace varovaZadi::figure {

std::shared_ptr<const rt::VectorContent> heartsArt();   // overjoyed
std::shared_ptr<const rt::VectorContent> sparkleArt();  // happy
std::shared_ptr<const rt::VectorContent> sweatArt();    // worried
std::shared_ptr<const rt::VectorContent> cloudArt();    // upset
std::shared_ptr<const rt::VectorContent> angerArt();    // pissed
std::shared_ptr<const rt::VectorContent> notesArt();    // dancing

}  // namespace varovaZadi::figure
