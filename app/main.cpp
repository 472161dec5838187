// Start-up of either edition. The edition is fixed when the program is built
// (PIVORA_EDITION is German or English); there is no command line or setting.
#include "app/floating_point.h"
#include "window/application.h"
#include "window/edition_icon.h"
#include "window/form1.h"
#include "window/toolkit_texts.h"
#include "window/whole_scale_factors.h"

int main(int argc, char** argv)
{
    pivora::UseExtendedPrecision();
    pivora::UseWholeScaleFactors();
    pivora::FitWholeScaleFactors(argc, argv);

    pivora::Application application(argc, argv);
    constexpr pivora::Edition edition = pivora::Edition::PIVORA_EDITION;
    QGuiApplication::setDesktopFileName(pivora::DesktopFileName(edition));
    QApplication::setWindowIcon(pivora::EditionIcon(edition)); // the error box's too
    QTranslator toolkitTexts;
    if (pivora::LoadToolkitTexts(edition, toolkitTexts))
        QCoreApplication::installTranslator(&toolkitTexts);

    pivora::TForm1 Form1(edition);
    Form1.show();
    // Activate it even where no window manager does: the first activation
    // writes the grids' headers. The focus is on NVars.
    Form1.activateWindow();
    return application.exec();
}
