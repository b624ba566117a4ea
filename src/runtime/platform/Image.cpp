/*
 * Turns PNG data into 32-bit ARGB pixels through libpng's simplified read API. loadPngFile reads a
 * whole file of bounded size and passes the bytes to decodePng, which checks signature, header and
 * dimensions before it allocates room for the pixels. A failure returns an empty optional and,
 * when the caller gave an error string, the reason.
 */
#include "runtime/platform/Image.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace rt {
namespace {

void setError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// Files read from disk are our own assets, but a broken one must not make us
// allocate without bound either.
constexpr std::streamoff kMaxFileBytes = 64LL * 1024 * 1024;

}  // namespace

std::optional<Image> decodePng(std::span<const uint8_t> data, std::string* error, ImageLimits limits) {
  // The length test comes first, as png_sig_cmp is asked to look at 8 bytes.
  if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
    setError(error, "not a PNG");
    return std::nullopt;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
    setError(error, std::string("unreadable PNG: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(limits.maxWidth) ||
      png.height > static_cast<png_uint_32>(limits.maxHeight)) {
    setError(error, "picture of " + std::to_string(png.width) + " by " + std::to_string(png.height) +
                        " is over the limit of " + std::to_string(limits.maxWidth) + " by " +
                        std::to_string(limits.maxHeight));
    png_image_free(&png);
    return std::nullopt;
  }
  // Set before PNG_IMAGE_SIZE, which works out the buffer size from the format: 4 bytes a pixel,
  // so 40000 for 100 by 100.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    setError(error, std::string("broken PNG: ") + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    // Bytes R, G, B, A of 11, 22, 33, FF in hex become 0xFF112233, whatever the byte order of the
    // machine.
    image.pixels[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
  }
  png_image_free(&png);
  return image;
}

std::optional<Image> loadPngFile(const std::string& path, std::string* error, ImageLimits limits) {
  // Opened at the end, so that tellg gives the size; seekg(0) goes back before the read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    setError(error, "cannot open " + path);
    return std::nullopt;
  }
  std::streamoff size = in.tellg();
  // tellg gives -1 on failure, which must not reach the cast to size_t.
  if (size < 0 || size > kMaxFileBytes) {
    setError(error, "unreasonable file size: " + path);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    setError(error, "cannot read " + path);
    return std::nullopt;
  }
  std::string why;
  auto image = decodePng(bytes, &why, limits);
  if (!image) setError(error, path + ": " + why);
  return image;
}

}  // namespace rt
