#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// The code points of a UTF-8 text; malformed bytes come out as U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);
void appendUtf8(std::string& out, uint32_t codePoint);
std::string encodeUtf8(const std::vector<uint32_t>& codePoints);

}  // namespace rt
