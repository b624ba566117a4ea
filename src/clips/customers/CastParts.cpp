/*
 * Turns a customer's traits into the symbol definitions of the figure's parts, asked for one at a
 * time by name. The same name is spelt in two places: castPartNames joins prefix, clip name and
 * suffix for each row of the cast table, and buildCastPart takes such a name apart again to find
 * the row and the drawing. The two must agree, so that a listed name can be built. A part becomes
 * a one-frame symbol, a symbol with one stopped frame per drawing, or, for the body, a symbol that
 * may carry a badge inside it. Nothing built here is kept, only the list of names.
 */
#include "clips/customers/CastParts.h"

#include <functional>

#include "clips/customers/CastArt.h"
#include "clips/customers/CastTraits.h"
#include "clips/customers/CustomerRig.h"
#include "clips/art/ArtKit.h"

namespace varovaZadi::figure {

namespace {

// The order here is the order of a customer's names in castPartNames. buildCastPart compares
// suffixes in a chain of its own, so a suffix added here needs a branch there too, or its listed
// name builds to null.
const char* const kParts[] = {"_body", "_head",     "_eyes",     "_mouth",   "_neck", "_foot",
                              "_hand", "_hand2",    "_upperarm", "_forearm", "_hair", "_back_hair"};

// A part with numbered drawings, shown one at a time and stopped.
std::shared_ptr<rt::SymbolDef> drawings(const std::string& name, int count, const std::function<Art(int)>& draw) {
  art::ClipMaker clip(name, count);
  clip.startStopped();
  // Frames count from 1, as the drawing numbers of CastArt.h do, so `f` serves as both. Starting
  // at 0 would ask the builders for a drawing outside their range.
  for (int f = 1; f <= count; ++f) {
    clip.draw("art", draw(f), 0, 0, f, f);
    // Each frame gets its own stop, so the part holds whichever drawing it is sent to instead of
    // playing on into the next.
    clip.stop(f);
  }
  return clip.done();
}

// The art should be present: a symbol is made whatever is passed, so the hair branches of
// buildCastPart test for null before they call this.
std::shared_ptr<rt::SymbolDef> single(const std::string& name, Art art) {
  art::ClipMaker clip(name, 1);
  clip.back(std::move(art));
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> body(const std::string& name, const CastTraits& t) {
  art::ClipMaker clip(name, 1);
  // Drawn for the standard torso, stretched to this customer's height.
  const double torso = proportionsOf(t).torso;
  // Only the height changes: the factor across is 1, so the widths stay as bodyArt drew them. A
  // Short customer has a torso of 0.92, which brings a point at y = -50 down to -46.
  clip.back(stretched(bodyArt(t), 1, torso));
  // The letter is a character code, so a plain 0 means no badge and the body then has no child
  // named "logo". The digit '0' in quotes would count as a letter.
  if (t.logo != 0) {
    // The chest badge turns its letter to read right when the figure is mirrored.
    art::ClipMaker logo(name + "/logo", 2);
    // Both frames stop, so the badge stays on the reading chosen for it: frame 1 for the figure as
    // drawn, frame 2 for the figure mirrored.
    logo.startStopped().stop(1).stop(2);
    logo.draw("art", logoArt(t, false), 0, 0, 1, 1);
    logo.draw("art", logoArt(t, true), 0, 0, 2, 2);
    // The badge's place follows the stretched torso, but its letter is not stretched with it. For
    // Milo, who is Short, it sits at y = -46 * 0.92 = -42.32; for VantuBrisko, who is Tall, at -46
    // * 1.08 = -49.68. Leaving out the factor would let the letter slide up or down the shirt as
    // heights differ.
    clip.nest("logo", logo.done(), 8, -46 * torso);
  }
  return clip.done();
}

}  // namespace

const std::vector<std::string>& castPartNames() {
  // The list is made on the first call and kept for the rest of the run, so callers may hold the
  // reference. Making it costs a trial drawing of the hair and back hair for each customer, which
  // is a reason not to rebuild it on each call.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const CastTraits& t : castTable()) {
      for (const char* part : kParts) {
        const std::string suffix = part;
        // The drawing is made only to see whether there is one. Asking the same builder that
        // buildCastPart uses keeps the list and the results in step: a customer without hair art
        // gets no "_hair" name.
        if (suffix == "_hair" && !hairArt(t)) continue;
        if (suffix == "_back_hair" && !backHairArt(t)) continue;
        out.push_back(PART_PREFIX + std::string(t.clipName) + suffix);
      }
    }
    return out;
  }();
  return names;
}

// Each call builds a new definition, so a caller that wants to share one must keep it.
std::shared_ptr<rt::SymbolDef> buildCastPart(const std::string& symbol) {
  for (const CastTraits& t : castTable()) {
    const std::string stem = PART_PREFIX + std::string(t.clipName);
    // Searching back from position 0 can match only at the very start, so this is a test for a
    // prefix. A stem that fits but leaves an unknown rest does not end the search: the loop goes
    // on, and a longer clip name that begins with the same letters would still be found.
    if (symbol.rfind(stem, 0) != 0) continue;
    // What is left is compared whole, so "_hand" and "_hand2" cannot be mixed up.
    // "customer_Quillo_eyes" has the stem "customer_Quillo" and leaves "_eyes", which gives ten
    // drawings.
    const std::string part = symbol.substr(stem.size());
    if (part == "_body") return body(symbol, t);
    // Head, hair, back hair, eyes and mouth must all grow by the same factor, since the face spots
    // are measured on the unscaled face box. The growth is about the origin, which is the top of
    // the neck, so the head stays on its joint.
    if (part == "_head") return single(symbol, grown(headArt(t), HEAD_SCALE));
    if (part == "_neck") return single(symbol, neckArt(t));
    if (part == "_upperarm") return single(symbol, upperArmArt(t));
    if (part == "_forearm") return single(symbol, forearmArt(t));
    if (part == "_hair") {
      // grown would pass a null through and single would still make a symbol of it, so the test
      // comes first and the answer is null, just as castPartNames leaves the name out.
      if (Art a = hairArt(t)) return single(symbol, grown(a, HEAD_SCALE));
      return nullptr;
    }
    if (part == "_back_hair") {
      if (Art a = backHairArt(t)) return single(symbol, grown(a, HEAD_SCALE));
      return nullptr;
    }
    // The counts here and below are the ranges CastArt.h gives for each builder and must change
    // together with them. The captured references are enough, because `drawings` calls the
    // function for each frame before it returns.
    if (part == "_eyes") return drawings(symbol, 10, [&](int f) { return grown(eyesArt(t, f), HEAD_SCALE); });
    if (part == "_mouth") return drawings(symbol, 22, [&](int f) { return grown(mouthArt(t, f), HEAD_SCALE); });
    // The "_foot" symbol holds the leg drawings: standing, heel up and foot lifted, in that order.
    if (part == "_foot") return drawings(symbol, 3, [&](int f) { return legArt(t, f); });
    if (part == "_hand") return drawings(symbol, 2, [&](int f) { return handArt(t, true, f); });
    if (part == "_hand2") return drawings(symbol, 3, [&](int f) { return handArt(t, false, f); });
  }
  // Reached when no customer's stem fits, or when one fits but the rest is not a known part.
  return nullptr;
}

}  // namespace varovaZadi::figure
