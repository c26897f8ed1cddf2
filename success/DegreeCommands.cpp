/*
 * Carries out the commands of the grade average window on a DegreeBook, which holds the saved
 * settings and the semesters derived from them. open fills the book from the degree file and the
 * pools. A command that changes something copies book.settings, edits the copy and passes it to
 * save, which writes the file, takes the copy into the book and has reload rebuild the semesters.
 * Input that fails a check is answered through the notifier with false, and nothing is saved. The
 * table, goal, remarks, chart, transcript and CSV are computed from the book on each call and do
 * not change it.
 */
#include "success/DegreeCommands.h"

#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "grading/GradeProfileText.h"
#include "pools/CourseSheet.h"
#include "pools/ProgramState.h"
#include "base/DriveC.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace DegreeCommands {

namespace {

using Degree::SemesterRecord;

const QString Separator = QString(71, u'-');

// Both kinds of slash are accepted. Without a slash lastIndexOf gives -1, so the cut starts at 0
// and the whole text is kept. "C:/Belgelerim/Özel.ntk" becomes "Özel".
QString poolName(const QString &path)
{
    QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
    if (name.endsWith(u".ntk"_s, Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString semesterLabel(const QString &path, ::Semester half)
{
    return poolName(path) + (half == ::Semester::First ? u" I.Dönem"_s : u" II.Dönem"_s);
}

// Adds two semesters per pool, the first half before the second. The averages and the check for
// later attempts work by position in book.semesters, so this order matters.
void appendPool(DegreeBook &book, const CourseSheet &pool, const QString &path)
{
    for (const ::Semester half : {::Semester::First, ::Semester::Second})
        book.semesters.append(Degree::semesterOf(pool, half, path, semesterLabel(path, half)));
}

// When both files exist their canonical paths are compared, so two spellings of one file count as
// the same pool. Canonical paths are empty for files that do not exist, which would make any two
// missing pools equal; in that case the texts themselves are compared.
bool samePool(const QString &a, const QString &b)
{
    return TextFile::exists(a) && TextFile::exists(b)
               ? QFileInfo(DriveC::toHost(a)).canonicalFilePath() == QFileInfo(DriveC::toHost(b)).canonicalFilePath()
               : a == b;
}

// A note belongs to a course by pool path, half and course key. The path is compared as text,
// unlike in samePool, so a note is found only under the spelling it was saved with. Courses of one
// semester with the same key share a note.
bool noteOf(const CourseNote &note, const SemesterRecord &semester, const Degree::Course &course)
{
    return note.poolPath == semester.poolPath && note.half == semester.half
           && Degree::courseKey(note.course) == Degree::courseKey(course.name);
}

void applyNotes(DegreeBook &book)
{
    for (SemesterRecord &semester : book.semesters)
        for (Degree::Course &course : semester.courses) {
            // Cleared first, so that a course without a note ends up with neither letter nor code.
            // If several notes fit, the last one in the list wins.
            course.typedLetter.clear();
            course.code.clear();
            for (const CourseNote &note : book.settings.courseNotes)
                if (noteOf(note, semester, course)) {
                    course.typedLetter = note.letter;
                    course.code = note.code;
                }
        }
}

// Writes the settings, and takes them into the book only once they are on the disk.
void save(ProgramState &state, DegreeBook &book, const DegreeSettings &next)
{
    state.writeDegree(next);
    book.settings = next;
    // The rebuild replaces book.semesters, so references to its semesters or courses must not be
    // used after save returns. If writeDegree throws, neither the settings nor the semesters have
    // changed.
    reload(state, book);
}

QString termGradeText(const Degree::Course &course)
{
    const std::optional<std::int64_t> term = Degree::termGradeOf(course);
    return term ? QString::number(*term) : QString();
}

QString coefficientText(const GradeProfile &profile, const Degree::Course &course)
{
    // Coefficients are counted in hundredths: 350 is shown as 3,50. A course without a coefficient
    // gives an empty text, not a zero.
    const std::optional<std::int64_t> coefficient = Degree::coefficientOf(profile, course);
    return coefficient ? Hundredths::text(*coefficient) : QString();
}

QString semesterLine(const GradeProfile &profile, const SemesterRecord &semester)
{
    const QString honours = Degree::honoursOf(profile, semester);
    return u"DNO %1"_s.arg(Degree::semesterAverage(profile, semester).text())
           + (honours.isEmpty() ? QString() : u" — "_s + honours);
}

} // namespace

// Rebuilds the semesters from book.settings, book.currentPool and book.current, which must be set
// beforehand. Earlier pools are read from their files again each time, while the pool in use comes
// from the sheet held in the book.
void reload(const ProgramState &state, DegreeBook &book)
{
    book.semesters.clear();
    book.unreadPools.clear();
    for (const QString &path : book.settings.earlierPools) {
        // An earlier year that has become the pool in use is listed once, as the pool in use.
        if (samePool(path, book.currentPool))
            continue;
        // Declared outside the try so that a failed read leaves a default sheet. The pool's two
        // semesters are then still added under their labels, and the path is remembered for the
        // remarks.
        CourseSheet pool;
        try {
            pool = state.readEarlierPool(path);
        } catch (const FileOpenError &) {
            book.unreadPools.append(path);
        }
        appendPool(book, pool, path);
    }
    // The pool in use goes last, after the earlier years, so the running averages reach its
    // semesters at the end. Notes are applied once all semesters are in place.
    appendPool(book, book.current, book.currentPool);
    applyNotes(book);
}

DegreeBook open(ProgramState &state, const CourseSheet &current, Notifier &notifier)
{
    // The pool in use is copied into the book before anything is read, because reload needs it
    // even when the degree file fails. In that case book.settings keeps its default values and the
    // window still opens.
    DegreeBook book;
    book.currentPool = state.currentPoolPath;
    book.current = current;
    try {
        book.settings = state.readDegree();
    } catch (const NotakarError &error) {
        notifier.error(error.text(), u"Genel not ortalaması kayıtları (%1) okunamadı; varsayılan \"Genel\" "
                                     u"profil gösteriliyor. Dosya korunuyor ve bu pencerede yapılanlar "
                                     u"kaydedilmiyor; dosyayı başka bir klasöre taşırsanız pencere yeni "
                                     u"kayıt tutar."_s.arg(DegreeList::FilePath));
    }
    reload(state, book);
    // Unreadable pools are reported together in one message after the reload, not one by one.
    if (!book.unreadPools.isEmpty())
        notifier.message(u"Şu ders havuzları okunamadı, dersleri gösterilmiyor:\n"_s
                         + book.unreadPools.join(u'\n'));
    return book;
}

bool addPool(ProgramState &state, DegreeBook &book, const QString &path,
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
    // Adding the pool in use would have no visible effect, since reload skips an earlier pool that
    // is the same file.
    if (samePool(path, book.currentPool)) {
        notifier.message(u"Bu, kullanılan ders havuzu; dönemleri zaten listede."_s);
        return false;
    }
    for (const QString &earlier : book.settings.earlierPools)
        if (samePool(path, earlier)) {
            notifier.message(u"Bu ders havuzu zaten eklendi."_s);
            return false;
        }
    (void)state.readEarlierPool(path); // a file that cannot be read ends the command with its error
    // The pool is appended at the end, so earlier years keep the order in which they were added.
    DegreeSettings next = book.settings;
    next.earlierPools.append(path);
    save(state, book, next);
    return true;
}

void removePool(ProgramState &state, DegreeBook &book, qsizetype index)
{
    // An index outside the list, such as -1 for no selection, does nothing.
    if (index < 0 || index >= book.settings.earlierPools.size())
        return;
    DegreeSettings next = book.settings;
    const QString path = next.earlierPools.takeAt(index);
    // The notes of the pool go with it, unless the same path is still listed a second time and
    // needs them.
    if (!next.earlierPools.contains(path))
        next.courseNotes.removeIf([&](const CourseNote &typed) { return typed.poolPath == path; });
    save(state, book, next);
}

namespace {

// The note of one course replaced (none when both are empty) and saved when it changed.
void note(ProgramState &state, DegreeBook &book, qsizetype semester, qsizetype course, const QString &letter,
          const QString &code)
{
    // record, target and often the letter or code passed in refer into book.semesters. They are
    // copied into next before save rebuilds those semesters, and nothing may read them afterwards.
    const SemesterRecord &record = book.semesters.at(semester);
    const Degree::Course &target = record.courses.at(course);
    DegreeSettings next = book.settings;
    // The old note is removed before the new one is added, so a course keeps at most one. With
    // both letter and code empty nothing is added, which is how a note is deleted.
    next.courseNotes.removeIf([&](const CourseNote &n) { return noteOf(n, record, target); });
    if (!letter.isEmpty() || !code.isEmpty())
        next.courseNotes.append({record.poolPath, record.half, target.name, letter, code});
    if (next != book.settings)
        save(state, book, next);
}

} // namespace

bool typeLetter(ProgramState &state, DegreeBook &book, qsizetype semester, qsizetype course,
                const QString &letter, Notifier &notifier)
{
    const SemesterRecord &record = book.semesters.at(semester);
    const Degree::Course &target = record.courses.at(course);
    const QString typed = letter.trimmed();
    const GradeProfile &profile = book.settings.profile;
    // A typed letter is accepted if it is one of the profile's bands, one of its marks or the
    // exempt word, which is compared without regard to case. An empty field is also accepted and
    // takes the typed letter back.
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
    // The profile's own spelling is stored instead of what was typed. Exempt is tried first, then
    // the band, then the mark; if none fits, the text stays empty.
    QString stored = exempt ? Degree::Exempt : band ? band->letter : mark ? mark->letter : QString();
    // A letter equal to the computed one is no letter typed over it.
    if (stored == Degree::computedLetter(book.settings.profile, target))
        stored.clear();
    // Letter and code share one note, so the course's present code is passed along; otherwise
    // typing a letter would erase it. If the computed letter is BB and BB is typed, the stored
    // letter is empty, and without a code no note remains.
    note(state, book, semester, course, stored, target.code);
    return true;
}

bool giveCode(ProgramState &state, DegreeBook &book, qsizetype semester, qsizetype course,
              const QString &code, Notifier &notifier)
{
    // Blanks at the ends are dropped and runs inside are reduced to one before the length is
    // checked, so only the 20 characters that would be stored count.
    const QString given = code.simplified();
    if (given.size() > 20 || !TextFile::isSingleLine(given) || !Cp1254::canHold(given)) {
        notifier.message(u"Ders kodu Türkçe ya da Latin harfleri ve rakamlarla en çok 20 karakter olmalı "
                         u"(ör. MAT101)."_s);
        return false;
    }
    const Degree::Course &target = book.semesters.at(semester).courses.at(course);
    // The typed letter is handed back unchanged, since note replaces the whole note and not just
    // the code.
    note(state, book, semester, course, target.typedLetter, given);
    return true;
}

bool setProfile(ProgramState &state, DegreeBook &book, const GradeProfile &profile, Notifier &notifier)
{
    // The checks run in order and stop at the first problem, so one message is shown at a time.
    // Each later check is made only while problem is still empty.
    QString problem = profile.name.trimmed().isEmpty() ? u"Profilin bir adı olmalı."_s : profile.problem();
    if (problem.isEmpty() && (!TextFile::isSingleLine(profile.name) || !Cp1254::canHold(profile.name)))
        problem = u"Profilin adı tek satır, Türkçe ya da Latin harfleriyle yazılmalı."_s;
    // The profile's lines are joined just to test all their letters against the code page at once.
    // Without this, letters the file cannot hold would be lost on writing.
    if (problem.isEmpty() && !Cp1254::canHold(GradeProfileText::linesOf(profile).join(u' ')))
        problem = u"Profilin harfleri ve onur adları Türkçe ya da Latin harfleriyle yazılmalı."_s;
    if (!problem.isEmpty()) {
        notifier.message(problem + u" Profil kaydedilmedi."_s);
        return false;
    }
    DegreeSettings next = book.settings;
    next.profile = profile;
    // An unchanged profile returns true without writing the file or rebuilding the semesters.
    if (next != book.settings)
        save(state, book, next);
    return true;
}

// Splits a profile into table cells and rule lines for editing. The setProfile overload that takes
// ProfileTexts puts the same lines together again, so the "bant " prefix and the order of the
// cells must agree in both.
ProfileTexts textsOf(const GradeProfile &profile)
{
    ProfileTexts texts{profile.name, {}, {}};
    const QStringList lines = GradeProfileText::linesOf(profile);
    for (const QString &line : lines) {
        if (line.startsWith(u"bant "_s)) {
            // "bant AA 90 4,00 koşullu DB": letter, bound, coefficient, and the rest as the kind
            const QStringList parts = line.split(u' ');
            texts.bands.append({parts.at(1), parts.at(2), parts.at(3), parts.mid(4).join(u' ')});
        } else {
            texts.rules.append(line);
        }
    }
    return texts;
}

bool setProfile(ProgramState &state, DegreeBook &book, const ProfileTexts &texts, Notifier &notifier)
{
    QStringList lines;
    for (const QStringList &band : texts.bands) {
        QStringList cells;
        for (const QString &cell : band)
            cells << cell.simplified();
        if (cells.join(QString()).isEmpty())
            continue; // an empty line of the table
        // value(3) gives an empty text when the row has fewer than four cells, so a missing kind
        // and an empty one are treated alike. The cells "AA", "90", "4,00" and an empty one become
        // "bant AA 90 4,00 geçer".
        if (cells.value(3).isEmpty())
            cells.resize(4), cells[3] = u"geçer"_s;
        lines << u"bant "_s + cells.join(u' ');
    }
    for (const QString &rule : texts.rules)
        if (!rule.trimmed().isEmpty())
            lines << rule.trimmed();
    GradeProfile profile;
    try {
        // Text that cannot be turned into a profile ends here with the error's own words. What can
        // be parsed still has to pass the checks of the other setProfile, which also does the
        // saving.
        profile = GradeProfileText::profileOf(texts.name.trimmed(), lines);
    } catch (const ConversionError &error) {
        notifier.message(error.text() + u" Profil kaydedilmedi."_s);
        return false;
    }
    return setProfile(state, book, profile, notifier);
}

void exportCsv(const DegreeBook &book, const QString &path)
{
    TextFile::writeBytes(path, csv(book));
}

void keepGoal(ProgramState &state, DegreeBook &book, const QString &target, const QString &plannedCredits)
{
    DegreeSettings next = book.settings;
    // Only what stays one line is kept; the fields let nothing else through.
    next.target = TextFile::isSingleLine(target) ? target : QString();
    next.plannedCredits = TextFile::isSingleLine(plannedCredits) ? plannedCredits : QString();
    if (next != book.settings)
        save(state, book, next);
}

QString goalText(const DegreeBook &book, const QString &target, const QString &plannedCredits)
{
    // While either field is empty no text is given, so a half-filled form shows no complaint.
    if (target.trimmed().isEmpty() || plannedCredits.trimmed().isEmpty())
        return {};
    const std::optional<std::int64_t> goal = Hundredths::parse(target.trimmed());
    // The goal is in hundredths, so the accepted range 1 to 400 stands for 0,01 to 4,00. A text
    // that is no number gets the same answer as one out of range.
    if (!goal || *goal <= 0 || *goal > 400)
        return u"Hedef GANO 0,01 ile 4,00 arasında olmalı"_s;
    const std::optional<std::int64_t> credits = Degree::creditOf(plannedCredits);
    if (!credits || *credits <= 0)
        return u"Planlanan kredi sıfırdan büyük olmalı"_s;
    const Degree::Average sofar = Degree::cumulativeAverage(book.settings.profile, book.semesters);
    return Degree::goalFor(sofar, *goal, *credits).text();
}

QList<DegreeRow> tableRows(const DegreeBook &book)
{
    const GradeProfile &profile = book.settings.profile;
    QList<DegreeRow> rows;
    for (qsizetype s = 0; s < book.semesters.size(); ++s) {
        const SemesterRecord &semester = book.semesters.at(s);
        const Degree::Average average = Degree::semesterAverage(profile, semester);
        // The heading row of a semester has course index -1 and the same seven cells as a course
        // row, with the DNO in the coefficient column.
        rows.append({s, -1,
                     {semester.label, semesterLine(profile, semester), Hundredths::text(average.credits),
                      QString(), QString(), average.text(), QString()},
                     true});
        for (qsizetype c = 0; c < semester.courses.size(); ++c) {
            const Degree::Course &course = semester.courses.at(c);
            // The last value is false only for a course that has a coefficient and was taken again
            // later. A course without a coefficient is not marked as replaced.
            rows.append({s, c,
                         {semester.label, course.name, course.credit, termGradeText(course),
                          Degree::writtenLetter(profile, book.semesters, s, c), coefficientText(profile, course),
                          course.code},
                         !Degree::coefficientOf(profile, course)
                             || Degree::isLatestAttempt(profile, book.semesters, s, c)});
        }
    }
    return rows;
}

QString gano(const DegreeBook &book)
{
    return Degree::cumulativeAverage(book.settings.profile, book.semesters).text();
}

QString hundredPoint(const DegreeBook &book)
{
    // Without an average there is nothing to convert, and NoAverage is shown in place of a number.
    const auto value = Degree::cumulativeAverage(book.settings.profile, book.semesters).value();
    return value ? Hundredths::text(Degree::hundredPointEquivalent(*value)) : Degree::NoAverage;
}

QStringList remarks(const DegreeBook &book)
{
    const GradeProfile &profile = book.settings.profile;
    QStringList lines;
    for (const SemesterRecord &semester : book.semesters)
        if (const QString honours = Degree::honoursOf(profile, semester); !honours.isEmpty())
            lines << u"%1: %2"_s.arg(semester.label, honours);
    if (const QString conditional = Degree::conditionalRemark(profile, book.semesters); !conditional.isEmpty())
        lines << conditional;
    for (const SemesterRecord &semester : book.semesters)
        for (const Degree::Course &course : semester.courses) {
            // A letter the profile does not know, for instance one typed before the profile was
            // changed, is named here because it is left out of the average.
            const QString letter = Degree::letterOf(profile, course);
            if (!letter.isEmpty() && !profile.kindOf(letter))
                lines << u"%1, %2: %3 harfi \"%4\" profilinde yok, ortalamaya katılmıyor."_s.arg(
                    semester.label, course.name, letter, profile.name);
        }
    for (const QString &path : book.unreadPools)
        lines << u"%1 okunamadı."_s.arg(path);
    return lines;
}

QList<ChartPoint> chartPoints(const DegreeBook &book)
{
    QList<ChartPoint> points;
    // The third argument limits the running average to the first s + 1 semesters, so each point
    // shows the GANO as it stood after that semester. Either value may be absent when there is
    // nothing to average.
    for (qsizetype s = 0; s < book.semesters.size(); ++s)
        points.append({book.semesters.at(s).label,
                       Degree::semesterAverage(book.settings.profile, book.semesters.at(s)).value(),
                       Degree::cumulativeAverage(book.settings.profile, book.semesters, s + 1).value()});
    return points;
}

QStringList transcript(const DegreeBook &book)
{
    // One line per course, readable in whatever font the print window shows: no columns
    // lined up with blanks.
    const GradeProfile &profile = book.settings.profile;
    QStringList lines = {u"Genel Not Ortalaması - Harf Transkripti"_s,
                         u"Harf profili: %1"_s.arg(profile.name), Separator};
    bool replaced = false;
    for (qsizetype s = 0; s < book.semesters.size(); ++s) {
        const SemesterRecord &semester = book.semesters.at(s);
        lines << semester.label;
        for (qsizetype c = 0; c < semester.courses.size(); ++c) {
            const Degree::Course &course = semester.courses.at(c);
            // The same rule as in tableRows. A single replaced course is enough to set replaced,
            // which adds the explanation of the star near the end.
            const bool latest = !Degree::coefficientOf(profile, course)
                                || Degree::isLatestAttempt(profile, book.semesters, s, c);
            replaced = replaced || !latest;
            const QString letter = Degree::writtenLetter(profile, book.semesters, s, c);
            const QString term = termGradeText(course);
            const QString coefficient = coefficientText(profile, course);
            const QString code = course.code.isEmpty() ? QString() : u" ["_s + course.code + u']';
            // All four texts go into one arg call, so a course name that contains something like
            // %4 is not filled in by a later value. A full line reads "Matematik [MAT101] *: 4
            // kredi, not 72, BB (3,00)"; parts without a value are left out, but an empty credit
            // is written as 0.
            QString line = u"%1%2%3: %4 kredi"_s.arg(course.name.simplified(), code, latest ? QString() : u" *"_s,
                                                    course.credit.isEmpty() ? u"0"_s : course.credit);
            if (!term.isEmpty())
                line += u", not "_s + term;
            line += letter.isEmpty() ? u", harf notu yok"_s : u", "_s + letter;
            if (!coefficient.isEmpty())
                line += u" ("_s + coefficient + u')';
            lines << line;
        }
        lines << semesterLine(profile, semester) << Separator;
    }
    lines << u"GANO: %1 (100'lük karşılığı: %2)"_s.arg(gano(book), hundredPoint(book));
    if (replaced)
        lines << u"* Sonra yeniden alınan ders: GANO'ya son denemesi katılır."_s;
    lines << remarks(book) << Separator << u"Notakar v2.0"_s;
    return lines;
}

// Writes the rows of tableRows, replaced attempts included, under seven headings and ends with a
// total line. Each line must have seven cells to stay under the headings.
QByteArray csv(const DegreeBook &book)
{
    const auto cell = [](QString text) {
        // A text a spreadsheet would take for a formula is written as text.
        if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front()) && !Hundredths::parse(text.mid(1)))
            text.prepend(u'\'');
        // A text holding a semicolon, a quote or a line break is put in quotes with inner quotes
        // doubled: a"b;c becomes "a""b;c". This follows the formula step so that the added
        // apostrophe ends up inside the quotes.
        if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
            text = u'"' + text.replace(u'"', u"\"\""_s) + u'"';
        return text;
    };
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding, so Turkish
    // letters are shown correctly.
    QByteArray bytes = "\xEF\xBB\xBF";
    const auto line = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &text : cells)
            quoted << cell(text);
        bytes += quoted.join(u';').toUtf8() + "\r\n";
    };
    line({u"Dönem"_s, u"Ders"_s, u"Kredi"_s, u"Not"_s, u"Harf"_s, u"Katsayı"_s, u"Kod"_s});
    for (const DegreeRow &row : tableRows(book))
        line(row.cells);
    // The total comes from the cumulative average, not from adding up the rows, because replaced
    // attempts are listed above but do not count towards the GANO.
    const Degree::Average all = Degree::cumulativeAverage(book.settings.profile, book.semesters);
    line({u"Tüm dönemler"_s, u"GANO %1"_s.arg(all.text()), Hundredths::text(all.credits), QString(), QString(),
          all.text(), QString()});
    return bytes;
}

} // namespace DegreeCommands
