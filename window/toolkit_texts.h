// Qt's own texts (the editors' context menus, the buttons of message boxes)
// in the edition's language. The English edition keeps the toolkit's
// built-in English texts.
#pragma once

#include "core/edition.h"

#include <QTranslator>

namespace pivora {

// Loads the toolkit's translation for the edition into `translator`; the
// answer says whether there is one to install.
bool LoadToolkitTexts(Edition edition, QTranslator& translator);

} // namespace pivora
