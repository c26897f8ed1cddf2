#include "app/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Offscreen, unless the test runs on a display of its own (tests/a11y/atspi_session.sh);
    // an offscreen platform given with its options (a screen of a given size) is kept.
    if (!qEnvironmentVariableIsSet("NOTAKAR_TEST_ON_DISPLAY")
        && !qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen:")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that window tests see what students see
    // when an exception leaves an event, and Qt's dialogs in Turkish.
    GuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
