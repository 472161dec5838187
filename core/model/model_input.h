// The bytes of a model file or of standard input, read whole but never more
// than a model can sensibly take: an endless or huge input is refused once
// the limit is passed, without reading on.
#pragma once

#include <cstddef>
#include <string>

namespace pivora {

inline constexpr std::size_t MaxInputBytes = std::size_t(64) << 20; // 64 MiB

struct InputText {
    bool ok = false;
    std::string text;
    std::string error; // when not ok: the shown name and what is wrong
};

// path "-" is standard input; shownName stands for the path in messages.
InputText ReadInput(const std::string& path, const std::string& shownName);

} // namespace pivora
