#pragma once

#include <string>

#include "runtime/display/Clip.h"

// Dressing and undressing a customer figure: the one routine behind every
// screen that shows a customer, for the lobby figure and the parade figure
// alike.
namespace varovaZadi {

// Puts one part clip, named "clip", into each holder of the figure from the
// library symbols "customer_" + clip name + the part's ending, in the order
// body, head, eyes, mouth, neck, hair, back hair, both feet, front hand,
// back hand, both upper arms, both forearms. A missing hair or back hair
// leaves its holder empty; a missing required part is logged and its holder
// stays empty. First the figure (a lobby or a parade figure) is stood on the
// puppet solved for the customer's height and build, on the same frame.
// Changes nothing else. False when a required part was missing.
bool buildCustomer(rt::Clip& figure, const std::string& clipName);
// A new customer figure dressed as the customer; with `justHead`, only the
// head, eyes, mouth and hair show and the figure stands stopped on "stand",
// else it plays from "stand". Null when a required part is missing.
rt::ClipPtr buildCustomerFigure(const std::string& clipName, bool justHead = false);

enum class Undress {
  // One guarded step over the thirteen required holders, its first failure
  // logged as "Error removing parts of customer"; then hair and back hair.
  Logged,
  // Four silent steps: head, eyes, mouth; the other required parts; hair;
  // back hair. Each stops at its first failure.
  Silent,
};
// Stops the figure and takes its parts out of their holders. The caller
// then takes the figure off its parent.
void clearCustomer(rt::Clip& figure, Undress form = Undress::Logged);

}  // namespace varovaZadi
