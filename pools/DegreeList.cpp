#include "pools/DegreeList.h"

#include "base/Errors.h"
#include "base/TextFile.h"
#include "grading/GradeProfileText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int BandCountLine = 7; // in the first layout

// Reads the lines in order, the way they were written.
class Reader
{
public:
    explicit Reader(const LineList &lines) : m_lines(lines) {}
    const QString &next() { return m_lines.at(m_at++); }
    qsizetype at() const { return m_at; }
    int count()
    {
        const QString &text = next();
        bool ok = false;
        const int value = text.toInt(&ok);
        // The text must be exactly what QString::number would write, so "05" is refused although
        // it converts to 5.
        if (!ok || value < 0 || value > DegreeList::MaxEntries || text != QString::number(value))
            throw ConversionError::notInteger(text);
        return value;
    }
    std::int64_t hundredths()
    {
        const QString &text = next();
        const std::optional<std::int64_t> value = Hundredths::parse(text);
        if (!value)
            throw ConversionError::notFloat(text);
        return *value;
    }

private:
    // A reference, not a copy: the list must outlive the reader.
    const LineList &m_lines;
    qsizetype m_at = 0;
};

GradeBand bandOf(const QString &line)
{
    const QStringList parts = line.split(u' ');
    bool ok = false;
    // value() gives an empty string for a missing part, so a short line gets as far as the check
    // below, which tests the number of parts before at(1) is used.
    const int bound = parts.value(1).toInt(&ok);
    const std::optional<std::int64_t> coefficient = Hundredths::parse(parts.value(2));
    if (parts.size() != 3 || !ok || parts.at(1) != QString::number(bound) || !coefficient)
        throw ConversionError::notFloat(line);
    return {parts.at(0), bound, *coefficient};
}

QStringList blocksAfterProfile(const DegreeSettings &s);

// Whether the first layout holds the profile whole, as the version before the profile
// text form reads it: bands of letters only, the last the only failing one, no renames, no
// letters without a band, one GANO rule over every semester, honours "Onur" and "Yüksek
// Onur" with no blockers or load. "Genel" is such a profile: its file stays as it was.
bool fitsFirstLayout(const GradeProfile &p)
{
    if (!p.marks.isEmpty() || !p.lowFinalLetter.isEmpty() || p.conditionalRules.size() != 1
        || p.conditionalRules.first() != ConditionalRule{ConditionalRule::Basis::Gano, p.conditionalRules.first().threshold}
        || p.honours.size() != 2 || p.honours.at(0).name != u"Onur"_s || p.honours.at(1).name != u"Yüksek Onur"_s
        || !p.honoursBlockers.isEmpty() || p.honoursLoad != 0 || !p.honoursLoadUnit.isEmpty())
        return false;
    for (qsizetype i = 0; i < p.bands.size(); ++i) {
        const GradeBand &b = p.bands.at(i);
        const bool last = i == p.bands.size() - 1;
        if (!std::all_of(b.letter.begin(), b.letter.end(), [](QChar c) { return c.isLetter(); })
            || !b.whenPassed.isEmpty() || (b.kind == LetterKind::Fail) != last)
            return false;
    }
    return true;
}

// The lines of the settings' blocks, in the order Reader reads them.
QStringList blocksOf(const DegreeSettings &s)
{
    const GradeProfile &p = s.profile;
    if (!fitsFirstLayout(p)) {
        // The mark stands where the first layout has a number: the version before refuses the
        // file instead of reading a rule it does not know as another.
        const QStringList rules = GradeProfileText::linesOf(p);
        QStringList lines = {p.name, u"%1 %2"_s.arg(GradeProfileText::Mark).arg(GradeProfileText::Version),
                             QString::number(rules.size())};
        lines << rules << s.target << s.plannedCredits;
        return lines << blocksAfterProfile(s);
    }
    QStringList conditional;
    for (const GradeBand &band : p.bands)
        if (band.kind == LetterKind::Conditional)
            conditional << band.letter;
    QStringList lines = {p.name,
                         Hundredths::text(p.conditionalRules.first().threshold),
                         conditional.join(u' '),
                         Hundredths::text(p.honours.at(0).threshold),
                         Hundredths::text(p.honours.at(1).threshold),
                         s.target,
                         s.plannedCredits,
                         QString::number(p.bands.size())};
    for (const GradeBand &band : p.bands)
        lines << u"%1 %2 %3"_s.arg(band.letter).arg(band.lowerBound).arg(Hundredths::text(band.coefficient));
    return lines << blocksAfterProfile(s);
}

// The blocks after the profile and the goal fields: the earlier pools and the notes.
QStringList blocksAfterProfile(const DegreeSettings &s)
{
    QStringList lines;
    lines << QString::number(s.earlierPools.size()) << s.earlierPools;
    lines << QString::number(s.courseNotes.size());
    for (const CourseNote &note : s.courseNotes)
        lines << note.poolPath << (note.half == Semester::First ? u"1"_s : u"2"_s) << note.course
              << note.letter << note.code;
    return lines;
}

// Where the blocks end: the line after the last course note.
qsizetype blocksEnd(const LineList &lines, DegreeSettings *into)
{
    DegreeSettings s;
    Reader read(lines);
    GradeProfile &p = s.profile;
    p.name = read.next();
    const QString second = read.next();
    if (const int version = GradeProfileText::versionOf(second); version > 0) {
        if (version > GradeProfileText::Version)
            GradeProfileText::refuseNewer();
        QStringList rules;
        for (int i = read.count(); i > 0; --i)
            rules.append(read.next());
        try {
            p = GradeProfileText::profileOf(p.name, rules);
        } catch (const ConversionError &error) {
            throw ConversionError(DegreeList::FilePath + u": "_s + error.text());
        }
        s.target = read.next();
        s.plannedCredits = read.next();
    } else {
        // The first layout: one GANO rule, its letters, two honours thresholds, the bands.
        const std::optional<std::int64_t> conditionalThreshold = Hundredths::parse(second);
        if (!conditionalThreshold)
            throw ConversionError::notFloat(second);
        const QStringList conditional = read.next().split(u' ', Qt::SkipEmptyParts);
        const std::int64_t honours = read.hundredths();
        const std::int64_t highHonours = read.hundredths();
        s.target = read.next();
        s.plannedCredits = read.next();
        Q_ASSERT(read.at() == BandCountLine);
        p.bands.clear();
        for (int i = read.count(); i > 0; --i)
            p.bands.append(bandOf(read.next()));
        if (!p.bands.isEmpty())
            p.bands.last().kind = LetterKind::Fail;
        for (const QString &letter : conditional) {
            GradeBand *band = nullptr;
            for (GradeBand &b : p.bands)
                if (b.letter.compare(letter, Qt::CaseInsensitive) == 0)
                    band = &b;
            if (!band)
                throw ConversionError(DegreeList::FilePath + u": "_s
                                      + u"Koşullu geçilen harf %1 profilde yok."_s.arg(quotedText(letter)));
            if (band != &p.bands.last())
                band->kind = LetterKind::Conditional;
        }
        p.conditionalRules = {{ConditionalRule::Basis::Gano, *conditionalThreshold}};
        p.honours = {{honours, u"Onur"_s}, {highHonours, u"Yüksek Onur"_s}};
        // The first layout held letters only.
        for (const GradeBand &b : p.bands)
            if (!std::all_of(b.letter.begin(), b.letter.end(), [](QChar c) { return c.isLetter(); }))
                throw ConversionError(DegreeList::FilePath + u": "_s
                                      + u"Harf notu \"%1\" geçersiz: en çok 4 harf olmalı."_s.arg(quotedText(b.letter)));
        if (const QString problem = p.problem(); !problem.isEmpty())
            throw ConversionError(DegreeList::FilePath + u": "_s + problem);
    }
    for (int i = read.count(); i > 0; --i)
        s.earlierPools.append(read.next());
    for (int i = read.count(); i > 0; --i) {
        CourseNote note;
        note.poolPath = read.next();
        const QString half = read.next();
        if (half != u"1"_s && half != u"2"_s)
            throw ConversionError::notInteger(half);
        note.half = half == u"1"_s ? Semester::First : Semester::Second;
        note.course = read.next();
        note.letter = read.next();
        note.code = read.next();
        s.courseNotes.append(note);
    }
    if (into)
        *into = std::move(s);
    return read.at();
}

} // namespace

DegreeSettings DegreeList::settings() const
{
    DegreeSettings s;
    blocksEnd(m_lines, &s);
    return s;
}

void DegreeList::setSettings(const DegreeSettings &settings)
{
    QStringList lines = blocksOf(settings);
    // Lines a later version may have added after the blocks are kept.
    try {
        // The end is measured in the old lines, so this has to happen before they are replaced. If
        // the parse throws, nothing has been appended.
        lines += m_lines.lines().mid(blocksEnd(m_lines, nullptr));
    } catch (const NotakarError &) {
        // Lines that hold no settings are replaced whole.
    }
    m_lines.assign(lines);
}

bool DegreeList::fileExists()
{
    return TextFile::exists(FilePath);
}

void DegreeList::read()
{
    m_lines.assign(TextFile::read(FilePath));
}

void DegreeList::write() const
{
    TextFile::write(FilePath, m_lines.lines());
}
