#include "varovaZadi/utils/FittedText.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/TextField.h"

namespace varovaZadi {

FittedText::FittedText(std::shared_ptr<rt::TextField> field, double smallest)
    : field_(std::move(field)), smallest_(smallest) {
  if (!field_) return;
  size_ = field_->format().size;
  y_ = field_->y();
  smallest_ = std::min(smallest_, size_);
}

void FittedText::setText(const std::string& text) {
  if (!field_) return;
  field_->setText(text);
  field_->setFontSize(size_);
  field_->setY(y_);
  const double room =
      field_->boxWidth() - 2 * rt::TextField::kGutter - field_->format().outlineWidth;
  double width = field_->textWidth();
  if (width <= room || room <= 0) return;
  const double fullHeight = field_->textHeight();
  double size = size_;
  // Widths grow about in step with the size, but not exactly (hinting, the
  // letter spacing): a few measured steps settle it.
  for (int step = 0; step < 6 && width > room && size > smallest_; ++step) {
    const double guess = std::floor(size * room / width * 2) / 2;
    size = std::max(smallest_, std::min(guess, size - 0.5));
    field_->setFontSize(size);
    width = field_->textWidth();
  }
  field_->setY(y_ + (fullHeight - field_->textHeight()) / 2);
}

}  // namespace varovaZadi
