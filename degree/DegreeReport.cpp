/*
 * Turns a DegreeBook into what the degree window shows and hands out: table rows, averages, goal
 * sentences, remarks, chart points, the printed transcript and the CSV bytes. The functions read
 * the book without changing it and work the averages out anew through the Degree functions, so
 * there is no state between calls and no order to keep among them. tableRows feeds the CSV, and
 * remarks closes the transcript. Semesters are addressed by their index in the book, and a running
 * average is asked for with a count of semesters, index + 1, so their order in the book decides
 * the running GANO.
 */
#include "degree/DegreeReport.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "base/Version.h"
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

namespace DegreeReport {

namespace {

using DegreeCommands::follows;
using DegreeCommands::poolName;

// The rule between a transcript's parts.
const QString Separator = QString(71, u'-');

QString termGradeText(const Degree::Course &course)
{
    const std::optional<std::int64_t> term = Degree::termGradeOf(course);
    return term ? QString::number(*term) : QString();
}

QString coefficientText(const GradeProfile &profile, const Degree::Course &course)
{
    const std::optional<std::int64_t> coefficient = Degree::coefficientOf(profile, course);
    return coefficient ? Hundredths::text(*coefficient) : QString();
}

// A sum of credits as a spreadsheet and a reader take it: "14", "2,5".
QString creditsText(std::int64_t hundredths)
{
    // 1400 gives "14,00" and then "14"; 250 gives "2,5"; 225 stays "2,25". The ",00" test comes
    // first, or "14,00" would lose only one zero.
    QString text = Hundredths::text(hundredths);
    if (text.endsWith(u",00"_s))
        text.chop(3);
    else if (text.contains(u',') && text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString semesterLine(const GradeProfile &profile, const SemesterRecord &semester)
{
    const QString honours = Degree::honoursOf(profile, semester);
    return u"DNO %1"_s.arg(Degree::semesterAverage(profile, semester).text())
           + (honours.isEmpty() ? QString() : u" — "_s + honours);
}

} // namespace

namespace {

// The goal's fields as numbers, or what is wrong with one of them.
struct GoalFields
{
    // Both numbers are in hundredths (3,50 is 350) and hold a usable value only while problem is
    // empty.
    std::int64_t target = 0;
    std::int64_t credits = 0;
    QString problem;
};

// Has three outcomes: nothing while either field is blank, a problem for the first field found
// wrong, or both numbers. The target is judged first, so a wrong credit is told only once the
// target is right.
std::optional<GoalFields> goalFields(const QString &target, const QString &plannedCredits)
{
    if (target.trimmed().isEmpty() || plannedCredits.trimmed().isEmpty())
        return std::nullopt;
    // A point typed for the comma, as every number field of the program takes it.
    const QString goalText = QString(target.trimmed()).replace(u'.', u',');
    const QString creditText = QString(plannedCredits.trimmed()).replace(u'.', u',');
    GoalFields fields;
    const auto number = [](const QString &text) -> std::optional<long double> {
        try {
            return Numbers::ToFloat(text);
        } catch (const NotakarError &) {
            return std::nullopt;
        }
    };
    // Parsed twice: the plain number finds what is no number or out of range, the hundredths what
    // has too many decimals. 3,505 is a number within range, yet it gets the message about two
    // decimals.
    const std::optional<long double> goal = number(goalText);
    const std::optional<std::int64_t> goalHundredths = Hundredths::parse(goalText);
    if (!goal)
        fields.problem = u"Hedef GANO \"%1\" bir sayı değil (ör. 3,00)"_s.arg(target.trimmed());
    else if (*goal <= 0 || *goal > 4)
        fields.problem = u"Hedef GANO 0,01 ile 4,00 arasında olmalı"_s;
    else if (!goalHundredths)
        fields.problem = u"Hedef GANO en çok iki ondalıkla yazılır (ör. 3,50)"_s;
    if (!fields.problem.isEmpty())
        return fields;
    fields.target = *goalHundredths;
    // A small positive number such as 0,001 passes the test against zero, so the credit is tested
    // again in hundredths.
    const std::optional<long double> credits = number(creditText);
    if (!credits)
        fields.problem = u"Planlanan kredi \"%1\" bir sayı değil (ör. 30)"_s.arg(plannedCredits.trimmed());
    else if (*credits <= 0)
        fields.problem = u"Planlanan kredi sıfırdan büyük olmalı"_s;
    else if (*credits > 1000)
        fields.problem = u"Planlanan kredi en çok 1000 olabilir"_s;
    else if (const std::optional<std::int64_t> hundredths = Degree::creditOf(creditText); !hundredths || *hundredths <= 0)
        fields.problem = u"Planlanan kredi sıfırdan büyük olmalı"_s;
    else
        fields.credits = *hundredths;
    return fields;
}

} // namespace

QString goalText(const DegreeBook &book, const QString &target, const QString &plannedCredits)
{
    const std::optional<GoalFields> fields = goalFields(target, plannedCredits);
    if (!fields)
        return {};
    if (!fields->problem.isEmpty())
        return fields->problem;
    const Degree::Average sofar = Degree::cumulativeAverage(book.settings.profile, book.semesters);
    return Degree::goalFor(sofar, fields->target, fields->credits).text();
}

QString goalWorking(const DegreeBook &book, const QString &target, const QString &plannedCredits)
{
    const std::optional<GoalFields> fields = goalFields(target, plannedCredits);
    if (!fields || !fields->problem.isEmpty())
        return {};
    const Degree::Average sofar = Degree::cumulativeAverage(book.settings.profile, book.semesters);
    // Credits and coefficients are both hundredths, so their product is divided by 100 to give
    // hundredths of a point: 3 credits at 3,50 are 300 × 350 = 105000, shown as 10,50. Adding 99
    // before the division rounds up, so 105001 becomes 10,51.
    const std::int64_t credits = sofar.credits + fields->credits;
    // The points the whole needs, in hundredths of a point, rounded up to them.
    const std::int64_t needed = (Degree::raiseNeeded({0, credits}, fields->target) + 99) / 100;
    // The lowest average that still rounds to the target is written as the hundredth below it with
    // a 5 behind: for 300 that is "2,99" and "5", 2,995.
    return u"Hedef hesabı: şimdiye kadar %1 kredide %2 kalite puanı (kredi × katsayı). GANO iki ondalığa "
           u"yarım yukarı yuvarlanır (%3 ve üstü %4 görünür; koşullu geçme eşiği de böyle okunur): %5 "
           u"kredinin tümünde en az %6 puan gerekir, planlanan %7 kredide %6 − %2 puan."_s
        .arg(Hundredths::text(sofar.credits), Hundredths::text((sofar.quality + 99) / 100),
             Hundredths::text(fields->target - 1) + u'5', Hundredths::text(fields->target),
             Hundredths::text(credits), Hundredths::text(needed), Hundredths::text(fields->credits));
}

// Each semester gives one heading row, with course -1, and then its courses in order. The cells
// follow the seven course columns of csv, which puts them under its own headings, so the two must
// change together.
QList<DegreeRow> tableRows(const DegreeBook &book)
{
    const GradeProfile &profile = book.settings.profile;
    QList<DegreeRow> rows;
    for (qsizetype s = 0; s < book.semesters.size(); ++s) {
        const SemesterRecord &semester = book.semesters.at(s);
        const Degree::Average average = Degree::semesterAverage(profile, semester);
        rows.append({s, -1,
                     {semester.label, semesterLine(profile, semester), Hundredths::text(average.credits),
                      QString(), QString(), average.text(), QString()},
                     true});
        for (qsizetype c = 0; c < semester.courses.size(); ++c) {
            const Degree::Course &course = semester.courses.at(c);
            // The last value is false only for an attempt replaced by a later one; a course with
            // no coefficient keeps it true. A graded course of semester 0 taken again in semester
            // 2 gets false in the first row and true in the second.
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
            const QString letter = Degree::letterOf(profile, course);
            if (!letter.isEmpty() && !profile.kindOf(letter))
                lines << u"%1, %2: %3 harfi \"%4\" profilinde yok, ortalamaya katılmıyor."_s.arg(
                    semester.label, course.name, letter, profile.name);
        }
    for (const SemesterRecord &semester : book.semesters)
        for (const Degree::Course &course : semester.courses)
            if (const QString reason = Degree::leftOutReason(course); !reason.isEmpty())
                lines << u"%1, %2: %3; ortalamalara katılmıyor."_s.arg(semester.label, course.name.simplified(),
                                                                        reason);
    for (const QString &path : book.unreadPools)
        lines << u"%1 okunamadı."_s.arg(path);
    // A negative typed marks a semester that comes from a pool. A pool gives two, so more than two
    // means several pools, and only then is there an order for the years to settle.
    const qsizetype poolSemesters = std::count_if(book.semesters.cbegin(), book.semesters.cend(),
                                                  [](const SemesterRecord &s) { return s.typed < 0; });
    // Looking at first halves alone tells each pool once. A label that begins with a digit is
    // taken as one with its year; front() needs a label that is not empty.
    if (poolSemesters > 2)
        for (const SemesterRecord &semester : book.semesters)
            if (semester.typed < 0 && semester.half == ::Semester::First && !semester.label.front().isDigit())
                lines << u"\"%1\" havuzunun akademik yılı yazılmamış: dönemlerin sırası yıllarla kesinleşir. Yılı "
                         u"\"Dönem\" sütununa 2025-2026 gibi yazın."_s.arg(poolName(semester.poolPath));
    // An empty afterPool means before every semester, so there is no missing place to tell; extra
    // courses are passed over as well.
    for (const TypedSemester &typed : book.settings.typedSemesters)
        if (typed.kind != TypedSemester::Kind::Extra && !typed.afterPool.isEmpty()
            && std::none_of(book.semesters.cbegin(), book.semesters.cend(),
                            [&](const SemesterRecord &s) { return follows(typed, s); }))
            lines << u"\"%1\" döneminin geldiği dönem kayıtta yok; dönem en sonda gösteriliyor. Yerini \"Dönemi "
                     u"Düzenle...\" ile seçin."_s.arg(typed.name);
    return lines;
}

QList<ChartPoint> chartPoints(const DegreeBook &book)
{
    QList<ChartPoint> points;
    // s + 1 takes in semesters 0 to s, so the second value is the GANO as it stood after this
    // semester. Either value is empty while there is no average.
    for (qsizetype s = 0; s < book.semesters.size(); ++s)
        points.append({book.semesters.at(s).label,
                       Degree::semesterAverage(book.settings.profile, book.semesters.at(s)).value(),
                       Degree::cumulativeAverage(book.settings.profile, book.semesters, s + 1).value()});
    return points;
}

QStringList transcript(const DegreeBook &book, QList<qsizetype> *headings)
{
    // One line per course, readable in whatever font the print window shows: no columns
    // lined up with blanks.
    const GradeProfile &profile = book.settings.profile;
    // Three lines come before the first semester, so its heading gets index 3. With five courses
    // it takes nine lines (label, courses, averages, credits, separator) and the next heading gets
    // 12.
    QStringList lines = {u"Genel Not Ortalaması - Harf Transkripti"_s,
                         u"Harf profili: %1"_s.arg(profile.name), Separator};
    bool replaced = false;
    for (qsizetype s = 0; s < book.semesters.size(); ++s) {
        const SemesterRecord &semester = book.semesters.at(s);
        // The list is optional and is added to, not cleared, so a caller passes an empty one.
        if (headings)
            headings->append(lines.size()); // printed on the page of its first course
        lines << semester.label;
        for (qsizetype c = 0; c < semester.courses.size(); ++c) {
            const Degree::Course &course = semester.courses.at(c);
            const bool latest = !Degree::coefficientOf(profile, course)
                                || Degree::isLatestAttempt(profile, book.semesters, s, c);
            replaced = replaced || !latest;
            const QString letter = Degree::writtenLetter(profile, book.semesters, s, c);
            const QString term = termGradeText(course);
            const QString coefficient = coefficientText(profile, course);
            const QString code = course.code.isEmpty() ? QString() : u" ["_s + course.code + u']';
            // Gives, for instance, "Fizik [FIZ101] *: 3 kredi, not 45, FF (0,00)" once the parts
            // below are added. simplified() turns line breaks in a name into blanks, which keeps a
            // course on one line; filling the places in one arg call keeps a "%1" in a name from
            // being taken as a place.
            QString line = u"%1%2%3: %4 kredi"_s.arg(course.name.simplified(), code, latest ? QString() : u" *"_s,
                                                    course.credit.isEmpty() ? u"0"_s : course.credit);
            if (!term.isEmpty())
                line += u", not "_s + term;
            line += letter.isEmpty() ? u", harf notu yok"_s : u", "_s + letter;
            if (!coefficient.isEmpty())
                line += u" ("_s + coefficient + u')';
            lines << line;
        }
        lines << semesterLine(profile, semester)
              << u"Dönem kredisi: %1, GANO'ya sayılan toplam kredi: %2"_s.arg(
                     creditsText(Degree::semesterAverage(profile, semester).credits),
                     creditsText(Degree::cumulativeAverage(profile, book.semesters, s + 1).credits))
              << Separator;
    }
    lines << u"GANO: %1 (100'lük karşılığı: %2)"_s.arg(gano(book), hundredPoint(book))
          << u"Toplam kredi: %1"_s.arg(creditsText(Degree::cumulativeAverage(profile, book.semesters).credits));
    if (replaced)
        lines << u"* Sonra yeniden alınan ders: GANO'ya son denemesi katılır."_s;
    lines << remarks(book) << Separator << Version::programName();
    return lines;
}

QByteArray csv(const DegreeBook &book)
{
    // "=A1" becomes "'=A1", while "-5" stays as it is, since the rest of it is a number.
    const auto cell = [](QString text) {
        // A text a spreadsheet would take for a formula is written as text.
        if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front()) && !Hundredths::parse(text.mid(1)))
            text.prepend(u'\'');
        // The apostrophe is already on, so it ends up inside the quotes. A text a;b is written
        // "a;b", and a quote within a text is doubled.
        if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r'))
            text = u'"' + text.replace(u'"', u"\"\""_s) + u'"';
        return text;
    };
    // The UTF-8 byte order mark, by which spreadsheet programs know the encoding and show the
    // Turkish letters right.
    QByteArray bytes = "\xEF\xBB\xBF";
    const auto line = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &text : cells)
            quoted << cell(text);
        bytes += quoted.join(u';').toUtf8() + "\r\n";
    };
    // The courses' columns, then "Sayılır" (whether the attempt is in the GANO), then the
    // totals' own columns, which only the total lines fill: summing "Kredi" and
    // "Kredi × Katsayı" over the lines that count gives the GANO's credits and the GANO.
    const QStringList courseColumns = {u"Dönem"_s, u"Ders"_s, u"Kredi"_s, u"Not"_s,
                                       u"Harf"_s,  u"Katsayı"_s, u"Kod"_s};
    const QStringList totalColumns = {u"Dönem kredisi"_s, u"DNO"_s, u"Toplam kredi"_s, u"GANO"_s};
    line(courseColumns + QStringList{u"Sayılır"_s} + totalColumns);
    const QStringList noCourse(courseColumns.size() - 2), noTotals(totalColumns.size());
    const GradeProfile &profile = book.settings.profile;
    const auto semesterTotal = [&](qsizetype s) {
        const SemesterRecord &semester = book.semesters.at(s);
        const Degree::Average average = Degree::semesterAverage(profile, semester);
        const Degree::Average sofar = Degree::cumulativeAverage(profile, book.semesters, s + 1);
        const QString honours = Degree::honoursOf(profile, semester);
        line(QStringList{semester.label, honours.isEmpty() ? u"Dönem toplamı"_s : u"Dönem toplamı — "_s + honours}
             + noCourse + QStringList{QString()}
             + QStringList{creditsText(average.credits), average.text(), creditsText(sofar.credits), sofar.text()});
    };
    // tableRows gives a heading before its courses, but the total belongs after them. So a heading
    // first writes the total of the semester still open, and the last one is written after the
    // loop.
    qsizetype open = -1; // the semester whose courses are being written
    for (const DegreeRow &row : tableRows(book)) {
        if (row.course < 0) {
            if (open >= 0)
                semesterTotal(open);
            open = row.semester;
            continue;
        }
        QStringList cells = row.cells;
        const Degree::Course &course = book.semesters.at(row.semester).courses.at(row.course);
        // Asked without the exception tableRows makes for a course with no coefficient, since the
        // column tells whether the attempt counts in the GANO.
        const bool counts = Degree::isLatestAttempt(profile, book.semesters, row.semester, row.course);
        // The credit that counts as a number a spreadsheet reads, whatever blanks it was typed with.
        if (const std::optional<std::int64_t> credit = Degree::creditOf(course.credit); credit && counts)
            cells[2] = creditsText(*credit);
        line(cells + QStringList{counts ? u"Evet"_s : u"Hayır"_s} + noTotals);
    }
    if (open >= 0)
        semesterTotal(open);
    const Degree::Average all = Degree::cumulativeAverage(profile, book.semesters);
    line(QStringList{u"Tüm dönemler"_s, u"Genel toplam"_s} + noCourse + QStringList{QString()}
         + QStringList{QString(), QString(), creditsText(all.credits), all.text()});
    return bytes;
}

} // namespace DegreeReport
