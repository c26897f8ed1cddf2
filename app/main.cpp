#include "app/GuardedApplication.h"
#include "app/Program.h"
#include "app/StartupShutdown.h"
#include "base/MessageBoxes.h"

#include <QLockFile>

#include <exception>

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    // One copy at a time owns drive C; a second one ends before it reads or writes anything.
    MessageBoxNotifier notifier(nullptr);
    const std::unique_ptr<QLockFile> driveLock = StartupShutdown::lockDriveC(notifier);
    if (!driveLock)
        return 1;
    // The start reads every file; whatever escapes it still gets its message.
    try {
        Program program;
        return app.exec();
    } catch (const std::exception &error) {
        MessageBoxes::showError(nullptr, MessageBoxes::unexpectedErrorText(&error));
        return 1;
    }
}
