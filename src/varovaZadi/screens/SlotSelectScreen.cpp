#include "varovaZadi/screens/SlotSelectScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

SlotSelectScreen::SlotSelectScreen(GameModule& game, std::shared_ptr<rt::DisplayObjectContainer> host,
                                   const rt::PropertyBag&)
    : gameObj(game), container(std::move(host)) {}
SlotSelectScreen::~SlotSelectScreen() { destroy(); }
void SlotSelectScreen::destroy() { destroyed_ = true; }
void SlotSelectScreen::clickNewSlot(int) {}
void SlotSelectScreen::clickExistingSlot(int) {}
void SlotSelectScreen::clickDeleteSlot(int) {}
void SlotSelectScreen::clickDeleteYes(int) {}
void SlotSelectScreen::clickDeleteNo() {}
void SlotSelectScreen::clickDwight() {}
void SlotSelectScreen::clickLoretta() {}
void SlotSelectScreen::clickCheatCode(const std::string&) {}
void SlotSelectScreen::clickBack() {}
void SlotSelectScreen::clickEnterNameOK() {}
void SlotSelectScreen::clickEnterNameCancel() {}
void SlotSelectScreen::animateScreen() {}
void SlotSelectScreen::showSlots() {}
void SlotSelectScreen::getSlotData() {}
void SlotSelectScreen::showCharacter() {}
void SlotSelectScreen::showEnterName() {}
void SlotSelectScreen::startClosingScreen() {}
void SlotSelectScreen::closeSlotSelectScreen() {}
void SlotSelectScreen::removeRankText() {}
std::string SlotSelectScreen::cleanPlayerName(const std::string& name) { return name; }
rt::ClipPtr SlotSelectScreen::panel(const std::string&) const { return nullptr; }
void SlotSelectScreen::hidePanel(const std::string&) {}

}  // namespace varovaZadi
