/*
 * Holds the customer roster as a table written out in code and hands it out by reference. Each row
 * gives its favourite burger as a braced list of short layer constants; order() walks that list
 * and appends each layer to a CustomerOrder, as a patty with a cook level or as a plain topping.
 * The finished order sits in the row's CustomerDataFile beside the names, first game, photo colour
 * and closer flag. The first call to customersIncluded() builds all 65 rows, and later calls
 * return the same vector, so callers share one read-only table.
 */
#include <initializer_list>

#include "varovaZadi/data/CustomerData.h"

// The roster in customer-number order: a customer's number is its row in
// this table, counted from 1, and save files store those numbers, so rows
// are only ever appended. A row without a first game keeps the default.

namespace varovaZadi {

namespace {

// One layer of a favourite order: a topping, or a patty cooked to a doneness.
struct Layer {
  // Points at a string literal of CustomerOrder, which lives for the whole run, so a Layer can be
  // constexpr and copied without owning anything. It must not be null, because order() hands it to
  // addTopping, which needs a std::string built from it.
  const char* tag;
  // Zero marks a plain topping and a positive value a patty; order() chooses between the two by
  // this field alone. The constants below that give just a tag rely on this default.
  int cookLevel = 0;
};

// The three levels take their values from CustomerOrder, so a patty in the table carries the same
// number that cookLevelName() turns into a word. RARE is 2 and first appears with customer 24.
constexpr int RARE = CustomerOrder::RARE;
// Level 4, used by each patty of customers 1 to 23. It is also addPatty's default, but order()
// passes the level explicitly, so the rows don't depend on that default.
constexpr int MEDIUM = CustomerOrder::MEDIUM;
// Level 6. Customer 62 stacks all three levels, so its patties carry 2, 4 and 6 from the bottom
// up.
constexpr int WELLDONE = CustomerOrder::WELLDONE;

// The level has to be above zero for the layer to count as a patty. patty(4) becomes an entry with
// cook level 4, while patty(0) would go through addTopping and give an entry tagged "patty" with
// no level, for which isPatty() is false.
constexpr Layer patty(int cookLevel) { return {CustomerOrder::PATTY, cookLevel}; }
// order() adds no buns of its own, so a row has to name both. HEEL opens each row and can come
// again higher up as a middle layer of bread, as for customer 5, where it lies between TOMATO and
// the patty.
constexpr Layer HEEL{CustomerOrder::BUN_HEEL};
// Closes each row. It has to stay the last item of the list to end up as the highest entry of the
// burger.
constexpr Layer TOP{CustomerOrder::BUN_TOP};
// A layer may be used on both sides of a patty: customer 21 runs tomato, onion, lettuce, patty,
// lettuce, onion, tomato, and each use becomes an entry of its own.
constexpr Layer LETTUCE{CustomerOrder::LETTUCE};
// Repeats side by side are kept, not merged: customer 48 starts with HEEL, TOMATO, TOMATO, which
// gives separate tomato entries at indexes 1 and 2.
constexpr Layer TOMATO{CustomerOrder::TOMATO};
// A different tag from ONIONRING. Customer 60 alternates the two, and mixing them up changes the
// order without a compile error.
constexpr Layer ONION{CustomerOrder::ONION};
constexpr Layer PICKLE{CustomerOrder::PICKLE};
constexpr Layer CHEESE{CustomerOrder::CHEESE};
// Sauces take the place where the row lists them, like other toppings: customer 55 has ketchup
// both directly above the heel and directly below the top.
constexpr Layer KETCHUP{CustomerOrder::KETCHUP};
constexpr Layer MUSTARD{CustomerOrder::MUSTARD};
constexpr Layer MAYO{CustomerOrder::MAYO};
constexpr Layer BBQ{CustomerOrder::BBQ};
constexpr Layer SWISS{CustomerOrder::SWISS};
constexpr Layer PEPPERJACK{CustomerOrder::PEPPERJACK};
constexpr Layer SPECIAL{CustomerOrder::SPECIAL};
constexpr Layer ONIONRING{CustomerOrder::ONIONRING};
constexpr Layer MUSHROOM{CustomerOrder::MUSHROOM};
constexpr Layer BACON{CustomerOrder::BACON};

// The layers from the bottom bun up.
CustomerOrder order(std::initializer_list<Layer> layers) {
  // Starts with no entries, so an empty list gives an order of size 0. Otherwise the result has
  // one entry per layer: customer 1's HEEL, patty, KETCHUP and TOP give size 4.
  CustomerOrder built;
  // The array behind the list lasts only until the calling expression ends, so the layers are read
  // here and no pointer to that array is kept. List order is append order, which makes the first
  // item the bottom.
  for (const Layer& layer : layers) {
    // Traced for customer 24: HEEL has level 0 and goes to addTopping, patty(RARE) has level 2 and
    // goes to addPatty, and the five layers after it, all at 0, go to addTopping, giving seven
    // entries with one patty at index 1.
    if (layer.cookLevel > 0) {
      // The layer's tag isn't passed on, because addPatty writes the patty tag itself. Going
      // through it is what gives the entry a cook level.
      built.addPatty(layer.cookLevel);
    } else {
      // addTopping leaves the entry's cook level empty instead of setting it to 0, so the zero
      // used here as a marker doesn't reach the finished order.
      built.addTopping(layer.tag);
    }
  }
  // Handed back by value, so each row owns its order and shares no entries with another row that
  // lists the same toppings.
  return built;
}

}  // namespace

// The reference stays valid until static objects are destroyed at program exit, and the const
// vector never grows, so pointers to its rows hold as long. Customer n is at index n - 1: customer
// 25, Big Gusto, is at index 24, and number 0 has no row.
const std::vector<CustomerDataFile>& CustomerData::customersIncluded() {
  // A function-local static is built on the first call, even if that comes while globals elsewhere
  // are being set up, and other threads wait until it is complete. The named fields must follow
  // their order in CustomerDataFile or the table won't compile. A field left out takes its default
  // there, so isCloser is false from customer 8 on. Clip names drop the spaces and punctuation of
  // the customer name: "Drillo Fan!" becomes "DrilloFan".
  static const std::vector<CustomerDataFile> roster = {
      // 1
      {.customerName = "Quillo", .customerClipName = "Quillo", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "emerald", .isCloser = true, .customerOrder = order({HEEL, patty(MEDIUM), KETCHUP, TOP})},
      // 2
      {.customerName = "Tammet", .customerClipName = "Tammet", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "lightred", .isCloser = true,
       .customerOrder = order({HEEL, ONION, patty(MEDIUM), BBQ, CHEESE, BACON, TOMATO, PICKLE, TOP})},
      // 3
      {.customerName = "Makoa", .customerClipName = "Makoa", .customerFirstGame = "Vantu's Kelvara",
       .thumbColor = "yelloworange", .isCloser = true,
       .customerOrder = order({HEEL, patty(MEDIUM), ONIONRING, patty(MEDIUM), BBQ, ONIONRING, PICKLE, TOMATO, TOP})},
      // 4
      {.customerName = "Ellory", .customerClipName = "Ellory", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "purple", .isCloser = true,
       .customerOrder = order({HEEL, MAYO, patty(MEDIUM), SWISS, MUSHROOM, ONION, LETTUCE, ONION, TOP})},
      // 5
      {.customerName = "Ysolde", .customerClipName = "Ysolde", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "pink", .isCloser = true,
       .customerOrder = order({HEEL, PEPPERJACK, LETTUCE, SPECIAL, TOMATO, HEEL, patty(MEDIUM), MUSTARD, TOP})},
      // 6
      {.customerName = "Grover", .customerClipName = "Grover", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "lime", .isCloser = true,
       .customerOrder = order({HEEL, patty(MEDIUM), MAYO, HEEL, patty(MEDIUM), SWISS, LETTUCE, SPECIAL, TOP})},
      // 7
      {.customerName = "Rusty", .customerClipName = "Rusty", .customerFirstGame = "Vantu's Morvessa",
       .thumbColor = "dustyblue", .isCloser = true,
       .customerOrder = order({HEEL, patty(MEDIUM), PEPPERJACK, patty(MEDIUM), PEPPERJACK, BACON, SPECIAL, TOP})},
      // 8
      {.customerName = "DwightOrLoretta", .customerClipName = "DwightOrLoretta", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "lime",
       .customerOrder = order({HEEL, patty(MEDIUM), CHEESE, BACON, LETTUCE, TOMATO, MUSTARD, TOP})},
      // 9
      {.customerName = "Anouk", .customerClipName = "Anouk", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "midred", .customerOrder = order({HEEL, patty(MEDIUM), KETCHUP, patty(MEDIUM), MUSTARD, TOP})},
      // 10
      {.customerName = "Walden", .customerClipName = "Walden", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "yellow",
       .customerOrder = order({HEEL, BBQ, patty(MEDIUM), PEPPERJACK, BACON, BBQ, ONIONRING, TOP})},
      // 11
      {.customerName = "Dottie", .customerClipName = "Dottie", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "dustyblue", .customerOrder = order({HEEL, patty(MEDIUM), CHEESE, LETTUCE, MUSTARD, TOP})},
      // 12
      {.customerName = "Oskar", .customerClipName = "Oskar", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "fire", .customerOrder = order({HEEL, patty(MEDIUM), KETCHUP, PICKLE, ONION, TOP})},
      // 13
      {.customerName = "Kiki", .customerClipName = "Kiki", .thumbColor = "dustyblue",
       .customerOrder = order({HEEL, patty(MEDIUM), SWISS, MAYO, ONION, LETTUCE, TOMATO, TOP})},
      // 14
      {.customerName = "Olver", .customerClipName = "Olver", .customerFirstGame = "Vantu's Morvessa",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, SPECIAL, ONION, patty(MEDIUM), MUSHROOM, patty(MEDIUM), SWISS, SPECIAL, TOP})},
      // 15
      {.customerName = "Ruggero", .customerClipName = "Ruggero", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "lime",
       .customerOrder = order({HEEL, BBQ, ONIONRING, patty(MEDIUM), CHEESE, patty(MEDIUM), CHEESE, TOMATO, TOP})},
      // 16
      {.customerName = "Motaki", .customerClipName = "Motaki", .thumbColor = "lime",
       .customerOrder = order({HEEL, patty(MEDIUM), KETCHUP, LETTUCE, TOMATO, MAYO, TOP})},
      // 17
      {.customerName = "Bao", .customerClipName = "Bao", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "midblue",
       .customerOrder = order({HEEL, LETTUCE, CHEESE, patty(MEDIUM), HEEL, patty(MEDIUM), ONION, SPECIAL, TOP})},
      // 18
      {.customerName = "Nevo", .customerClipName = "Nevo", .customerFirstGame = "Vantu's Kelvara",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, MAYO, BACON, patty(MEDIUM), CHEESE, BACON, SPECIAL, TOP})},
      // 19
      {.customerName = "Bertram", .customerClipName = "Bertram", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "brown", .customerOrder = order({HEEL, patty(MEDIUM), MAYO, LETTUCE, ONION, MAYO, TOP})},
      // 20
      {.customerName = "Gordo", .customerClipName = "Gordo", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "bluepurple",
       .customerOrder = order({HEEL, PICKLE, ONION, patty(MEDIUM), BACON, SPECIAL, PICKLE, TOP})},
      // 21
      {.customerName = "Sayumi", .customerClipName = "Sayumi", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "yellow",
       .customerOrder = order({HEEL, TOMATO, ONION, LETTUCE, patty(MEDIUM), LETTUCE, ONION, TOMATO, TOP})},
      // 22
      {.customerName = "Ilse", .customerClipName = "Ilse", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "yellow",
       .customerOrder = order({HEEL, patty(MEDIUM), PEPPERJACK, patty(MEDIUM), PEPPERJACK, ONION, TOMATO, TOP})},
      // 23
      {.customerName = "Henrietta", .customerClipName = "Henrietta", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "bluepurple", .customerOrder = order({HEEL, SWISS, patty(MEDIUM), SWISS, MUSHROOM, MAYO, TOP})},
      // 24
      {.customerName = "Renzo", .customerClipName = "Renzo", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "quarrow", .customerOrder = order({HEEL, patty(RARE), SWISS, BACON, BBQ, LETTUCE, TOP})},
      // 25
      {.customerName = "Big Gusto", .customerClipName = "BigGusto", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "lightred",
       .customerOrder = order({HEEL, patty(MEDIUM), CHEESE, patty(MEDIUM), CHEESE, patty(MEDIUM), CHEESE, SPECIAL, TOP})},
      // 26
      {.customerName = "Wrenna", .customerClipName = "Wrenna", .thumbColor = "skyblue",
       .customerOrder = order({HEEL, TOMATO, patty(RARE), PEPPERJACK, HEEL, patty(RARE), PEPPERJACK, ONION, TOP})},
      // 27
      {.customerName = "Ashford", .customerClipName = "Ashford", .thumbColor = "skyblue",
       .customerOrder = order({HEEL, PICKLE, patty(RARE), MUSHROOM, KETCHUP, ONION, MUSTARD, TOP})},
      // 28
      {.customerName = "Junie", .customerClipName = "Junie", .thumbColor = "seafoam",
       .customerOrder = order({HEEL, PICKLE, patty(RARE), SWISS, LETTUCE, ONION, TOP})},
      // 29
      {.customerName = "Ferris", .customerClipName = "Ferris", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "quarrow",
       .customerOrder = order({HEEL, BBQ, patty(WELLDONE), PEPPERJACK, ONIONRING, LETTUCE, TOMATO, PICKLE, TOP})},
      // 30
      {.customerName = "Lurra", .customerClipName = "Lurra", .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, ONION, PICKLE, LETTUCE, patty(WELLDONE), KETCHUP, SWISS, TOP})},
      // 31
      {.customerName = "Milo", .customerClipName = "Milo", .customerFirstGame = "Vantu Brisko", .thumbColor = "lime",
       .customerOrder = order({HEEL, KETCHUP, TOMATO, TOMATO, patty(WELLDONE), PICKLE, TOMATO, KETCHUP, TOP})},
      // 32
      {.customerName = "Rosalind", .customerClipName = "Rosalind", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, patty(RARE), PEPPERJACK, LETTUCE, ONION, BBQ, TOP})},
      // 33
      {.customerName = "Duvo", .customerClipName = "Duvo", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, ONIONRING, patty(WELLDONE), MUSHROOM, LETTUCE, MUSTARD, TOP})},
      // 34
      {.customerName = "Pirra", .customerClipName = "Pirra", .customerFirstGame = "Vantu's Morvessa",
       .thumbColor = "purple",
       .customerOrder = order({HEEL, patty(RARE), SWISS, HEEL, SWISS, patty(RARE), BACON, SPECIAL, TOP})},
      // 35
      {.customerName = "Dorian", .customerClipName = "Dorian", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "midred",
       .customerOrder = order({HEEL, patty(MEDIUM), patty(MEDIUM), patty(MEDIUM), BACON, TOP})},
      // 36
      {.customerName = "Fay", .customerClipName = "Fay", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "dustyblue",
       .customerOrder = order({HEEL, patty(MEDIUM), TOMATO, patty(MEDIUM), TOMATO, ONIONRING, TOP})},
      // 37
      {.customerName = "Piero Vesparo", .customerClipName = "PieroVesparo", .thumbColor = "deepred",
       .customerOrder = order({HEEL, patty(WELLDONE), LETTUCE, HEEL, patty(WELLDONE), PEPPERJACK, PICKLE, MUSTARD, TOP})},
      // 38
      {.customerName = "Pippa", .customerClipName = "Pippa", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "skyblue",
       .customerOrder = order({HEEL, LETTUCE, TOMATO, CHEESE, patty(MEDIUM), CHEESE, MAYO, TOP})},
      // 39
      {.customerName = "Anselm", .customerClipName = "Anselm", .thumbColor = "bluepurple",
       .customerOrder = order({HEEL, PICKLE, ONIONRING, patty(WELLDONE), patty(WELLDONE), MUSHROOM, SPECIAL, TOP})},
      // 40
      {.customerName = "Odette", .customerClipName = "Odette", .thumbColor = "forest",
       .customerOrder = order({HEEL, MUSTARD, patty(RARE), SWISS, BACON, ONION, TOMATO, MUSTARD, TOP})},
      // 41
      {.customerName = "Dalby", .customerClipName = "Dalby", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "skyblue",
       .customerOrder = order({HEEL, SPECIAL, patty(WELLDONE), SPECIAL, ONIONRING, TOMATO, ONIONRING, MAYO, TOP})},
      // 42
      {.customerName = "Tessaly", .customerClipName = "Tessaly", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "seafoam", .customerOrder = order({HEEL, MUSHROOM, patty(MEDIUM), MUSHROOM, ONION, TOP})},
      // 43
      {.customerName = "Ozzie", .customerClipName = "Ozzie", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "lightred",
       .customerOrder = order({HEEL, patty(RARE), PEPPERJACK, ONIONRING, PICKLE, BBQ, TOP})},
      // 44
      {.customerName = "Tamsin", .customerClipName = "Tamsin", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "lime",
       .customerOrder = order({HEEL, patty(MEDIUM), LETTUCE, TOMATO, patty(MEDIUM), MAYO, ONION, MAYO, TOP})},
      // 45
      {.customerName = "Cyril", .customerClipName = "Cyril", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "lightred",
       .customerOrder = order({HEEL, patty(WELLDONE), CHEESE, patty(WELLDONE), CHEESE, MUSHROOM, MAYO, TOP})},
      // 46
      {.customerName = "Mae", .customerClipName = "Mae", .customerFirstGame = "Vantu's Kelvara",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, PICKLE, MUSTARD, patty(MEDIUM), BACON, LETTUCE, ONION, LETTUCE, TOP})},
      // 47
      {.customerName = "Tullio Vesparo", .customerClipName = "TullioVesparo", .thumbColor = "deepred",
       .customerOrder = order({HEEL, MUSHROOM, ONION, patty(WELLDONE), SPECIAL, SWISS, TOP})},
      // 48
      {.customerName = "Beatrix", .customerClipName = "Beatrix", .thumbColor = "midred",
       .customerOrder = order({HEEL, TOMATO, TOMATO, patty(RARE), MUSTARD, ONION, TOP})},
      // 49
      {.customerName = "Lennart", .customerClipName = "Lennart", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "dustyblue", .customerOrder = order({HEEL, patty(MEDIUM), CHEESE, BACON, SPECIAL, TOP})},
      // 50
      {.customerName = "Hoppa", .customerClipName = "Hoppa", .customerFirstGame = "Vantu's Morvessa",
       .thumbColor = "lime", .customerOrder = order({HEEL, PICKLE, patty(MEDIUM), CHEESE, KETCHUP, TOMATO, TOP})},
      // 51
      {.customerName = "Skeeto", .customerClipName = "Skeeto", .customerFirstGame = "Vantu's Kelvara",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, ONION, patty(RARE), PEPPERJACK, BBQ, patty(RARE), PEPPERJACK, TOP})},
      // 52
      {.customerName = "Kunoi", .customerClipName = "Kunoi", .customerFirstGame = "Vantu's Kelvara",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, MUSHROOM, MAYO, patty(WELLDONE), patty(WELLDONE), SWISS, MAYO, TOP})},
      // 53
      {.customerName = "Belmiro", .customerClipName = "Belmiro", .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, patty(RARE), MUSTARD, HEEL, patty(RARE), PEPPERJACK, MAYO, TOP})},
      // 54
      {.customerName = "Captain Halsa", .customerClipName = "CaptainHalsa", .customerFirstGame = "Vantu's Kelvara",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, LETTUCE, patty(MEDIUM), SWISS, SPECIAL, ONION, MAYO, TOP})},
      // 55
      {.customerName = "Paquito", .customerClipName = "Paquito", .customerFirstGame = "Vantu's Selvino!",
       .thumbColor = "emerald",
       .customerOrder = order({HEEL, KETCHUP, patty(WELLDONE), BACON, CHEESE, ONIONRING, KETCHUP, TOP})},
      // 56
      {.customerName = "Zelmira", .customerClipName = "Zelmira", .thumbColor = "pink",
       .customerOrder = order({HEEL, patty(MEDIUM), MUSHROOM, BACON, MUSHROOM, SWISS, MAYO, TOP})},
      // 57
      {.customerName = "Barnaby", .customerClipName = "Barnaby", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "brown",
       .customerOrder = order({HEEL, patty(WELLDONE), patty(WELLDONE), CHEESE, PICKLE, LETTUCE, SPECIAL, TOP})},
      // 58
      {.customerName = "Sorrel", .customerClipName = "Sorrel", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "yelloworange",
       .customerOrder = order({HEEL, ONION, patty(MEDIUM), MUSTARD, LETTUCE, TOMATO, TOP})},
      // 59
      {.customerName = "Ornella Vesparo", .customerClipName = "OrnellaVesparo", .thumbColor = "deepred",
       .customerOrder = order({HEEL, patty(MEDIUM), MAYO, MUSHROOM, TOP})},
      // 60
      {.customerName = "Drillo Fan!", .customerClipName = "DrilloFan", .thumbColor = "purple",
       .customerOrder = order({HEEL, ONIONRING, ONION, ONIONRING, patty(WELLDONE), ONION, ONIONRING, ONION, TOP})},
      // 61
      {.customerName = "Hortense", .customerClipName = "Hortense", .customerFirstGame = "Vantu's Tolvenna",
       .thumbColor = "fire", .customerOrder = order({HEEL, ONION, patty(RARE), SWISS, BACON, KETCHUP, PICKLE, TOP})},
      // 62
      {.customerName = "Little Lorenzo", .customerClipName = "LittleLorenzo", .thumbColor = "deepred",
       .customerOrder = order({HEEL, SPECIAL, patty(RARE), KETCHUP, patty(MEDIUM), MAYO, patty(WELLDONE), BBQ, TOP})},
      // 63
      {.customerName = "Gwen", .customerClipName = "Gwen", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "seafoam",
       .customerOrder = order({HEEL, patty(RARE), PEPPERJACK, patty(RARE), SPECIAL, LETTUCE, ONION, TOP})},
      // 64
      {.customerName = "Magnifo", .customerClipName = "Magnifo", .customerFirstGame = "Vantu's Morvessa",
       .thumbColor = "pink",
       .customerOrder = order({HEEL, patty(MEDIUM), CHEESE, ONIONRING, patty(MEDIUM), CHEESE, ONIONRING, TOP})},
      // 65
      {.customerName = "Vantu Brisko", .customerClipName = "VantuBrisko", .customerFirstGame = "Vantu Brisko",
       .thumbColor = "midblue",
       .customerOrder = order({HEEL, SPECIAL, SWISS, patty(MEDIUM), SWISS, BACON, MUSHROOM, LETTUCE, TOP})},
  };
  // No copy is made here. A caller that binds the result to a reference keeps it that way; one
  // that stores it in a plain vector copies all 65 rows with their strings and orders.
  return roster;
}

}  // namespace varovaZadi
