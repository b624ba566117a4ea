/*
 * Formats numbers and frame counts as text. numberToText is the base that addCommasToNumber groups
 * into thousands, while convertFramesToTimecode works separately with whole frames.
 */
#include "api/utils/StringUtility.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace api {

std::string StringUtility::numberToText(double num) {
  if (std::isnan(num)) return "NaN";
  if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
  if (num == 0) return "0";  // also turns -0 into "0"
  // Below 1e21 a whole number has at most 21 digits, so it fits the buffer with its sign and
  // terminator.
  if (std::trunc(num) == num && std::fabs(num) < 1e21) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", num);
    return buf;
  }
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, num);
  if (ec != std::errc()) return "NaN";
  return std::string(buf, end);
}

std::string StringUtility::addCommasToNumber(double num) {
  const std::string text = numberToText(num);
  // "NaN", the infinities and exponent forms contain other characters and are returned ungrouped.
  if (text.find_first_not_of("-0123456789.") != std::string::npos) return text;
  const size_t start = text[0] == '-' ? 1 : 0;
  size_t wholeEnd = text.find('.');
  if (wholeEnd == std::string::npos) wholeEnd = text.size();
  std::string out = text.substr(0, start);
  for (size_t i = start; i < wholeEnd; ++i) {
    out += text[i];
    // Counts the whole digits still to come: in 1234567 commas follow the 1 (6 left) and the 4 (3
    // left).
    const size_t distance = wholeEnd - 1 - i;
    if (distance > 0 && distance % 3 == 0) out += ',';
  }
  out += text.substr(wholeEnd);
  return out;
}

std::string StringUtility::convertFramesToTimecode(double num, bool showCentiseconds,
                                                   bool showHours) {
  constexpr int64_t kFramesPerSecond = 30;
  constexpr int64_t kFramesPerMinute = kFramesPerSecond * 60;
  constexpr int64_t kFramesPerHour = kFramesPerMinute * 60;
  int64_t frames = (std::isfinite(num) && num > 0) ? static_cast<int64_t>(num) : 0;

  auto twoDigits = [](int64_t v) {
    std::string s = std::to_string(v);
    return v < 10 ? "0" + s : s;
  };
  std::string out;
  if (showHours) {
    out += twoDigits(frames / kFramesPerHour) + ":";
    frames %= kFramesPerHour;
  }
  // For 3725 frames: 2 minutes leave 125, 4 seconds leave 5, and 5 frames round to 17 hundredths,
  // giving "02:04:17".
  out += twoDigits(frames / kFramesPerMinute) + ":";
  frames %= kFramesPerMinute;
  out += twoDigits(frames / kFramesPerSecond);
  frames %= kFramesPerSecond;
  if (showCentiseconds) {
    // At most 29 frames remain, which rounds to 97, so this never reaches 100.
    const auto hundredths = static_cast<int64_t>(std::lround(static_cast<double>(frames) * 100.0 / 30.0));
    out += ":" + twoDigits(hundredths);
  }
  return out;
}

}  // namespace api
