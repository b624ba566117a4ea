#pragma once

#include <string>

namespace api {

// Number and time texts.
class StringUtility {
 public:
  // Whole numbers with thousands commas: 1234567 -> "1,234,567", -1234 ->
  // "-1,234". A fraction keeps its decimals after the grouped whole part.
  static std::string addCommasToNumber(double num);

  // A frame count at 30 frames a second as "mm:ss:hh" (minutes are not
  // wrapped), with the hundredths and a leading hours field optional.
  // Negative counts read as 0 and fractions of a frame are dropped.
  static std::string convertFramesToTimecode(double num, bool showCentiseconds = true,
                                             bool showHours = false);

  // The shortest text that reads back as the same number; whole numbers
  // have no decimal point ("5", "-12", "2.5", "NaN", "Infinity").
  static std::string numberToText(double num);
};

}  // namespace api
