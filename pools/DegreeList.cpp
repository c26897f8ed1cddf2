#include "pools/DegreeList.h"

#include "base/Errors.h"
#include "base/DriveC.h"
#include "base/TextFile.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int NameLine = 0;
constexpr int ConditionalLine = 1;
constexpr int ConditionalLettersLine = 2;
constexpr int HonoursLine = 3;
constexpr int HighHonoursLine = 4;
constexpr int TargetLine = 5;
constexpr int PlannedCreditsLine = 6;
constexpr int BandCountLine = 7;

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
    const LineList &m_lines;
    qsizetype m_at = 0;
};

GradeBand bandOf(const QString &line)
{
    const QStringList parts = line.split(u' ');
    bool ok = false;
    const int bound = parts.value(1).toInt(&ok);
    const std::optional<std::int64_t> coefficient = Hundredths::parse(parts.value(2));
    if (parts.size() != 3 || !ok || parts.at(1) != QString::number(bound) || !coefficient)
        throw ConversionError::notFloat(line);
    return {parts.at(0), bound, *coefficient};
}

// The lines of the settings' blocks, in the order Reader reads them.
QStringList blocksOf(const DegreeSettings &s)
{
    const GradeProfile &p = s.profile;
    QStringList lines = {p.name,
                         Hundredths::text(p.conditionalThreshold),
                         p.conditionalLetters.join(u' '),
                         Hundredths::text(p.honoursThreshold),
                         Hundredths::text(p.highHonoursThreshold),
                         s.target,
                         s.plannedCredits,
                         QString::number(p.bands.size())};
    for (const GradeBand &band : p.bands)
        lines << u"%1 %2 %3"_s.arg(band.letter).arg(band.lowerBound).arg(Hundredths::text(band.coefficient));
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
    p.conditionalThreshold = read.hundredths();
    const QString conditional = read.next();
    p.conditionalLetters = conditional.split(u' ', Qt::SkipEmptyParts);
    p.honoursThreshold = read.hundredths();
    p.highHonoursThreshold = read.hundredths();
    s.target = read.next();
    s.plannedCredits = read.next();
    Q_ASSERT(read.at() == BandCountLine);
    p.bands.clear();
    for (int i = read.count(); i > 0; --i)
        p.bands.append(bandOf(read.next()));
    if (const QString problem = p.problem(); !problem.isEmpty())
        throw ConversionError(DegreeList::FilePath + u": "_s + problem);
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
        lines += m_lines.lines().mid(blocksEnd(m_lines, nullptr));
    } catch (const NotakarError &) {
        // Lines that hold no settings are replaced whole.
    }
    m_lines.assign(lines);
}

bool DegreeList::fileExists()
{
    const QFileInfo there(DriveC::toHost(FilePath));
    return there.exists() || there.isSymLink();
}

void DegreeList::read()
{
    m_lines.assign(TextFile::read(FilePath));
}

void DegreeList::write() const
{
    TextFile::write(FilePath, m_lines.lines());
}
