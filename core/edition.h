// The language edition. Each executable fixes its edition when it is built.
#pragma once

namespace pivora {

enum class Edition { German, English };

} // namespace pivora
