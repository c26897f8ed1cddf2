/*
 * Keeps two-decimal numbers as whole hundredths and holds the rules of a letter regulation: the
 * default profile, the check of a profile, and the lookups from a term grade to a letter and from
 * a letter to its effect. problem() stops at the first fault and returns it as Turkish text, or a
 * null string when it finds none. The lookups do no checking of their own: they count on bands
 * that fall from the top and on at least one band being there, which problem() tests. Letters are
 * matched without regard to case throughout.
 */
#include "degree/GradeProfile.h"

#include "grading/Numbers.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Hundredths {

QString text(std::int64_t hundredths)
{
    const bool negative = hundredths < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and
    // negating it signed would overflow. The sign is written apart, since -10 / 100 is 0 and would
    // lose it: -10 becomes "-0,10".
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(hundredths) : std::uint64_t(hundredths);
    return (negative ? u"-"_s : QString()) + QString::number(magnitude / 100) + u','
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

std::optional<std::int64_t> parse(const QString &text)
{
    // A number as any other is written, without the parts hundredths do not have.
    const std::optional<Numbers::WrittenNumber> written = Numbers::scan(text);
    // Nine whole digits at most keep the multiplication by 100 far inside 64 bits. A third decimal
    // is refused, not rounded, and "3," is refused because its comma has no digit after it.
    if (!written || !written->sign.isNull() || written->exponent || written->whole.isEmpty()
        || written->whole.size() > 9 || written->fraction.size() > 2 || (written->comma && written->fraction.isEmpty()))
        return std::nullopt;
    // The fraction is padded on the right, so "3,5" gives 300 + 50 = 350 and not 305; "3" has an
    // empty fraction, which becomes "00".
    return written->whole.toLongLong() * 100 + written->fraction.toString().leftJustified(2, u'0').toLongLong();
}

std::int64_t divideHalfUp(std::int64_t a, std::int64_t b)
{
    // Doubling both sides adds half of b without a fraction, also when b is odd: 407 / 2 is (814 +
    // 2) / 4 = 204. Division cuts towards zero, so a negative a would not round this way.
    return (2 * a + b) / (2 * b);
}

} // namespace Hundredths

GradeProfile GradeProfile::general()
{
    GradeProfile p;
    p.name = u"Genel"_s;
    // The order matters, as letterFor takes the first bound reached. Bands without a fourth value
    // keep the default kind, Pass.
    p.bands = {{u"AA"_s, 90, 400},
               {u"BA"_s, 85, 350},
               {u"BB"_s, 80, 300},
               {u"CB"_s, 75, 250},
               {u"CC"_s, 70, 200},
               {u"DC"_s, 60, 150, LetterKind::Conditional},
               {u"DD"_s, 50, 100, LetterKind::Conditional},
               {u"FF"_s, 0, 0, LetterKind::Fail}};
    // The semesters stay at their defaults, so the rule covers the whole record from the first
    // semester on.
    p.conditionalRules = {{ConditionalRule::Basis::Gano, 200}};
    p.honours = {{300, u"Onur"_s}, {350, u"Yüksek Onur"_s}};
    return p;
}

QString normalLetter(const QString &letter)
{
    // toUpper does not follow the system's language, so "i" becomes "I" under a Turkish locale
    // too.
    QString normal = letter.trimmed();
    normal.replace(QChar(0x2212), u'-');
    return normal.toUpper();
}

namespace {

// Any Unicode letter is accepted, so "Ç" passes, but only the digits 0 to 9. The empty test stands
// first because front() needs a character.
bool isLetterText(const QString &letter)
{
    // "BA+", "B1", "A-": letters first, then digits, "+" and "-" as a university writes them.
    return !letter.isEmpty() && letter.size() <= 4 && letter.front().isLetter()
           && std::all_of(letter.begin(), letter.end(),
                          [](QChar c) { return c.isLetter() || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; });
}

bool isExempt(const QString &letter)
{
    return letter.compare(u"muaf"_s, Qt::CaseInsensitive) == 0;
}

bool singleLine(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString GradeProfile::problem() const
{
    // Must stay ahead of the rest: constLast() below needs a band.
    if (bands.isEmpty())
        return u"Profilde en az bir harf notu olmalı."_s;
    // Filled by letterProblem as a side effect and shared by bands and marks, so a mark cannot
    // repeat a band's letter either.
    QStringList seen;
    const auto letterProblem = [&seen](const QString &letter) -> QString {
        if (!isLetterText(letter))
            return u"Harf notu \"%1\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" "
                   u"ve \"-\" içerebilir (ör. AA, BA+, B1, A-)."_s.arg(letter.left(40));
        if (isExempt(letter))
            return u"\"muaf\" her profilde vardır; ayrıca yazılamaz."_s;
        if (seen.contains(letter.toUpper()))
            return u"%1 harf notu iki kez yazılmış."_s.arg(letter);
        seen.append(letter.toUpper());
        return {};
    };
    bool conditional = false;
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const GradeBand &b = bands.at(i);
        if (QString p = letterProblem(b.letter); !p.isEmpty())
            return p;
        if (b.lowerBound < 0 || b.lowerBound > 100)
            return u"%1 için alt sınır 0 ile 100 arasında olmalı."_s.arg(b.letter);
        if (b.coefficient < 0 || b.coefficient > 400)
            return u"%1 için katsayı 0,00 ile 4,00 arasında olmalı."_s.arg(b.letter);
        if (b.kind == LetterKind::Neutral)
            return u"%1 bir bant harfi; geçer, koşullu ya da kalır olmalı."_s.arg(b.letter);
        conditional = conditional || b.kind == LetterKind::Conditional;
        if (!b.whenPassed.isEmpty() && (b.kind != LetterKind::Conditional || !isLetterText(b.whenPassed)))
            return u"%1 için geçince yazılan harf yalnız koşullu bir harfte, en çok 4 karakterle olabilir."_s.arg(
                b.letter);
        // Bounds must fall strictly, or the lower of two equal bands could never be earned; equal
        // coefficients are allowed.
        if (i > 0) {
            const GradeBand &above = bands.at(i - 1);
            if (b.lowerBound >= above.lowerBound)
                return u"Alt sınırlar yukarıdan aşağı azalmalı: %1 (%2), %3 (%4) sınırından küçük olmalı."_s
                    .arg(b.letter).arg(b.lowerBound).arg(above.letter).arg(above.lowerBound);
            if (b.coefficient > above.coefficient)
                return u"Katsayılar yukarıdan aşağı artmamalı: %1 katsayısı %2 katsayısından büyük."_s
                    .arg(b.letter, above.letter);
        }
    }
    // With the last bound at 0, every term grade from 0 up finds a band.
    if (bands.constLast().lowerBound != 0)
        return u"En alttaki harf notunun (%1) alt sınırı 0 olmalı."_s.arg(bands.constLast().letter);
    if (bands.constLast().kind != LetterKind::Fail)
        return u"En alttaki harf notu (%1) kalır olmalı."_s.arg(bands.constLast().letter);
    for (const MarkLetter &m : marks) {
        if (QString p = letterProblem(m.letter); !p.isEmpty())
            return p;
        if (m.kind == LetterKind::Conditional)
            return u"%1 bantsız bir harf; geçer, kalır ya da etkisiz olmalı."_s.arg(m.letter);
        if (m.coefficient && (*m.coefficient < 0 || *m.coefficient > 400))
            return u"%1 için katsayı 0,00 ile 4,00 arasında olmalı."_s.arg(m.letter);
    }
    // Waits until the marks are read, since seen is complete only then. A band's own letter is in
    // it too, so DD written as DD once passed is refused.
    for (const GradeBand &b : bands)
        if (!b.whenPassed.isEmpty() && seen.contains(b.whenPassed.toUpper()))
            return u"%1 geçince %2 yazılıyor, ama %2 profilde başka bir harf."_s.arg(b.letter, b.whenPassed);
    if (!lowFinalLetter.isEmpty() && (!band(lowFinalLetter) || band(lowFinalLetter)->kind != LetterKind::Fail))
        return u"Final barajının altındaki harf (%1) profilde kalır bir harf notu olmalı."_s.arg(lowFinalLetter);
    if (conditional && conditionalRules.isEmpty())
        return u"Koşullu harfler var ama koşullu geçme kuralı yok."_s;
    for (const ConditionalRule &r : conditionalRules) {
        if (r.threshold < 0 || r.threshold > 400)
            return u"Eşik değerleri 0,00 ile 4,00 arasında olmalı."_s;
        // A last semester of 0 means no end and skips the order test; 3 to 2 is refused, 2 to 2
        // covers one semester.
        if (r.firstSemester < 1 || r.firstSemester > 99 || r.lastSemester < 0 || r.lastSemester > 99
            || (r.lastSemester != 0 && r.lastSemester < r.firstSemester))
            return u"Koşullu geçme kuralının dönemleri 1 ile 99 arasında, baştan sona olmalı."_s;
    }
    if (honours.size() > 2)
        return u"En çok iki onur derecesi olabilir."_s;
    for (qsizetype i = 0; i < honours.size(); ++i) {
        const HonoursLevel &h = honours.at(i);
        if (h.threshold < 0 || h.threshold > 400)
            return u"Eşik değerleri 0,00 ile 4,00 arasında olmalı."_s;
        if (h.name.trimmed().isEmpty() || h.name.size() > 40 || !singleLine(h.name) || h.name != h.name.trimmed())
            return u"Her onur derecesinin tek satırlık, en çok 40 karakterlik bir adı olmalı."_s;
        // At most two levels get this far, so comparing with the first is enough. Equal thresholds
        // pass.
        if (i > 0 && h.threshold < honours.at(0).threshold)
            return u"%1 eşiği %2 eşiğinden büyük olamaz."_s.arg(honours.at(0).name, h.name);
    }
    // Only the form is checked: a blocker need not be a letter of this profile.
    for (const QString &letter : honoursBlockers)
        if (!isLetterText(letter))
            return u"Onuru engelleyen harf \"%1\" geçersiz."_s.arg(letter.left(40));
    if (honoursLoad < 0 || honoursLoad > 100000)
        return u"Onur için gereken yük 0 ile 1000 arasında olmalı."_s;
    // An empty unit passes, as all_of holds for an empty range.
    if (honoursLoadUnit.size() > 10 || !std::all_of(honoursLoadUnit.begin(), honoursLoadUnit.end(),
                                                      [](QChar c) { return c.isLetter(); }))
        return u"Onur yükünün birimi en çok 10 harf olmalı (AKTS, kredi)."_s;
    return {};
}

QString GradeProfile::letterFor(int termGrade) const
{
    // The first bound reached is the highest one: with the general profile, 84 misses 90 and 85
    // and earns BB at 80.
    for (const GradeBand &b : bands)
        if (termGrade >= b.lowerBound)
            return b.letter;
    return bands.constLast().letter;
}

const QString &GradeProfile::failingLetter() const
{
    // Falls back to the last band also when the named letter has no band. The reference points
    // into bands, so it must not be kept across a change to them.
    const GradeBand *low = lowFinalLetter.isEmpty() ? nullptr : band(lowFinalLetter);
    return low ? low->letter : bands.constLast().letter;
}

const GradeBand *GradeProfile::band(const QString &letter) const
{
    // The pointer is into the profile's own list and lasts only until the list changes or the
    // profile goes.
    for (const GradeBand &b : bands)
        if (b.letter.compare(letter, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const MarkLetter *GradeProfile::mark(const QString &letter) const
{
    for (const MarkLetter &m : marks)
        if (m.letter.compare(letter, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

std::optional<LetterKind> GradeProfile::kindOf(const QString &letter) const
{
    if (const GradeBand *b = band(letter))
        return b->kind;
    if (const MarkLetter *m = mark(letter))
        return m->kind;
    if (isExempt(letter))
        return LetterKind::Pass;
    // Nothing means an unknown letter, which differs from Neutral, a known letter that neither
    // passes nor fails.
    return std::nullopt;
}

QStringList GradeProfile::typableLetters() const
{
    QStringList letters;
    for (const GradeBand &b : bands)
        letters << b.letter;
    for (const MarkLetter &m : marks)
        letters << m.letter;
    return letters << u"muaf"_s;
}
