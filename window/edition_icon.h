// The program's icon and its name on the desktop, per edition: drawn for 16
// and 24 pixels, where the full drawing would blur, with the edition's
// letter (D or E), and the full drawing, tagged with the edition's language,
// from 32 pixels up. So the editions tell apart in a title bar too.
#pragma once

#include "core/edition.h"

#include <QIcon>
#include <QString>

namespace pivora {

QIcon EditionIcon(Edition edition);

// The name of the edition's desktop entry, without ".desktop".
QString DesktopFileName(Edition edition);

} // namespace pivora
