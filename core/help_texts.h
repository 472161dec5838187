// The short guide the window's Help menu and F1 open, in the edition's
// language: how to type a problem, the relations, how the report reads, the
// views, the files and the keys. Simple HTML, shown inside the program.
#pragma once

#include "core/edition.h"

#include <string_view>

namespace pivora {

std::string_view GuideHtml(Edition edition);

} // namespace pivora
