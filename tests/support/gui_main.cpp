#include "app/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Offscreen, unless the test runs on a display of its own (tests/a11y/atspi_session.sh).
    if (!qEnvironmentVariableIsSet("NOTAKAR_TEST_ON_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that window tests see what students see
    // when an exception leaves an event, and Qt's dialogs in Turkish.
    GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
