#pragma once

#include <memory>
#include <optional>

#include "runtime/display/Geometry.h"

namespace rt {

class TextField;

// Text measurement. The render layer installs the real one (with the fonts)
// at start-up; until then a crude estimate stands in, good enough for tests
// of layout logic that run without fonts.
class TextEngine {
 public:
  virtual ~TextEngine() = default;
  // The size of the laid-out text itself, without the field's gutters.
  virtual Point measure(const TextField& field) = 0;
  // The box of the character at `index` (in characters) in the field's space.
  virtual std::optional<Rect> charBox(const TextField& field, int index) = 0;
};

// Installs the engine used by every text field (null restores the estimate).
void setTextEngine(std::shared_ptr<TextEngine> engine);
TextEngine& textEngine();

// The stand-in: 0.55 em per character plus letter spacing, 1.2 em per line,
// wrapping at the field's width when it word-wraps.
class EstimatingTextEngine : public TextEngine {
 public:
  Point measure(const TextField& field) override;
  std::optional<Rect> charBox(const TextField& field, int index) override;
};

}  // namespace rt
