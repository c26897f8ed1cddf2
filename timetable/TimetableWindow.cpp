#include "timetable/TimetableWindow.h"

#include "base/Version.h"
#include "timetable/TimetableCommands.h"
#include "timetable/TimetableState.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/ScriptFont.h"
#include "windowkit/WindowKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// Sets the clock-time column apart from the day cells, which are Cream.
const QColor LightGreen(204, 255, 204);

const QString CellFullNote = u"Bir hücreye en çok %1 karakter yazılır."_s.arg(TimetableCommands::MaxTypedLength);

// The measures must add up to less than the fixed 560 by 289 window. The day columns start at 106,
// 194, 282, 370 and 458, so Friday ends at 540; the eighth row starts at 28 + 7 * 24 = 196 and
// ends at 217, above the caption and the buttons.
constexpr int Left = 8;
constexpr int TimeWidth = 92;
constexpr int DayWidth = 82;
constexpr int ColumnGap = 6;
constexpr int HeadingTop = 8;
constexpr int FirstRowTop = 28;
constexpr int PeriodPitch = 24;
constexpr int CellHeight = 21;

int columnLeft(int column) // 0 = the clock times, 1 to 5 = Monday to Friday
{
    return column == 0 ? Left : Left + TimeWidth + ColumnGap + (column - 1) * (DayWidth + ColumnGap);
}

const QString Headings[] = {u"Zaman Aralığı"_s, u"Pazartesi"_s, u"Salı"_s, u"Çarşamba"_s, u"Perşembe"_s, u"Cuma"_s};

// "Salı 2. ders saati"
QString dayCellName(int day, int period)
{
    return u"%1 %2. ders saati"_s.arg(Headings[day + 1]).arg(period + 1);
}

// What a screen reader calls the cells: a day's by its heading and the period (and, once
// the window opens, the period's clock time: TimetableWindow::nameCellsWithTheirTimes), the
// clock times by the period.
QList<ScreenReader::Name> cellScreenReaderNames()
{
    QList<ScreenReader::Name> names;
    for (int day = 0; day < TimetableList::DayCount; ++day) {
        for (int period = 0; period < TimetableList::PeriodCount; ++period)
            names.append({u"Edit%1"_s.arg(TimetableList::PeriodCount * day + period + 1), dayCellName(day, period)});
    }
    for (int period = 0; period < TimetableList::PeriodCount; ++period)
        names.append({u"Edit%1"_s.arg(TimetableWindow::FirstClockCell + period),
                      u"%1. ders saati zaman aralığı"_s.arg(period + 1)});
    return names;
}

} // namespace

TimetableWindow::TimetableWindow(TimetableState &state, QWidget *parent)
    : QDialog(parent), m_state(state), m_commands(this)
{
    fixedWindow(this, u"TForm13"_s, u"Ders Programı"_s, {560, 289});
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    for (int column = 0; column < 6; ++column) {
        auto *heading = new QLabel(Headings[column], this);
        heading->setObjectName(u"Label%1"_s.arg(column + 1));
        heading->setGeometry(columnLeft(column), HeadingTop, column == 0 ? TimeWidth : DayWidth, 16);
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(u"color: red; font-weight: bold;"_s);
    }

    for (int day = 0; day < TimetableList::DayCount; ++day) {
        for (int period = 0; period < TimetableList::PeriodCount; ++period) {
            const int cell = TimetableList::PeriodCount * day + period + 1;
            makeCell(cell, columnLeft(day + 1), FirstRowTop + period * PeriodPitch, DayWidth, Cream)
                ->setText(DefaultCellText.toString());
        }
    }
    for (int period = 0; period < TimetableList::PeriodCount; ++period) {
        makeCell(FirstClockCell + period, columnLeft(0), FirstRowTop + period * PeriodPitch,
                 TimeWidth, LightGreen)
            ->setText(DefaultClockTimes[period].toString());
    }

    auto *caption = new QLabel(Version::programName(), this);
    caption->setObjectName(u"Label7"_s);
    caption->setFont(scriptFont(30));
    caption->setStyleSheet(u"color: blue;"_s);
    caption->setGeometry(Left, 236, 260, 44);

    m_save = pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogSaveButton, u"Kaydet"_s, {364, 244, 90, 33});
    m_save->setStyleSheet(u"color: red; font-weight: bold;"_s);
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &TimetableWindow::save);

    QPushButton *cancel =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal"_s, {462, 244, 90, 33});
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well

    // Tab walks the timetable as it reads, period by period: the time, then Monday to Friday.
    // The arrow keys walk the same rows as a grid.
    QList<QWidget *> readingOrder;
    QList<QList<QWidget *>> grid;
    for (int period = 0; period < TimetableList::PeriodCount; ++period) {
        QList<QWidget *> row{m_cells.at(FirstClockCell + period - 1)};
        for (int day = 0; day < TimetableList::DayCount; ++day)
            row << m_cells.at(TimetableList::PeriodCount * day + period);
        readingOrder << row;
        grid << row;
    }
    readingOrder << m_save << cancel;
    tabOrder(readingOrder);
    arrowKeysWalkGrid(grid);
    ScreenReader::nameControls(this, cellScreenReaderNames());
}

TimetableWindow::~TimetableWindow() = default;

QLineEdit *TimetableWindow::makeCell(int cell, int x, int y, int width, const QColor &colour)
{
    QLineEdit *edit = lineField(this, u"Edit%1"_s.arg(cell));
    edit->setGeometry(x, y, width, CellHeight);
    edit->setStyleSheet(u"QLineEdit { background: %1; color: black; border: 1px solid black; }"_s
                            .arg(colour.name()));
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(11);
    edit->setFont(font);
    // The typing limit and the character filter look at what the student typed or pasted
    // only; a longer text the program puts in from the file stays whole.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString &after) {
        const QString before = edit->property("lastText").toString();
        const QString kept = TimetableCommands::typedText(before, after);
        if (kept != after) {
            const int cursor = edit->cursorPosition() - int(after.size() - kept.size());
            edit->setText(kept);
            edit->setCursorPosition(std::max(0, cursor));
            MessageBoxes::beep();
            // Cut at the limit: said beneath the cell, and to a screen reader.
            if (after.size() > TimetableCommands::MaxTypedLength)
                showNote(edit, CellFullNote);
        }
    });
    // The text as it stands after every change (a corrected edit signals its first form
    // last, so the field itself is asked).
    connect(edit, &QLineEdit::textChanged, edit, [edit] { edit->setProperty("lastText", edit->text()); });
    m_cells[cell - 1] = edit;
    return edit;
}

void TimetableWindow::nameCellsWithTheirTimes()
{
    for (int day = 0; day < TimetableList::DayCount; ++day) {
        for (int period = 0; period < TimetableList::PeriodCount; ++period) {
            const QString clock = m_cells.at(FirstClockCell + period - 1)->text().trimmed();
            m_cells.at(TimetableList::PeriodCount * day + period)
                ->setAccessibleName(dayCellName(day, period) + (clock.isEmpty() ? QString() : u", "_s + clock));
        }
    }
}

QString TimetableWindow::cellText(int cell) const
{
    // Cells run from 1 to 48; at() throws std::out_of_range for a number outside them.
    return m_cells.at(cell - 1)->text();
}

void TimetableWindow::setCellText(int cell, const QString &text)
{
    m_cells.at(cell - 1)->setText(text);
}

bool TimetableWindow::prepare()
{
    bool ready = false;
    m_commands.run([&] { ready = TimetableCommands::open(m_state, *this); });
    nameCellsWithTheirTimes();
    // The timetable opens on its first cell in reading order, the first period's clock time.
    m_cells.at(FirstClockCell - 1)->setFocus();
    return ready;
}

void TimetableWindow::openTimetable()
{
    if (prepare())
        exec();
}

void TimetableWindow::save()
{
    // The window passes itself as the cells. The success message is the command's last step, so a
    // failed write shows its error instead, and the window stays open either way.
    m_commands.run([&] { TimetableCommands::save(m_state, *this, m_commands.notifier()); });
}
