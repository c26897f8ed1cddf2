/*
 * Turns a letter profile into lines of text and back. linesOf writes the lines; profileOf reads
 * them, refuses the first one it cannot read with a ConversionError, and then asks the finished
 * profile for its own problem(). readyProfileOf drops comments and checks the two heading lines
 * before it hands the rest to profileOf, and readyProfiles does this for the built-in texts and
 * keeps the list. Writer and reader spell the key words separately, so a key changed in one has to
 * be changed in the other too.
 */
#include "degree/GradeProfileText.h"

#include "base/Errors.h"

using namespace Qt::Literals::StringLiterals;

namespace GradeProfileText {

namespace {

// kindText writes these words and kindOf looks for the same ones, so a changed word makes profiles
// already written with the old one unreadable.
const QString Pass = u"geçer"_s, Conditional = u"koşullu"_s, Fail = u"kalır"_s, Neutral = u"etkisiz"_s;

QString kindText(LetterKind kind)
{
    switch (kind) {
    case LetterKind::Pass: return Pass;
    case LetterKind::Conditional: return Conditional;
    case LetterKind::Fail: return Fail;
    case LetterKind::Neutral: return Neutral;
    }
    return {};
}

[[noreturn]] void refuse(const QString &line, const QString &why)
{
    throw ConversionError(u"Harf profilinin \"%1\" satırı okunamadı: %2"_s.arg(quotedText(line), why));
}

LetterKind kindOf(const QString &line, const QString &word)
{
    // Reads by comparing with what kindText writes for each kind, so the match is exact: "Geçer"
    // with a capital is refused.
    for (const LetterKind kind : {LetterKind::Pass, LetterKind::Conditional, LetterKind::Fail, LetterKind::Neutral})
        if (word == kindText(kind))
            return kind;
    refuse(line, u"\"%1\" yerine geçer, koşullu, kalır ya da etkisiz olmalı."_s.arg(quotedText(word)));
}

std::int64_t numberOf(const QString &line, const QString &word)
{
    const std::optional<std::int64_t> value = Hundredths::parse(word);
    if (!value)
        refuse(line, u"\"%1\" bir sayı değil (ör. 2,00)."_s.arg(quotedText(word)));
    return *value;
}

int wholeOf(const QString &line, const QString &word)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    // Writing the number back refuses spellings that toInt accepts: "007" and "+7" both give 7,
    // whose text is "7". Each value so has a single written form.
    if (!ok || word != QString::number(value) || value < 0 || value > 100)
        refuse(line, u"\"%1\" 0 ile 100 arasında bir tam sayı değil."_s.arg(quotedText(word)));
    return value;
}

} // namespace

QStringList linesOf(const GradeProfile &p)
{
    QStringList lines;
    // The letter once passed is added after the pattern together with its space. A band without
    // one must not end in a space, since profileOf takes that as an empty value and refuses the
    // line.
    for (const GradeBand &b : p.bands)
        lines << u"bant %1 %2 %3 %4"_s.arg(b.letter).arg(b.lowerBound).arg(Hundredths::text(b.coefficient),
                                                                        kindText(b.kind))
                     + (b.whenPassed.isEmpty() ? QString() : u" "_s + b.whenPassed);
    if (!p.lowFinalLetter.isEmpty())
        lines << u"final-altı "_s + p.lowFinalLetter;
    for (const MarkLetter &m : p.marks)
        lines << u"harf %1 %2 %3"_s.arg(m.letter, kindText(m.kind),
                                       m.coefficient ? Hundredths::text(*m.coefficient) : u"-"_s);
    for (const ConditionalRule &r : p.conditionalRules) {
        QString line = u"koşul %1 %2"_s.arg(r.basis == ConditionalRule::Basis::Gano ? u"GANO"_s : u"DNO"_s,
                                           Hundredths::text(r.threshold));
        // First 1 and last 0 (no end) cover every semester and are left out, because profileOf
        // refuses that range when it is written. First 1 and last 2 give "1-2"; first 7 and last 0
        // give "7-".
        if (r.firstSemester != 1 || r.lastSemester != 0)
            line += u" %1-%2"_s.arg(r.firstSemester).arg(r.lastSemester == 0 ? QString()
                                                                             : QString::number(r.lastSemester));
        lines << line;
    }
    for (const HonoursLevel &h : p.honours)
        lines << u"onur %1 %2"_s.arg(Hundredths::text(h.threshold), h.name);
    if (!p.honoursBlockers.isEmpty())
        lines << u"onur-engel "_s + p.honoursBlockers.join(u' ');
    // A load of 0 means there is no such rule, so no line is written; the reader refuses a written
    // 0 for the same reason.
    if (p.honoursLoad > 0)
        lines << (u"onur-yük "_s + Hundredths::text(p.honoursLoad)
                  + (p.honoursLoadUnit.isEmpty() ? QString() : u" "_s + p.honoursLoadUnit));
    return lines;
}

GradeProfile profileOf(const QString &name, const QStringList &lines)
{
    GradeProfile p;
    p.name = name;
    for (const QString &line : lines) {
        const QString key = line.section(u' ', 0, 0);
        // Handled before the line is split, as the name may hold spaces. In "onur 3,00 Yüksek
        // Onur" the key and the threshold have 4 characters each, so with the two spaces the name
        // starts at 4 + 4 + 2 = 10.
        if (key == u"onur"_s) {
            const QString threshold = line.section(u' ', 1, 1);
            p.honours.append({numberOf(line, threshold), line.mid(key.size() + threshold.size() + 2)});
            continue;
        }
        const QStringList parts = line.split(u' ');
        // Two spaces in a row, a space at either end or a wholly empty line leave an empty part,
        // which would otherwise be counted and read as a value.
        if (parts.contains(QString()))
            refuse(line, u"değerler arasında tek bir boşluk olmalı."_s);
        const qsizetype n = parts.size();
        // The counts include the key: "bant" takes 5 parts, or 6 with the letter once passed. It
        // has to be called before parts.at() reads a position that may not be there.
        const auto arity = [&](qsizetype low, qsizetype high) {
            if (n < low || n > high)
                refuse(line, u"değer sayısı yanlış."_s);
        };
        if (key == u"bant"_s) {
            arity(5, 6);
            p.bands.append({normalLetter(parts.at(1)), wholeOf(line, parts.at(2)), numberOf(line, parts.at(3)),
                            kindOf(line, parts.at(4)), n == 6 ? normalLetter(parts.at(5)) : QString()});
        } else if (key == u"harf"_s) {
            arity(4, 4);
            const std::optional<std::int64_t> coefficient =
                parts.at(3) == u"-"_s ? std::nullopt : std::optional(numberOf(line, parts.at(3)));
            p.marks.append({normalLetter(parts.at(1)), kindOf(line, parts.at(2)), coefficient});
        } else if (key == u"final-altı"_s) {
            arity(2, 2);
            p.lowFinalLetter = normalLetter(parts.at(1));
        } else if (key == u"koşul"_s) {
            arity(3, 4);
            ConditionalRule r;
            if (parts.at(1) != u"GANO"_s && parts.at(1) != u"DNO"_s)
                refuse(line, u"koşul GANO ya da DNO üzerine olmalı."_s);
            r.basis = parts.at(1) == u"GANO"_s ? ConditionalRule::Basis::Gano : ConditionalRule::Basis::Dno;
            r.threshold = numberOf(line, parts.at(2));
            if (n == 4) {
                // Split at the first hyphen: "1-2" gives 1 and 2, "7-" gives 7 and an empty last,
                // kept as 0 for no end.
                const QString first = parts.at(3).section(u'-', 0, 0), last = parts.at(3).section(u'-', 1);
                if (!parts.at(3).contains(u'-') || first.isEmpty())
                    refuse(line, u"dönemler \"1-2\" ya da \"7-\" gibi yazılmalı."_s);
                r.firstSemester = wholeOf(line, first);
                r.lastSemester = last.isEmpty() ? 0 : wholeOf(line, last);
                // "1-" and "1-0" both come to the range that linesOf leaves out; refusing them
                // keeps one spelling for a rule over all semesters.
                if (r.firstSemester == 1 && r.lastSemester == 0)
                    refuse(line, u"bütün dönemler için dönem yazılmaz."_s);
            }
            p.conditionalRules.append(r);
        } else if (key == u"onur-engel"_s) {
            arity(2, 99);
            for (const QString &letter : parts.mid(1))
                p.honoursBlockers.append(normalLetter(letter));
        } else if (key == u"onur-yük"_s) {
            arity(2, 3);
            p.honoursLoad = numberOf(line, parts.at(1));
            if (p.honoursLoad == 0)
                refuse(line, u"yük 0'dan büyük olmalı."_s);
            // value() gives an empty string when the line has no unit, where at() would read past
            // the end.
            p.honoursLoadUnit = parts.value(2);
        } else {
            refuse(line, u"bilinmeyen kural."_s);
        }
    }
    // Each line was judged alone above; faults of the profile as a whole show only once all of
    // them are in. This message is the profile's own and names no line.
    if (const QString problem = p.problem(); !problem.isEmpty())
        throw ConversionError(problem);
    return p;
}

int versionOf(const QString &line)
{
    // The space after the mark is part of the test, and what follows it must be a whole number
    // above 0. Text, zero and negative numbers give 0 like a line without the mark, so callers
    // have one case to test.
    if (!line.startsWith(Mark + u' '))
        return 0;
    bool ok = false;
    const int version = line.mid(Mark.size() + 1).toInt(&ok);
    return ok && version > 0 ? version : 0;
}

void refuseNewer()
{
    throw ConversionError(u"Bu harf profili Notakar'ın daha yeni bir sürümüyle yazılmış; bu sürüm okuyamaz."_s);
}

GradeProfile readyProfileOf(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        // Splitting at the newline leaves the carriage return of Windows line ends on each line,
        // where it would become part of a name or of the last value.
        const QString kept = line.endsWith(u'\r') ? line.chopped(1) : line;
        // Dropped before positions are counted, so comments may stand above the mark line or
        // between it and the name. Only a "#" at the very start of a line makes a comment.
        if (!kept.isEmpty() && !kept.startsWith(u'#'))
            lines << kept;
    }
    if (lines.isEmpty() || versionOf(lines.first()) == 0)
        throw ConversionError(u"Harf profili \"%1 %2\" satırıyla başlamalı."_s.arg(Mark).arg(Version));
    // Only a greater version is refused; a lower one is read by the same rules as the present one.
    if (versionOf(lines.first()) > Version)
        refuseNewer();
    // The shortest line that passes has 4 characters, "ad " and one letter; the name is then all
    // that follows the third character.
    if (lines.size() < 2 || !lines.at(1).startsWith(u"ad "_s) || lines.at(1).size() < 4)
        throw ConversionError(u"Harf profilinin ikinci satırı \"ad <profilin adı>\" olmalı."_s);
    return profileOf(lines.at(1).mid(3), lines.mid(2));
}

QList<GradeProfile> readyProfiles()
{
    // Built on the first call and kept for later ones. If a text throws ConversionError, the list
    // stays unbuilt and the next call tries again.
    static const QList<GradeProfile> profiles = [] {
        QList<GradeProfile> all{GradeProfile::general()};
        for (const QString &text : readyProfileTexts())
            all.append(readyProfileOf(text));
        return all;
    }();
    return profiles;
}

} // namespace GradeProfileText
