#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// A frame whose backdrop is the picture its target got last frame, at the
// same place, only needs the backdrop put back where something else was
// drawn over it: the rest of the target still shows it. This remembers, for
// the last two targets (a window's and a screenshot's, say), which tiles of
// the frame were drawn over, and puts the backdrop back there.
class BackdropMemory {
 public:
  // What one frame drew over its backdrop, tile by tile.
  struct Record {
    uintptr_t target = 0;   // the target surface, only ever compared
    uint64_t stamp = 0;     // left on the target with the frame
    uint64_t backdrop = 0;  // the backdrop picture's serial
    int x = 0, y = 0;       // where the backdrop's top-left pixel stood
    int clip[4] = {};       // the frame's area: x1, y1, x2, y2
    int columns = 0, rows = 0;
    std::vector<uint8_t> tiles;  // 1 where something was drawn over it
    bool active() const { return columns > 0; }
  };
  static constexpr int kTile = 16;

  // Starts this frame's record for `backdrop` (its picture and serial) with
  // its top-left pixel at (x, y) and the frame in `clip` (x1, y1, x2, y2).
  // Puts back into `target`, and says so, what the last frame into it drew
  // over the same backdrop at the same place; false when the whole backdrop
  // is to be copied (then nothing was put back).
  bool restore(cairo_surface_t* target, cairo_surface_t* backdrop, uint64_t serial, double x, double y,
               const double clip[4]);
  // Notes a part of this frame drawn over the backdrop (in target pixels).
  void note(double x1, double y1, double x2, double y2);
  void noteAll();
  bool recording() const { return current_.active(); }
  // Ends the frame into `target`: its record is kept for the next frame
  // when it was recording, else the target's old one is forgotten (the
  // frame went over it some other way).
  void end(cairo_surface_t* target);

  // A render inside another (a bitmap drawn from a frame script) sets the
  // outer frame's record aside and takes it up again after.
  Record suspend();
  void resume(Record outer);

  // What the records hold: a byte a tile, for the two targets and the frame
  // under way, so about three frames' tiles at most.
  size_t bytes() const { return kept_[0].tiles.size() + kept_[1].tiles.size() + current_.tiles.size(); }

 private:
  Record kept_[2];  // the most recent first
  Record current_;
};

}  // namespace rt
