#include "app/GuardedApplication.h"
#include "app/Program.h"
#include "app/StartupShutdown.h"
#include "base/FileLock.h"
#include "windowkit/CommandRunner.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    // Before a window is shown, messages stand on their own.
    CommandRunner commands(nullptr);
    // One copy at a time owns drive C; a second one ends before it reads or writes anything.
    const std::unique_ptr<FileLock> driveLock = StartupShutdown::lockDriveC(commands.notifier());
    if (!driveLock)
        return 1;
    // The start reads every file; whatever escapes it still gets its message.
    int result = 1;
    commands.run([&] {
        Program program;
        result = app.exec();
    });
    return result;
}
