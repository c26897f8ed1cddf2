#pragma once

#include "timetable/TimetableCells.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>

#include <array>

class QLineEdit;
struct TimetableState;
class QPushButton;

// The weekly timetable: eight periods of five weekdays and the periods' clock times, kept
// in the timetable file, whose list the program state holds.
class TimetableWindow : public QDialog, public TimetableCells
{
    Q_OBJECT

public:
    TimetableWindow(TimetableState &state, QWidget *parent);
    ~TimetableWindow() override;

    // "Ders Programı": fills the cells from the file when there is one, then shows the
    // window modally. A file that cannot be read shows its error and no window.
    void openTimetable();
    // The opening's first part, without the modal loop; false when the window must not show.
    bool prepare();

    QString cellText(int cell) const override;
    void setCellText(int cell, const QString &text) override;

private:
    void save(); // "Kaydet"
    void nameCellsWithTheirTimes(); // "Salı 2. ders saati, 09:55-10:40"
    QLineEdit *makeCell(int cell, int x, int y, int width, const QColor &colour);

    TimetableState &m_state; // its timetable list is ListBox1
    CommandRunner m_commands;
    std::array<QLineEdit *, CellCount> m_cells{};
    QPushButton *m_save = nullptr;
};
