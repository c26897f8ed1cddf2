#include "app/GuardedApplication.h"

#include "app/QtTranslation.h"
#include "base/FileSave.h"
#include "base/Version.h"
#include "windowkit/AccessiblePositions.h"
#include "windowkit/CommandRunner.h"
#include "windowkit/DialogPlacement.h"
#include "windowkit/FocusReturn.h"
#include "windowkit/FocusRing.h"

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    FileSave::failWritesPastTheSizeLimit();
    setApplicationName(Version::programName());
    // Desktops match the window to the installed launcher and icon by this name.
    setDesktopFileName(u"io.github.notakar.Notakar"_s);
    // The program ends when the main window closes, not when its last window does.
    setQuitOnLastWindowClosed(false);
    // The program is Turkish, Qt's own dialogs included.
    if (!QtTranslation::installTurkish())
        std::fprintf(stderr, "Notakar: qtbase_tr.qm was not found in %s (Debian package "
                             "qt6-translations-l10n); Qt's own dialogs stay English.\n",
                     qPrintable(QtTranslation::folder()));
    // Every dialog and message shows centred over its window, or on the screen.
    installEventFilter(new DialogPlacement(this));
    // The keyboard's place is always seen, and comes back where it was when a dialog closes.
    new FocusRing(this);
    installEventFilter(new FocusReturn(this));
    // A magnifier follows the focus to the place it really is at 150 % and 200 % too; a
    // screen reader gets every piece of a text it asks for, and no password.
    AccessiblePositions::standInForTheBridge();
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The event ends as a failed command of the window in front ends.
        try {
            CommandRunner(activeWindow()).showCaught();
        } catch (...) {
            // Not even the box could be shown (no memory left for it): the terminal is the
            // last place to say it.
            std::fputs("Notakar: an operation failed and was abandoned.\n", stderr);
        }
    }
    return false;
}
