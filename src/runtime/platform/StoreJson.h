#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/platform/StoreValue.h"

namespace rt {

// The on-disk form of a store: one JSON object, a member per key. Whole
// numbers are written as integers so that they read back exactly.

// Save files are a few kilobytes; anything far larger is not ours.
inline constexpr std::size_t kMaxStoreBytes = 16u * 1024 * 1024;
// Containers open at once, the top-level object included. The game nests
// three deep (rows in a list in the object); a file that goes far deeper is
// not ours, and reading it must not exhaust the stack.
inline constexpr int kMaxStoreDepth = 32;

struct StoreText {
  std::map<std::string, StoreValue> values;
  // Why the text cannot be used (not JSON, not an object, too large or too
  // deep); empty when it can. Never quotes the text itself.
  std::string error;
  // Members holding a shape no store writes (an object), by name. A member
  // that is an object is dropped; an object inside a list reads as null in
  // its place, so one odd value costs neither the rest of the file nor the
  // rest of its list.
  std::string skipped;
  // Bytes that were not UTF-8 were read as U+FFFD, as the writer writes them.
  bool mended = false;
};

StoreText storeFromText(std::string_view text);

// Indented, or compact when indented would be more than `maxBytes` (what
// the reader takes). Empty, with the reason in `error`, when even the
// compact text would be, or when lists nest deeper than the reader accepts:
// what is written can always be read back. Texts that are not UTF-8 are
// written with U+FFFD in place of the bad bytes.
std::optional<std::string> storeToText(const std::map<std::string, StoreValue>& values, std::string* error,
                                       std::size_t maxBytes = kMaxStoreBytes);

}  // namespace rt
