// main() of the tests that need widgets: the program's application object
// with its whole scale factors, on the offscreen platform unless another is
// chosen.
#include "window/application.h"
#include "window/whole_scale_factors.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pivora::UseWholeScaleFactors();
    pivora::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
