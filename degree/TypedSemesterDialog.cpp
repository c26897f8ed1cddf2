/*
 * Lets the student type, change or remove one semester that no pool holds. showNew or showTyped
 * has to follow construction: each sets m_index and fills the fields, and m_index later decides
 * whether saving adds or replaces and whether there is anything to remove. While the student
 * types, the book is not touched; typed() gathers the fields when they are needed, and
 * TypedSemesterCommands checks and stores the result through m_commands. After a refusal or a "no"
 * the dialog stays open with its texts.
 */
#include "degree/TypedSemesterDialog.h"

#include "degree/TypedSemesterCommands.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

using Kind = TypedSemester::Kind;
// The order is that of the entries of m_kind, whose index is used directly in this array. A new
// kind needs its entry in the box at the same position, and the clamps to 0..2 widened.
const Kind Kinds[] = {Kind::Summer, Kind::Transfer, Kind::Extra};
// showSemester writes the cells and typed() reads them in this order, by position; the headings
// alone cannot be moved.
const QStringList CourseColumns = {u"Ders"_s, u"Kod"_s, u"Kredi"_s, u"Harf"_s, u"Not"_s};
constexpr int ShownRowsAtLeast = 6; // empty lines to type into

} // namespace

TypedSemesterDialog::TypedSemesterDialog(DegreeState &state, DegreeBook &book, QWidget *parent)
    : QDialog(parent), m_state(state), m_book(book), m_commands(this)
{
    fixedWindow(this, u"TypedSemesterDialog"_s, u"Havuzda Olmayan Dönem"_s, {540, 420});

    auto *kindCaption = new QLabel(u"&Türü:"_s, this);
    kindCaption->setGeometry(8, 8, 120, 22);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(u"semesterKind"_s);
    m_kind->setGeometry(130, 8, 402, 22);
    m_kind->addItems({TypedSemesterCommands::kindName(Kind::Summer), TypedSemesterCommands::kindName(Kind::Transfer),
                      TypedSemesterCommands::kindName(Kind::Extra) + u" (havuzun on satırından sonrakiler)"_s});
    kindCaption->setBuddy(m_kind);
    // activated is sent for a choice by the student and not for setCurrentIndex, so showSemester
    // can set the kind without chooseKind changing the name.
    connect(m_kind, &QComboBox::activated, this, &TypedSemesterDialog::chooseKind);

    m_name = labelledEdit(this, u"semesterName"_s, u"&Adı:"_s, {8, 36, 120, 22}, {130, 36, 402, 22}).edit;
    auto *placeCaption = new QLabel(u"&Yeri:"_s, this);
    placeCaption->setGeometry(8, 64, 120, 22);
    m_place = new QComboBox(this);
    m_place->setObjectName(u"semesterPlace"_s);
    m_place->setGeometry(130, 64, 402, 22);
    placeCaption->setBuddy(m_place);

    auto *coursesCaption =
        new QLabel(u"&Dersler: her derse harf notu ya da 100 üzerinden not (boş satırlar alınmaz):"_s, this);
    coursesCaption->setWordWrap(true);
    coursesCaption->setGeometry(8, 94, 524, 20);
    m_courses = new QTableWidget(0, int(CourseColumns.size()), this);
    m_courses->setObjectName(u"typedCourses"_s);
    m_courses->setGeometry(8, 116, 400, 260);
    m_courses->setHorizontalHeaderLabels(CourseColumns);
    m_courses->verticalHeader()->hide();
    // Tab moves on to the next control instead of from cell to cell, so the keyboard can leave the
    // table.
    m_courses->setTabKeyNavigation(false);
    m_courses->verticalHeader()->setDefaultSectionSize(m_courses->fontMetrics().height() + 6);
    // The name takes what the others leave: every column in view, none scrolled away.
    const int widths[] = {0, 70, 50, 50, 50};
    // Starts at 1, as the first column stretches. The others take 70 + 50 + 50 + 50 = 220 of the
    // table's 400, which leaves the name a little under 180.
    for (int c = 1; c < int(CourseColumns.size()); ++c)
        m_courses->setColumnWidth(c, widths[c]);
    m_courses->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_courses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coursesCaption->setBuddy(m_courses);
    // There is always an empty line at the end to type the next course into.
    connect(m_courses, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // Spaces alone do not count as typing. appendEmptyRow blocks the table's signals while it
        // works, so the new row does not lead back here.
        if (row == m_courses->rowCount() - 1 && !m_courses->item(row, column)->text().trimmed().isEmpty())
            appendEmptyRow(m_courses->rowCount());
    });

    // The order matters beyond the looks: the buttons are collected in made in this order and take
    // their turn in the tab order by position.
    const struct
    {
        QString name, text;
        void (TypedSemesterDialog::*handler)();
        int top;
    } buttons[] = {
        {u"addCourse"_s, u"Ders &Ekle"_s, &TypedSemesterDialog::addCourse, 116},
        {u"removeCourse"_s, u"Dersi &Sil"_s, &TypedSemesterDialog::removeCourse, 150},
        {u"removeSemester"_s, u"Dönemi &Kaldır"_s, &TypedSemesterDialog::removeSemester, 250},
    };
    // "Dönemi Kaldır" on a new one closes it: nothing was saved.
    QList<QPushButton *> made;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.text, this);
        button->setObjectName(b.name);
        button->setGeometry(416, b.top, 116, 28);
        // In a dialog a focused auto-default button takes Enter for itself; switched off, Enter
        // stays with "Kaydet".
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.handler);
        made << button;
    }
    auto *hint = new QLabel(u"Yaz okulunda yeniden alınan ders, önceki denemesinin yerine sayılır."_s, this);
    hint->setObjectName(u"retakeHint"_s);
    hint->setWordWrap(true);
    hint->setGeometry(416, 184, 116, 64);

    QPushButton *save = pictureButton(this, u"saveSemester"_s, QStyle::SP_DialogSaveButton, u"Kaydet"_s,
                                      {300, 384, 112, 28});
    save->setDefault(true); // Enter saves, as in the program's other dialogs
    connect(save, &QPushButton::clicked, this, &TypedSemesterDialog::save);
    QPushButton *cancel = pictureButton(this, u"cancelSemester"_s, QStyle::SP_DialogCancelButton, u"İptal"_s,
                                        {420, 384, 112, 28});
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ScreenReader::nameControls(this, {{u"typedCourses"_s, u"Dersler: ad, kod, kredi, harf ve not"_s}});
    tabOrder({m_kind, m_name, m_place, m_courses, made[0], made[1], made[2], save, cancel});
}

void TypedSemesterDialog::showNew(qsizetype semester)
{
    // -1 makes save add a new entry and makes removeSemester close without asking.
    m_index = -1;
    showSemester(TypedSemesterCommands::newTypedSemester(m_book, semester));
}

void TypedSemesterDialog::showTyped(qsizetype index)
{
    m_index = index;
    // The index must be that of an existing typed semester, as at() requires one in range.
    showSemester(m_book.settings.typedSemesters.at(index));
}

void TypedSemesterDialog::showSemester(const TypedSemester &semester)
{
    m_kind->setCurrentIndex(int(std::find(std::begin(Kinds), std::end(Kinds), semester.kind) - std::begin(Kinds)));
    m_name->setText(semester.name);
    m_name->setEnabled(semester.kind != Kind::Extra);
    // Comes before the place is chosen, because it empties and refills the box; the labels depend
    // on the kind.
    listPlaces(semester.kind);
    // placeOf gives -1 for a pool that is not in the book; the first place is then shown rather
    // than an empty box.
    m_place->setCurrentIndex(int(std::max<qsizetype>(TypedSemesterCommands::placeOf(m_book, semester), 0)));
    m_courses->setRowCount(0);
    // At least one row more than there are courses: 2 courses show 6 rows, 6 courses show 7. The
    // filling below so never reaches the last row, which would add another through cellChanged.
    const qsizetype rows = std::max<qsizetype>(semester.courses.size() + 1, ShownRowsAtLeast);
    for (int r = 0; r < rows; ++r)
        appendEmptyRow(r);
    for (int r = 0; r < semester.courses.size(); ++r) {
        const TypedCourse &course = semester.courses.at(r);
        const QString cells[] = {course.name, course.code, course.credit, course.letter, course.termGrade};
        // item() can be used untested here, since appendEmptyRow has just put an item in each
        // cell.
        for (int c = 0; c < int(CourseColumns.size()); ++c)
            m_courses->item(r, c)->setText(cells[c]);
    }
    m_courses->setCurrentCell(0, 0);
    m_kind->setFocus();
}

void TypedSemesterDialog::listPlaces(TypedSemester::Kind kind)
{
    // Clearing the box loses the choice, so its position is kept and set again. That works because
    // the kind changes only the labels, not the order of the places; an empty box gives -1, raised
    // to 0 below.
    const int chosen = m_place->currentIndex();
    m_places = TypedSemesterCommands::typedPlaces(m_book);
    m_place->clear();
    for (qsizetype p = 0; p < m_places.size(); ++p)
        m_place->addItem(p == 0 ? m_places.at(p).label
                         : kind == Kind::Extra ? m_places.at(p).label + u" (bu döneme eklenir)"_s
                                               : m_places.at(p).label + u" sonrası"_s);
    m_place->setCurrentIndex(std::max(chosen, 0));
}

TypedSemester TypedSemesterDialog::typed() const
{
    TypedSemester semester;
    // With nothing chosen the index is -1, which the clamp turns into the first kind.
    semester.kind = Kinds[std::clamp(m_kind->currentIndex(), 0, 2)];
    semester.name = semester.kind == Kind::Extra ? QString() : m_name->text();
    // For an index outside the list value() gives a place with an empty afterPool, the same as the
    // one before all semesters.
    const TypedSemesterCommands::TypedPlace place = m_places.value(m_place->currentIndex());
    semester.afterPool = place.afterPool;
    semester.afterHalf = place.afterHalf;
    for (int r = 0; r < m_courses->rowCount(); ++r) {
        QString cells[5];
        for (int c = 0; c < 5; ++c)
            cells[c] = m_courses->item(r, c) ? m_courses->item(r, c)->text() : QString();
        // Empty rows go along as empty courses; saveTypedSemester drops them.
        semester.courses.append({cells[0], cells[1], cells[2], cells[3], cells[4]});
    }
    return semester;
}

void TypedSemesterDialog::chooseKind(int kind)
{
    const Kind chosen = Kinds[std::clamp(kind, 0, 2)];
    // Taken for its place, which the names compared below are built from; its kind is replaced
    // several times before the last use.
    TypedSemester semester = typed();
    // A name the program gave follows the kind; one the student typed stays.
    bool given = m_name->text().isEmpty();
    // Compares the field with the name each kind would get at this place. "2024-2025 Yaz Okulu"
    // matches the summer school and may become "2024-2025 Muafiyet/İntibak", while "Yaz 2025"
    // matches none and is kept.
    for (const Kind other : Kinds) {
        semester.kind = other;
        given = given || m_name->text() == TypedSemesterCommands::typedSemesterName(m_book, semester);
    }
    semester.kind = chosen;
    if (given)
        m_name->setText(TypedSemesterCommands::typedSemesterName(m_book, semester));
    m_name->setEnabled(chosen != Kind::Extra);
    // The kind is part of how the places are worded, so the list is written anew; the chosen place
    // stays.
    listPlaces(chosen);
}

void TypedSemesterDialog::appendEmptyRow(int row)
{
    const QSignalBlocker quiet(m_courses); // an empty line is no typing
    // insertRow leaves the cells without items. They are made here because showSemester and the
    // cellChanged handler use item() without testing it.
    m_courses->insertRow(row);
    for (int c = 0; c < int(CourseColumns.size()); ++c)
        m_courses->setItem(row, c, new QTableWidgetItem());
}

void TypedSemesterDialog::addCourse()
{
    // The new row goes right below the current one, or to the end when no cell is current.
    const int row = m_courses->currentRow() < 0 ? m_courses->rowCount() : m_courses->currentRow() + 1;
    appendEmptyRow(row);
    m_courses->setCurrentCell(row, 0);
    m_courses->setFocus();
}

void TypedSemesterDialog::removeCourse()
{
    // Takes the row from the table alone; the record changes only when the semester is saved.
    if (m_courses->currentRow() >= 0)
        m_courses->removeRow(m_courses->currentRow());
}

void TypedSemesterDialog::save()
{
    // Stays false unless the command reports success, so a refused entry keeps the dialog open for
    // correction.
    bool saved = false;
    m_commands.run([&] {
        saved = TypedSemesterCommands::saveTypedSemester(m_state, m_book, m_index, typed(), m_commands.notifier());
    });
    if (saved)
        accept();
}

void TypedSemesterDialog::removeSemester()
{
    if (m_index < 0) {
        reject(); // a new one: nothing was saved
        return;
    }
    bool removed = false;
    m_commands.run([&] {
        removed = TypedSemesterCommands::removeTypedSemester(m_state, m_book, m_index, m_commands.notifier());
    });
    // Closing here also matters for m_index, which no longer points to this semester once it is
    // removed.
    if (removed)
        accept();
}
