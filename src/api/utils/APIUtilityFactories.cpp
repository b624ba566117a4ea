/*
 * Makes clips, buttons and hosted screens from their names. Clips come from a symbol library, and
 * createButton builds on createClip by adding pointer listeners that switch the looks. Screens
 * come from a table shared by the whole process, which registerClass must fill before
 * getClassInstance can find a name. Failures return null and write a reason through the error
 * pointer, which may itself be null; on success the error text is left untouched.
 */
#include <map>

#include "api/HostedScreen.h"
#include "api/utils/APIUtility.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"

namespace api {

namespace {

std::map<std::string, APIUtility::ClassConstructor>& classTable() {
  // Built on first use, so a registration made while other static objects are still being set up
  // finds the table ready.
  static std::map<std::string, APIUtility::ClassConstructor> table;
  return table;
}

void setError(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

// Shows the look for the pointer's state; a look the art lacks is skipped.
void showLook(rt::Clip& clip, const char* label) {
  if (clip.hasLabel(label)) clip.gotoAndStop(label);
}

}  // namespace

std::shared_ptr<rt::Clip> APIUtility::createClip(const std::string& className, std::string* error,
                                                 rt::SymbolLibrary* library) {
  rt::SymbolLibrary& lib = library != nullptr ? *library : rt::SymbolLibrary::shared();
  rt::DisplayObjectPtr made = lib.tryCreate(className);
  if (!made) {
    setError(error, "No library symbol named " + className);
    return nullptr;
  }
  // A symbol can exist and yet be another kind of display object; the cast tells the two failures
  // apart in the message.
  auto clip = std::dynamic_pointer_cast<rt::Clip>(made);
  if (!clip) {
    setError(error, "Library symbol " + className + " is not a clip");
    return nullptr;
  }
  return clip;
}

std::shared_ptr<rt::Clip> APIUtility::createButton(const std::string& className, std::string* error,
                                                   rt::SymbolLibrary* library) {
  std::shared_ptr<rt::Clip> button = createClip(className, error, library);
  if (!button) return nullptr;
  // Only "up" is required. Missing "over" or "down" looks are passed over by showLook, which
  // leaves the current frame showing.
  if (!button->hasLabel("up")) {
    setError(error, "Library symbol " + className + " is not a button (it has no \"up\" look)");
    return nullptr;
  }
  button->stop();
  showLook(*button, "up");
  button->setButtonMode(true);
  button->setMouseChildren(false);
  // The looks follow the pointer; the button itself is the owner key so
  // that its own listeners never clash with its user's.
  rt::Clip* raw = button.get();
  // The listeners hold a plain pointer because a shared one, stored inside the button itself,
  // would form a cycle and keep it alive for good.
  button->addEventListener(rt::events::kRollOver, [raw](rt::Event&) { showLook(*raw, "over"); }, raw);
  button->addEventListener(rt::events::kRollOut, [raw](rt::Event&) { showLook(*raw, "up"); }, raw);
  button->addEventListener(rt::events::kMouseDown, [raw](rt::Event&) { showLook(*raw, "down"); }, raw);
  // A release over the button returns to "over", not "up", because the pointer is still on it.
  button->addEventListener(rt::events::kMouseUp, [raw](rt::Event&) { showLook(*raw, "over"); }, raw);
  return button;
}

void APIUtility::registerClass(const std::string& className, ClassConstructor constructor) {
  classTable()[className] = std::move(constructor);
}

void APIUtility::unregisterClass(const std::string& className) { classTable().erase(className); }

bool APIUtility::hasClass(const std::string& className) { return classTable().contains(className); }

std::unique_ptr<HostedScreen> APIUtility::getClassInstance(
    const std::string& className, GameRoot* gameRoot, const std::shared_ptr<rt::DisplayObjectContainer>& container,
    const std::any& params, std::string* error) {
  auto it = classTable().find(className);
  // A name registered with an empty function is treated as not registered here, although hasClass
  // reports it.
  if (it == classTable().end() || !it->second) {
    setError(error, "No class registered as " + className);
    return nullptr;
  }
  // Copied first: the constructor may register classes itself.
  ClassConstructor make = it->second;
  std::unique_ptr<HostedScreen> made = make(gameRoot, container, params);
  if (!made) setError(error, "The class " + className + " made nothing");
  return made;
}

}  // namespace api
