#pragma once

#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace varovaZadi {

// A one-line text field whose text is set smaller when it would not fit its
// box at the size the art gave it (a long name in wide letters, a huge
// score), never below `smallest`, with the line's middle kept where it was.
// The art's size and place are read once, when the field is taken.
class FittedText {
 public:
  FittedText() = default;
  FittedText(std::shared_ptr<rt::TextField> field, double smallest);

  // Shows `text` at the largest size up to the art's at which it fits.
  void setText(const std::string& text);

  const std::shared_ptr<rt::TextField>& field() const { return field_; }

 private:
  std::shared_ptr<rt::TextField> field_;
  double size_ = 0;
  double y_ = 0;
  double smallest_ = 0;
};

}  // namespace varovaZadi
