/*
 * Turns the rows of a pool sheet into semesters and computes letters, averages, honours, remarks
 * and goals from them. The records hold texts as typed; small helpers parse them at each use and
 * return nothing for an unusable value, so a bad field takes its course out of the sums instead of
 * stopping them. The coefficient of a course's letter times its credit feeds a semester's average
 * directly, and the cumulative one through latestAttempts, which joins repeated courses. Nothing
 * is kept between calls.
 */
#include "degree/Degree.h"

#include "base/Errors.h"
#include "base/TurkishOrder.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"
#include "pools/CourseSheet.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace Degree {

namespace {

// A line of a pool that may be cut short: an earlier year's file is shown as far as it goes.
QString lineOf(const CourseSheet &pool, int line)
{
    // A missing line reads as empty, so semesterOf takes a missing name for an unused row.
    return line < pool.lines().count() ? pool.lines().at(line) : QString();
}

// Blank counts as 0, which suits an empty midterm; termGradeOf has to look for an empty final
// before it calls this, or an exam not yet held would count as 0.
std::optional<long double> gradeOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0L;
    try {
        const long double value = Numbers::ToFloat(text);
        if (value < 0 || value > Regulation::GradeCeiling + 0.5L)
            return std::nullopt;
        return value;
    } catch (const NotakarError &) {
        return std::nullopt;
    }
}

// A typed term grade: a whole number from 0 to 100.
std::optional<std::int64_t> typedTermOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= Regulation::GradeCeiling ? std::optional<std::int64_t>(value) : std::nullopt;
}

// Integer division cuts toward zero, so a positive a is first raised by b − 1 and a negative one
// is divided as its opposite: 7 over 2 gives 8 / 2 = 4, and −7 over 2 gives −(7 / 2) = −3.
std::int64_t ceilDivide(std::int64_t a, std::int64_t b) // b > 0
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The latest attempt of every course that counts, by course key: its coefficient and credit.
struct Attempt
{
    qsizetype semester = 0;
    qsizetype course = 0;
    std::int64_t coefficient = 0;
    std::int64_t credit = 0;
};

// The latest attempt that counts of every course, by the course's first attempt.
QHash<qsizetype, Attempt> latestAttempts(const GradeProfile &profile, const QList<SemesterRecord> &semesters,
                                         qsizetype upTo)
{
    const qsizetype end = upTo < 0 ? semesters.size() : std::min(upTo, semesters.size());
    QList<std::pair<qsizetype, qsizetype>> attempts; // (semester, course) in order
    for (qsizetype s = 0; s < end; ++s)
        for (qsizetype c = 0; c < semesters.at(s).courses.size(); ++c)
            attempts.append({s, c});
    // Each attempt's course: the first attempt it is joined to (a small union-find), with
    // the codes and the semesters of the course's attempts so far.
    QList<qsizetype> parent(attempts.size());
    std::iota(parent.begin(), parent.end(), qsizetype(0));
    QList<QSet<QString>> codes(attempts.size());
    QList<QSet<qsizetype>> terms(attempts.size());
    const auto root = [&](qsizetype i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    // The lower index stays the root, so a course's key is its first attempt. Codes and semesters
    // are gathered at the root; the sets left at b are out of date afterwards, so lookups have to
    // go through root first.
    const auto join = [&](qsizetype a, qsizetype b) {
        a = root(a);
        b = root(b);
        if (a == b)
            return;
        if (b < a)
            std::swap(a, b);
        parent[b] = a;
        codes[a] += codes[b];
        terms[a] += terms[b];
    };
    QHash<QString, qsizetype> firstByCode;
    QHash<QString, QList<qsizetype>> byName; // the attempts of each name, in order
    for (qsizetype i = 0; i < attempts.size(); ++i) {
        const Course &course = semesters.at(attempts[i].first).courses.at(attempts[i].second);
        const QString code = course.code.trimmed().isEmpty() ? QString() : courseKey(course.code);
        const QString name = courseKey(course.name);
        terms[i].insert(attempts[i].first);
        if (!code.isEmpty()) {
            codes[i].insert(code);
            const auto found = firstByCode.constFind(code);
            if (found == firstByCode.cend())
                firstByCode.insert(code, i);
            else
                join(*found, i);
        }
        // The same name is the same course, except in the same term (two "Seçmeli" rows)
        // or under two different codes; of several such courses, the most recent.
        const QList<qsizetype> named = byName.value(name);
        // Goes from the newest earlier attempt back and joins at most one. If "Fizik" stands under
        // FIZ101 and later under FIZ201, a third row without a code joins the FIZ201 course,
        // unless that course already has an attempt in the third row's semester.
        for (auto other = named.crbegin(); other != named.crend(); ++other) {
            const qsizetype mine = root(i), theirs = root(*other);
            if (mine == theirs)
                break;
            const bool sameTerm = terms[mine].intersects(terms[theirs]);
            const bool otherCode = !codes[mine].isEmpty() && !codes[theirs].isEmpty()
                                   && !codes[mine].intersects(codes[theirs]);
            if (!sameTerm && !otherCode) {
                join(mine, theirs);
                break;
            }
        }
        byName[name].append(i);
    }
    // A second pass, because a root is final only once the joins are done. Attempts run in
    // semester order, so a later insert under the same key replaces the earlier one.
    QHash<qsizetype, Attempt> latest;
    for (qsizetype i = 0; i < attempts.size(); ++i) {
        const auto [s, c] = attempts[i];
        const Course &course = semesters.at(s).courses.at(c);
        const qsizetype key = root(i);
        if (letterOf(profile, course) == Exempt) {
            latest.remove(key); // an exemption replaces what came before
            continue;
        }
        const std::optional<std::int64_t> coefficient = coefficientOf(profile, course);
        const std::optional<std::int64_t> credit = creditOf(course.credit);
        // Credit 0 is let in only where the course has no entry yet: it adds nothing to the
        // averages, but isLatestAttempt can then find the attempt.
        if (!coefficient || !credit || (*credit == 0 && latest.contains(key)))
            continue;
        latest.insert(key, {s, c, *coefficient, *credit});
    }
    return latest;
}

} // namespace

// Rows with a blank name are dropped while the others keep their pool row number, so index and row
// can differ: with row 2 blank, row 3 is at index 1.
SemesterRecord semesterOf(const CourseSheet &pool, ::Semester half, const QString &poolPath,
                    const QString &label)
{
    SemesterRecord semester{label, poolPath, half, {}, -1};
    for (int row = 1; row <= RowCount; ++row) {
        Course course{lineOf(pool, sheetLine(half, Column::Name, row)),
                      lineOf(pool, sheetLine(half, Column::Credit, row)),
                      lineOf(pool, sheetLine(half, Column::Midterm, row)),
                      lineOf(pool, sheetLine(half, Column::Final, row)),
                      {},
                      {},
                      row};
        if (!course.name.trimmed().isEmpty())
            semester.courses.append(course);
    }
    return semester;
}

std::optional<std::int64_t> creditOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0;
    try {
        const long double value = Numbers::ToFloat(text);
        // Written as a negated comparison so that a value that is not a number is refused as well.
        if (!(value >= 0) || value > 1000)
            return std::nullopt;
        return std::int64_t(std::llround(value * 100.0L));
    } catch (const NotakarError &) {
        return std::nullopt;
    }
}

// The checks follow the order in which letterOf and termGradeOf choose their source, so a text
// overruled by a typed letter or term grade is not complained of. A final not given yet reads as 0
// in gradeOf and yields no reason either.
QString leftOutReason(const Course &course)
{
    if (!creditOf(course.credit))
        return u"kredisi \"%1\" 0 ile 1000 arasında bir sayı değil"_s.arg(course.credit.simplified());
    if (!course.typedLetter.trimmed().isEmpty())
        return {};
    if (!course.termGrade.trimmed().isEmpty())
        return typedTermOf(course.termGrade) ? QString()
                                             : u"notu \"%1\" 0 ile 100 arasında bir tam sayı değil"_s.arg(
                                                   course.termGrade.simplified());
    const struct
    {
        const QString &text;
        QString what;
    } grades[] = {{course.midterm, u"vize notu"_s}, {course.finalGrade, u"final notu"_s}};
    for (const auto &grade : grades)
        if (!gradeOf(grade.text))
            return u"%1 \"%2\" 0 ile 100 arasında bir sayı değil"_s.arg(grade.what, grade.text.simplified());
    return {};
}

std::optional<std::int64_t> termGradeOf(const Course &course)
{
    // A typed term grade that cannot be used gives nothing; the midterm and final are not tried in
    // its place.
    if (!course.termGrade.trimmed().isEmpty())
        return typedTermOf(course.termGrade);
    if (course.finalGrade.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<long double> midterm = gradeOf(course.midterm);
    const std::optional<long double> finalGrade = gradeOf(course.finalGrade);
    if (!midterm || !finalGrade)
        return std::nullopt;
    return TermGrade(*midterm, *finalGrade);
}

QString computedLetter(const GradeProfile &profile, const Course &course)
{
    const std::optional<std::int64_t> term = termGradeOf(course);
    if (!term)
        return {};
    if (!course.termGrade.trimmed().isEmpty())
        return profile.letterFor(int(*term));
    // gradeOf holds a value here, since termGradeOf has already parsed the same final. The final
    // is rounded before the comparison, so one just below the minimum that rounds up to it is not
    // failed here.
    if (Numbers::Round(*gradeOf(course.finalGrade)) < MinimumFinal)
        return profile.failingLetter();
    return profile.letterFor(int(*term));
}

QString letterOf(const GradeProfile &profile, const Course &course)
{
    // Comes before the typed letter, so even "muaf" has no effect on a course with an unusable
    // credit, and latestAttempts leaves an earlier attempt standing.
    if (!creditOf(course.credit))
        return {};
    const QString typed = course.typedLetter.trimmed();
    if (typed.isEmpty())
        return computedLetter(profile, course);
    // Gives back the constant's own spelling, because latestAttempts compares with == and would
    // miss "MUAF".
    if (typed.compare(Exempt, Qt::CaseInsensitive) == 0)
        return Exempt;
    if (const GradeBand *band = profile.band(normalLetter(typed)))
        return band->letter;
    if (const MarkLetter *mark = profile.mark(normalLetter(typed)))
        return mark->letter;
    return typed;
}

std::optional<std::int64_t> coefficientOf(const GradeProfile &profile, const Course &course)
{
    const QString letter = letterOf(profile, course);
    if (const GradeBand *band = profile.band(letter))
        return band->coefficient;
    if (const MarkLetter *mark = profile.mark(letter))
        return mark->coefficient;
    return std::nullopt;
}

std::optional<std::int64_t> Average::value() const
{
    if (credits <= 0)
        return std::nullopt;
    // Ten-thousandths over hundredths leave hundredths: 3,50 over 3 credits and 2,00 over 2 give
    // 105000 + 40000 = 145000, and 145000 / 500 = 290, that is 2,90.
    return Hundredths::divideHalfUp(quality, credits);
}

QString Average::text() const
{
    const std::optional<std::int64_t> average = value();
    return average ? Hundredths::text(*average) : NoAverage;
}

Average semesterAverage(const GradeProfile &profile, const SemesterRecord &semester)
{
    Average average;
    for (const Course &course : semester.courses) {
        const std::optional<std::int64_t> coefficient = coefficientOf(profile, course);
        const std::optional<std::int64_t> credit = creditOf(course.credit);
        if (coefficient && credit) {
            average.quality += *coefficient * *credit;
            average.credits += *credit;
        }
    }
    return average;
}

QString courseKey(const QString &name)
{
    // Turkish capitals (İ → i, I → ı), then ı and i alike: "FIZ101", typed on a keyboard
    // without İ, is still "fiz101". The four letters are joined before lowercasing, because
    // a Qt without ICU (the Windows build's) lowercases İ as "i" and a combining dot.
    QString key = name.simplified();
    for (const QChar letter : {QChar(u'İ'), QChar(u'I'), QChar(u'ı')})
        key.replace(letter, u'i');
    return key.toLower();
}

Average cumulativeAverage(const GradeProfile &profile, const QList<SemesterRecord> &semesters, qsizetype upTo)
{
    Average average;
    for (const Attempt &attempt : latestAttempts(profile, semesters, upTo)) {
        average.quality += attempt.coefficient * attempt.credit;
        average.credits += attempt.credit;
    }
    return average;
}

// Builds the whole map anew at each call. An exempt or ungraded attempt gives false even when it
// is the last in time, as it has no entry there.
bool isLatestAttempt(const GradeProfile &profile, const QList<SemesterRecord> &semesters, qsizetype semester,
                     qsizetype course)
{
    for (const Attempt &attempt : latestAttempts(profile, semesters, -1))
        if (attempt.semester == semester && attempt.course == course)
            return true;
    return false;
}

QString honoursOf(const GradeProfile &profile, const SemesterRecord &semester)
{
    const std::optional<std::int64_t> average = semesterAverage(profile, semester).value();
    if (!average || !semester.earnsHonours)
        return {};
    std::int64_t passedLoad = 0;
    for (const Course &course : semester.courses) {
        const QString letter = letterOf(profile, course);
        const std::optional<LetterKind> kind = profile.kindOf(letter);
        if (kind == LetterKind::Fail || profile.honoursBlockers.contains(letter, Qt::CaseInsensitive))
            return {};
        if (kind == LetterKind::Pass || kind == LetterKind::Conditional)
            passedLoad += creditOf(course.credit).value_or(0);
    }
    if (passedLoad < profile.honoursLoad)
        return {};
    QString honours;
    // The last level reached wins, so the profile has to list its levels by rising threshold for
    // this to be the highest one.
    for (const HonoursLevel &level : profile.honours)
        if (*average >= level.threshold)
            honours = level.name;
    return honours;
}

// To round half up to the target, quality / credits has to be at least target − ½, that is quality
// ≥ credits × (2 × target − 1) / 2, which stays in whole numbers. For 5 credits at 1,98 and a
// target of 2,00: 500 × 399 / 2 = 99750, less 99000, gives 750.
std::int64_t raiseNeeded(const Average &average, std::int64_t target)
{
    if (average.credits <= 0)
        return 0;
    // The shown average reaches the target from (target − 0,005) on.
    const std::int64_t needed = ceilDivide(average.credits * (2 * target - 1), 2) - average.quality;
    return std::max<std::int64_t>(needed, 0);
}

namespace {

// The rule a conditional letter of this semester (index) is judged by: the first that holds,
// else the first that covers the semester; nothing when none covers it.
const ConditionalRule *ruleFor(const GradeProfile &profile, const QList<SemesterRecord> &semesters,
                               qsizetype semester, const Average &gano, bool *holds)
{
    // Remembered so that the remark can name the missed threshold when no rule holds. The pointer
    // goes into the profile's own list and lasts only as long as that list is unchanged.
    const ConditionalRule *covering = nullptr;
    *holds = false;
    for (const ConditionalRule &rule : profile.conditionalRules) {
        const int number = semesters.at(semester).number;
        if (!rule.covers(number > 0 ? number : int(semester) + 1))
            continue;
        const std::optional<std::int64_t> value = rule.basis == ConditionalRule::Basis::Gano
                                                      ? gano.value()
                                                      : semesterAverage(profile, semesters.at(semester)).value();
        if (!value || *value >= rule.threshold) { // no average yet: nothing to judge

            *holds = true;
            return &rule;
        }
        if (!covering)
            covering = &rule;
    }
    return covering;
}

} // namespace

QString writtenLetter(const GradeProfile &profile, const QList<SemesterRecord> &semesters, qsizetype semester,
                      qsizetype course)
{
    const QString letter = letterOf(profile, semesters.at(semester).courses.at(course));
    const GradeBand *band = profile.band(letter);
    if (!band || band->kind != LetterKind::Conditional || band->whenPassed.isEmpty())
        return letter;
    bool holds = false;
    // Judged by the GANO over the whole list, later semesters included, so a conditional letter of
    // an early semester can change when a later one is graded.
    ruleFor(profile, semesters, semester, cumulativeAverage(profile, semesters), &holds);
    return holds ? band->whenPassed : letter;
}

QString conditionalRemark(const GradeProfile &profile, const QList<SemesterRecord> &semesters)
{
    const Average gano = cumulativeAverage(profile, semesters);
    // The courses not passed, by the rule that judges them (nothing: no rule covers them).
    QList<std::pair<const ConditionalRule *, qsizetype>> groups; // (rule, semester for a DNO rule)
    QList<QStringList> notPassed;
    for (const Attempt &attempt : latestAttempts(profile, semesters, -1)) {
        const Course &course = semesters.at(attempt.semester).courses.at(attempt.course);
        const QString letter = letterOf(profile, course);
        const GradeBand *band = profile.band(letter);
        if (!band || band->kind != LetterKind::Conditional)
            continue;
        bool holds = false;
        const ConditionalRule *rule = ruleFor(profile, semesters, attempt.semester, gano, &holds);
        if (holds)
            continue;
        // A GANO rule gets −1, so its courses from different semesters share one sentence; a DNO
        // rule keeps the semester, since each has its own average and shortfall. groups and
        // notPassed run in parallel by index.
        const std::pair<const ConditionalRule *, qsizetype> group{
            rule, rule && rule->basis == ConditionalRule::Basis::Dno ? attempt.semester : -1};
        qsizetype at = groups.indexOf(group);
        if (at < 0) {
            at = groups.size();
            groups.append(group);
            notPassed.append(QStringList());
        }
        notPassed[at].append(u"%1 (%2)"_s.arg(course.name.simplified(), letter));
    }
    QStringList sentences;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        QStringList &courses = notPassed[g];
        // The attempts came out of a hash in no fixed order.
        TurkishOrder::sort(courses);
        const auto [rule, semester] = groups.at(g);
        if (!rule) {
            sentences << u"%1: bu dönemde koşullu geçme kuralı yok, geçilmiş sayılmaz."_s.arg(courses.join(u", "_s));
            continue;
        }
        const bool byGano = rule->basis == ConditionalRule::Basis::Gano;
        const Average average = byGano ? gano : semesterAverage(profile, semesters.at(semester));
        const QString basis = byGano ? u"GANO"_s : u"DNO"_s;
        // From ten-thousandths to the hundredths shown, rounded up so that the figure is enough:
        // 750 becomes 8, that is 0,08.
        const std::int64_t raise = ceilDivide(raiseNeeded(average, rule->threshold), 100);
        sentences << (byGano ? QString() : semesters.at(semester).label + u": "_s)
                         + u"%5 %1, koşullu geçme eşiği %2 altında: %3 geçilmiş sayılmaz. %5'nun %2 olması için "
                           u"en az %4 kalite puanı (kredi × katsayı) daha gerekir."_s
                               .arg(average.text(), Hundredths::text(rule->threshold), courses.join(u", "_s),
                                    Hundredths::text(raise), basis);
    }
    return sentences.join(u' ');
}

QString Goal::text() const
{
    switch (kind) {
    case Kind::Needed: return Hundredths::text(value);
    case Kind::OutOfReach: return u"Bu dönem ulaşılamaz: en çok %1"_s.arg(Hundredths::text(value));
    case Kind::Reached: return u"Hedefe zaten ulaşıldı"_s;
    }
    return {};
}

// The planned credits are first counted with no quality, so raiseNeeded gives what they have to
// bring. With 10 credits at 1,80, a target of 2,00 and 5 credits planned: 1500 × 399 / 2 − 180000
// = 119250, and 119250 / 500 rounds up to 239, that is 2,39. plannedCredits is a divisor and has
// to be above 0 unless the target is already met.
Goal goalFor(const Average &sofar, std::int64_t target, std::int64_t plannedCredits)
{
    const std::int64_t credits = sofar.credits + plannedCredits;
    // The GANO shown reaches the target from (target − 0,005) on: the same rule as the
    // conditional remark's.
    const std::int64_t missing = raiseNeeded({sofar.quality, credits}, target);
    if (missing <= 0)
        return {Goal::Kind::Reached, 0};
    // Rounded up: an average that reaches the target, never one just short of it.
    const std::int64_t needed = ceilDivide(missing, plannedCredits);
    // 400 is the top of the 4-point scale. With half a credit planned in the same case, 29475 / 50
    // gives 590, so the goal reports (180000 + 20000) / 1050 = 190, the average with 4,00 in the
    // planned credits.
    if (needed > 400)
        return {Goal::Kind::OutOfReach, Hundredths::divideHalfUp(sofar.quality + 400 * plannedCredits, credits)};
    return {Goal::Kind::Needed, needed};
}

std::int64_t hundredPointEquivalent(std::int64_t average)
{
    // Kept threefold so that the division by 3 is the one step that cuts: 2,00 gives 30000 − 200 ×
    // 70 = 16000, then 5333, that is 53,33. The second branch makes a negative value go downward
    // too.
    const std::int64_t scaled = 30000 - (400 - average) * 70; // three times the hundredths
    return scaled >= 0 ? scaled / 3 : -((-scaled + 2) / 3);
}

} // namespace Degree
