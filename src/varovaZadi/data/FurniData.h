#pragma once

#include <string>

namespace varovaZadi {

// One lobby item: a poster, a piece of furniture, a wallpaper or a flooring.
// Rows are written as designated initialisers in the catalogue's tables,
// saying only the fields that differ from the defaults here; they never
// change once the catalogue is built.
struct FurniData {
  static constexpr const char* TYPE_FURNI = "furni";
  static constexpr const char* TYPE_POSTER = "poster";
  static constexpr const char* TYPE_WALLPAPER = "wallpaper";
  static constexpr const char* TYPE_FLOORING = "flooring";

  static constexpr const char* SPECIAL_NONE = "none";
  static constexpr const char* SPECIAL_ARCADE = "arcade";
  static constexpr const char* SPECIAL_COFFEE = "coffee";
  static constexpr const char* SPECIAL_SODA = "soda";
  static constexpr const char* SPECIAL_PUNCH = "punch";
  static constexpr const char* SPECIAL_BUBBLEGUM = "bubblegum";
  static constexpr const char* SPECIAL_NEWSPAPER = "newspaper";
  static constexpr const char* SPECIAL_BOOK = "book";
  static constexpr const char* SPECIAL_COMICS = "comics";
  static constexpr const char* SPECIAL_MUSIC = "music";
  static constexpr const char* SPECIAL_SCORE = "score";
  static constexpr const char* SPECIAL_SCOREBUBBLEGUM = "scorebubblegum";

  // Unique key. For posters and furniture also the library symbol placed in
  // the lobby; for every item the frame label of its thumbnail. Wallpaper is
  // "wall" + N and flooring "floor" + N, and the lobby stores only N.
  std::string tag;
  std::string title;
  // One of the TYPE_ values; most rows are furniture.
  std::string type = TYPE_FURNI;
  // In cents.
  int price = 0;
  // Grid columns and rows the item covers. A poster's are its art's (see
  // furniart::posterFootprint), filled in when the catalogue is built.
  int width = 1;
  int depth = 1;
  // Seconds added to the waiting allowance per placed copy.
  int waitingOffset = 0;
  // What waiting customers do at the item, or SPECIAL_SCORE for a grade bonus.
  std::string special = SPECIAL_NONE;
  // For a score item: "build", "grill" or "customer".
  std::string scoreType = "none";
  // For a score item: a topping tag, a doneness word, or a customer family.
  std::string toppingType = "none";
  // False for mini-game prizes and the one item nothing grants.
  bool inStore = true;
  // The short line under the title in the shop panel.
  std::string effect = "Improves Waiting Score";
  std::string description;
};

}  // namespace varovaZadi
