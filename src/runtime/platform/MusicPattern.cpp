/*
 * Turns pattern text into timed events with pitches in Hz. parsePattern walks the
 * whitespace-separated tokens, counts a step for each except bar marks, and hands the parts of a
 * note or chord to noteFrequency, whose 0 means the text is no note. The first bad part ends the
 * parse, and the caller gets an empty pattern, not the events read so far.
 */
#include "runtime/platform/MusicPattern.h"

#include <cmath>
#include <sstream>

namespace rt {

double noteFrequency(const std::string& name) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') semitone += 1, ++i;
  else if (name[i] == 'b') semitone -= 1, ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
  int octave = name[i] - '0';
  // A4 gives 12 * 5 + 9 = 69, the 440 Hz reference. Cb4 gives 59, the same as B3.
  int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

Pattern parsePattern(const std::string& text, std::string* error) {
  Pattern pattern;
  std::istringstream in(text);
  std::string token;
  PatternEvent* last = nullptr;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return Pattern{};
  };
  while (in >> token) {
    if (token == "|") continue;
    int step = pattern.steps++;
    if (token == ".") {
      last = nullptr;
      continue;
    }
    if (token == "-") {
      // After a rest, or at the start, there is nothing to hold and the step passes in silence.
      if (last) ++last->steps;
      continue;
    }
    PatternEvent event;
    event.step = step;
    if (token == "x" || token == "X") {
      event.gain = token == "x" ? 0.6 : 1.0;
    } else {
      event.gain = 0.8;
      if (token.back() == '!') {
        event.gain = 1.0;
        token.pop_back();
      }
      // Every part between the '+' signs must be a note, the empty ones too.
      for (size_t begin = 0;;) {
        size_t plus = token.find('+', begin);
        std::string note = token.substr(begin, plus == std::string::npos ? std::string::npos : plus - begin);
        double hz = noteFrequency(note);
        if (hz <= 0) return fail("step " + std::to_string(step + 1) + ": \"" + note + "\" is not a note");
        event.pitches.push_back(hz);
        if (plus == std::string::npos) break;
        begin = plus + 1;
      }
    }
    pattern.events.push_back(std::move(event));
    // Taken anew after each push, since growing the vector may move the events.
    last = &pattern.events.back();
  }
  if (pattern.steps == 0) return fail("the pattern is empty");
  return pattern;
}

}  // namespace rt
