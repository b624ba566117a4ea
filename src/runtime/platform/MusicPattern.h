#pragma once

#include <string>
#include <vector>

namespace rt {

// One note or hit of a voice's pattern.
struct PatternEvent {
  int step = 0;                // sixteenth-note step where it begins
  int steps = 1;               // how many steps it is held
  std::vector<double> pitches; // Hz; empty for a drum hit
  double gain = 1;
};

struct Pattern {
  int steps = 0;
  std::vector<PatternEvent> events;
};

// Reads a pattern: whitespace-separated steps, each "." (rest), "-" (hold the
// note before), "x" or "X" (a soft or hard hit), or a note such as "C4",
// "F#3", "Bb2", or a chord "C4+E4+G4", optionally followed by "!" for an
// accent; "|" marks bars for the reader and is skipped. Empty, with the
// reason in `error`, when a step cannot be read.
Pattern parsePattern(const std::string& text, std::string* error);

// Hz of a note name such as "A4" (440) or "Eb3"; 0 when it is not one.
double noteFrequency(const std::string& name);

}  // namespace rt
