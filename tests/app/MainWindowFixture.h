/*
 * Gives each main-window test its own environment and short helpers bound to its form. Lookups go
 * through WindowDriver by object name, so tests act on the real widgets, while state can be
 * changed directly and brought into the window by selecting a semester.
 */
#pragma once

#include "app/MainActions.h"
#include "app/MainWindow.h"
#include "pools/PoolCommands.h"
#include "state/ProgramState.h"
#include "support/TempDriveC.h"
#include "support/WindowDriver.h"
#include "windowkit/MessageBoxes.h"

#include <QToolButton>

namespace MainWindowTesting {

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

// A fresh drive C, recorded message boxes and a main window of its own for every test.
class MainWindowTest : public ::testing::Test
{
protected:
    template <typename T>
    T *child(const QString &name) { return WindowDriver::child<T>(&form, name); }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(name); }
    QAction *action(MainCommand id) { return child<QAction>(MainActions::name(id)); }
    QToolButton *toolButton(MainCommand id) { return child<QToolButton>(MainActions::entry(id).tool.button.toString()); }
    QLineEdit *field(Column column, int row) { return WindowDriver::field(&form, column, row); }

    // The qualifier is needed: inside the class the member hides the WindowDriver function of the
    // same name.
    void showWindow() { WindowDriver::showWindow(&form); }
    void type(QLineEdit *field, const QString &text) { WindowDriver::type(field, text); }
    void typeOver(QLineEdit *field, const QString &text) { WindowDriver::typeOver(field, text); }

    // The program picks a semester, as at start-up or after the settings.
    void selectSemesterByProgram(Semester semester)
    {
        MessageBoxNotifier notifier(&form);
        PoolCommands::selectSemesterByProgram(state, form, semester, notifier);
    }

    // Row n's four fields set by code: name, credit, midterm, final.
    void setRow(int row, const QString &name, const QString &midterm, const QString &final,
                const QString &credit = u"0"_s)
    {
        // Setting text by code still runs the field rules, so a credit of 41,5 ends as 0 with a
        // recorded message box.
        edit(nameField(row))->setText(name);
        edit(midtermField(row))->setText(midterm);
        edit(finalField(row))->setText(final);
        edit(creditField(row))->setText(credit);
    }

    QStringList resultLines() { return listLines(&form, u"ListBox2"_s); }
    void fillResultLines(const QString &text) { fillListLines(&form, u"ListBox2"_s, text); }

    // Takes a naming function such as nameField; row 1's text lands at index 0.
    QStringList columnTexts(QString (*fieldName)(int))
    {
        QStringList texts;
        for (int row = 1; row <= RowCount; ++row)
            texts.append(edit(fieldName(row))->text());
        return texts;
    }

    // Declaration order matters: the drive and the message recording exist before state and form
    // are built, and form, constructed from state, is destroyed first.
    TempDriveC drive;
    RecordedMessages recorded;
    ProgramState state;
    MainWindow form{state};
};

} // namespace MainWindowTesting
