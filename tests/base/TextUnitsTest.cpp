// The pieces a screen reader reads a text by: the piece at an offset, before and after it,
// for every unit, at every offset of texts with a word at their end (where Qt's own
// answer never returned), several sentences and lines, a character of two code units, and
// none at all.

#include "base/TextUnits.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using TextUnits::Piece;
using TextUnits::Unit;

namespace {

constexpr Unit AllUnits[] = {Unit::Character,   Unit::WordStart, Unit::WordEnd, Unit::SentenceStart,
                             Unit::SentenceEnd, Unit::LineStart, Unit::LineEnd};

QString pieceOf(const QString &text, Piece piece)
{
    return text.mid(piece.start, piece.end - piece.start);
}

} // namespace

TEST(TextUnits, PiecesAtBeforeAndAfterAnOffset)
{
    struct Case
    {
        QString text;
        Unit unit;
        qsizetype offset;
        QString at, before, after;
    };
    const Case cases[] = {
        // A course name, asked at its end as Ctrl+Right leaves the caret there.
        {u"Matematik"_s, Unit::WordStart, 9, u"Matematik"_s, QString(), QString()},
        {u"Matematik"_s, Unit::WordEnd, 9, u"Matematik"_s, QString(), QString()},
        {u"Matematik"_s, Unit::Character, 9, QString(), u"k"_s, QString()},
        {u"Matematik"_s, Unit::Character, 0, u"M"_s, QString(), u"a"_s},
        // Words from one start to the next, or from one end to the next.
        {u"Fizik 2. dönem"_s, Unit::WordStart, 0, u"Fizik "_s, QString(), u"2. "_s},
        {u"Fizik 2. dönem"_s, Unit::WordStart, 5, u"Fizik "_s, QString(), u"2. "_s},
        {u"Fizik 2. dönem"_s, Unit::WordStart, 7, u"2. "_s, u"Fizik "_s, u"dönem"_s},
        {u"Fizik 2. dönem"_s, Unit::WordEnd, 5, u" 2"_s, u"Fizik"_s, u". dönem"_s},
        // A grade with the decimal comma is one word.
        {u"72,5"_s, Unit::WordStart, 2, u"72,5"_s, QString(), QString()},
        // A character of two code units is one character.
        {u"a\U0001F600b"_s, Unit::Character, 1, u"\U0001F600"_s, u"a"_s, u"b"_s},
        {u"Ali geldi. Veli gitti."_s, Unit::SentenceStart, 3, u"Ali geldi. "_s, QString(), u"Veli gitti."_s},
        {u"Ali geldi. Veli gitti."_s, Unit::SentenceEnd, 22, u"Veli gitti."_s, u"Ali geldi. "_s, QString()},
        // Lines with the break after them, or before them; a text without one is one line.
        {u"bir\niki\nüç"_s, Unit::LineStart, 5, u"iki\n"_s, u"bir\n"_s, u"üç"_s},
        {u"bir\niki\nüç"_s, Unit::LineEnd, 5, u"\niki"_s, u"bir"_s, u"\nüç"_s},
        {u"Genel Not Ortalaması"_s, Unit::LineStart, 20, u"Genel Not Ortalaması"_s, QString(), QString()},
        // Nothing to read, and offsets outside the text.
        {QString(), Unit::WordStart, 0, QString(), QString(), QString()},
        {u"70"_s, Unit::WordStart, -3, u"70"_s, QString(), QString()},
        {u"70"_s, Unit::Character, 99, QString(), u"0"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " unit " << int(c.unit) << " at " << c.offset);
        const QList<qsizetype> cuts = TextUnits::cuts(c.text, c.unit);
        EXPECT_EQ(pieceOf(c.text, TextUnits::at(cuts, c.offset, c.unit)), c.at);
        EXPECT_EQ(pieceOf(c.text, TextUnits::before(cuts, c.offset, c.unit)), c.before);
        EXPECT_EQ(pieceOf(c.text, TextUnits::after(cuts, c.offset, c.unit)), c.after);
    }
}

TEST(TextUnits, EveryOffsetHasItsPieceAndItsNeighbours)
{
    const QString texts[] = {u"Matematik"_s, u"  Fizik  "_s, u"72,5"_s, u"GANO: 2,36. 100'lük karşılığı: 61,73"_s,
                             u"bir\n\niki\n"_s, u"x"_s, u"..."_s};
    for (const QString &text : texts) {
        for (const Unit unit : AllUnits) {
            const QList<qsizetype> cuts = TextUnits::cuts(text, unit);
            ASSERT_EQ(cuts.first(), 0);
            ASSERT_EQ(cuts.last(), text.size());
            for (qsizetype offset = 0; offset <= text.size(); ++offset) {
                SCOPED_TRACE(testing::Message() << text.toStdString() << " unit " << int(unit) << " at " << offset);
                const Piece at = TextUnits::at(cuts, offset, unit);
                const Piece before = TextUnits::before(cuts, offset, unit);
                const Piece after = TextUnits::after(cuts, offset, unit);
                // The piece holds the offset and is never empty inside a text.
                EXPECT_LE(at.start, offset);
                EXPECT_GE(at.end, offset);
                if (offset < text.size()) {
                    EXPECT_LT(offset, at.end);
                }
                // Its neighbours touch it, or are empty at the text's ends.
                const Piece start{0, 0};
                const Piece end{text.size(), text.size()};
                EXPECT_TRUE(before == start || before.end == at.start || at.start == at.end);
                EXPECT_TRUE(after == end || after.start == at.end);
                EXPECT_LE(0, before.start);
                EXPECT_LE(after.end, text.size());
            }
        }
    }
}
