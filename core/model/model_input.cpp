#include "core/model/model_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace pivora {
namespace {

const char* const TooLarge = ": larger than 64 MiB, more than a model of 50 x 50 can take; not read on";

struct CloseFile {
    void operator()(std::FILE* file) const
    {
        if (file != stdin)
            std::fclose(file);
    }
};

} // namespace

InputText ReadInput(const std::string& path, const std::string& shownName)
{
    InputText input;
    const std::unique_ptr<std::FILE, CloseFile> file(path == "-" ? stdin : std::fopen(path.c_str(), "rb"));
    if (!file) {
        input.error = shownName + ": cannot open the file (" + std::strerror(errno) + ")";
        return input;
    }
    // One chunk at a time, up to one byte past the limit: a regular file
    // of any size, /dev/zero and a pipe that never ends are all refused the
    // moment they pass it.
    // A regular file says its size: one too large is refused unread.
    struct stat status;
    if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::size_t>(status.st_size) > MaxInputBytes) {
        input.error = shownName + TooLarge;
        return input;
    }
    // Reserved, not touched: only the pages read into are ever resident,
    // and the text never moves while it grows.
    input.text.reserve(MaxInputBytes + 1);
    char chunk[65536];
    while (input.text.size() <= MaxInputBytes) {
        const std::size_t wanted = std::min(sizeof chunk, MaxInputBytes + 1 - input.text.size());
        const std::size_t count = std::fread(chunk, 1, wanted, file.get());
        input.text.append(chunk, count);
        if (count < wanted)
            break;
    }
    if (std::ferror(file.get())) {
        input.error = shownName + ": cannot be read (" + std::strerror(errno) + ")";
    } else if (input.text.size() > MaxInputBytes) {
        input.error = shownName + TooLarge;
    } else {
        input.ok = true;
        return input;
    }
    input.text.clear();
    input.text.shrink_to_fit();
    return input;
}

} // namespace pivora
