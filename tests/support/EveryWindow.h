#pragma once

#include "app/SecondaryWindows.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "printing/PrintWindow.h"
#include "settings/SettingsDialog.h"
#include "success/AgnoWindow.h"
#include "success/GradeProfileDialog.h"
#include "success/TypedSemesterDialog.h"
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
            &windows.agnoWindow(),
            &windows.agnoWindow().profileDialog(),
            &windows.agnoWindow().typedSemesterDialog(),
            &windows.targetAverageWindow(),
            &windows.printWindow(),
            &windows.timetableWindow(),
            &windows.aboutWindow(),
            &windows.usageHelpWindow(),
            &windows.creditsWindow(),
            &windows.introPictureWindow()};
}
