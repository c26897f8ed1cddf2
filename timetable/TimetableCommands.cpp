#include "timetable/TimetableCommands.h"

#include "base/Notifier.h"
#include "base/TextFile.h"
#include "timetable/TimetableCells.h"
#include "timetable/TimetableState.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace TimetableCommands {

namespace {

bool fitsInCell(QChar ch)
{
    return ch.category() != QChar::Other_Control && ch != QChar::LineSeparator
           && ch != QChar::ParagraphSeparator && Cp1254::canHold(QString(ch));
}

QString withoutForeignCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar ch : text) {
        if (fitsInCell(ch))
            kept.append(ch);
    }
    return kept;
}

} // namespace

int lineOfCell(int cell)
{
    if (cell >= TimetableCells::FirstClockCell)
        return TimetableList::clockTimeLine(cell - TimetableCells::FirstClockCell);
    return TimetableList::cellLine((cell - 1) / TimetableList::PeriodCount,
                                   (cell - 1) % TimetableList::PeriodCount);
}

bool open(TimetableState &state, TimetableCells &cells)
{
    if (!TimetableList::fileExists())
        return true;
    state.readTimetable();
    for (int cell = 1; cell <= TimetableCells::CellCount; ++cell)
        cells.setCellText(cell, shownText(state.timetable.lines().at(lineOfCell(cell))));
    return true;
}

void save(TimetableState &state, const TimetableCells &cells, Notifier &notifier)
{
    // A cell still showing its line as read leaves the line as it is, control characters
    // and all: a save writes back every byte of what the student did not edit.
    LineList &lines = state.timetable.lines();
    const auto store = [&](int cell) {
        const int line = lineOfCell(cell);
        const QString text = cells.cellText(cell);
        if (line >= lines.count() || text != shownText(lines.at(line)))
            lines.set(line, text);
    };
    for (int cell = TimetableCells::FirstClockCell; cell <= TimetableCells::CellCount; ++cell)
        store(cell);
    for (int cell = 1; cell < TimetableCells::FirstClockCell; ++cell)
        store(cell);
    state.writeTimetable();
    notifier.message(u"Kayıt İşlemi Tamamlandı!!"_s);
}

QString typedText(const QString &before, const QString &after)
{
    // The edit replaced the middle of `before` by the middle of `after`.
    const qsizetype limit = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < limit && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < limit - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QString inserted = withoutForeignCharacters(after.mid(prefix, after.size() - prefix - suffix));
    const qsizetype kept = prefix + suffix;
    const qsizetype room = std::max<qsizetype>(0, MaxTypedLength - kept);
    if (inserted.size() > room) {
        // Typing over a selection with no room left changes nothing, as a full field does.
        if (room == 0)
            return before;
        inserted.truncate(room);
    }
    return before.left(prefix) + inserted + before.right(suffix);
}

QString shownText(const QString &line)
{
    QString shown = line;
    shown.removeIf([](QChar ch) {
        return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator
               || ch == QChar::ParagraphSeparator;
    });
    return shown;
}

} // namespace TimetableCommands
