/*
 * Compares a rendered surface with a stored PNG and returns an empty string when they agree, or
 * else a message saying what is wrong and where the pictures were written. Tests can thus expect
 * "" and have the message printed on failure. A missing golden and a different size are settled
 * first; only then are pixels compared, while a difference picture is filled in alongside.
 */
#include "GoldenImage.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "runtime/platform/Image.h"
#include "runtime/render/FrameSurface.h"

namespace rt::testing {

namespace {

// Beside this file in the source tree.
std::string goldenDir() { return TOLVENNA_GOLDEN_DIR; }

// Cairo stores colours multiplied by alpha, so they are divided back before the comparison,
// rounding to nearest. For 0x80402000 alpha is 128; red 64 gives (64 * 255 + 64) / 128 = 128 and
// green 32 gives 64, so the result is 0x80804000. The cap at 255 keeps a channel from spilling
// into its neighbour.
uint32_t unpremultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  // Avoids dividing by zero, and makes clear pixels equal whatever colour they carry.
  if (a == 0) return 0;
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
}

}  // namespace

std::string compareWithGolden(cairo_surface_t* actual, const std::string& name, GoldenTolerance t) {
  cairo_surface_flush(actual);
  const std::string golden = goldenDir() + "/" + name + ".png";
  // Only the exact value "1" counts; anything else compares as usual. When updating, nothing is
  // compared, so the test passes as soon as the file is written.
  if (const char* update = std::getenv("TOLVENNA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(goldenDir());
    std::string error;
    return writeSurfacePng(actual, golden, &error) ? "" : error;
  }
  std::string error;
  auto expected = loadPngFile(golden, &error);
  const std::string outDir = std::filesystem::current_path().string();
  const std::string actualPath = outDir + "/" + name + ".actual.png";
  if (!expected) {
    writeSurfacePng(actual, actualPath);
    return "no golden " + golden + " (" + error + "); the actual picture is " + actualPath;
  }
  const int w = cairo_image_surface_get_width(actual), h = cairo_image_surface_get_height(actual);
  // Must come before the pixel loop, which uses the actual picture's size to index the golden.
  if (expected->width != w || expected->height != h) {
    writeSurfacePng(actual, actualPath);
    std::ostringstream m;
    m << name << ": size " << w << "x" << h << " but the golden is " << expected->width << "x" << expected->height
      << "; actual in " << actualPath;
    return m.str();
  }
  const unsigned char* data = cairo_image_surface_get_data(actual);
  const int stride = cairo_image_surface_get_stride(actual);
  cairo_surface_t* diff = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* ddata = cairo_image_surface_get_data(diff);
  const int dstride = cairo_image_surface_get_stride(diff);
  int outliers = 0, worst = 0;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<long>(y) * stride);
    auto* drow = reinterpret_cast<uint32_t*>(ddata + static_cast<long>(y) * dstride);
    for (int x = 0; x < w; ++x) {
      const uint32_t a = unpremultiplied(row[x]), e = expected->pixel(x, y);
      int d = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // A pixel counts by its worst channel, alpha included, not by the sum of its channels.
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((e >> shift) & 0xff)));
      }
      worst = std::max(worst, d);
      const bool off = d > t.tolerance;
      outliers += off ? 1 : 0;
      // Differing pixels in red, the rest as a faint grey picture of the golden.
      const uint32_t grey = (((e >> 16) & 0xff) + ((e >> 8) & 0xff) + (e & 0xff)) / 12 + 160;
      // The grey runs from 160 for black to 223 for white (765 / 12 = 63, plus 160), so the red
      // stands out.
      drow[x] = off ? 0xffff0000u : (0xff000000u | (grey << 16) | (grey << 8) | grey);
    }
  }
  // The pixels were written directly, and Cairo must be told before the surface is used again.
  cairo_surface_mark_dirty(diff);
  std::string result;
  // Reaching the limit still passes: by default 40 pixels off by 25 or more are accepted, 41 are
  // not.
  if (outliers > t.maxOutliers) {
    const std::string diffPath = outDir + "/" + name + ".diff.png";
    writeSurfacePng(actual, actualPath);
    writeSurfacePng(diff, diffPath);
    std::ostringstream m;
    m << name << ": " << outliers << " pixels differ by more than " << t.tolerance << " (at most " << t.maxOutliers
      << " allowed, worst " << worst << "); actual " << actualPath << ", difference " << diffPath;
    result = m.str();
  }
  // Reached on success and failure alike; the early returns above leave before diff exists.
  cairo_surface_destroy(diff);
  return result;
}

}  // namespace rt::testing
