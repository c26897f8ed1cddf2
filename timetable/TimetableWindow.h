#pragma once

#include "base/CommandRunner.h"
#include "timetable/TimetableCells.h"
#include "timetable/TimetableList.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

// The weekly timetable: eight periods of five weekdays and the periods' clock times, kept
// in the timetable file. The window owns the list of that file for the whole run.
class TimetableWindow : public QDialog, public TimetableCells
{
    Q_OBJECT

public:
    explicit TimetableWindow(QWidget *parent);
    ~TimetableWindow() override;

    // "Ders Programı": fills the cells from the file when there is one, then shows the
    // window modally. A file that cannot be read shows its error and no window.
    void openTimetable();
    // The opening's first part, without the modal loop; false when the window must not show.
    bool prepare();

    const TimetableList &list() const { return m_list; }

    QString cellText(int cell) const override;
    void setCellText(int cell, const QString &text) override;

private:
    void save(); // "Kaydet"
    QLineEdit *makeCell(int cell, int x, int y, int width, const QColor &colour);

    TimetableList m_list; // ListBox1
    CommandRunner m_commands;
    std::array<QLineEdit *, CellCount> m_cells{};
    QPushButton *m_save = nullptr;
};
