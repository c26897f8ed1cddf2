/*
 * Turns the degree window's settings into a flat list of text lines and back, and moves that list
 * to and from the disk. Nothing but a mark and a few counts tells where a block starts, so each
 * append helper must put its lines out in the order the matching read function takes them. One
 * walk, blocksEnd, reads all formats: settings() keeps what the walk built, while setSettings()
 * uses only the place where it stopped, to carry over the lines behind it. Parsing is strict, and
 * the first text that does not fit throws, so a damaged list gives no settings rather than half of
 * them.
 */
#include "degree/DegreeList.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "degree/GradeProfileText.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the lines in order, the way they were written.
class Reader
{
public:
    // Only a reference is kept, so the list must outlive the reader.
    explicit Reader(const LineList &lines) : m_lines(lines) {}
    const QString &next() { return m_lines.at(m_at++); }
    const QString &peek() const { return m_lines.at(m_at); }
    qsizetype at() const { return m_at; }
    // Takes only a number written the way QString::number writes it: "5" passes, "05" and " 5" do
    // not. The upper bound stops a damaged count before a loop runs on it.
    int count(int highest = DegreeList::MaxEntries)
    {
        const QString &text = next();
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < 0 || value > highest || text != QString::number(value))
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
    Semester half()
    {
        const QString &text = next();
        if (text != u"1"_s && text != u"2"_s)
            throw ConversionError::notInteger(text);
        return text == u"1"_s ? Semester::First : Semester::Second;
    }

private:
    const LineList &m_lines;
    qsizetype m_at = 0;
};

// Splits "AA 90 4,00" into the letter, the bound 90 and the coefficient 400 in hundredths. value()
// gives an empty text for a missing part, so the size can be checked afterwards; a double blank
// makes a fourth part and is refused.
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

QString halfText(Semester half)
{
    return half == Semester::First ? u"1"_s : u"2"_s;
}

// A pool takes three lines and five for each note, so one with two notes takes 13. A year of 0
// goes out as an empty line, because readPools refuses a year below 1.
void appendPools(QStringList &lines, const QList<DegreePool> &pools)
{
    lines << QString::number(pools.size());
    for (const DegreePool &pool : pools) {
        lines << pool.path << (pool.startYear > 0 ? QString::number(pool.startYear) : QString())
              << QString::number(pool.notes.size());
        for (const CourseNote &note : pool.notes)
            lines << halfText(note.half) << QString::number(note.row) << note.course << note.letter << note.code;
    }
}

// blocksOf counts on the name being the first line here, as it puts the format mark right behind
// it.
void appendProfile(QStringList &lines, const GradeProfile &profile)
{
    const QStringList rules = GradeProfileText::linesOf(profile);
    lines << profile.name << QString::number(rules.size()) << rules;
}

// readTypedSemesters looks a word up through this list, so a kind left out of it could be written
// but not read back.
const TypedSemester::Kind Kinds[] = {TypedSemester::Kind::Summer, TypedSemester::Kind::Transfer,
                                     TypedSemester::Kind::Extra};

// The lines of the settings' blocks, in the order blocksEnd reads them: format 3 while it
// holds them all, so that the version before reads the file.
QStringList blocksOf(const DegreeSettings &s)
{
    const bool formatFour = !s.ownProfiles.isEmpty() || !s.typedSemesters.isEmpty();
    QStringList lines;
    appendProfile(lines, s.profile);
    // The profile came out as name, rule count, rules; inserting at 1 puts the mark between the
    // name and the count.
    lines.insert(1, formatFour ? DegreeList::FormatMark : DegreeList::FormatThreeMark);
    lines << s.target << s.plannedCredits;
    appendPools(lines, s.pools);
    appendPools(lines, s.removedPools);
    if (!formatFour)
        return lines;
    lines << QString::number(s.ownProfiles.size());
    for (const GradeProfile &profile : s.ownProfiles)
        appendProfile(lines, profile);
    lines << QString::number(s.typedSemesters.size());
    for (const TypedSemester &semester : s.typedSemesters) {
        lines << DegreeList::kindWord(semester.kind) << semester.name << semester.afterPool
              << halfText(semester.afterHalf) << QString::number(semester.courses.size());
        for (const TypedCourse &course : semester.courses)
            lines << course.name << course.code << course.credit << course.letter << course.termGrade;
    }
    return lines;
}

// A profile's rules as the file holds them: the count, then the lines.
GradeProfile readProfile(Reader &read, const QString &name)
{
    QStringList rules;
    for (int i = read.count(); i > 0; --i)
        rules.append(read.next());
    GradeProfile profile;
    try {
        profile = GradeProfileText::profileOf(name, rules);
    } catch (const ConversionError &error) {
        // profileOf is given only the name and the rules, so the file's path is put in front of
        // its message here.
        throw ConversionError(DegreeList::FilePath + u": "_s + error.text());
    }
    // A letter read in small letters is kept in capitals, and some have no capital the file
    // can hold ("ƒ"): such a profile could not be written back as it was read.
    if (!Cp1254::canHold(GradeProfileText::linesOf(profile).join(u' ')))
        throw ConversionError(DegreeList::FilePath + u": "_s + DegreeList::UnwritableProfile);
    return profile;
}

QList<TypedSemester> readTypedSemesters(Reader &read)
{
    QList<TypedSemester> semesters;
    for (int i = read.count(); i > 0; --i) {
        TypedSemester semester;
        const QString word = read.next();
        const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds), [&](TypedSemester::Kind k) {
            return DegreeList::kindWord(k) == word;
        });
        if (kind == std::end(Kinds))
            throw ConversionError(DegreeList::FilePath + u": "_s
                                  + u"Dönem türü \"%1\" bilinmiyor."_s.arg(quotedText(word)));
        semester.kind = *kind;
        semester.name = read.next();
        semester.afterPool = read.next();
        semester.afterHalf = read.half();
        for (int n = read.count(); n > 0; --n) {
            TypedCourse course;
            course.name = read.next();
            course.code = read.next();
            course.credit = read.next();
            course.letter = read.next();
            course.termGrade = read.next();
            semester.courses.append(course);
        }
        semesters.append(semester);
    }
    return semesters;
}

QList<DegreePool> readPools(Reader &read)
{
    QList<DegreePool> pools;
    for (int i = read.count(); i > 0; --i) {
        DegreePool pool;
        pool.path = read.next();
        const QString year = read.next();
        // An empty line leaves the year at 0, not given. "2025" is taken; "0" and "02025" are
        // refused.
        if (!year.isEmpty()) {
            bool ok = false;
            pool.startYear = year.toInt(&ok);
            if (!ok || pool.startYear < 1 || year != QString::number(pool.startYear))
                throw ConversionError::notInteger(year);
        }
        for (int n = read.count(); n > 0; --n) {
            CourseNote note;
            note.half = read.half();
            // 0 passes too: it is the row of a note taken over from format 1.
            note.row = read.count(RowCount);
            note.course = read.next();
            note.letter = read.next();
            note.code = read.next();
            pool.notes.append(note);
        }
        pools.append(pool);
    }
    return pools;
}

// The pools of a file of format 1: the earlier pools' paths, then the notes with their
// pool's path. A note on a pool not in the list was made on the pool then in use, which is
// part of the record too: it joins the record after the earlier pools.
QList<DegreePool> readFormatOnePools(Reader &read)
{
    QList<DegreePool> pools;
    for (int i = read.count(); i > 0; --i)
        pools.append({read.next(), 0, {}});
    for (int i = read.count(); i > 0; --i) {
        const QString path = read.next();
        // The row stays 0, so the note stands for every row of its course's name.
        CourseNote note;
        note.half = read.half();
        note.course = read.next();
        note.letter = read.next();
        note.code = read.next();
        auto pool = std::find_if(pools.begin(), pools.end(), [&](const DegreePool &p) { return p.path == path; });
        if (pool == pools.end()) {
            pools.append({path, 0, {}});
            // Appending may move the list's storage, so the iterator is taken anew; later notes
            // with this path then find the pool just added.
            pool = pools.end() - 1;
        }
        pool->notes.append(note);
    }
    return pools;
}

// The format a line 1 states ("Biçim 3" is 3), or 1 for a file of format 1, which holds
// its conditional-pass GANO there.
int formatOf(const QString &line)
{
    static const QString word = u"Biçim "_s;
    if (!line.startsWith(word))
        return 1;
    bool ok = false;
    const int format = line.mid(word.size()).toInt(&ok);
    // "Biçim 1" or "Biçim x" also gives 1, so the line is then parsed as a GANO and refused.
    return ok && format >= 2 ? format : 1;
}

// The profile as formats 1 and 2 held it: one GANO rule, its letters, two honours
// thresholds, the goal fields, then the bands, the last the only failing one.
void readOldProfile(Reader &read, DegreeSettings &s)
{
    GradeProfile &p = s.profile;
    const std::int64_t conditionalThreshold = read.hundredths();
    const QStringList conditional = read.next().split(u' ', Qt::SkipEmptyParts);
    const std::int64_t honours = read.hundredths();
    const std::int64_t highHonours = read.hundredths();
    s.target = read.next();
    s.plannedCredits = read.next();
    // DegreeSettings starts with the general profile, whose bands would otherwise stay in front of
    // the ones read.
    p.bands.clear();
    for (int i = read.count(); i > 0; --i) {
        GradeBand band = bandOf(read.next());
        band.letter = normalLetter(band.letter); // as the rules read it back
        p.bands.append(band);
    }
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
        // The last band stays failing even when the line lists it: with bands AA to FF, "DC DD FF"
        // makes only DC and DD conditional.
        if (band != &p.bands.last())
            band->kind = LetterKind::Conditional;
    }
    // Both lists replace the general profile's own; the names of the two honours are fixed here,
    // as the old formats hold only their thresholds.
    p.conditionalRules = {{ConditionalRule::Basis::Gano, conditionalThreshold}};
    p.honours = {{honours, u"Onur"_s}, {highHonours, u"Yüksek Onur"_s}};
    if (const QString problem = p.problem(); !problem.isEmpty())
        throw ConversionError(DegreeList::FilePath + u": "_s + problem);
}

// Where the blocks end: the line after the last pool.
qsizetype blocksEnd(const LineList &lines, DegreeSettings *into)
{
    // Filled even when only the end is wanted, since the lengths of the blocks show only by
    // reading them. Being a local, it leaves *into untouched when a line throws.
    DegreeSettings s;
    Reader read(lines);
    GradeProfile &p = s.profile;
    p.name = read.next();
    // Peeked, not taken: in format 1 this line is already the conditional-pass GANO, which
    // readOldProfile must still find.
    const QString second = read.peek();
    const int format = formatOf(second);
    if (format > DegreeList::Format)
        throw ConversionError(DegreeList::FilePath + u": "_s
                              + u"Bu dosya Notakar'ın daha yeni bir sürümüyle yazılmış (%1); bu sürüm okuyamaz."_s.arg(second));
    if (format >= 3) {
        read.next();
        p = readProfile(read, p.name);
        s.target = read.next();
        s.plannedCredits = read.next();
    } else {
        if (format == 2)
            read.next();
        readOldProfile(read, s);
        if (!Cp1254::canHold(GradeProfileText::linesOf(p).join(u' ')))
            throw ConversionError(DegreeList::FilePath + u": "_s + DegreeList::UnwritableProfile);
    }
    if (format >= 2) {
        s.pools = readPools(read);
        s.removedPools = readPools(read);
    } else {
        s.pools = readFormatOnePools(read);
    }
    if (format >= 4) {
        for (int i = read.count(); i > 0; --i) {
            const QString name = read.next();
            s.ownProfiles.append(readProfile(read, name));
        }
        s.typedSemesters = readTypedSemesters(read);
    }
    if (into)
        *into = std::move(s);
    return read.at();
}

} // namespace

QString DegreeList::kindWord(TypedSemester::Kind kind)
{
    switch (kind) {
    case TypedSemester::Kind::Summer: return u"yaz"_s;
    case TypedSemester::Kind::Transfer: return u"intibak"_s;
    case TypedSemester::Kind::Extra: return u"ek"_s;
    }
    return {};
}

DegreeSettings DegreeList::settings() const
{
    DegreeSettings s;
    // Parsed anew on each call, so a change made through lines() shows at once; errors go through
    // to the caller.
    blocksEnd(m_lines, &s);
    return s;
}

void DegreeList::setSettings(const DegreeSettings &settings)
{
    QStringList lines = blocksOf(settings);
    // Lines a later version may have added after the blocks are kept.
    try {
        // Measured in the old lines: when their blocks end at 40 of 43 lines, the last three go
        // behind the new blocks. When blocksEnd throws, nothing has been added yet and the new
        // blocks stand alone.
        lines += m_lines.lines().mid(blocksEnd(m_lines, nullptr));
    } catch (const NotakarError &) {
        // Lines that hold no settings are replaced whole.
    }
    m_lines.assign(lines);
}

bool DegreeList::fileExists()
{
    const QFileInfo there(DriveC::toHost(FilePath));
    // exists() follows a link and is false for one that leads nowhere, so the link itself is asked
    // for too.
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
