#include <gtest/gtest.h>

#include <string>

#include "varovaZadi/core/Stations.h"

using varovaZadi::StationId;

// Saves and scripts name the places by text; every place reads back as
// itself, and a text that names none reads as no station at all.
TEST(Stations, NamesReadBackAsTheirPlaceAndUnknownNamesAsNone) {
  const struct {
    const char* name;
    StationId id;
  } cases[] = {
      {"none", StationId::none},           {"order", StationId::order},         {"grill", StationId::grill},
      {"build", StationId::build},         {"drink", StationId::drink},         {"takeOrder", StationId::takeOrder},
      {"giveOrder", StationId::giveOrder}, {"ending", StationId::ending},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(varovaZadi::fromName(c.name), c.id) << c.name;
    EXPECT_EQ(std::string(varovaZadi::toName(c.id)), c.name);
  }
  for (const char* unknown : {"", "Order", "lobby", "give_order"}) {
    EXPECT_EQ(varovaZadi::fromName(unknown), StationId::none) << unknown;
  }
  EXPECT_EQ(varovaZadi::stationRow(StationId::none), nullptr);
  EXPECT_EQ(varovaZadi::stationRow(StationId::ending), nullptr);
}
