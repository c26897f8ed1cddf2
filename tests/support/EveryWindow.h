#pragma once

#include "app/SecondaryWindows.h"
#include "degree/DegreeWindow.h"
#include "degree/GradeProfileDialog.h"

#include <QDialog>
#include <QList>
#include <QMessageBox>

// Every window the main window opens (SecondaryWindows::every), each made now if it was
// not yet, and the dialogs those windows own: the folder chooser the settings make with
// them, and the letter-profile and typed-semester dialogs the degree window makes when they are
// first asked for.
// The tests that walk every window take them from here, so a window given to
// SecondaryWindows is walked without another line.
inline QList<QDialog *> everyWindowOf(SecondaryWindows &windows)
{
    windows.degreeWindow().profileDialog(); // both made on first use
    windows.degreeWindow().typedSemesterDialog();
    QList<QDialog *> all = windows.every();
    for (QDialog *window : windows.every()) {
        for (QDialog *owned : window->findChildren<QDialog *>()) {
            if (!qobject_cast<QMessageBox *>(owned) && !all.contains(owned))
                all.append(owned);
        }
    }
    return all;
}
