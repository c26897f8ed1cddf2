#include "degree/DegreeCommands.h"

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

namespace DegreeCommands {

QString poolName(const QString &path)
{
    QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    if (name.endsWith(u".ntk"_s, Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString yearText(int startYear)
{
    return u"%1-%2"_s.arg(startYear).arg(startYear + 1);
}

qsizetype indexOfPool(const QList<DegreePool> &pools, const QString &path)
{
    const QString identity = DriveC::fileIdentity(path);
    for (qsizetype i = 0; i < pools.size(); ++i)
        if (DriveC::fileIdentity(pools.at(i).path) == identity)
            return i;
    return -1;
}

bool follows(const TypedSemester &typed, const Degree::SemesterRecord &semester)
{
    return semester.typed < 0 && !typed.afterPool.isEmpty() && typed.afterHalf == semester.half
           && DriveC::fileIdentity(typed.afterPool) == DriveC::fileIdentity(semester.poolPath);
}

namespace {

using Degree::SemesterRecord;


// "2025-2026 Güz (Birinci Yıl)" and "2025-2026 Bahar (Birinci Yıl)"; without a year the
// pool's name and the semester's number.
QString semesterLabel(const QString &path, int startYear, ::Semester half)
{
    if (startYear > 0) {
        const QString term = yearText(startYear) + (half == ::Semester::First ? u" Güz"_s : u" Bahar"_s);
        // The pool's name after it, unless it is the year again ("2025-2026.ntk").
        const QString name = poolName(path);
        return name.contains(yearText(startYear)) ? term : u"%1 (%2)"_s.arg(term, name);
    }
    return poolName(path) + (half == ::Semester::First ? u" I.Dönem"_s : u" II.Dönem"_s);
}

void appendPool(DegreeBook &book, const CourseSheet &pool, const QString &path, int startYear, qsizetype index)
{
    for (const ::Semester half : {::Semester::First, ::Semester::Second}) {
        SemesterRecord semester = Degree::semesterOf(pool, half, path, semesterLabel(path, startYear, half));
        semester.pool = index;
        book.semesters.append(semester);
    }
}


bool noteOf(const CourseNote &note, const SemesterRecord &semester, const Degree::Course &course)
{
    return note.half == semester.half && (note.row == 0 || note.row == course.row)
           && Degree::courseKey(note.course) == Degree::courseKey(course.name);
}

void applyNotes(DegreeBook &book)
{
    for (SemesterRecord &semester : book.semesters)
        for (Degree::Course &course : semester.courses) {
            course.typedLetter.clear();
            course.code.clear();
            if (semester.pool < 0)
                continue;
            // A note of the row itself stands over one of an older record for every row.
            const CourseNote *found = nullptr;
            for (const CourseNote &note : book.settings.pools.at(semester.pool).notes)
                if (noteOf(note, semester, course) && (!found || found->row == 0))
                    found = &note;
            if (found) {
                course.typedLetter = found->letter;
                course.code = found->code;
            }
        }
}

// The pool in use among the record's pools: one entry per file, however often the record
// names it; notes of a second entry join the first, a removed pool that is in the record
// again is no longer kept aside.
void mergeSamePools(DegreeSettings &settings)
{
    for (qsizetype i = 0; i < settings.pools.size(); ++i)
        for (qsizetype j = settings.pools.size() - 1; j > i; --j)
            if (DriveC::fileIdentity(settings.pools.at(j).path) == DriveC::fileIdentity(settings.pools.at(i).path)) {
                const DegreePool twin = settings.pools.takeAt(j);
                DegreePool &pool = settings.pools[i];
                if (pool.startYear == 0)
                    pool.startYear = twin.startYear;
                for (const CourseNote &note : twin.notes)
                    if (!pool.notes.contains(note))
                        pool.notes.append(note);
            }
    settings.removedPools.removeIf(
        [&](const DegreePool &removed) { return indexOfPool(settings.pools, removed.path) >= 0; });
}

// The settings with the pool in use in the record: a change made while it is in use is
// part of the record from then on, and stays when another pool is in use. Returns its place.
qsizetype recordCurrent(DegreeSettings &settings, const DegreeBook &book)
{
    const qsizetype found = indexOfPool(settings.pools, book.currentPool);
    if (found >= 0 || book.currentPool.isEmpty())
        return found;
    settings.pools.append({book.currentPool, 0, {}});
    return settings.pools.size() - 1;
}

// The place in the settings of the pool a semester of the book comes from; the pool in use
// is put into the record first.
qsizetype poolInRecord(DegreeSettings &settings, const DegreeBook &book, qsizetype semester)
{
    const qsizetype pool = book.semesters.at(semester).pool;
    return pool >= 0 ? pool : recordCurrent(settings, book);
}

// The pool at index moved to its year's place: before the first pool of a later year, or
// after the last one of an earlier or the same year that stands after it. A pool without
// a year stays where it is.
qsizetype placeByYear(QList<DegreePool> &pools, qsizetype index)
{
    const int year = pools.at(index).startYear;
    if (year <= 0)
        return index;
    const DegreePool pool = pools.takeAt(index);
    qsizetype place = index;
    const auto later = std::find_if(pools.cbegin(), pools.cend(), [&](const DegreePool &p) {
        return p.startYear > year;
    });
    if (later != pools.cend()) {
        place = later - pools.cbegin();
    } else {
        for (qsizetype i = index; i < pools.size(); ++i)
            if (pools.at(i).startYear > 0)
                place = i + 1;
    }
    pools.insert(place, pool);
    return place;
}

// "2025-2026", "2025/2026", "2025" and the same with "Güz" or "Bahar" after it: 2025; empty
// for 0; nothing for another text.
std::optional<int> startYearOf(const QString &text)
{
    static const QRegularExpression form(
        u"^\\s*(\\d{4})(?:\\s*[-/–]\\s*(\\d{4}))?(?:\\s+(?:güz|bahar|yaz)\\b.*)?\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (text.trimmed().isEmpty())
        return 0;
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    if (first < 1950 || first > 2100)
        return std::nullopt;
    if (match.hasCaptured(2) && !match.captured(2).isEmpty() && match.captured(2).toInt() != first + 1)
        return std::nullopt;
    return first;
}

// A year in the file's name ("2023.ntk", "2023-2024 Güz.ntk"), or 0.
int startYearInName(const QString &path)
{
    static const QRegularExpression year(u"(?<!\\d)((?:19|20)\\d\\d)(?!\\d)"_s);
    const QRegularExpressionMatch match = year.match(poolName(path));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}


// A path the degree file can hold, not the pool in use nor one of the record (but skip),
// and a pool file read whole. False, told, for any other.
bool poolTakes(const DegreeState &state, const DegreeBook &book, const QString &path, qsizetype skip,
               Notifier &notifier)
{
    // The degree file is in code page 1254: a path it cannot hold would come back with "?"
    // in its place, and the pool would be lost at the next opening.
    if (!TextFile::isSingleLine(path) || !Cp1254::canHold(path)) {
        notifier.message(u"\"%1\" yolundaki bazı harfler Notakar'ın dosyasına yazılamaz. Lütfen adında "
                         u"yalnız Türkçe ve Latin harfleri bulunan bir klasördeki ders havuzunu seçin."_s
                             .arg(quotedText(path)));
        return false;
    }
    if (samePool(path, book.currentPool)) {
        notifier.message(u"Bu, kullanılan ders havuzu; dönemleri zaten listede."_s);
        return false;
    }
    const qsizetype there = indexOfPool(book.settings.pools, path);
    if (there >= 0 && there != skip) {
        notifier.message(u"Bu ders havuzu zaten eklendi."_s);
        return false;
    }
    bool whole = true;
    (void)state.readEarlierPool(path, &whole); // a file that cannot be opened ends the command with its error
    if (!whole) {
        notifier.message(u"\"%1\" ders havuzu okunamadı: dosya yarıda kesilmiş, bozuk ya da bir Notakar ders "
                         u"havuzu değil. Havuz eklenmedi; dosyaya dokunulmadı."_s.arg(quotedText(path)));
        return false;
    }
    return true;
}

SemesterRecord typedRecord(const TypedSemester &typed, qsizetype index)
{
    SemesterRecord semester{typed.name, {}, typed.afterHalf, {}, -1};
    semester.typed = index;
    semester.earnsHonours = false;
    return semester;
}

void appendTypedCourses(SemesterRecord &semester, const TypedSemester &typed, qsizetype index)
{
    for (qsizetype c = 0; c < typed.courses.size(); ++c) {
        const TypedCourse &course = typed.courses.at(c);
        semester.courses.append({course.name, course.credit, {}, {}, course.letter, course.code, 0, course.termGrade,
                                 index, c});
    }
}

// The typed semesters among the pools' semesters: each after the semester it follows (in
// the order of the record), the extra courses of a semester at its end; those whose pool
// is no longer in the record at the end (extra courses then wait for their pool). Then
// every semester's number for the profile's ranges: a typed semester counts as the one
// before it.
void placeTypedSemesters(DegreeBook &book)
{
    const QList<TypedSemester> &typed = book.settings.typedSemesters;
    QList<bool> placed(typed.size(), false);
    QList<SemesterRecord> semesters;
    const auto placeAfter = [&](const SemesterRecord *semester) {
        for (qsizetype t = 0; t < typed.size(); ++t) {
            if (placed.at(t) || (semester ? !follows(typed.at(t), *semester) : !typed.at(t).afterPool.isEmpty()))
                continue;
            placed[t] = true;
            if (typed.at(t).kind == TypedSemester::Kind::Extra) {
                if (semester)
                    appendTypedCourses(semesters.last(), typed.at(t), t);
                continue;
            }
            semesters.append(typedRecord(typed.at(t), t));
            appendTypedCourses(semesters.last(), typed.at(t), t);
        }
    };
    placeAfter(nullptr);
    for (const SemesterRecord &semester : std::as_const(book.semesters)) {
        semesters.append(semester);
        placeAfter(&semester);
    }
    for (qsizetype t = 0; t < typed.size(); ++t)
        if (!placed.at(t) && typed.at(t).kind != TypedSemester::Kind::Extra) {
            semesters.append(typedRecord(typed.at(t), t));
            appendTypedCourses(semesters.last(), typed.at(t), t);
        }
    int number = 0;
    for (SemesterRecord &semester : semesters) {
        if (semester.typed < 0)
            ++number;
        semester.number = std::max(number, 1);
    }
    book.semesters = semesters;
}

} // namespace

void save(DegreeState &state, DegreeBook &book, DegreeSettings next)
{
    recordCurrent(next, book);
    state.writeDegree(next);
    book.settings = next;
    reload(state, book);
}

bool samePool(const QString &a, const QString &b)
{
    return DriveC::fileIdentity(a) == DriveC::fileIdentity(b);
}

void reload(const DegreeState &state, DegreeBook &book)
{
    book.semesters.clear();
    book.unreadPools.clear();
    const qsizetype current = indexOfPool(book.settings.pools, book.currentPool);
    for (qsizetype i = 0; i < book.settings.pools.size(); ++i) {
        const DegreePool &entry = book.settings.pools.at(i);
        CourseSheet pool;
        if (i == current) {
            pool = book.current; // as the main window shows it
        } else {
            // A pool not read whole shows no courses: what was read of it is no record.
            bool whole = false;
            try {
                pool = state.readEarlierPool(entry.path, &whole);
            } catch (const FileOpenError &) {
            }
            if (!whole) {
                book.unreadPools.append(entry.path);
                pool = CourseSheet();
            }
        }
        appendPool(book, pool, entry.path, entry.startYear, i);
    }
    if (current < 0)
        appendPool(book, book.current, book.currentPool, 0, -1);
    applyNotes(book);
    placeTypedSemesters(book);
}

DegreeBook open(DegreeState &state, const CourseSheet &current, Notifier &notifier)
{
    DegreeBook book;
    book.currentPool = state.currentPoolPath;
    book.current = current;
    try {
        book.settings = state.readDegree();
        mergeSamePools(book.settings);
    } catch (const NotakarError &error) {
        notifier.error(error.text(), u"Genel not ortalaması kayıtları (%1) okunamadı; varsayılan \"Genel\" "
                                     u"profil gösteriliyor. Dosya korunuyor ve bu pencerede yapılanlar "
                                     u"kaydedilmiyor; dosyayı başka bir klasöre taşırsanız pencere yeni "
                                     u"kayıt tutar."_s.arg(DegreeList::FilePath));
    }
    reload(state, book);
    if (!book.unreadPools.isEmpty())
        notifier.message(u"Şu ders havuzları okunamadı, dersleri gösterilmiyor:\n"_s + book.unreadPools.join(u'\n')
                         + u"\nTaşınan ya da adı değişen bir havuzu, bir dönemini seçip \"Yeni Yerini Göster...\" "
                           u"ile yeniden gösterin; harfleri ve yılı korunur."_s);
    return book;
}

bool addPool(DegreeState &state, DegreeBook &book, const QString &path,
             Notifier &notifier)
{
    if (!poolTakes(state, book, path, -1, notifier))
        return false;
    DegreeSettings next = book.settings;
    const qsizetype current = recordCurrent(next, book);
    DegreePool pool{path, startYearInName(path), {}};
    // A pool taken out before brings back what was noted on it.
    if (const qsizetype removed = indexOfPool(next.removedPools, path); removed >= 0) {
        const DegreePool kept = next.removedPools.takeAt(removed);
        pool.notes = kept.notes;
        if (pool.startYear == 0)
            pool.startYear = kept.startYear;
    }
    // An earlier year's pool: before the pool in use unless its year says otherwise.
    const qsizetype place = current >= 0 ? current : next.pools.size();
    next.pools.insert(place, pool);
    placeByYear(next.pools, place);
    save(state, book, next);
    return true;
}

namespace {

qsizetype poolOfSemester(const DegreeBook &book, qsizetype semester)
{
    return semester >= 0 && semester < book.semesters.size() ? book.semesters.at(semester).pool : -1;
}

} // namespace

bool isEarlierPool(const DegreeBook &book, qsizetype semester)
{
    return poolOfSemester(book, semester) >= 0 && !samePool(book.semesters.at(semester).poolPath, book.currentPool);
}

QString removeQuestion(const DegreeBook &book, qsizetype semester)
{
    const qsizetype pool = poolOfSemester(book, semester);
    if (pool < 0)
        return {};
    qsizetype courses = 0;
    for (const SemesterRecord &record : book.semesters)
        if (record.pool == pool)
            courses += record.courses.size();
    qsizetype letters = 0, codes = 0;
    for (const CourseNote &note : book.settings.pools.at(pool).notes) {
        letters += note.letter.isEmpty() ? 0 : 1;
        codes += note.code.isEmpty() ? 0 : 1;
    }
    const QString path = book.settings.pools.at(pool).path;
    QString text = u"\"%1\" ders havuzu kayıttan çıkarılsın mı? İki dönemi ve %2 dersi listeden ve "
                   u"ortalamalardan çıkar; havuz dosyasına dokunulmaz."_s
                       .arg(QDir::toNativeSeparators(DriveC::toHost(path)))
                       .arg(courses);
    if (letters + codes > 0)
        text += u" Elle yazılan %1 harf notu ve %2 ders kodu kayıtta saklanır: havuzu yeniden eklediğinizde "
                u"geri gelir."_s.arg(letters).arg(codes);
    return text;
}

bool removePool(DegreeState &state, DegreeBook &book, qsizetype semester, Notifier &notifier)
{
    const qsizetype pool = poolOfSemester(book, semester);
    if (!isEarlierPool(book, semester)) {
        notifier.message(u"Çıkarmak için listeden önceki bir yılın dersini ya da dönemini seçin; "
                         u"kullanılan ders havuzu her zaman listededir."_s);
        return false;
    }
    if (!notifier.askYesNo(removeQuestion(book, semester)))
        return false;
    DegreeSettings next = book.settings;
    const DegreePool removed = next.pools.takeAt(pool);
    // A summer school or transferred courses after its semesters stay, after the semester
    // before them; its extra courses wait for it with its notes.
    for (TypedSemester &typed : next.typedSemesters)
        if (typed.kind != TypedSemester::Kind::Extra && !typed.afterPool.isEmpty() && samePool(typed.afterPool, removed.path)) {
            typed.afterPool = pool > 0 ? next.pools.at(pool - 1).path : QString();
            typed.afterHalf = ::Semester::Second;
        }
    next.removedPools.removeIf([&](const DegreePool &p) { return samePool(p.path, removed.path); });
    if (!removed.notes.isEmpty() || removed.startYear > 0)
        next.removedPools.append(removed);
    save(state, book, next);
    return true;
}

bool setYear(DegreeState &state, DegreeBook &book, qsizetype semester, const QString &text, Notifier &notifier)
{
    const std::optional<int> year = startYearOf(text);
    if (!year) {
        notifier.message(u"\"%1\" bir akademik yıl değil. Yılı 2025-2026 ya da yalnız başladığı yılla 2025 "
                         u"diye yazın; yılı silmek için alanı boşaltın."_s.arg(quotedText(text.simplified())));
        return false;
    }
    if (semester < 0 || semester >= book.semesters.size() || book.semesters.at(semester).typed >= 0)
        return false;
    DegreeSettings next = book.settings;
    const qsizetype pool = poolInRecord(next, book, semester);
    if (next.pools.at(pool).startYear == *year)
        return true;
    next.pools[pool].startYear = *year;
    placeByYear(next.pools, pool);
    save(state, book, next);
    return true;
}

QString yearOf(const DegreeBook &book, qsizetype semester)
{
    const qsizetype pool = poolOfSemester(book, semester);
    return pool >= 0 && book.settings.pools.at(pool).startYear > 0 ? yearText(book.settings.pools.at(pool).startYear)
                                                                    : QString();
}

bool movePool(DegreeState &state, DegreeBook &book, qsizetype semester, int step, Notifier &notifier)
{
    if (semester < 0 || semester >= book.semesters.size())
        return false;
    if (book.semesters.at(semester).typed >= 0) {
        notifier.message(u"Bu dönemin yerini \"Dönemi Düzenle...\" ile, hangi dönemden sonra geldiğini seçerek "
                         u"değiştirin."_s);
        return false;
    }
    DegreeSettings next = book.settings;
    const qsizetype pool = poolInRecord(next, book, semester);
    const qsizetype other = pool + step;
    if (other < 0 || other >= next.pools.size()) {
        notifier.message(step < 0 ? u"Bu havuz zaten en başta."_s : u"Bu havuz zaten en sonda."_s);
        return false;
    }
    const DegreePool &earlier = next.pools.at(std::min(pool, other));
    const DegreePool &later = next.pools.at(std::max(pool, other));
    if (earlier.startYear > 0 && later.startYear > 0 && earlier.startYear < later.startYear) {
        notifier.message(u"%1 yılındaki \"%2\", %3 yılındaki \"%4\" havuzundan önce gelir: sırayı yıllar "
                         u"belirler. Sırayı değiştirmek için \"Dönem\" sütunundaki yılı düzeltin."_s
                             .arg(yearText(earlier.startYear), poolName(earlier.path), yearText(later.startYear),
                                  poolName(later.path)));
        return false;
    }
    next.pools.swapItemsAt(pool, other);
    save(state, book, next);
    return true;
}

bool relocatePool(DegreeState &state, DegreeBook &book, qsizetype semester, const QString &path,
                  Notifier &notifier)
{
    const qsizetype pool = poolOfSemester(book, semester);
    if (!isEarlierPool(book, semester)) {
        notifier.message(u"Yeni yerini göstermek için listeden önceki bir yılın dersini ya da dönemini seçin; "
                         u"kullanılan ders havuzunun yeri ayarlardadır."_s);
        return false;
    }
    if (!poolTakes(state, book, path, pool, notifier))
        return false;
    DegreeSettings next = book.settings;
    for (TypedSemester &typed : next.typedSemesters)
        if (!typed.afterPool.isEmpty() && samePool(typed.afterPool, next.pools.at(pool).path))
            typed.afterPool = path;
    next.pools[pool].path = path;
    save(state, book, next);
    return true;
}

namespace {

// The note of one course replaced (none when both are empty) and saved when it changed. A
// note of an older record for every row of the name becomes a note on each of them first,
// so that the change is this row's alone.
void note(DegreeState &state, DegreeBook &book, qsizetype semester, qsizetype course, const QString &letter,
          const QString &code)
{
    const SemesterRecord &record = book.semesters.at(semester);
    const Degree::Course &target = record.courses.at(course);
    DegreeSettings next = book.settings;
    if (target.typedSemester >= 0) {
        // A course typed in this window keeps its letter and code itself.
        TypedCourse &typed = next.typedSemesters[target.typedSemester].courses[target.typedCourse];
        typed.letter = letter;
        typed.code = code;
        if (next != book.settings)
            save(state, book, next);
        return;
    }
    const qsizetype pool = poolInRecord(next, book, semester);
    QList<CourseNote> &notes = next.pools[pool].notes;
    for (qsizetype i = notes.size() - 1; i >= 0; --i) {
        const CourseNote old = notes.at(i);
        if (old.row != 0 || !noteOf(old, record, target))
            continue;
        notes.removeAt(i);
        for (const Degree::Course &other : record.courses) {
            const bool ownNote = std::any_of(notes.cbegin(), notes.cend(), [&](const CourseNote &n) {
                return n.row == other.row && noteOf(n, record, other);
            });
            if (!ownNote && noteOf(old, record, other))
                notes.append({old.half, other.row, other.name, old.letter, old.code});
        }
    }
    notes.removeIf([&](const CourseNote &n) { return n.row == target.row && noteOf(n, record, target); });
    if (!letter.isEmpty() || !code.isEmpty())
        notes.append({record.half, target.row, target.name, letter, code});
    if (next != book.settings)
        save(state, book, next);
}

} // namespace

bool typeLetter(DegreeState &state, DegreeBook &book, qsizetype semester, qsizetype course,
                const QString &letter, Notifier &notifier)
{
    const SemesterRecord &record = book.semesters.at(semester);
    const Degree::Course &target = record.courses.at(course);
    const QString typed = letter.trimmed();
    const GradeProfile &profile = book.settings.profile;
    const GradeBand *band = profile.band(normalLetter(typed));
    const MarkLetter *mark = profile.mark(normalLetter(typed));
    const bool exempt = typed.compare(Degree::Exempt, Qt::CaseInsensitive) == 0;
    if (!typed.isEmpty() && !band && !mark && !exempt) {
        QStringList letters = profile.typableLetters();
        letters.last() = u"\"muaf\""_s;
        const QString last = letters.takeLast();
        notifier.message(u"\"%1\" bu profilde bir harf notu değil. Kullanılabilenler: %2 ya da %3; "
                         u"hesaplanan harfe dönmek için alanı boşaltın."_s
                             .arg(quotedText(typed), letters.join(u", "_s), last));
        return false;
    }
    QString stored = exempt ? Degree::Exempt : band ? band->letter : mark ? mark->letter : QString();
    // A letter equal to the computed one is no letter typed over it.
    if (stored == Degree::computedLetter(book.settings.profile, target))
        stored.clear();
    note(state, book, semester, course, stored, target.code);
    return true;
}

bool giveCode(DegreeState &state, DegreeBook &book, qsizetype semester, qsizetype course,
              const QString &code, Notifier &notifier)
{
    const QString given = code.simplified();
    if (given.size() > 20 || !TextFile::isSingleLine(given) || !Cp1254::canHold(given)) {
        notifier.message(u"Ders kodu Türkçe ya da Latin harfleri ve rakamlarla en çok 20 karakter olmalı "
                         u"(ör. MAT101)."_s);
        return false;
    }
    const Degree::Course &target = book.semesters.at(semester).courses.at(course);
    note(state, book, semester, course, target.typedLetter, given);
    return true;
}

void exportCsv(const DegreeBook &book, const QString &path)
{
    TextFile::writeBytes(path, DegreeReport::csv(book));
}

void keepGoal(DegreeState &state, DegreeBook &book, const QString &target, const QString &plannedCredits)
{
    DegreeSettings next = book.settings;
    // Only what stays one line is kept; the fields let nothing else through.
    next.target = TextFile::isSingleLine(target) ? target : QString();
    next.plannedCredits = TextFile::isSingleLine(plannedCredits) ? plannedCredits : QString();
    if (next != book.settings)
        save(state, book, next);
}

} // namespace DegreeCommands
