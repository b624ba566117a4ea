#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the code-built symbols of the title, save-slot, intro, loading
// and logo screens, and the intro comic's frame scripts. Repeated calls on
// one library do nothing more.
void registerFrontEndSymbols(rt::SymbolLibrary& library);

namespace art {
// The two workers: "idle" bobs in a loop, "slotpose" waves and holds.
// The worker in the shop's cap; bare-headed (`capped` false) for the
// screens that put the worn hat on the head.
std::shared_ptr<rt::SymbolDef> buildWorker(bool female, bool capped = true);
std::shared_ptr<rt::SymbolDef> buildTitleScreen();
std::shared_ptr<rt::SymbolDef> buildIris();
std::shared_ptr<rt::SymbolDef> buildSettingsPanel();
std::shared_ptr<rt::SymbolDef> buildSlotSelect();
std::shared_ptr<rt::SymbolDef> buildIntro();
std::shared_ptr<rt::SymbolDef> buildLoading();
std::shared_ptr<rt::SymbolDef> buildLogo(const std::string& name);
// A plain press button: a rounded, outlined face with a label.
std::shared_ptr<rt::SymbolDef> buildButton(const std::string& name, const std::string& label, double w, double h,
                                           uint32_t color, double textSize);
struct ButtonStyle {
  const char* name;
  const char* label;
  double w, h;
  uint32_t color;
  double textSize;
};
void registerButtons(rt::SymbolLibrary& library, std::initializer_list<ButtonStyle> buttons);
}  // namespace art

}  // namespace varovaZadi
