#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Clip;
class DisplayObjectContainer;
class SymbolLibrary;
}  // namespace rt

namespace api {

class GameRoot;
class HostedScreen;

// The library's maker of things by name, and the decoder of the digit-string
// records that keep service ids and links out of plain sight.
//
// A record is one digit D (1 to 9), then D digits giving the character count
// L, then L groups of kGroupWidth digits, each group plus kCodeOffset being
// one UTF-16 code unit of the text. Records follow each other directly; a
// "0" where a record would start is skipped.
class APIUtility {
 public:
  static constexpr int kGroupWidth = 5;
  static constexpr int kCodeOffset = 0;

  // The texts of the complete records in order (as UTF-8). Decoding stops,
  // keeping what is complete, at a record start that is not a digit, a count
  // of 0 or not a number, a group that is not a code unit, or the end of the
  // text inside a record.
  static std::vector<std::string> decrypt(std::string_view str);
  // The first decoded text, or nothing when no record is complete.
  static std::optional<std::string> decryptString(std::string_view str);
  // The record of one UTF-8 text, as decrypt reads it (for writing the
  // encoded settings; an empty text has no record and encodes as "").
  static std::string encrypt(std::string_view text);

  // Makers by name (APIUtilityFactories.cpp). Each gives null, with the
  // reason in `error`, when nothing of that name and kind exists; nothing is
  // made then. Clips and buttons come from the shared symbol library unless
  // a library is given.
  static std::shared_ptr<rt::Clip> createClip(const std::string& className, std::string* error = nullptr,
                                              rt::SymbolLibrary* library = nullptr);
  // A library button: a clip with the looks "up", "over" and "down" that
  // follows the pointer over it by itself.
  static std::shared_ptr<rt::Clip> createButton(const std::string& className, std::string* error = nullptr,
                                                rt::SymbolLibrary* library = nullptr);

  // Hosted screen classes by their fully qualified names.
  using ClassConstructor = std::function<std::unique_ptr<HostedScreen>(
      GameRoot* gameRoot, const std::shared_ptr<rt::DisplayObjectContainer>& container, const std::any& params)>;
  // A later registration of a name replaces the earlier one.
  static void registerClass(const std::string& className, ClassConstructor constructor);
  static void unregisterClass(const std::string& className);
  static bool hasClass(const std::string& className);
  static std::unique_ptr<HostedScreen> getClassInstance(const std::string& className, GameRoot* gameRoot,
                                                        const std::shared_ptr<rt::DisplayObjectContainer>& container,
                                                        const std::any& params = {}, std::string* error = nullptr);
};

}  // namespace api
