#pragma once

class AboutWindow;
class DegreeWindow;
class CreditsWindow;
class IntroPictureWindow;
class NewPoolDialog;
class PrintWindow;
class QWidget;
class SaveAsDialog;
class SettingsDialog;
class ShownRows;
class SuccessGradeWindow;
class TargetAverageWindow;
class TimetableWindow;
class UsageHelpWindow;
struct ProgramState;

// The windows the main window opens. Each is made the first time it is needed and then
// kept, with what it remembers, until the program ends, so that none costs anything at
// start. Each is a child of the main window and shows over it.
class SecondaryWindows
{
public:
    SecondaryWindows(ProgramState &state, ShownRows &rows, QWidget *owner);

    SaveAsDialog &saveAsDialog();                // TForm4
    NewPoolDialog &newPoolDialog();              // TForm11
    SettingsDialog &settingsDialog();            // TForm2
    TimetableWindow &timetableWindow();          // TForm13
    IntroPictureWindow &introPictureWindow();    // TForm14
    AboutWindow &aboutWindow();                  // TForm5
    UsageHelpWindow &usageHelpWindow();          // TForm9
    CreditsWindow &creditsWindow();              // TForm12
    PrintWindow &printWindow();                  // TForm6
    SuccessGradeWindow &successGradeWindow();    // TForm10
    TargetAverageWindow &targetAverageWindow();  // TForm8
    DegreeWindow &degreeWindow();                    // AgnoWindow

private:
    template <typename Window, typename Make>
    Window &madeOnce(Window *&window, Make &&make);

    ProgramState &m_state;
    ShownRows &m_rows;
    QWidget *m_owner;
    SaveAsDialog *m_saveAs = nullptr;
    NewPoolDialog *m_newPool = nullptr;
    SettingsDialog *m_settings = nullptr;
    TimetableWindow *m_timetable = nullptr;
    IntroPictureWindow *m_intro = nullptr;
    AboutWindow *m_about = nullptr;
    UsageHelpWindow *m_usageHelp = nullptr;
    CreditsWindow *m_credits = nullptr;
    PrintWindow *m_print = nullptr;
    SuccessGradeWindow *m_successGrade = nullptr;
    TargetAverageWindow *m_targetAverage = nullptr;
    DegreeWindow *m_degreeWindow = nullptr;
};
