/*
 * Restyles a copy of the field's current format, so attributes not set here carry over, then turns
 * the field into a restricted input.
 */
#include "api/assets/NameEntryField.h"

#include "runtime/display/TextField.h"

namespace api {

void setupNameEntryField(rt::TextField& input, int maxChars, const std::string& allowed) {
  rt::TextFormat format = input.format();
  format.font = "Liberation Sans";
  format.size = 24;
  format.bold = true;
  format.align = rt::TextAlignment::Center;
  input.setFormat(format);
  input.setType(rt::TextFieldType::Input);
  input.setMaxChars(maxChars);
  input.setRestrict(allowed);
}

}  // namespace api
