// main() of the tests that need widgets: the program's application object
// with its whole scale factors, on the offscreen platform unless another is
// chosen, and settings (the recent files) of its own: a test neither reads
// nor writes the user's, nor those of a test program running beside it.
#include "window/application.h"
#include "window/whole_scale_factors.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pivora::UseWholeScaleFactors();
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    pivora::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
