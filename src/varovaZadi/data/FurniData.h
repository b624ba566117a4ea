#pragma once

#include <string>

namespace varovaZadi {

// One lobby item: a poster, a piece of furniture, a wallpaper or a flooring.
// Rows are built once by the catalogue and never change afterwards.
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

  // The argument order differs from the field order on purpose: the rows are
  // written with the placement sizes next to the type.
  FurniData(std::string tag_, std::string title_, double price_, std::string effect_,
            std::string description_, std::string type_, int width_ = 1, int depth_ = 1,
            double waitingOffset_ = 0, std::string special_ = SPECIAL_NONE,
            std::string scoreType_ = "none", std::string toppingType_ = "none",
            bool inStore_ = true)
      : tag(std::move(tag_)),
        title(std::move(title_)),
        price(price_),
        effect(std::move(effect_)),
        description(std::move(description_)),
        waitingOffset(waitingOffset_),
        type(std::move(type_)),
        width(width_),
        depth(depth_),
        special(std::move(special_)),
        scoreType(std::move(scoreType_)),
        toppingType(std::move(toppingType_)),
        inStore(inStore_) {}

  // Unique key. For posters and furniture also the library symbol placed in
  // the lobby; for every item the frame label of its thumbnail. Wallpaper is
  // "wall" + N and flooring "floor" + N, and the lobby stores only N.
  std::string tag;
  std::string title;
  // In cents.
  double price;
  std::string effect;
  std::string description;
  // Seconds added to the waiting allowance per placed copy.
  double waitingOffset;
  // One of the TYPE_ values.
  std::string type;
  // Grid columns and rows the item covers.
  int width;
  int depth;
  // What waiting customers do at the item, or SPECIAL_SCORE for a grade bonus.
  std::string special;
  // For a score item: "build", "grill" or "customer".
  std::string scoreType;
  // For a score item: a topping tag, a doneness word, or a customer family.
  std::string toppingType;
  // False for mini-game prizes and the one item nothing grants.
  bool inStore;
};

}  // namespace varovaZadi
