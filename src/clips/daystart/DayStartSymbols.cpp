/*
 * Registers the day-opening clips with a symbol library, along with the customer and kitchen
 * symbols their art places by name.
 */
#include "clips/daystart/DayStartSymbols.h"

#include "clips/customers/CustomerSymbols.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerDayStartSymbols(rt::SymbolLibrary& library) {
  using namespace art::daystart;
  registerCustomerSymbols(library);
  registerKitchenSymbols(library);
  // This one name stands for the whole set, so a repeat call skips the frame script too.
  if (library.has("startDayMC")) return;
  // buildStartDay places both workers by these exact names.
  library.registerBuilder("startDayDwight", [] { return buildWalkingWorker(false); });
  library.registerBuilder("startDayLoretta", [] { return buildWalkingWorker(true); });
  library.registerBuilder("startDayMC", buildStartDay);
  registerStartDayScripts(library);
  library.registerBuilder("newcustomer_screen", buildNewCustomerScreen);
  library.registerBuilder("newtopping_screen", buildNewToppingScreen);
}

}  // namespace varovaZadi
