/*
 * Converts two-decimal numbers between text and whole hundredths, and holds a letter-grade table
 * that can be checked and searched. Both searches walk the bands from the top and stop at the
 * first match, so their answers depend on the order and uniqueness that problem() verifies. It
 * returns the first fault found as a message, or an empty string for a usable profile. Nothing
 * here calls it on its own, so a profile built elsewhere has to be checked before letterFor() is
 * relied on.
 */
#include "grading/GradeProfile.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Hundredths {

QString text(std::int64_t hundredths)
{
    const bool negative = hundredths < 0;
    // Negating in unsigned arithmetic keeps the lowest 64-bit value from overflowing. The sign is
    // written separately because -10 / 100 is 0 and would lose it: -10 gives "-0,10".
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(hundredths) : std::uint64_t(hundredths);
    return (negative ? u"-"_s : QString()) + QString::number(magnitude / 100) + u','
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

std::optional<std::int64_t> parse(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    const QString whole = comma < 0 ? text : text.left(comma);
    const QString fraction = comma < 0 ? QString() : text.mid(comma + 1);
    const auto digitsOnly = [](const QString &part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // Nine whole digits at most keep the product below well inside 64 bits. ",5" and "3," are both
    // refused: a digit is needed on each side of a written comma.
    if (whole.isEmpty() || whole.size() > 9 || fraction.size() > 2 || !digitsOnly(whole)
        || !digitsOnly(fraction) || (comma >= 0 && fraction.isEmpty()))
        return std::nullopt;
    // Padding on the right makes a single decimal count as tenths: "3,5" gives 300 + 50 = 350, and
    // "3" gives 300 + 0.
    return whole.toLongLong() * 100 + fraction.leftJustified(2, u'0').toLongLong();
}

std::int64_t divideHalfUp(std::int64_t a, std::int64_t b)
{
    // Adding half the divisor before truncating, with both sides doubled so that an odd b loses
    // nothing: 407 / 2 becomes 816 / 4 = 204.
    return (2 * a + b) / (2 * b);
}

} // namespace Hundredths

GradeProfile GradeProfile::general()
{
    return {u"Genel"_s,
            {{u"AA"_s, 90, 400},
             {u"BA"_s, 85, 350},
             {u"BB"_s, 80, 300},
             {u"CB"_s, 75, 250},
             {u"CC"_s, 70, 200},
             {u"DC"_s, 60, 150},
             {u"DD"_s, 50, 100},
             {u"FF"_s, 0, 0}},
            200,
            {u"DC"_s, u"DD"_s},
            300,
            350};
}

QString GradeProfile::problem() const
{
    if (bands.isEmpty())
        return u"Profilde en az bir harf notu olmalı."_s;
    QStringList seen;
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const GradeBand &b = bands.at(i);
        // "BA+", "B1", "A-": letters first, then digits, "+" and "-" as a university writes them.
        const bool letters = !b.letter.isEmpty() && b.letter.size() <= 4 && b.letter.front().isLetter()
                             && std::all_of(b.letter.begin(), b.letter.end(), [](QChar c) {
                                    return c.isLetter() || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
                                });
        if (!letters)
            return u"Harf notu \"%1\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" "
                   u"ve \"-\" içerebilir (ör. AA, BA+, B1, A-)."_s.arg(b.letter);
        // Compared in upper case because band() ignores case and would never reach the second of
        // "aa" and "AA".
        if (seen.contains(b.letter.toUpper()))
            return u"%1 harf notu iki kez yazılmış."_s.arg(b.letter);
        seen.append(b.letter.toUpper());
        if (b.letter.compare(u"muaf"_s, Qt::CaseInsensitive) == 0)
            return u"\"muaf\" harf notu olarak kullanılamaz."_s;
        if (b.lowerBound < 0 || b.lowerBound > 100)
            return u"%1 için alt sınır 0 ile 100 arasında olmalı."_s.arg(b.letter);
        if (b.coefficient < 0 || b.coefficient > 400)
            return u"%1 için katsayı 0,00 ile 4,00 arasında olmalı."_s.arg(b.letter);
        if (i > 0) {
            const GradeBand &above = bands.at(i - 1);
            // An equal bound is refused too: letterFor() would stop at the upper band and never
            // give this letter.
            if (b.lowerBound >= above.lowerBound)
                return u"Alt sınırlar yukarıdan aşağı azalmalı: %1 (%2), %3 (%4) sınırından küçük olmalı."_s
                    .arg(b.letter).arg(b.lowerBound).arg(above.letter).arg(above.lowerBound);
            if (b.coefficient > above.coefficient)
                return u"Katsayılar yukarıdan aşağı artmamalı: %1 katsayısı %2 katsayısından büyük."_s
                    .arg(b.letter, above.letter);
        }
    }
    if (bands.constLast().lowerBound != 0)
        return u"En alttaki harf notunun (%1) alt sınırı 0 olmalı."_s.arg(bands.constLast().letter);
    for (const QString &letter : conditionalLetters)
        if (!band(letter))
            return u"Koşullu geçilen harf %1 profilde yok."_s.arg(letter);
    for (const std::int64_t threshold : {conditionalThreshold, honoursThreshold, highHonoursThreshold})
        if (threshold < 0 || threshold > 400)
            return u"Eşik değerleri 0,00 ile 4,00 arasında olmalı."_s;
    if (honoursThreshold > highHonoursThreshold)
        return u"Onur eşiği Yüksek Onur eşiğinden büyük olamaz."_s;
    return {};
}

QString GradeProfile::letterFor(int termGrade) const
{
    // With the bands of general(), 72 fails 90, 85, 80 and 75 and stops at 70, giving "CC".
    for (const GradeBand &b : bands)
        if (termGrade >= b.lowerBound)
            return b.letter;
    // With a last bound of 0, only a negative grade gets here. The list must not be empty, since
    // failingLetter() reads its last band.
    return failingLetter();
}

const GradeBand *GradeProfile::band(const QString &letter) const
{
    // The pointer returned refers into bands, so it must not be kept once the list changes or the
    // profile is gone.
    for (const GradeBand &b : bands)
        if (b.letter.compare(letter, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}
