#pragma once

#include <QList>

class AboutWindow;
class DegreeWindow;
class CreditsWindow;
class IntroPictureWindow;
class NewPoolDialog;
class PrintWindow;
class QDialog;
class QWidget;
class SaveAsDialog;
class SettingsDialog;
class ShownRows;
class SuccessGradeWindow;
class TargetAverageWindow;
class TimetableWindow;
class UsageHelpWindow;
struct ProgramState;

// Every window the main window opens, one line each: its class and its accessor, with its
// established name in a comment. The accessors, the members that keep the windows and
// every() are made from this list, so a window added here is one that every test walking
// the windows walks (tests/support/EveryWindow.h); its accessor is written in the .cpp.
#define NOTAKAR_SECONDARY_WINDOWS(X)                                                           \
    X(SaveAsDialog, saveAsDialog)               /* TForm4 */                                   \
    X(NewPoolDialog, newPoolDialog)             /* TForm11 */                                  \
    X(SettingsDialog, settingsDialog)           /* TForm2 */                                   \
    X(TimetableWindow, timetableWindow)         /* TForm13 */                                  \
    X(IntroPictureWindow, introPictureWindow)   /* TForm14 */                                  \
    X(AboutWindow, aboutWindow)                 /* TForm5 */                                   \
    X(UsageHelpWindow, usageHelpWindow)         /* TForm9 */                                   \
    X(CreditsWindow, creditsWindow)             /* TForm12 */                                  \
    X(PrintWindow, printWindow)                 /* TForm6 */                                   \
    X(SuccessGradeWindow, successGradeWindow)   /* TForm10 */                                  \
    X(TargetAverageWindow, targetAverageWindow) /* TForm8 */                                   \
    X(DegreeWindow, degreeWindow)               /* AgnoWindow */

// The windows the main window opens. Each is made the first time it is needed and then
// kept, with what it remembers, until the program ends, so that none costs anything at
// start. Each is a child of the main window and shows over it.
class SecondaryWindows
{
public:
    SecondaryWindows(ProgramState &state, ShownRows &rows, QWidget *owner);

#define NOTAKAR_WINDOW_ACCESSOR(Window, accessor) Window &accessor();
    NOTAKAR_SECONDARY_WINDOWS(NOTAKAR_WINDOW_ACCESSOR)
#undef NOTAKAR_WINDOW_ACCESSOR

    // Every window of the list, each made now if it was not yet, in the list's order.
    QList<QDialog *> every();

private:
    template <typename Window, typename Make>
    Window &madeOnce(Window *&window, Make &&make);

    ProgramState &m_state;
    ShownRows &m_rows;
    QWidget *m_owner;
#define NOTAKAR_WINDOW_MEMBER(Window, accessor) Window *m_##accessor = nullptr;
    NOTAKAR_SECONDARY_WINDOWS(NOTAKAR_WINDOW_MEMBER)
#undef NOTAKAR_WINDOW_MEMBER
};
