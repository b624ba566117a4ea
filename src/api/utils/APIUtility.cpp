/*
 * Turns digit-string records into UTF-8 texts and back, working in UTF-16 code units between the
 * two. decrypt walks the string record by record, reading its numbers with readDigits and joining
 * the units with utf16ToUtf8; encrypt goes the other way through utf8ToUtf16. For example "Hi" has
 * two units, 72 and 105, and becomes "1", "2", "00072", "00105", that is "120007200105". Malformed
 * text does not raise an error: bad characters become U+FFFD and a bad record ends the decoding.
 */
#include "api/utils/APIUtility.h"

#include <cstdint>

namespace api {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `width` decimal digits at `pos`; nothing when they run out or one is
// not a digit.
std::optional<uint64_t> readDigits(std::string_view s, size_t pos, size_t width) {
  if (pos + width > s.size()) return std::nullopt;
  uint64_t value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (!isDigit(s[i])) return std::nullopt;
    // Callers ask for at most 9 digits, so the value cannot overflow.
    value = value * 10 + static_cast<uint64_t>(s[i] - '0');
  }
  return value;
}

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string utf16ToUtf8(const std::vector<uint16_t>& units) {
  constexpr uint32_t kReplacement = 0xFFFD;
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    const uint32_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of i below keeps the low half from being read again as a lone surrogate.
      appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}

std::vector<uint16_t> utf8ToUtf16(std::string_view text) {
  std::vector<uint16_t> units;
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // These defaults stand for a stray continuation byte or an unknown lead byte: one replacement
    // character, one byte consumed, so the loop moves on.
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      len = 2;
    } else if ((c >> 4) == 0xE) {
      len = 3;
    } else if ((c >> 3) == 0x1E) {
      len = 4;
    }
    if (len > 1) {
      if (i + len > text.size()) {
        len = 1;
      } else {
        // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        cp = c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
          const auto cc = static_cast<unsigned char>(text[i + k]);
          if ((cc >> 6) != 0x2) {
            cp = 0xFFFD;
            // Only the lead byte is given up; reading resumes at the next byte, which may start a
            // good character.
            len = 1;
            break;
          }
          cp = (cp << 6) | (cc & 0x3F);
        }
      }
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(cp));
    }
    i += len;
  }
  return units;
}

}  // namespace

std::vector<std::string> APIUtility::decrypt(std::string_view str) {
  std::vector<std::string> result;
  size_t pos = 0;
  while (pos < str.size()) {
    const char first = str[pos];
    if (!isDigit(first)) break;
    if (first == '0') {
      ++pos;
      continue;
    }
    const auto countWidth = static_cast<size_t>(first - '0');
    const auto count = readDigits(str, pos + 1, countWidth);
    if (!count || *count == 0) break;
    pos += 1 + countWidth;
    // Dividing avoids an overflow and bounds the reserve below by the real input. With 12 digits
    // left, 12 / 5 = 2, so a count of 3 stops here.
    if (*count > (str.size() - pos) / kGroupWidth) break;  // cut short by the end
    std::vector<uint16_t> units;
    units.reserve(static_cast<size_t>(*count));
    bool complete = true;
    for (uint64_t i = 0; i < *count; ++i) {
      const auto group = readDigits(str, pos, kGroupWidth);
      if (!group || *group + kCodeOffset > 0xFFFF) {
        complete = false;
        break;
      }
      units.push_back(static_cast<uint16_t>(*group + kCodeOffset));
      pos += kGroupWidth;
    }
    // A record that fails midway is dropped whole, and the texts before it are kept.
    if (!complete) break;
    result.push_back(utf16ToUtf8(units));
  }
  return result;
}

std::optional<std::string> APIUtility::decryptString(std::string_view str) {
  auto texts = decrypt(str);
  if (texts.empty()) return std::nullopt;
  return std::move(texts.front());
}

std::string APIUtility::encrypt(std::string_view text) {
  const auto units = utf8ToUtf16(text);
  if (units.empty()) return "";
  // Counts UTF-16 units, not bytes or characters, so a character above U+FFFF counts as two.
  const std::string count = std::to_string(units.size());
  std::string out = std::to_string(count.size()) + count;
  for (uint16_t u : units) {
    std::string group = std::to_string(u - kCodeOffset);
    // A unit is at most 65535, five digits, so the padding length cannot go below zero while
    // kCodeOffset is 0.
    out += std::string(static_cast<size_t>(kGroupWidth) - group.size(), '0') + group;
  }
  return out;
}

}  // namespace api
