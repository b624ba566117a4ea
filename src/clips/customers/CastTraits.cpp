/*
 * Holds the looks of the whole cast as one constant table, a row per customer, and hands it out
 * whole, by clip name or as a list of names. The rows are filled in by position, so a value's
 * place decides its meaning: two colours or two of the neighbouring true/false flags put in the
 * wrong order still compile and simply draw a different customer. The height comes last and may be
 * left off for an average customer. Clip names must be unique, as lookups and part symbol names
 * are made from them. The table is filled during static initialisation, so another file's static
 * initialisers must not read it.
 */
#include "clips/customers/CastTraits.h"

#include "clips/art/Palette.h"

namespace varovaZadi::figure {

namespace {

using namespace art::palette;

// Skin tones.
constexpr uint32_t PORCELAIN = SKIN_PORCELAIN, LIGHT = SKIN_PALE, PEACH = SKIN_PEACH, TAN = SKIN_HONEY,
                   GOLDEN = SKIN_TAN, BROWN = SKIN_BRONZE, DEEP = SKIN_BROWN;
// Hair.
constexpr uint32_t BLACK = HAIR_BLACK, DARKBROWN = HAIR_COFFEE, CHESTNUT = HAIR_BROWN, AUBURN = HAIR_AUBURN,
                   GINGER = HAIR_GINGER, BLONDE = HAIR_BLONDE, PLATINUM = HAIR_PLATINUM, GREY = HAIR_GREY,
                   SILVER = HAIR_WHITE, PINKHAIR = HAIR_PINK;
// Clothes, short names so that the table reads in rows.
constexpr uint32_t LIME = CLOTH_LIME, PURPLE = CLOTH_PURPLE, YELLOWORANGE = CLOTH_YELLOW_ORANGE,
                   SEAFOAM = CLOTH_SEAFOAM, EMERALD = CLOTH_EMERALD, LIGHTRED = CLOTH_LIGHT_RED,
                   MIDRED = CLOTH_MID_RED, DEEPRED = CLOTH_DEEP_RED, SKYBLUE = CLOTH_SKY_BLUE, PINK = CLOTH_PINK,
                   QUARROW = CLOTH_QUARROW, CLOTHBROWN = CLOTH_BROWN, YELLOW = CLOTH_YELLOW,
                   BLUEPURPLE = CLOTH_BLUE_PURPLE, DUSTYBLUE = CLOTH_DUSTY_BLUE, FIRE = CLOTH_FIRE,
                   MIDBLUE = CLOTH_MID_BLUE, FOREST = CLOTH_FOREST, NAVY = CLOTH_NAVY, DENIM = CLOTH_DENIM,
                   KHAKI = CLOTH_KHAKI, CHARCOAL = CLOTH_CHARCOAL, SNOW = WHITE, TAUPE = CLOTH_TAUPE,
                   SHOEBROWN = SHOES, SHOEBLACK = SHOE_BLACK, SHOERED = SHOE_RED, SHOEWHITE = SHOE_WHITE;

using B = Build;
using F = Face;
using H = Hair;
using T = Top;
using P = Pattern;
using L = Legs;
using Ht = Hat;
using E = Eyewear;
using Bd = Beard;
using N = Neckwear;
using Hd = Hand;
using Hg = Height;

// clip name, skin, hair, hair colour, build, face, top, top colour, trim, pattern, legs, leg colour, shoes,
// hat, hat colour, eyewear, beard, neckwear, hands, lashes, lipstick, freckles, aged, chest letter, and the
// height where it is not average
const std::vector<CastTraits> kCast = {
    // The critic: a quill in his beret, a monocle, a bow tie, a pencil moustache.
    {"Quillo", PORCELAIN, H::Swept, BLACK, B::Slim, F::Long, T::Jacket, EMERALD, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::Beret, FOREST, E::Monocle, Bd::Moustache, N::BowTie, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    {"Tammet", TAN, H::Short, DARKBROWN, B::Stout, F::Wide, T::Hoodie, LIGHTRED, CREAM_LIGHT, P::Plain, L::Trousers, DENIM, SHOEWHITE, Ht::Beanie, CHARCOAL, E::None, Bd::Full, N::None, Hd::Bare, false, false, false, false, 0},
    // A surfer in a flowered shirt and a lei.
    {"Makoa", DEEP, H::Wavy, BLACK, B::Regular, F::Round, T::Shirt, YELLOWORANGE, SNOW, P::Flowers, L::Shorts, SKYBLUE, SHOEBROWN, Ht::None, 0, E::None, Bd::None, N::Lei, Hd::Bare, false, false, false, false, 0},
    {"Ellory", LIGHT, H::Updo, AUBURN, B::Slim, F::Oval, T::Gown, PURPLE, lighter(PURPLE, 0.45), P::Plain, L::Bare, LIGHT, PURPLE, Ht::None, 0, E::None, Bd::None, N::Pearls, Hd::Bare, true, true, false, false, 0},
    // A princess of the shop: long golden hair and a tiara.
    {"Ysolde", PEACH, H::Long, BLONDE, B::Slim, F::Oval, T::Gown, PINK, lighter(PINK, 0.5), P::Plain, L::Bare, PEACH, PINK, Ht::Tiara, GOLD, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
    // The old gardener.
    {"Grover", TAN, H::Receding, GREY, B::Stout, F::Square, T::Overalls, LIME, CREAM_DIM, P::Plaid, L::Trousers, LIME, SHOEBROWN, Ht::StrawHat, STRAW, E::None, Bd::Full, N::None, Hd::Bare, false, false, false, true, 0, Hg::Short},
    // The mechanic: ginger, freckled, cap on backwards.
    {"Rusty", LIGHT, H::Spiky, GINGER, B::Regular, F::Round, T::Overalls, DUSTYBLUE, SNOW, P::Plain, L::Trousers, DUSTYBLUE, SHOEBLACK, Ht::CapBack, MIDRED, E::None, Bd::Stubble, N::None, Hd::Bare, false, false, true, false, 'R'},
    {"Anouk", PEACH, H::Bob, BLACK, B::Slim, F::Oval, T::Tee, SNOW, MIDRED, P::Stripes, L::Trousers, NAVY, SHOERED, Ht::None, 0, E::None, Bd::None, N::Scarf, Hd::Bare, true, true, false, false, 0},
    // The woodsman: plaid, a beanie and a beard.
    {"Walden", TAN, H::Short, CHESTNUT, B::Big, F::Square, T::Shirt, YELLOW, CHARCOAL, P::Plaid, L::Trousers, DENIM, SHOEBROWN, Ht::Beanie, MIDRED, E::None, Bd::Full, N::None, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    // Dottie wears dots.
    {"Dottie", LIGHT, H::Curly, BLONDE, B::Regular, F::Round, T::Dress, DUSTYBLUE, SNOW, P::Dots, L::Bare, LIGHT, SHOERED, Ht::Bow, MIDRED, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
    {"Oskar", GOLDEN, H::Spiky, DARKBROWN, B::Slim, F::Square, T::Jacket, FIRE, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEWHITE, Ht::Headband, SNOW, E::None, Bd::None, N::None, Hd::Bare, false, false, false, false, 0},
    // The punk.
    {"Kiki", PORCELAIN, H::Mohawk, PINKHAIR, B::Slim, F::Oval, T::Jacket, CHARCOAL, DUSTYBLUE, P::Plain, L::Trousers, DUSTYBLUE, SHOEBLACK, Ht::None, 0, E::None, Bd::None, N::None, Hd::Bare, true, false, false, false, 0},
    {"Olver", PEACH, H::Receding, GREY, B::Stout, F::Wide, T::Vest, YELLOWORANGE, SNOW, P::Plain, L::Trousers, KHAKI, SHOEBROWN, Ht::None, 0, E::Glasses, Bd::None, N::Tie, Hd::Bare, false, false, false, true, 0, Hg::Short},
    {"Ruggero", TAN, H::Curly, BLACK, B::Regular, F::Long, T::Polo, LIME, SNOW, P::Plain, L::Trousers, KHAKI, SHOEBROWN, Ht::None, 0, E::None, Bd::Moustache, N::None, Hd::Bare, false, false, false, false, 0},
    {"Motaki", GOLDEN, H::Buzz, BLACK, B::Regular, F::Square, T::Jacket, LIME, SNOW, P::Stripes, L::Trousers, CHARCOAL, SHOEWHITE, Ht::None, 0, E::Sunglasses, Bd::None, N::None, Hd::Bare, false, false, false, false, 0},
    // The office worker with his tie.
    {"Bao", LIGHT, H::Short, BLACK, B::Stout, F::Round, T::Tie, MIDBLUE, SNOW, P::Plain, L::Trousers, NAVY, SHOEBLACK, Ht::None, 0, E::None, Bd::None, N::Tie, Hd::Bare, false, false, false, false, 0, Hg::Short},
    {"Nevo", BROWN, H::Afro, BLACK, B::Regular, F::Oval, T::Turtleneck, YELLOWORANGE, SNOW, P::Plain, L::Trousers, CLOTHBROWN, SHOEBROWN, Ht::None, 0, E::None, Bd::Goatee, N::None, Hd::Bare, false, false, false, false, 0},
    // The butler.
    {"Bertram", PEACH, H::Bald, GREY, B::Slim, F::Long, T::Tux, CHARCOAL, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::None, 0, E::None, Bd::Chops, N::BowTie, Hd::Gloves, false, false, false, true, 0, Hg::Tall},
    {"Gordo", TAN, H::Short, BLACK, B::Big, F::Wide, T::Tee, BLUEPURPLE, SNOW, P::Plain, L::Trousers, DENIM, SHOEWHITE, Ht::None, 0, E::None, Bd::Stubble, N::None, Hd::Bare, false, false, false, false, 'G', Hg::Short},
    {"Sayumi", PORCELAIN, H::TwinBuns, BLACK, B::Slim, F::Round, T::Cardigan, YELLOW, SNOW, P::Plain, L::Bare, PORCELAIN, MIDRED, Ht::None, 0, E::RoundGlasses, Bd::None, N::None, Hd::Bare, true, false, false, false, 0, Hg::Short},
    {"Ilse", LIGHT, H::Braids, BLONDE, B::Regular, F::Round, T::Sweater, YELLOW, SNOW, P::Plain, L::Trousers, DENIM, SHOEBROWN, Ht::None, 0, E::None, Bd::None, N::None, Hd::Bare, true, false, true, false, 0},
    // The grandmother with her pearls and reading glasses.
    {"Henrietta", LIGHT, H::Bun, SILVER, B::Stout, F::Round, T::Cardigan, BLUEPURPLE, lighter(BLUEPURPLE, 0.8), P::Plain, L::Bare, lighter(TAUPE, 0.55), SHOEBROWN, Ht::None, 0, E::Glasses, Bd::None, N::Pearls, Hd::Bare, true, true, false, true, 0, Hg::Short},
    {"Renzo", TAN, H::Quiff, BLACK, B::Regular, F::Square, T::Jacket, QUARROW, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::None, 0, E::Sunglasses, Bd::None, N::None, Hd::Bare, false, false, false, false, 0},
    // Big, bald, bearded and in stripes like an old-time strongman.
    {"BigGusto", PEACH, H::Bald, DARKBROWN, B::Big, F::Wide, T::Tank, LIGHTRED, SNOW, P::Stripes, L::Trousers, CHARCOAL, SHOEBLACK, Ht::None, 0, E::None, Bd::Curled, N::None, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    // The bird-watcher.
    {"Wrenna", PEACH, H::Bob, CHESTNUT, B::Regular, F::Oval, T::Jacket, SKYBLUE, KHAKI, P::Plain, L::Shorts, KHAKI, SHOEBROWN, Ht::Bucket, KHAKI, E::None, Bd::None, N::Binoculars, Hd::Bare, true, false, true, false, 0},
    {"Ashford", PORCELAIN, H::SidePart, CHESTNUT, B::Slim, F::Long, T::Jacket, SKYBLUE, SNOW, P::Plaid, L::Trousers, TAUPE, SHOEBROWN, Ht::FlatCap, TAUPE, E::None, Bd::Moustache, N::Tie, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    {"Junie", GOLDEN, H::Long, DARKBROWN, B::Slim, F::Oval, T::Dress, SEAFOAM, SNOW, P::Flowers, L::Bare, GOLDEN, SHOEWHITE, Ht::StrawHat, lighter(STRAW, 0.25), E::None, Bd::None, N::None, Hd::Bare, true, true, true, false, 0},
    // The pilot with goggles and a scarf.
    {"Ferris", LIGHT, H::Short, CHESTNUT, B::Regular, F::Square, T::Jacket, CLOTHBROWN, QUARROW, P::Plain, L::Trousers, KHAKI, SHOEBROWN, Ht::Pilot, CLOTHBROWN, E::Goggles, Bd::None, N::Scarf, Hd::Gloves, false, false, false, false, 0},
    {"Lurra", BROWN, H::Long, BLACK, B::Regular, F::Oval, T::Sweater, YELLOWORANGE, MIDRED, P::Stripes, L::Trousers, DENIM, SHOEBROWN, Ht::None, 0, E::None, Bd::None, N::Beads, Hd::Bare, true, true, false, false, 0},
    {"Milo", PEACH, H::Spiky, CHESTNUT, B::Slim, F::Round, T::Tee, LIME, SNOW, P::Plain, L::Shorts, DENIM, SHOERED, Ht::Cap, MIDBLUE, E::None, Bd::None, N::None, Hd::Bare, false, false, true, false, 'M', Hg::Short},
    // A rose in her red curls.
    {"Rosalind", PORCELAIN, H::Curly, AUBURN, B::Regular, F::Oval, T::Shirt, YELLOWORANGE, SNOW, P::Plain, L::Bare, PORCELAIN, MIDRED, Ht::Flower, MIDRED, E::None, Bd::None, N::None, Hd::Bare, true, true, true, false, 0},
    {"Duvo", GOLDEN, H::Bald, BLACK, B::Big, F::Round, T::Shirt, YELLOWORANGE, SNOW, P::Plain, L::Trousers, CLOTHBROWN, SHOEBROWN, Ht::None, 0, E::None, Bd::Curled, N::None, Hd::Bare, false, false, false, false, 0},
    // The pirate.
    {"Pirra", TAN, H::Long, DARKBROWN, B::Regular, F::Oval, T::Shirt, SNOW, PURPLE, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::Bandana, PURPLE, E::Eyepatch, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
    {"Dorian", PORCELAIN, H::Swept, BLACK, B::Slim, F::Long, T::Coat, CHARCOAL, MIDRED, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::None, 0, E::None, Bd::None, N::Scarf, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    // The fairy with her flower crown.
    {"Fay", PORCELAIN, H::Wavy, PLATINUM, B::Slim, F::Oval, T::Dress, DUSTYBLUE, lighter(DUSTYBLUE, 0.7), P::Plain, L::Bare, PORCELAIN, SHOEWHITE, Ht::FlowerCrown, PINK, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0, Hg::Short},
    // The Vesparos all wear deep red: father, grandfather, mother, son.
    {"PieroVesparo", TAN, H::Swept, DARKBROWN, B::Regular, F::Square, T::Jacket, DEEPRED, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::None, 0, E::None, Bd::Curled, N::Tie, Hd::Bare, false, false, false, false, 0},
    {"Pippa", LIGHT, H::Pigtails, GINGER, B::Slim, F::Round, T::Overalls, SKYBLUE, SNOW, P::Plain, L::Bare, LIGHT, SHOERED, Ht::None, 0, E::None, Bd::None, N::None, Hd::Bare, true, false, true, false, 0, Hg::Short},
    // The scholar.
    {"Anselm", PEACH, H::Bald, GREY, B::Regular, F::Long, T::Sweater, BLUEPURPLE, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBROWN, Ht::None, 0, E::RoundGlasses, Bd::Full, N::None, Hd::Bare, false, false, false, true, 0},
    // The ballerina.
    {"Odette", PORCELAIN, H::Bun, DARKBROWN, B::Slim, F::Oval, T::Tutu, FOREST, lighter(FOREST, 0.6), P::Plain, L::Bare, lighter(PINK, 0.7), FOREST, Ht::None, 0, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0, Hg::Tall},
    {"Dalby", BROWN, H::Short, BLACK, B::Regular, F::Round, T::Hoodie, SKYBLUE, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEWHITE, Ht::Cap, NAVY, E::None, Bd::None, N::Headphones, Hd::Bare, false, false, false, false, 0},
    {"Tessaly", DEEP, H::Braids, BLACK, B::Slim, F::Long, T::Sweater, SEAFOAM, SNOW, P::Plain, L::Trousers, NAVY, SHOEBROWN, Ht::Headscarf, SEAFOAM, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0, Hg::Tall},
    // The rocker.
    {"Ozzie", PEACH, H::Shaggy, DARKBROWN, B::Slim, F::Long, T::Jacket, CHARCOAL, LIGHTRED, P::Plain, L::Trousers, DENIM, SHOEBLACK, Ht::None, 0, E::Sunglasses, Bd::Stubble, N::None, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    {"Tamsin", GOLDEN, H::Bob, BLONDE, B::Regular, F::Round, T::Sweater, LIME, SNOW, P::Plain, L::Bare, GOLDEN, SHOEBROWN, Ht::Headband, PINK, E::Glasses, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
    {"Cyril", LIGHT, H::SidePart, GINGER, B::Slim, F::Long, T::Vest, LIGHTRED, SNOW, P::Plain, L::Trousers, KHAKI, SHOEBROWN, Ht::None, 0, E::Glasses, Bd::None, N::BowTie, Hd::Bare, false, false, true, false, 0},
    {"Mae", BROWN, H::Curly, GREY, B::Stout, F::Round, T::Cardigan, YELLOWORANGE, SNOW, P::Plain, L::Bare, BROWN, SHOEBROWN, Ht::None, 0, E::None, Bd::None, N::Beads, Hd::Bare, true, true, false, true, 0, Hg::Short},
    {"TullioVesparo", TAN, H::Receding, SILVER, B::Stout, F::Wide, T::Vest, DEEPRED, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::None, 0, E::RoundGlasses, Bd::Curled, N::BowTie, Hd::Bare, false, false, false, true, 0, Hg::Short},
    // Striped like a bee, antennae and all.
    {"Beatrix", PEACH, H::Pixie, PINKHAIR, B::Regular, F::Round, T::Dress, MIDRED, YELLOW, P::Stripes, L::Bare, CHARCOAL, SHOEBLACK, Ht::Antennae, CHARCOAL, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
    // The fisherman.
    {"Lennart", LIGHT, H::Short, BLONDE, B::Big, F::Square, T::Sweater, DUSTYBLUE, SNOW, P::Stripes, L::Trousers, NAVY, SHOEBLACK, Ht::Beanie, NAVY, E::None, Bd::Full, N::None, Hd::Bare, false, false, false, false, 0, Hg::Tall},
    {"Hoppa", TAN, H::Ponytail, CHESTNUT, B::Slim, F::Oval, T::Tank, LIME, SNOW, P::Plain, L::Shorts, CHARCOAL, SHOEWHITE, Ht::Headband, LIME, E::None, Bd::None, N::None, Hd::Bare, true, false, false, false, 0},
    // The skater in his helmet.
    {"Skeeto", PEACH, H::Shaggy, BLONDE, B::Slim, F::Round, T::Tee, YELLOWORANGE, SNOW, P::Plain, L::Shorts, DENIM, SHOEBLACK, Ht::Helmet, MIDRED, E::None, Bd::None, N::None, Hd::Bare, false, false, true, false, 'S', Hg::Short},
    {"Kunoi", LIGHT, H::Spiky, BLACK, B::Regular, F::Square, T::Gi, SNOW, YELLOWORANGE, P::Plain, L::Trousers, SNOW, SHOEBLACK, Ht::Knot, MIDRED, E::None, Bd::None, N::None, Hd::Bare, false, false, false, false, 0},
    // The cowboy.
    {"Belmiro", GOLDEN, H::Short, DARKBROWN, B::Regular, F::Square, T::Vest, YELLOWORANGE, SNOW, P::Plain, L::Trousers, DENIM, SHOEBROWN, Ht::Cowboy, CLOTHBROWN, E::None, Bd::Moustache, N::Scarf, Hd::Bare, false, false, false, false, 0},
    // The sea captain.
    {"CaptainHalsa", PEACH, H::Short, SILVER, B::Stout, F::Square, T::Coat, NAVY, GOLD, P::Plain, L::Trousers, NAVY, SHOEBLACK, Ht::Captain, NAVY, E::None, Bd::Full, N::None, Hd::Bare, false, false, false, true, 0, Hg::Tall},
    {"Paquito", BROWN, H::Curly, BLACK, B::Regular, F::Round, T::Jersey, EMERALD, SNOW, P::Plain, L::Shorts, SNOW, SHOEBLACK, Ht::Headband, SNOW, E::None, Bd::None, N::None, Hd::Bare, false, false, false, false, '9'},
    // The fortune teller.
    {"Zelmira", TAN, H::Long, BLACK, B::Regular, F::Oval, T::Shirt, PINK, GOLD, P::Dots, L::Bare, TAN, GOLD, Ht::Headscarf, PURPLE, E::None, Bd::None, N::Beads, Hd::Bare, true, true, false, false, 0},
    {"Barnaby", TAN, H::Short, CHESTNUT, B::Big, F::Wide, T::Overalls, CLOTHBROWN, MIDRED, P::Plaid, L::Trousers, CLOTHBROWN, SHOEBROWN, Ht::FlatCap, CLOTHBROWN, E::None, Bd::Full, N::None, Hd::Bare, false, false, false, false, 0},
    // The herbalist: leaves in her hair.
    {"Sorrel", LIGHT, H::Wavy, AUBURN, B::Slim, F::Oval, T::Apron, FOREST, YELLOWORANGE, P::Plain, L::Trousers, CLOTHBROWN, SHOEBROWN, Ht::FlowerCrown, LIME, E::None, Bd::None, N::None, Hd::Bare, true, false, true, false, 0},
    {"OrnellaVesparo", TAN, H::Updo, DARKBROWN, B::Slim, F::Oval, T::Dress, DEEPRED, SNOW, P::Plain, L::Bare, TAN, DEEPRED, Ht::None, 0, E::None, Bd::None, N::Pearls, Hd::Bare, true, true, false, false, 0},
    // The superfan: team shirt, painted cheeks, a foam finger.
    {"DrilloFan", PEACH, H::Short, CHESTNUT, B::Regular, F::Round, T::Jersey, PURPLE, YELLOW, P::Plain, L::Trousers, DENIM, SHOEWHITE, Ht::Cap, YELLOW, E::None, Bd::None, N::None, Hd::FoamFinger, false, false, false, false, 'D'},
    {"Hortense", LIGHT, H::Curly, GREY, B::Stout, F::Round, T::Coat, FIRE, YELLOW, P::Plain, L::Bare, LIGHT, darker(EMERALD, 0.15), Ht::RainHat, FIRE, E::Glasses, Bd::None, N::None, Hd::Bare, true, true, false, true, 0, Hg::Short},
    // The little one, propeller cap and all.
    {"LittleLorenzo", TAN, H::Curly, DARKBROWN, B::Child, F::Round, T::Tee, DEEPRED, SNOW, P::Plain, L::Shorts, NAVY, SHOERED, Ht::Propeller, YELLOW, E::None, Bd::None, N::None, Hd::Bare, false, false, true, false, 'V', Hg::Child},
    {"Gwen", LIGHT, H::Ponytail, BLONDE, B::Slim, F::Oval, T::Polo, SEAFOAM, SNOW, P::Plain, L::Bare, LIGHT, SHOEWHITE, Ht::Visor, SNOW, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
    // The mini-game host: top hat, curled moustache, sparkling waistcoat, white gloves.
    {"Magnifo", PEACH, H::Swept, BLACK, B::Regular, F::Long, T::Tux, PINK, GOLD, P::Dots, L::Trousers, CHARCOAL, SHOEBLACK, Ht::TopHat, CHARCOAL, E::None, Bd::Curled, N::BowTie, Hd::Gloves, false, false, false, false, 0},
    // The mascot: the chain's own chef, in its colours.
    {"VantuBrisko", PEACH, H::Short, DARKBROWN, B::Big, F::Round, T::Chef, MIDBLUE, SNOW, P::Plain, L::Trousers, CHARCOAL, SHOEBLACK, Ht::ChefHat, SNOW, E::None, Bd::Curled, N::Scarf, Hd::Gloves, false, false, false, false, 'V', Hg::Tall},
    // The two workers, as the front end draws them.
    {"Dwight", SKIN_PEACH, H::Short, HAIR_BROWN, B::Regular, F::Round, T::Apron, UNIFORM_SHIRT, APRON, P::Plain, L::Trousers, TROUSERS, SHOES, Ht::Worker, UNIFORM_SHIRT, E::None, Bd::None, N::None, Hd::Bare, false, false, false, false, 0},
    {"Loretta", SKIN_PEACH, H::Ponytail, HAIR_AUBURN, B::Slim, F::Round, T::Apron, UNIFORM_SHIRT, APRON, P::Plain, L::Trousers, TROUSERS, SHOES, Ht::Worker, UNIFORM_SHIRT, E::None, Bd::None, N::None, Hd::Bare, true, true, false, false, 0},
};

}  // namespace

// Gives out the one shared table, not a copy, so references and pointers to its rows hold until
// the program shuts down. The order is that of the rows, and castPartNames lists its symbols in
// the same order. Dwight and Loretta, the two workers, are rows like the others, so code that
// walks the table meets them as well as the customers. A row also carries its own leg colour when
// the legs are bare: Ellory repeats her skin tone there, while Beatrix has charcoal legs under a
// peach face. Rows with no hat give 0 for the hat colour.
const std::vector<CastTraits>& castTable() { return kCast; }

// Looks a customer up by the bare clip name, without the "customer_" that part symbols begin with:
// "Quillo" finds the critic, while "customer_Quillo" finds nobody. The result points into the
// shared table, so the caller must not delete it and may keep it while the program runs.
const CastTraits* castTraits(const std::string& clipName) {
  // `t` must stay a reference. With a copy in its place, the address returned below would point at
  // a local that is gone once the function returns. The search goes row by row, which is cheap for
  // a table this small, but a caller that needs the traits often can keep the pointer.
  for (const CastTraits& t : kCast) {
    // The whole name must match, capitals included: "quillo" does not find "Quillo", and "Vesparo"
    // alone finds none of the family, whose rows are "PieroVesparo", "TullioVesparo" and
    // "OrnellaVesparo". If two rows shared a name, the first would win and the second could never
    // be reached from here.
    if (clipName == t.clipName) return &t;
  }
  // An unknown name is an ordinary answer, not an error, so callers must test for null before they
  // read any trait.
  return nullptr;
}

// Makes a new list on each call, which the caller owns and may sort or change without touching the
// table. The names are bare clip names, fit to pass to castTraits; to get a part symbol, put
// PART_PREFIX in front and a suffix behind, as in "customer_Fay_head".
std::vector<std::string> castNames() {
  std::vector<std::string> out;
  // The final size is known, so room for all the names is made at once and the list never has to
  // move its strings while it grows. The result would be the same without it.
  out.reserve(kCast.size());
  // Each name is built as a string of its own from the row's clip name, so the list does not lean
  // on the table's storage. No row is skipped, so entry i belongs to row i of castTable: the first
  // is "Quillo" and the last "Loretta".
  for (const CastTraits& t : kCast) out.emplace_back(t.clipName);
  return out;
}

}  // namespace varovaZadi::figure
