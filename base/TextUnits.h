#pragma once

#include <QList>
#include <QString>

// The pieces of a text a screen reader reads by: its characters, words, sentences and lines,
// and which of them lies at, before or after an offset. A text is cut into consecutive
// pieces at its cuts (positions, the first 0 and the last its length); each question walks
// those once, so that every offset of every text gets an answer, and soon.
namespace TextUnits {

// How a text is cut: its characters (what shows as one), its words and sentences from the
// start of one to the start of the next, or from the end of one to the end of the next (the
// two ways a screen reader asks for them), and its lines, each with the line break after
// it or before it.
enum class Unit {
    Character,
    WordStart,
    WordEnd,
    SentenceStart,
    SentenceEnd,
    LineStart,
    LineEnd,
};

// A piece of a text, from start up to end.
struct Piece
{
    qsizetype start = 0;
    qsizetype end = 0;

    bool operator==(const Piece &) const = default;
};

// The cuts of a text for a unit, from 0 to the text's length, each once and in order. A text
// without line breaks is one line.
QList<qsizetype> cuts(const QString &text, Unit unit);

// The piece holding offset (the last piece for the text's end; nothing there for a
// character), the one before it and the one after it, with the text's cuts for that unit.
// An offset outside the text asks for the nearest end; a missing piece is empty, at the
// start or at the end.
Piece at(const QList<qsizetype> &cuts, qsizetype offset, Unit unit);
Piece before(const QList<qsizetype> &cuts, qsizetype offset, Unit unit);
Piece after(const QList<qsizetype> &cuts, qsizetype offset, Unit unit);

} // namespace TextUnits
