// The text of the message box that shows an error which left a handler.
#pragma once

#include <string>
#include <string_view>

namespace pivora {

// The error's text with "." appended, unless its last character already sorts
// at or below "." (".", "!", ")" and the like) or there is none.
std::string MessageWithFullStop(std::string_view text);

} // namespace pivora
