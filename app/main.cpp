// Start-up of either edition. The edition is fixed when the program is built
// (PIVORA_EDITION is German or English); there is no command line or setting.
#include "app/floating_point.h"
#include "window/application.h"
#include "window/form1.h"

int main(int argc, char** argv)
{
    pivora::UseExtendedPrecision();
    // Positions, sizes and font heights are pixels, not scaled with the
    // screen's resolution setting.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    pivora::Application application(argc, argv);
    pivora::TForm1 Form1(pivora::Edition::PIVORA_EDITION);
    Form1.show();
    // Activate it even where no window manager does: the first activation
    // writes the grids' headers. The focus is on NVars.
    Form1.activateWindow();
    return application.exec();
}
