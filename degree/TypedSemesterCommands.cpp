/*
 * Finds, names, checks, saves and removes the semesters typed by hand. A line of the degree table
 * is mapped to an index in settings.typedSemesters, which saving and removing then take. A
 * semester's place is kept as a pool's path and half, not as a position, and is looked up again in
 * the book at hand. Saving and removing change a copy of the settings and pass it to save only
 * after the checks or the student's yes, so a refusal leaves the book as it was.
 */
#include "degree/TypedSemesterCommands.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "base/Version.h"
#include "degree/DegreeReport.h"
#include "degree/DegreeState.h"
#include "degree/GradeProfileText.h"
#include "grading/Numbers.h"
#include "pools/CourseSheet.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using Degree::SemesterRecord;

namespace TypedSemesterCommands {

using DegreeCommands::follows;
using DegreeCommands::samePool;
using DegreeCommands::indexOfPool;
using DegreeCommands::save;
using DegreeCommands::yearText;

QString kindName(TypedSemester::Kind kind)
{
    switch (kind) {
    case TypedSemester::Kind::Summer: return u"Yaz Okulu"_s;
    case TypedSemester::Kind::Transfer: return u"Muafiyet/İntibak"_s;
    case TypedSemester::Kind::Extra: return u"Dönemin ek dersleri"_s;
    }
    return {};
}

QList<TypedPlace> typedPlaces(const DegreeBook &book)
{
    // The empty afterPool marks the place before everything. It has to stay at index 0: placeOf
    // returns 0 for it, and the dialog labels that entry differently.
    QList<TypedPlace> places = {{QString(), ::Semester::First, u"En başta (bütün dönemlerden önce)"_s}};
    for (const SemesterRecord &semester : book.semesters)
        if (semester.typed < 0)
            places.append({semester.poolPath, semester.half, semester.label});
    return places;
}

qsizetype placeOf(const DegreeBook &book, const TypedSemester &typed)
{
    const QList<TypedPlace> places = typedPlaces(book);
    // Starts at 1 because entry 0 has no pool. The half is compared too, as one pool can stand in
    // the list with more than one semester.
    for (qsizetype p = 1; p < places.size(); ++p)
        if (!typed.afterPool.isEmpty() && typed.afterHalf == places.at(p).afterHalf
            && samePool(typed.afterPool, places.at(p).afterPool))
            return p;
    return typed.afterPool.isEmpty() ? 0 : -1;
}

qsizetype typedSemesterOf(const DegreeBook &book, qsizetype semester, qsizetype course)
{
    if (semester < 0 || semester >= book.semesters.size())
        return -1;
    const SemesterRecord &record = book.semesters.at(semester);
    if (record.typed >= 0)
        return record.typed;
    // Returns here for a course of the pool itself as well, so choosing such a course does not
    // fall through to the extra courses looked up below.
    if (course >= 0 && course < record.courses.size())
        return record.courses.at(course).typedSemester;
    // A pool's semester line: its extra courses, if it has any.
    for (qsizetype t = 0; t < book.settings.typedSemesters.size(); ++t)
        if (book.settings.typedSemesters.at(t).kind == TypedSemester::Kind::Extra
            && follows(book.settings.typedSemesters.at(t), record))
            return t;
    return -1;
}

TypedSemester newTypedSemester(const DegreeBook &book, qsizetype semester)
{
    TypedSemester typed;
    // After the chosen line's pool semester (a typed one's own place), else after the last.
    qsizetype s = semester >= 0 && semester < book.semesters.size() ? semester : book.semesters.size() - 1;
    // Steps back from a typed semester to the nearest pool semester before it. With none before
    // it, or with an empty book, s ends at -1 and afterPool stays empty, which is the place before
    // all semesters.
    while (s >= 0 && book.semesters.at(s).typed >= 0)
        --s;
    if (s >= 0) {
        typed.afterPool = book.semesters.at(s).poolPath;
        typed.afterHalf = book.semesters.at(s).half;
    }
    // Comes after the place is set, since the year in the name is taken from afterPool.
    typed.name = typedSemesterName(book, typed);
    return typed;
}

QString typedSemesterName(const DegreeBook &book, const TypedSemester &typed)
{
    // "2024-2025 Yaz Okulu" after a semester of the year 2024-2025.
    const qsizetype pool = indexOfPool(book.settings.pools, typed.afterPool);
    // 0 stands for no known year: the place is the very first, or its pool is not among the
    // settings' pools. The name is then the kind alone.
    const int year = typed.afterPool.isEmpty() || pool < 0 ? 0 : book.settings.pools.at(pool).startYear;
    if (typed.kind == TypedSemester::Kind::Extra)
        return {};
    return year > 0 ? yearText(year) + u' ' + kindName(typed.kind) : kindName(typed.kind);
}

bool saveTypedSemester(DegreeState &state, DegreeBook &book, qsizetype index, const TypedSemester &semester,
                       Notifier &notifier)
{
    const GradeProfile &profile = book.settings.profile;
    const auto refuse = [&](const QString &text) {
        notifier.message(text + u" Dönem kaydedilmedi."_s);
        return false;
    };
    const auto writable = [](const QString &text) { return TextFile::isSingleLine(text) && Cp1254::canHold(text); };
    TypedSemester kept = semester;
    const bool extra = kept.kind == TypedSemester::Kind::Extra;
    // Extra courses take no name of their own, so whatever the caller passed is cleared.
    kept.name = extra ? QString() : kept.name.simplified();
    if (extra && kept.afterPool.isEmpty())
        return refuse(u"Ek dersler bir havuzun dönemine eklenir: \"Yeri\" olarak o dönemi seçin."_s);
    if (!extra && kept.name.isEmpty())
        return refuse(u"Dönemin bir adı olmalı (ör. 2024-2025 Yaz Okulu)."_s);
    if (!writable(kept.name) || kept.name.size() > 100)
        return refuse(u"Dönemin adı en çok 100 karakter, Türkçe ya da Latin harfleriyle yazılmalı."_s);
    // kept began as a copy of semester, so its courses are emptied before the tidied ones are
    // added; the loop reads those of the original.
    kept.courses.clear();
    for (const TypedCourse &typed : semester.courses) {
        // Tidied before any check, so what is tested, quoted in messages and saved is the same
        // text. "2.5" is kept as "2,5".
        TypedCourse course{typed.name.simplified(), typed.code.simplified(),
                           QString(typed.credit.trimmed()).replace(u'.', u','), typed.letter.trimmed(),
                           typed.termGrade.trimmed()};
        if (QString(course.name + course.code + course.credit + course.letter + course.termGrade).isEmpty())
            continue; // an empty line of the table
        // Counts the courses kept so far, not the rows: with a course in row 1, row 2 empty and
        // another in row 3, the last is told as "2. ders".
        const QString which = u"%1. ders"_s.arg(kept.courses.size() + 1)
                              + (course.name.isEmpty() ? QString() : u" (%1)"_s.arg(course.name));
        if (course.name.isEmpty())
            return refuse(which + u": adı yazılmamış."_s);
        if (!writable(course.name) || !writable(course.code) || course.code.size() > 20)
            return refuse(which + u": ad ve kod Türkçe ya da Latin harfleriyle yazılmalı; kod en çok 20 karakter."_s);
        const std::optional<std::int64_t> credit = Degree::creditOf(course.credit);
        // The empty text is tested by itself, so a course without a credit is refused whatever
        // creditOf makes of it.
        if (course.credit.isEmpty() || !credit)
            return refuse(which + u": kredi \"%1\" 0 ile 1000 arasında bir sayı olmalı (ör. 3 ya da 2,5)."_s.arg(
                                      course.credit));
        // The grade and the letter are each checked only when written; a course with neither is
        // accepted.
        if (!course.termGrade.isEmpty()) {
            bool ok = false;
            const int term = course.termGrade.toInt(&ok);
            // The comparison with the number written back refuses "07" and "+7", which toInt reads
            // as 7.
            if (!ok || term < 0 || term > 100 || course.termGrade != QString::number(term))
                return refuse(which + u": not \"%1\" 0 ile 100 arasında bir tam sayı olmalı."_s.arg(course.termGrade));
        }
        if (!course.letter.isEmpty()) {
            const GradeBand *band = profile.band(normalLetter(course.letter));
            const MarkLetter *mark = profile.mark(normalLetter(course.letter));
            const bool exempt = course.letter.compare(Degree::Exempt, Qt::CaseInsensitive) == 0;
            if (!band && !mark && !exempt)
                return refuse(which + u": \"%1\" bu profilde bir harf notu değil. Kullanılabilenler: %2."_s.arg(
                                          quotedText(course.letter), profile.typableLetters().join(u", "_s)));
            // The text as typed gives way to the profile's spelling. The exempt word is taken
            // first, then a band, then a mark, and the check above ensures that one of the three
            // is there.
            course.letter = exempt ? Degree::Exempt : band ? band->letter : mark->letter;
        }
        kept.courses.append(course);
    }
    if (kept.courses.isEmpty())
        return refuse(u"En az bir dersin adını ve kredisini yazın."_s);
    // Tested on the kept courses, so empty rows do not count towards the limit.
    if (kept.courses.size() > DegreeList::MaxEntries)
        return refuse(u"Bir dönemde en çok %1 ders olabilir."_s.arg(DegreeList::MaxEntries));
    DegreeSettings next = book.settings;
    // An index within the list replaces that entry, even when the list is full; any other, such as
    // -1, adds a new one while there is room.
    if (index >= 0 && index < next.typedSemesters.size())
        next.typedSemesters[index] = kept;
    else if (next.typedSemesters.size() < DegreeList::MaxEntries)
        next.typedSemesters.append(kept);
    else
        return refuse(u"Kayıtta en çok %1 elle yazılan dönem olabilir."_s.arg(DegreeList::MaxEntries));
    // A semester saved without a change counts as saved, but nothing is written.
    if (next != book.settings)
        save(state, book, next);
    return true;
}

bool removeTypedSemester(DegreeState &state, DegreeBook &book, qsizetype index, Notifier &notifier)
{
    if (index < 0 || index >= book.settings.typedSemesters.size())
        return false;
    // A reference into the book's own list, used only for the question; the removal below is done
    // on a copy.
    const TypedSemester &typed = book.settings.typedSemesters.at(index);
    const QString question =
        typed.kind == TypedSemester::Kind::Extra
            ? u"Döneme elle eklenen %1 ders kayıttan silinsin mi?"_s.arg(typed.courses.size())
            : u"\"%1\" dönemi ve %2 dersi kayıttan silinsin mi?"_s.arg(typed.name).arg(typed.courses.size());
    if (notifier.askBeforeDropping(question) != Answer::Yes)
        return false;
    DegreeSettings next = book.settings;
    // The entries after this one move down by one, so an index taken before the removal no longer
    // points to the same semester.
    next.typedSemesters.removeAt(index);
    save(state, book, next);
    return true;
}

} // namespace TypedSemesterCommands
