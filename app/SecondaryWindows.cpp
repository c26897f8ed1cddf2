/*
 * Makes the program's secondary windows on demand and hands out references to them. Each accessor
 * passes its own member pointer and a creating lambda to madeOnce, which runs the lambda on the
 * first call and returns the kept window afterwards. Where a window needs another one, its lambda
 * calls that window's accessor, so the other is made first if necessary. every() goes through the
 * accessors too and so builds whatever is still missing.
 */
#include "app/SecondaryWindows.h"

#include "degree/DegreeWindow.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "state/ProgramState.h"
#include "success/SuccessGradeWindow.h"
#include "timetable/TimetableWindow.h"

// Only stores its arguments: the main window passes itself in while it is still being constructed,
// so no window is made and no row read here.
SecondaryWindows::SecondaryWindows(ProgramState &state, ShownRows &rows, QWidget *owner)
    : m_state(state), m_rows(rows), m_owner(owner)
{
}

QList<QDialog *> SecondaryWindows::every()
{
// Each list entry becomes a call such as &saveAsDialog(), followed by a comma. The pointers
// convert to QDialog *, so each class must derive from QDialog and have its header included above.
#define NOTAKAR_WINDOW_MADE(Window, accessor) &accessor(),
    return {NOTAKAR_SECONDARY_WINDOWS(NOTAKAR_WINDOW_MADE)};
#undef NOTAKAR_WINDOW_MADE
}

// Takes the pointer by reference, so that the new window is stored in the member itself. If make
// throws, the member stays null and the next call tries again.
template <typename Window, typename Make>
Window &SecondaryWindows::madeOnce(Window *&window, Make &&make)
{
    if (!window)
        window = make(); // owned by the main window as its Qt parent
    return *window;
}

SaveAsDialog &SecondaryWindows::saveAsDialog()
{
    return madeOnce(m_saveAsDialog, [this] { return new SaveAsDialog(m_state, m_rows, m_owner); });
}

NewPoolDialog &SecondaryWindows::newPoolDialog()
{
    return madeOnce(m_newPoolDialog, [this] { return new NewPoolDialog(m_state, m_rows, m_owner); });
}

SettingsDialog &SecondaryWindows::settingsDialog()
{
    return madeOnce(m_settingsDialog, [this] { return new SettingsDialog(m_state, m_rows, m_owner); });
}

TimetableWindow &SecondaryWindows::timetableWindow()
{
    return madeOnce(m_timetableWindow, [this] { return new TimetableWindow(m_state, m_owner); });
}

IntroPictureWindow &SecondaryWindows::introPictureWindow()
{
    return madeOnce(m_introPictureWindow, [this] { return new IntroPictureWindow(m_owner); });
}

AboutWindow &SecondaryWindows::aboutWindow()
{
    // "Tamam" of the about window passes through the intro picture.
    return madeOnce(m_aboutWindow, [this] { return new AboutWindow(introPictureWindow(), m_owner); });
}

UsageHelpWindow &SecondaryWindows::usageHelpWindow()
{
    return madeOnce(m_usageHelpWindow, [this] { return new UsageHelpWindow(m_owner); });
}

CreditsWindow &SecondaryWindows::creditsWindow()
{
    return madeOnce(m_creditsWindow, [this] { return new CreditsWindow(m_owner); });
}

PrintWindow &SecondaryWindows::printWindow()
{
    return madeOnce(m_printWindow, [this] { return new PrintWindow(m_owner); });
}

SuccessGradeWindow &SecondaryWindows::successGradeWindow()
{
    // The success-grade window writes its transcript into the print window.
    return madeOnce(m_successGradeWindow,
                    [this] { return new SuccessGradeWindow(m_state, m_rows, printWindow(), m_owner); });
}

DegreeWindow &SecondaryWindows::degreeWindow()
{
    // The degree window prints its transcript in the print window too.
    return madeOnce(m_degreeWindow, [this] { return new DegreeWindow(m_state, m_rows, printWindow(), m_owner); });
}

TargetAverageWindow &SecondaryWindows::targetAverageWindow()
{
    return madeOnce(m_targetAverageWindow, [this] { return new TargetAverageWindow(m_owner); });
}
