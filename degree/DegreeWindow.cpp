/*
 * Builds the degree average window and carries what is typed or pressed in it to the book. load()
 * puts the stored record and a copy of the pool in use into m_book, and showBook() draws the
 * table, averages, goal, remarks and chart from it. Edits and buttons go through DegreeCommands or
 * a child dialog, after which the window is redrawn from m_book, so it shows what the book holds
 * and not what was typed. m_shownRows ties each table row to its semester and course until the
 * next showBook(). The goal fields are handed over for keeping when the window closes.
 */
#include "degree/DegreeWindow.h"

#include "base/DriveC.h"
#include "base/PrintOutput.h"
#include "degree/DegreeChart.h"
#include "degree/DegreeReport.h"
#include "degree/DegreeState.h"
#include "degree/GradeProfileDialog.h"
#include "degree/TypedSemesterCommands.h"
#include "degree/TypedSemesterDialog.h"
#include "windowkit/DialogSeams.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// The column constants are positions in TableColumns and in DegreeRow::cells alike. Moving a
// column means changing these, the widths in the constructor and the order in which the cells are
// made.
constexpr int TermColumn = 0;
// The size all coordinates in the constructor are written for; arrange() measures the window's
// growth from it.
constexpr QSize DesignedSize(780, 600);
constexpr int LetterColumn = 4;
constexpr int CodeColumn = 6;
// "Kod" joins attempts under other names into one course.
const QStringList TableColumns = {u"Dönem"_s, u"Ders"_s, u"Kredi"_s, u"Not"_s, u"Harf"_s, u"Katsayı"_s, u"Kod"_s};

// Puts the caption at x 540 and its field at x 672 in one row, so that the fields right of the
// table line up. An "&" in the caption marks its access key.
QLineEdit *captioned(QWidget *parent, const QString &name, const QString &caption, int top, bool readOnly)
{
    QLineEdit *field = labelledEdit(parent, name, caption, {540, top, 130, 22}, {672, top, 100, 22}).edit;
    field->setReadOnly(readOnly);
    return field;
}

} // namespace

// Places every control at fixed coordinates first, then makes the window resizable and records
// those places. A control added after the recording would be missing from m_designed, and
// arrange() would leave it where it is.
DegreeWindow::DegreeWindow(DegreeState &state, ShownRows &rows, PrintOutput &print, QWidget *parent)
    : QDialog(parent), m_state(state), m_rows(rows), m_print(print), m_commands(this)
{
    fixedWindow(this, u"AgnoWindow"_s, u"Genel Not Ortalaması"_s, DesignedSize); // made resizable at the end

    m_table = new QTableWidget(0, int(TableColumns.size()), this);
    m_table->setObjectName(u"coursesTable"_s);
    m_table->setGeometry(8, 8, 524, 370);
    m_table->setHorizontalHeaderLabels(TableColumns);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setTabKeyNavigation(false);
    // One width for each entry of TableColumns, in the same order. The 120 of the course names
    // does not last: that column is set to stretch below and takes whatever the others leave.
    const int widths[] = {126, 120, 44, 34, 40, 56, 64};
    for (int c = 0; c < int(TableColumns.size()); ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch); // the course names
    // cellChanged also comes for cells the program fills itself; cellTyped() tells the two apart
    // by m_filling.
    connect(m_table, &QTableWidget::cellChanged, this, &DegreeWindow::cellTyped);

    const struct
    {
        QString name, text;
        void (DegreeWindow::*handler)();
    } buttons[] = {
        {u"addPool"_s, u"Havuz Ekle..."_s, &DegreeWindow::addPool},
        {u"removePool"_s, u"Havuzu Çıkar"_s, &DegreeWindow::removePool},
        {u"relocatePool"_s, u"Yeni Yerini Göster..."_s, &DegreeWindow::relocatePool},
        {u"editProfile"_s, u"Harf Profili..."_s, &DegreeWindow::editProfile},
        {u"movePoolEarlier"_s, u"Önceye Al"_s, &DegreeWindow::movePoolEarlier},
        {u"movePoolLater"_s, u"Sonraya Al"_s, &DegreeWindow::movePoolLater},
        {u"addTypedSemester"_s, u"Dönem Ekle..."_s, &DegreeWindow::addTypedSemester},
        {u"editTypedSemester"_s, u"Dönemi Düzenle..."_s, &DegreeWindow::editTypedSemester},
        {u"printTranscript"_s, u"Transkript Yazdır"_s, &DegreeWindow::printTranscript},
        {u"exportCsv"_s, u"CSV Olarak Kaydet..."_s, &DegreeWindow::exportCsv},
    };
    int top = 8;
    for (const auto &b : buttons) {
        // The pools' commands two in a row, the printout and the spreadsheet a row each.
        auto *button = new QPushButton(b.text, this);
        button->setObjectName(b.name);
        // m_buttons.size() is still the count before this button, so it serves as the button's
        // index: 0 to 7 are paired, and odd ones go to the right half. Two halves of 114 with a
        // gap of 4 make the 232 of a full row. A new command among the paired ones needs the 8
        // changed too.
        const bool paired = m_buttons.size() < 8;
        button->setGeometry(paired && m_buttons.size() % 2 == 1 ? 658 : 540, top, paired ? 114 : 232, 28);
        // Enter in a field presses none of them: it would open a file dialog.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.handler);
        m_buttons << button;
        // A row ends after its second button or after a full-width one. Four paired rows and two
        // full ones take top from 8 to 212, where the close button goes; it ends at 240, just
        // above the GANO field at 248.
        if (!paired || m_buttons.size() % 2 == 0)
            top += 34;
    }

    m_degreeWindow = captioned(this, u"agnoValue"_s, u"GANO:"_s, 248, true);
    m_hundredPoint = captioned(this, u"hundredPointValue"_s, u"100'lük karşılığı:"_s, 276, true);
    auto *goal = new QLabel(u"Hedef hesabı"_s, this);
    goal->setGeometry(540, 306, 232, 20);
    QFont bold = goal->font();
    bold.setBold(true);
    goal->setFont(bold);
    m_target = captioned(this, u"targetAgno"_s, u"&Hedef GANO:"_s, 328, false);
    m_planned = captioned(this, u"plannedCredits"_s, u"&Planlanan kredi:"_s, 356, false);
    m_needed = labelledEdit(this, u"neededAverage"_s, u"Gereken ortalama:"_s, {540, 384, 232, 20},
                            {540, 404, 232, 22}).edit;
    m_needed->setReadOnly(true);
    // textEdited comes only from the user's typing, not from setText(), so load() can fill both
    // fields without a calculation for each; showBook() makes the one that is needed.
    connect(m_target, &QLineEdit::textEdited, this, &DegreeWindow::showGoal);
    connect(m_planned, &QLineEdit::textEdited, this, &DegreeWindow::showGoal);
    // The needed average changes with every key; a screen reader is told it once the typing
    // pauses, not between the echo of each key.
    m_goalTell = new QTimer(this);
    m_goalTell->setObjectName(u"goalTellTimer"_s);
    m_goalTell->setSingleShot(true);
    m_goalTell->setInterval(800);
    connect(m_goalTell, &QTimer::timeout, this, [this] { ScreenReader::announceFields(this, {m_needed}); });
    // Each key starts the single-shot timer again, so its 800 ms count from the last key.
    // qOverload<> picks the start() without an argument, which keeps the interval set above.
    for (QLineEdit *goalField : {m_target, m_planned})
        connect(goalField, &QLineEdit::textEdited, m_goalTell, qOverload<>(&QTimer::start));

    // Scrolls when the remarks are more than its lines hold.
    m_remarks = new QPlainTextEdit(this);
    m_remarks->setObjectName(u"remarksText"_s);
    m_remarks->setGeometry(8, 384, 524, 70);
    m_remarks->setReadOnly(true);
    // Without this the Tab key would stay in the remarks and a keyboard user could not go on to
    // the chart.
    m_remarks->setTabChangesFocus(true);
    m_remarks->setFrameShape(QFrame::NoFrame);
    paint(m_remarks, QPalette::Base, palette().color(QPalette::Window));

    m_chart = new DegreeChart(this);
    m_chart->setGeometry(8, 460, 764, 132);

    auto *close = pictureButton(this, u"closeButton"_s, QStyle::SP_DialogCloseButton, u"Kapat"_s,
                                {540, top, 232, 28});
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    ScreenReader::nameControls(this, {{u"coursesTable"_s, u"Dersler ve harf notları"_s},
                                      {u"remarksText"_s, u"Açıklamalar"_s},
                                      {u"agnoChart"_s, u"Dönem ve genel ortalama grafiği"_s}});
    // The student may enlarge the window: the table shows more rows.
    m_client = makeResizable(this);
    // The controls are looked up under m_client, where they are after makeResizable(), and their
    // places are noted before any growth. Only direct children are taken: the inner parts of a
    // table or a text box are laid out by their owner.
    for (QWidget *control : m_client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        m_designed.insert(control, control->geometry());
    m_client->installEventFilter(this);
    tabOrder(QList<QWidget *>{m_table} + QList<QWidget *>(m_buttons.begin(), m_buttons.end())
             + QList<QWidget *>{close, m_degreeWindow, m_hundredPoint, m_target, m_planned, m_needed, m_remarks, m_chart});
}

// Rearranges on the client area's resize and passes the event on, so the client still handles it
// itself.
bool DegreeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        arrange();
    return QDialog::eventFilter(watched, event);
}

// Works out every place from the designed one and not from the present one, so repeated resizing
// adds up no rounding errors. With a client of 900 x 690 the growth is 120 x 90: the chart gains
// 30 and the table 60 in height. The table becomes 644 x 430 and the chart moves from 460 to 520
// with a height of 162, again 8 above the bottom edge.
void DegreeWindow::arrange()
{
    // A client smaller than designed counts as no growth, so nothing shrinks or overlaps; the
    // controls keep their designed places.
    const QSize grown = (m_client->size() - DesignedSize).expandedTo(QSize(0, 0));
    const QRect table = m_designed.value(m_table);
    // The chart takes a third of the height gained, the table the rest.
    const int chartGrows = grown.height() / 3, tableGrows = grown.height() - chartGrows;
    // The test for "beside" must come before the one for "under": the needed average at x 540, y
    // 404 lies both right of the table and below its bottom edge, and has to stay with its column
    // instead of moving down and widening.
    for (auto at = m_designed.cbegin(); at != m_designed.cend(); ++at) {
        QRect place = at.value();
        if (at.key() == m_table)
            place.adjust(0, 0, grown.width(), tableGrows);
        else if (place.left() > table.right())
            place.translate(grown.width(), 0); // beside the table
        else if (place.top() > table.bottom())
            place = QRect(place.left(), place.top() + tableGrows, place.width() + grown.width(),
                          place.height() + (at.key() == m_chart ? chartGrows : 0)); // under it
        at.key()->setGeometry(place);
    }
}

// m_openingTold keeps the notice to one for each showing: coming back from another window
// activates this one again without a repeat, while hiding it clears the flag for the next opening.
bool DegreeWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_openingTold) {
        m_openingTold = true;
        // Queued: the screen reader first reads the window and the control with the focus,
        // which would cut short a notice made before.
        QMetaObject::invokeMethod(this, &DegreeWindow::tellOpening, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Hide) {
        m_openingTold = false;
    }
    return QDialog::event(event);
}

void DegreeWindow::tellOpening()
{
    QStringList averages;
    for (const QLineEdit *field : {m_degreeWindow, m_hundredPoint})
        averages << field->accessibleName() + u": "_s + field->text();
    // The remarks hold one entry per line; the line breaks become spaces so that the notice is a
    // single run of text.
    ScreenReader::announce(this, averages.join(u", "_s) + u". "_s + m_remarks->accessibleName() + u": "_s
                                     + m_remarks->toPlainText().replace(u'\n', u' '));
}

DegreeWindow::~DegreeWindow() = default;

// Starts from the stored record each time. The goal fields are filled before showBook(), because
// its last step calculates the goal from their texts.
void DegreeWindow::load()
{
    // A copy, so that storing the rows shown in the main window leaves m_state.sheet as it is.
    CourseSheet current = m_state.sheet;
    m_commands.run([&] {
        // The pool in use as the main window shows it, in this window's copy only.
        current.store(m_rows, m_rows.shownSemester());
    });
    m_book = DegreeCommands::open(m_state, current, m_commands.notifier());
    setShown(m_target, m_book.settings.target);
    setShown(m_planned, m_book.settings.plannedCredits);
    showBook();
}

void DegreeWindow::openFromMain()
{
    load();
    exec();
}

// Made on first use and then kept; the window is its parent and deletes it. Callers fill it with
// showNew() or showTyped() before exec().
TypedSemesterDialog &DegreeWindow::typedSemesterDialog()
{
    if (!m_typedSemesterDialog)
        m_typedSemesterDialog = new TypedSemesterDialog(m_state, m_book, this);
    return *m_typedSemesterDialog;
}

GradeProfileDialog &DegreeWindow::profileDialog()
{
    if (!m_profileDialog)
        m_profileDialog = new GradeProfileDialog(m_state, m_book, this);
    return *m_profileDialog;
}

// Rebuilds the whole table and m_shownRows together, so row numbers and semester indexes taken
// before the call may no longer fit. It leaves the goal fields alone, so a goal being typed
// survives each redraw.
void DegreeWindow::showBook()
{
    // Every cell is made anew: dozens of events, during which a screen reader would drop
    // the announcement of the new averages. A cell is read as it is when the student
    // reaches it.
    const ScreenReader::QuietWhileRewriting quiet;
    // Setting an item raises cellChanged; without the flag each cell drawn would reach cellTyped()
    // as if the student had typed it.
    m_filling = true;
    m_shownRows = DegreeReport::tableRows(m_book);
    m_table->setRowCount(int(m_shownRows.size()));
    for (int r = 0; r < m_shownRows.size(); ++r) {
        const DegreeRow &row = m_shownRows.at(r);
        for (int c = 0; c < row.cells.size(); ++c) {
            auto *item = new QTableWidgetItem(row.cells.at(c));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // A course's letter and code; a semester's line takes its pool's academic year.
            const Degree::SemesterRecord &semester = m_book.semesters.at(row.semester);
            // Reads as two cases: a course line opens its letter and code, a semester line only
            // its term cell, and that only when the semester comes from a pool (typed is
            // negative). cellTyped() accepts the same columns, so a newly editable column has to
            // be added there as well.
            if (row.course >= 0 ? c == LetterColumn || c == CodeColumn : c == TermColumn && semester.typed < 0)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // A screen reader reads a cell with its column, so a line read whole says what each
            // value is ("Harf: CC").
            item->setData(Qt::AccessibleTextRole,
                          QString(TableColumns.at(c) + u": "_s + (row.cells.at(c).isEmpty() ? u"boş"_s : row.cells.at(c))));
            if (c <= 1)
                item->setToolTip(row.cells.at(c)); // a long name shows whole
            if (row.course < 0) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(225, 235, 250));
            } else if (!row.latest) {
                item->setForeground(Qt::gray);
                item->setToolTip(u"Sonra yeniden alındı: GANO'ya son denemesi katılır."_s);
            }
            // Each later setToolTip() replaces the one before, so the order of these tests is a
            // ranking. For a course typed in this window that was also taken again later, the name
            // cell tells how to edit it, while its other cells tell that the last attempt counts.
            if (row.course >= 0 && semester.courses.at(row.course).typedSemester >= 0 && c == 1)
                item->setToolTip(row.cells.at(c) + u": bu pencerede yazılan ders; \"Dönemi Düzenle...\" ile "
                                                   u"değiştirin."_s);
            // Only a letter typed over a pool's course is set in italics; a course typed in this
            // window has no calculated letter to go back to.
            if (row.course >= 0 && c == LetterColumn && semester.courses.at(row.course).typedSemester < 0
                && !semester.courses.at(row.course).typedLetter.isEmpty()) {
                QFont italic = item->font();
                italic.setItalic(true);
                item->setFont(italic);
                item->setToolTip(u"Elle yazılan harf; hesaplanana dönmek için boşaltın."_s);
            }
            // The table takes ownership of the item and deletes the one it replaces.
            m_table->setItem(r, c, item);
        }
    }
    m_filling = false;
    setShown(m_degreeWindow, DegreeReport::gano(m_book));
    setShown(m_hundredPoint, DegreeReport::hundredPoint(m_book));
    showGoal();
}

// The announcement has to follow showBook(), not stand inside it: there the quiet guard is still
// in force.
void DegreeWindow::showAndTellBook()
{
    showBook();
    tellAverages();
}

void DegreeWindow::tellAverages()
{
    ScreenReader::announceFields(this, {m_degreeWindow, m_hundredPoint});
}

// Runs on every key in the goal fields and at the end of showBook(). The remarks box holds the
// book's remarks and the goal's working together, so both are put together again each time.
void DegreeWindow::showGoal()
{
    setShown(m_needed, DegreeReport::goalText(m_book, m_target->text(), m_planned->text()), true);
    QStringList remarks = DegreeReport::remarks(m_book);
    if (const QString working = DegreeReport::goalWorking(m_book, m_target->text(), m_planned->text());
        !working.isEmpty())
        remarks << working;
    m_remarks->setPlainText(remarks.isEmpty() ? u"Açıklama yok."_s : remarks.join(u'\n'));
    // The chart gets the target as typed, with a point turned into the decimal comma: "2.50" is
    // parsed as "2,50".
    m_chart->show(DegreeReport::chartPoints(m_book),
                  Hundredths::parse(m_target->text().trimmed().replace(u'.', u',')));
}

// Takes a finished cell edit to the command for its column. The redraw is queued whether or not
// the command succeeds, so a refused text gives way to the book's own value.
void DegreeWindow::cellTyped(int row, int column)
{
    if (m_filling || row < 0 || row >= m_shownRows.size())
        return;
    // A copy and not a reference, since showBook() replaces m_shownRows.
    const DegreeRow shown = m_shownRows.at(row);
    if (shown.course < 0 ? column != TermColumn : column != LetterColumn && column != CodeColumn)
        return;
    const QString text = m_table->item(row, column)->text();
    // A new year moves the pool: the focus follows its semester's line.
    const QString pool = m_book.semesters.at(shown.semester).poolPath;
    const ::Semester half = m_book.semesters.at(shown.semester).half;
    m_commands.run([&] {
        if (shown.course < 0)
            DegreeCommands::setYear(m_state, m_book, shown.semester, text, m_commands.notifier());
        else if (column == LetterColumn)
            DegreeCommands::typeLetter(m_state, m_book, shown.semester, shown.course, text, m_commands.notifier());
        else
            DegreeCommands::giveCode(m_state, m_book, shown.semester, shown.course, text, m_commands.notifier());
    });
    // Queued: the table is still inside its editor's commit.
    // The current cell first: a screen reader reading the cell the focus lands on would cut
    // an announcement made before it short.
    QMetaObject::invokeMethod(this, [this, row, column, pool, half, term = shown.course < 0] {
        // The row is looked up only after the redraw, when m_shownRows has the new order. A course
        // keeps its row number; a semester's line is found by its pool and half, which were noted
        // before the command could move it.
        showBook();
        m_table->setCurrentCell(term ? rowOfSemester(pool, half) : row, column);
        tellAverages();
    }, Qt::QueuedConnection);
}

// Finds the heading line of a pool's semester by path and half, the two things that stay the same
// when the order changes. Typed semesters are passed over. Without a match the answer is row 0, so
// a caller cannot tell "not found" from the first line.
int DegreeWindow::rowOfSemester(const QString &poolPath, ::Semester half) const
{
    for (int r = 0; r < m_shownRows.size(); ++r) {
        const Degree::SemesterRecord &semester = m_book.semesters.at(m_shownRows.at(r).semester);
        if (m_shownRows.at(r).course < 0 && semester.typed < 0 && semester.half == half
            && DegreeCommands::samePool(semester.poolPath, poolPath))
            return r;
    }
    return 0;
}

// A course's line stands for its semester too, so the pool commands work from any line of it. The
// answer is -1 when no row is current.
qsizetype DegreeWindow::chosenSemester() const
{
    const int row = m_table->currentRow();
    return row >= 0 && row < m_shownRows.size() ? m_shownRows.at(row).semester : -1;
}

// Needs the new pool's rows in the table already, so it comes after showBook(). The text put in
// the editor is only a proposal: it reaches the book through cellTyped() once the editor commits
// it, and Escape leaves the year as it was.
void DegreeWindow::askYear(const QString &poolPath)
{
    // The year is asked in the pool's own line: its editor opens there, a guess from the
    // file's name in it.
    const int row = rowOfSemester(poolPath, ::Semester::First);
    m_table->setCurrentCell(row, TermColumn);
    m_table->scrollToItem(m_table->item(row, TermColumn));
    m_table->setFocus();
    m_table->editItem(m_table->item(row, TermColumn));
    // editItem() returns no editor, so the open one is looked up as the line edit inside the
    // table's viewport.
    if (auto *editor = m_table->viewport()->findChild<QLineEdit *>()) {
        editor->setText(DegreeCommands::yearOf(m_book, m_shownRows.value(row).semester));
        editor->setPlaceholderText(u"2025-2026"_s);
        editor->selectAll();
        editor->setAccessibleName(u"Havuzun akademik yılı"_s);
    }
}

// A cancelled file dialog changes nothing and redraws nothing. The year is asked only when the
// command reports the pool as added.
void DegreeWindow::addPool()
{
    const QString path = DialogSeams::openFile(
        this, {u"OpenPoolDialog"_s, u"Önceki Yılın Ders Havuzu"_s, DriveC::toHost(m_state.workingFolderMirror),
               DialogSeams::qtFilter(u"Ders Havuzları(*.ntk)|*.ntk"_s)});
    if (path.isEmpty())
        return;
    bool added = false;
    m_commands.run([&] { added = DegreeCommands::addPool(m_state, m_book, path, m_commands.notifier()); });
    showAndTellBook();
    if (added)
        askYear(path);
}

void DegreeWindow::removePool()
{
    const qsizetype semester = chosenSemester();
    m_commands.run([&] { DegreeCommands::removePool(m_state, m_book, semester, m_commands.notifier()); });
    showAndTellBook();
}

void DegreeWindow::relocatePool()
{
    const qsizetype semester = chosenSemester();
    if (!DegreeCommands::isEarlierPool(m_book, semester)) {
        // Told which line to choose, before any file dialog.
        m_commands.run([&] { DegreeCommands::relocatePool(m_state, m_book, semester, {}, m_commands.notifier()); });
        return;
    }
    const QString path = DialogSeams::openFile(
        this, {u"RelocatePoolDialog"_s, u"Ders Havuzunun Yeni Yeri"_s, DriveC::toHost(m_state.workingFolderMirror),
               DialogSeams::qtFilter(u"Ders Havuzları(*.ntk)|*.ntk"_s)});
    if (path.isEmpty())
        return;
    m_commands.run([&] { DegreeCommands::relocatePool(m_state, m_book, semester, path, m_commands.notifier()); });
    showAndTellBook();
}

// Moves the chosen semester's pool by step, -1 for earlier and +1 for later, and keeps the
// selection on it.
void DegreeWindow::movePool(int step)
{
    const qsizetype semester = chosenSemester();
    if (semester < 0)
        return;
    // Copied before the command, because afterwards the same index may belong to another semester.
    // Its path and half then find the new row.
    const Degree::SemesterRecord chosen = m_book.semesters.at(semester);
    const int column = std::max(m_table->currentColumn(), 0);
    bool moved = false;
    m_commands.run([&] { moved = DegreeCommands::movePool(m_state, m_book, semester, step, m_commands.notifier()); });
    showAndTellBook();
    if (moved)
        m_table->setCurrentCell(rowOfSemester(chosen.poolPath, chosen.half), column);
}

void DegreeWindow::movePoolEarlier()
{
    movePool(-1);
}

void DegreeWindow::movePoolLater()
{
    movePool(+1);
}

void DegreeWindow::addTypedSemester()
{
    typedSemesterDialog().showNew(chosenSemester());
    typedSemesterDialog().exec();
    showAndTellBook();
}

// Accepts a line of a typed semester as well as that of a single typed course within another
// semester; typedSemesterOf() turns both into the index the dialog needs, or a negative number for
// any other line.
void DegreeWindow::editTypedSemester()
{
    const int row = m_table->currentRow();
    const qsizetype typed = row >= 0 && row < m_shownRows.size()
                                ? TypedSemesterCommands::typedSemesterOf(m_book, m_shownRows.at(row).semester,
                                                                  m_shownRows.at(row).course)
                                : -1;
    if (typed < 0) {
        m_commands.notifier().message(
            u"Düzenlemek için listeden bir yaz okulunun ya da muafiyet/intibak döneminin, ya da bir döneme "
            u"elle eklenen bir dersin satırını seçin. Yeni bir dönemi \"Dönem Ekle...\" ile ekleyin."_s);
        return;
    }
    typedSemesterDialog().showTyped(typed);
    typedSemesterDialog().exec();
    showAndTellBook();
}

// Prints from m_book, not from the table. The headings are indexes into these very lines, so the
// two must be handed over together and before the print window opens.
void DegreeWindow::printTranscript()
{
    QList<qsizetype> headings;
    const QStringList lines = DegreeReport::transcript(m_book, &headings);
    m_print.setLines(lines, headings);
    m_print.showModal();
}

void DegreeWindow::exportCsv()
{
    QString path = DialogSeams::saveFile(this, {u"SaveCsvDialog"_s, u"CSV Olarak Kaydet"_s,
                                                QDir(DriveC::toHost(m_state.workingFolderMirror)).filePath(u"GANO.csv"_s),
                                                DialogSeams::qtFilter(u"CSV Dosyaları(*.csv)|*.csv"_s)});
    if (path.isEmpty())
        return;
    // "GANO" becomes "GANO.csv", "GANO.CSV" stays as it is, and "GANO.txt" becomes "GANO.txt.csv".
    if (!path.endsWith(u".csv"_s, Qt::CaseInsensitive))
        path += u".csv"_s;
    // run() answers whether the command went through, so the message about the saved file appears
    // only after a successful write.
    if (m_commands.run([&] { DegreeCommands::exportCsv(m_book, path); }))
        m_commands.notifier().message(u"Tablo kaydedildi:\n"_s + QDir::toNativeSeparators(path));
}

void DegreeWindow::editProfile()
{
    profileDialog().showProfile();
    profileDialog().exec();
    showAndTellBook();
}

// The close button, Escape and the title bar all end here, since QDialog::reject() calls done();
// that makes it the one place to keep the goal. The result of run() is not looked at, so a goal
// that could not be kept does not hold the window open.
void DegreeWindow::done(int result)
{
    m_commands.run([&] { DegreeCommands::keepGoal(m_state, m_book, m_target->text(), m_planned->text()); });
    QDialog::done(result);
}
