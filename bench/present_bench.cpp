// What showing one frame in the window costs: the whole frame uploaded
// into the texture, and a tenth of it changed, in ten rectangles spread
// over the frame (customers moving about a room). Prints the medians.
// Usage: present_bench [FRAMES [WxH]]   (default 200 frames, 1920x1080)
// The window's renderer is the one SDL gives (a GPU driver where there is
// one); under SDL_VIDEODRIVER=dummy it is the software one.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/window/GameWindow.h"

namespace {

double medianPresentMs(rt::GameWindow& window, const std::vector<uint8_t>& pixels, int w, int h, int frames,
                       const std::vector<rt::PixelRect>& changed) {
  std::vector<double> times;
  for (int i = -5; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    window.present(pixels.data(), w, h, w * 4, changed);
    const auto end = std::chrono::steady_clock::now();
    if (i >= 0) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  int width = 1920, height = 1080;
  if (argc > 2 && (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)) {
    std::fprintf(stderr, "present_bench: a size is WxH, not %s\n", argv[2]);
    return 2;
  }
  std::string error;
  auto window = rt::GameWindow::open(rt::GameWindow::Config{"present_bench", width, height, false}, &error);
  if (!window) {
    std::fprintf(stderr, "present_bench: %s\n", error.c_str());
    return 2;
  }
  const int w = window->pixelWidth(), h = window->pixelHeight();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0x80);
  std::vector<rt::PixelRect> tenth;
  for (int i = 0; i < 10; ++i) {
    const int x = (i * 7 % 10) * w / 10, y = i * h / 10;
    tenth.push_back(rt::PixelRect{x, y, x + w / 10, y + h / 10});
  }
  const double full = medianPresentMs(*window, pixels, w, h, frames, {rt::PixelRect{0, 0, w, h}});
  const double part = medianPresentMs(*window, pixels, w, h, frames, tenth);
  std::printf("%dx%d through %s: whole frame %.3f ms, a tenth changed %.3f ms (median of %d)\n", w, h,
              window->rendererName().c_str(), full, part, frames);
  return 0;
}
