#include "core/error_message.h"

namespace pivora {

std::string MessageWithFullStop(std::string_view text)
{
    std::string message(text);
    // Bytes compare unsigned, so the lead bytes of UTF-8 characters sort above ".".
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace pivora
