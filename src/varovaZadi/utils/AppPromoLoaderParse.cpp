#include <array>
#include <cstdio>
#include <string_view>

#include "runtime/platform/DebugOutput.h"
#include "varovaZadi/utils/AppPromoLoader.h"

// The code of the link rows: a pixel's colour stands for one character of
// the link; black is filler. The promotion server makes its pictures with
// the same table.

namespace varovaZadi {

namespace {

// Entry i of the characters is entry i + 1 of the colours; colour 0 is black.
constexpr std::string_view kCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@!$&'()*+,;=%{}|^";
static_assert(kCharacters.size() == AppPromoLoader::kTableSize - 1);

constexpr uint32_t colourOf(int index) {
  if (index == 0) return 0;
  const auto i = static_cast<uint32_t>(index);
  return (((i * 53u) % 256u) << 16) | (((i * 97u + 31u) % 256u) << 8) | ((i * 151u + 7u) % 256u);
}

constexpr std::array<uint32_t, AppPromoLoader::kTableSize> makeColours() {
  std::array<uint32_t, AppPromoLoader::kTableSize> table{};
  for (int i = 0; i < AppPromoLoader::kTableSize; ++i) table[static_cast<size_t>(i)] = colourOf(i);
  return table;
}

constexpr std::array<uint32_t, AppPromoLoader::kTableSize> kColours = makeColours();

constexpr bool allDistinct() {
  for (size_t a = 0; a < kColours.size(); ++a) {
    for (size_t b = a + 1; b < kColours.size(); ++b) {
      if (kColours[a] == kColours[b]) return false;
    }
  }
  return true;
}
static_assert(allDistinct(), "every character needs a colour of its own");

std::string hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%x", v);
  return buf;
}

}  // namespace

uint32_t AppPromoLoader::colorFor(char c) {
  const size_t at = kCharacters.find(c);
  return at == std::string_view::npos ? 0 : kColours[at + 1];
}

std::string AppPromoLoader::parseImage(const rt::Image& image) {
  rt::debugOutput("[PL] Parse image, start at " + std::to_string(startReadingAtY) + ", max is " +
                  std::to_string(image.height));
  std::string link;
  int unknown = 0;
  for (int y = startReadingAtY; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t full = image.pixel(x, y);
      const uint32_t colour = full & 0xffffff;
      if (colour == 0) continue;
      size_t index = 0;
      while (index < kColours.size() && kColours[index] != colour) ++index;
      if (index == kColours.size()) {
        if (++unknown <= kMaxColorReports) {
          rt::debugOutput("[PL] [ERROR] Couldn't Find Color: " + hex(colour) + " (" + hex(full) + ")");
        }
        continue;
      }
      link += kCharacters[index - 1];
      // No link the game could open is longer than this; what follows is not read.
      if (link.size() >= kMaxLinkLength) return link;
    }
  }
  if (unknown > kMaxColorReports) {
    rt::debugOutput("[PL] [ERROR] Couldn't Find Color: " + std::to_string(unknown - kMaxColorReports) +
                    " more pixels");
  }
  return link;
}

}  // namespace varovaZadi
