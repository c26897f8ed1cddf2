#pragma once

#include "app/SecondaryWindows.h"
#include "degree/DegreeWindow.h"
#include "degree/GradeProfileDialog.h"
#include "degree/TypedSemesterDialog.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "success/SuccessGradeWindow.h"
#include "timetable/TimetableWindow.h"

#include <QList>

// Every window the main window opens, each made now if it was not yet, with the folder
// chooser that the settings open: the tests that walk every window take them from here, so
// a new window is walked once it is added to this list.
inline QList<QDialog *> everyWindowOf(SecondaryWindows &windows)
{
    SettingsDialog &settings = windows.settingsDialog();
    return {&settings,
            settings.findChild<QDialog *>(QStringLiteral("TForm3")),
            &windows.saveAsDialog(),
            &windows.newPoolDialog(),
            &windows.successGradeWindow(),
            &windows.degreeWindow(),
            &windows.degreeWindow().profileDialog(),
            &windows.degreeWindow().typedSemesterDialog(),
            &windows.targetAverageWindow(),
            &windows.printWindow(),
            &windows.timetableWindow(),
            &windows.aboutWindow(),
            &windows.usageHelpWindow(),
            &windows.creditsWindow(),
            &windows.introPictureWindow()};
}
