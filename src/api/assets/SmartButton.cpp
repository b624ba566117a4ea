/*
 * Assembles a button from settings, sizes its skin to the label and turns a press into an event or
 * an opened link. make() stores the settings first and then runs build(), which reads them to
 * measure the text, lay the slices and choose the starting state. enable() and disable() change
 * only the flag and leave the visible part to applyLook(), which restyles label, skin and arrow
 * together. After destroy() the parts are gone, and destroyed_ turns later calls to these methods
 * and to press() into no-ops.
 */
#include "api/assets/SmartButton.h"

#include <cmath>

#include "api/QuarrowAPI.h"
#include "api/data/MenuButtonData.h"
#include "api/events/MenuButtonEvent.h"
#include "api/utils/Tracer.h"

namespace api {

namespace {

constexpr const char* kSmallSkins[3] = {"api_smallbutton_left", "api_smallbutton_middle", "api_smallbutton_right"};
constexpr const char* kLargeSkins[3] = {"api_largebutton_left", "api_largebutton_middle", "api_largebutton_right"};
constexpr const char* kRedSkins[3] = {"api_redbutton_left", "api_redbutton_middle", "api_redbutton_right"};

}  // namespace

// Copies field by field, so a setting added later has to be listed here too, or it silently keeps
// its default.
SmartButton::Settings SmartButton::Settings::from(const MenuButtonData& data) {
  Settings s;
  s.label = data.label;
  s.size = data.size;
  s.clickType = data.clickType;
  s.eventLabel = data.eventLabel;
  s.linkURL = data.linkURL;
  s.isRed = data.isRed;
  s.isRaised = data.isRaised;
  s.isTopButton = data.isTopButton;
  s.customClickHandler = data.customClickHandler;
  s.disabledAtStart = data.disabledAtStart;
  s.useMetrova = data.useMetrova;
  s.fixedWidth = data.fixedWidth;
  return s;
}

std::shared_ptr<SmartButton> SmartButton::make(const Settings& settings, QuarrowAPI* api) {
  auto button = std::make_shared<SmartButton>();
  button->settings_ = settings;
  button->api_ = api;
  button->build();
  return button;
}

std::shared_ptr<SmartButton> SmartButton::make(const MenuButtonData& data, QuarrowAPI* api) {
  return make(Settings::from(data), api);
}

void SmartButton::build() {
  // A raised button overrides whatever fixed width was asked for, so this has to come before the
  // width is worked out.
  if (settings_.isRaised) settings_.fixedWidth = raisedWidth;
  const bool large = settings_.size == "large";
  enabled_ = !settings_.disabledAtStart;

  setButtonMode(true);
  setUseHandCursor(true);
  setMouseChildren(false);
  addEventListener(rt::events::kMouseDown, [this](rt::Event&) { press(); }, this);

  labelField_ = std::make_shared<rt::TextField>();
  labelField_->setName("label_txt");
  labelField_->setMouseEnabled(false);
  labelField_->setText(settings_.label);
  // Called early for the font alone, as there are no skin parts or arrow yet: the text can be
  // measured correctly only in its final format. The closing enable() or disable() calls it again
  // for the finished parts.
  applyLook();
  const double textWidth = labelField_->textWidth();
  const double textHeight = labelField_->textHeight();
  double inner = textWidth + 4 + 2 * insidePaddingX;
  if (settings_.fixedWidth > 0) inner = settings_.fixedWidth;
  const double fieldSlice = large ? largeSkinWidths : smallSkinWidths;
  // Rounded up to whole slices. A small label 100 wide needs 100 + 4 + 14 = 118, which becomes 8
  // slices or 128; a fixed width of 180 becomes 192.
  fieldWidth_ = std::ceil(inner / fieldSlice) * fieldSlice;
  labelField_->setBoxSize(fieldWidth_, textHeight + 4);
  labelField_->setPosition(0, large ? textPaddingTopLarge : textPaddingTopSmall);

  const char* const* names = settings_.isRed ? kRedSkins : large ? kLargeSkins : kSmallSkins;
  // Red artwork is cut at the small slice width for either size, so the slices are counted from
  // the field width again.
  const double slice = settings_.isRed ? smallSkinWidths : fieldSlice;
  // A button no wider than one slice would need fewer than no middle
  // slices; its two caps then stand side by side.
  middleSlices_ = std::max(0, static_cast<int>(std::ceil(fieldWidth_ / slice)) - 2);
  skin_ = std::make_shared<rt::Sprite>();
  skin_->setName("skin");
  // The middle part starts one pixel early and is two wider than its slices, so it overlaps both
  // caps and leaves no seam. With 6 middle slices of 16 it runs from 15 to 113, and the right cap
  // starts at 112.
  const double xs[3] = {0, slice - 1, slice * (middleSlices_ + 1)};
  for (int i = 0; i < 3; ++i) {
    std::string error;
    std::shared_ptr<rt::Clip> part = APIUtility::createClip(names[i], &error);
    if (!part) {
      Tracer::error(error);
      // A missing part is skipped and the others keep their places, so skinParts_ may hold fewer
      // than three.
      continue;
    }
    part->stop();
    part->setPosition(xs[i], 0);
    if (i == 1) {
      // Two caps already cover the width here, and the two-pixel strip left by the formula below
      // must not show.
      if (middleSlices_ == 0) part->setVisible(false);
      part->setWidth(slice * middleSlices_ + 2);
    }
    skin_->addChild(part);
    skinParts_.push_back(part);
  }
  addChild(skin_);
  addChild(labelField_);

  const std::string& text = settings_.label;
  // Only a large button whose label ends in '>' gets the arrow, laid where that last character
  // stands. If the field cannot give the character's box, it goes 20 short of the field's right
  // edge.
  if (large && !text.empty() && text.back() == '>') {
    std::string error;
    arrow_ = APIUtility::createClip("playArrow", &error);
    if (arrow_) {
      arrow_->stop();
      // The arrow is for show only and must not take the press from the button.
      arrow_->setMouseEnabled(false);
      const std::optional<rt::Rect> box = labelField_->charBoundaries(labelField_->length() - 1);
      const rt::Point at = box ? rt::Point{box->x, box->y} : rt::Point{fieldWidth_ - 20, 0};
      arrow_->setPosition(labelField_->x() + at.x, labelField_->y() + at.y);
      addChild(arrow_);
    } else {
      Tracer::error(error);
    }
  }
  if (enabled_) {
    enable();
  } else {
    disable();
  }
}

void SmartButton::applyLook() {
  // A disabled button still hears presses and ignores them; say so to what plays from outside.
  setRefusesPresses(!enabled_);
  rt::TextFormat f;
  f.font = QuarrowAPI::BUTTON_FONT_FAMILY;
  f.size = settings_.size == "large" ? QuarrowAPI::LARGE_BUTTON_FONT_SIZE : QuarrowAPI::SMALL_BUTTON_FONT_SIZE;
  f.bold = QuarrowAPI::BUTTON_TEXT_BOLD;
  f.align = rt::TextAlignment::Center;
  f.letterSpacing = -0.5;
  f.color = !enabled_ ? QuarrowAPI::BUTTON_FONT_DISABLED_COLOR
            : settings_.isRed ? QuarrowAPI::RED_BUTTON_FONT_COLOR
                              : QuarrowAPI::BUTTON_FONT_COLOR;
  labelField_->setFormat(f);
  // Skin parts choose their frame by label, the arrow by number: 1 for enabled, 2 for disabled.
  for (const auto& part : skinParts_) part->gotoAndStop(enabled_ ? "up" : "disabled");
  if (arrow_) arrow_->gotoAndStop(enabled_ ? 1 : 2);
}

void SmartButton::enable() {
  if (destroyed_) return;
  enabled_ = true;
  applyLook();
}

void SmartButton::disable() {
  if (destroyed_) return;
  enabled_ = false;
  applyLook();
}

void SmartButton::press() {
  if (!enabled_ || destroyed_) return;
  // Whoever hears the press may destroy this button; it stays alive until
  // the press is delivered.
  std::shared_ptr<SmartButton> keep = std::static_pointer_cast<SmartButton>(self());
  if (settings_.clickType == "button") {
    // The second argument makes the event bubble, so an owner further up the tree can listen for
    // it.
    MenuButtonEvent event(settings_.eventLabel, true);
    dispatchEvent(event);
  } else if (settings_.clickType == "link") {
    // A button made without a library can still be pressed; a link then ends in a logged error
    // instead of a null call.
    if (api_ != nullptr) {
      if (settings_.useMetrova) {
        api_->goToLink(settings_.linkURL, settings_.label, "LinkButtons");
      } else {
        api_->goToLink(settings_.linkURL, "", "");
      }
    } else {
      Tracer::error("Link button without a library to open " + settings_.linkURL);
    }
  }
  // "custom" and anything else: the press does nothing.
}

void SmartButton::destroy() {
  // The flag goes up first, so a repeated call finds nothing left to release.
  if (destroyed_) return;
  destroyed_ = true;
  if (arrow_) {
    arrow_->removeFromParent();
    arrow_.reset();
  }
  removeFromParent();
  if (skin_) removeChild(skin_);
  if (labelField_) removeChild(labelField_);
  skin_.reset();
  skinParts_.clear();
  labelField_.reset();
  // Removes the press listener registered in build(), which captures a bare pointer to this
  // button.
  removeListenersOf(this);
}

}  // namespace api
