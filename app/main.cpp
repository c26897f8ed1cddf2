#include "app/GuardedApplication.h"
#include "app/Program.h"
#include "base/MessageBoxes.h"

#include <exception>

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    // The start reads every file; whatever escapes it still gets its message.
    try {
        Program program;
        return app.exec();
    } catch (const std::exception &error) {
        MessageBoxes::showError(nullptr, MessageBoxes::unexpectedErrorText(&error));
        return 1;
    }
}
