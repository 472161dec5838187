/*
 * Loads Qt's German base translation for the German edition; any other edition returns false with
 * the translator untouched.
 */
#include "window/toolkit_texts.h"

#include <QLibraryInfo>

namespace pivora {

bool LoadToolkitTexts(Edition edition, QTranslator& translator)
{
    if (edition != Edition::German)
        return false;
    return translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace pivora
