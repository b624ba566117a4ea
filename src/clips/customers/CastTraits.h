#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Who each customer is, as a few traits: the part builders draw all twelve
// part symbols of a customer from its row. The rows are the cast: every
// roster clip name but the worker record, which is drawn as either worker.
namespace varovaZadi::figure {

// The figure's girth; its height is a trait of its own.
enum class Build { Regular, Slim, Stout, Big, Child };
enum class Height { Average, Short, Tall, Child };
enum class Face { Round, Oval, Wide, Square, Long };
enum class Hair {
  Bald, Buzz, Short, SidePart, Swept, Spiky, Quiff, Curly, Afro, Mohawk, Bob, Pixie, Long, Wavy, Ponytail,
  Pigtails, Braids, Bun, TwinBuns, Updo, Shaggy, Receding
};
enum class Top {
  Tee, Shirt, Tie, Polo, Sweater, Vest, Jacket, Coat, Dress, Gown, Overalls, Hoodie, Tank, Jersey, Tux, Gi,
  Cardigan, Apron, Tutu, Turtleneck, Chef
};
enum class Pattern { Plain, Stripes, Dots, Plaid, Flowers };
enum class Legs { Trousers, Shorts, Bare };
enum class Hat {
  None, Beret, Cap, CapBack, TopHat, ChefHat, Captain, Tiara, Headband, Bow, Flower, Beanie, StrawHat, Bucket,
  Cowboy, Helmet, Bandana, Headscarf, FlowerCrown, Propeller, Visor, Pilot, Antennae, RainHat, FlatCap, Knot, Worker
};
enum class Eyewear { None, Glasses, RoundGlasses, Sunglasses, Monocle, Eyepatch, Goggles };
enum class Beard { None, Moustache, Curled, Full, Goatee, Stubble, Chops };
enum class Neckwear { None, BowTie, Pearls, Scarf, Lei, Beads, Binoculars, Headphones, Tie };
enum class Hand { Bare, Gloves, FoamFinger };

struct CastTraits {
  const char* clipName;
  uint32_t skin;
  Hair hair;
  uint32_t hairColor;
  Build build;
  Face face;
  Top top;
  uint32_t topColor;
  uint32_t trimColor;  // the shirt under a jacket, the collar, the stripes
  Pattern pattern;
  Legs legs;
  uint32_t legColor;   // trousers, shorts or tights
  uint32_t shoeColor;
  Hat hat;
  uint32_t hatColor;
  Eyewear eyewear;
  Beard beard;
  Neckwear neck;
  Hand hands;
  // Small touches: lashes, lipstick, freckles, age lines.
  bool lashes;
  bool lipstick;
  bool freckles;
  bool aged;
  // A letter on the chest, or 0; it turns to read right while walking mirrored.
  char logo;
  Height height = Height::Average;
};

// Every customer's row, in roster order, then the two workers.
const std::vector<CastTraits>& castTable();
// The row for a clip name, or null.
const CastTraits* castTraits(const std::string& clipName);
// The clip names of the cast: 66 people.
std::vector<std::string> castNames();

}  // namespace varovaZadi::figure
