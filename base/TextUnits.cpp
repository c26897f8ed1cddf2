/*
 * Turns a text into a sorted list of cut positions and finds in that list the piece at, before or
 * after an offset. Qt's boundary finder supplies the character, word and sentence positions; line
 * positions come from a scan for break characters. The lookups need a list made by cuts() for the
 * same unit, because they take its last entry as the text's length. before() and after() both
 * start from the piece that at() returns.
 */
#include "base/TextUnits.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextUnits {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The positions the finder marks with one of the reasons, walked from the start to the end
// once: each step moves on or ends with -1.
QList<qsizetype> marked(const QString &text, QTextBoundaryFinder::BoundaryType type,
                        QTextBoundaryFinder::BoundaryReasons reasons)
{
    QList<qsizetype> found;
    QTextBoundaryFinder finder(type, text);
    finder.toStart();
    for (qsizetype at = finder.position(), previous = -1; at > previous; previous = at, at = finder.toNextBoundary()) {
        if (finder.boundaryReasons() & reasons)
            found.append(at);
    }
    return found;
}

// With afterBreak 1 a break stays with the line it ends, with 0 it opens the next one: "a\nb" is
// cut at 2 or at 1.
QList<qsizetype> lineCuts(const QString &text, qsizetype afterBreak)
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i)))
            found.append(i + afterBreak);
    }
    return found;
}

QList<qsizetype> found(const QString &text, Unit unit)
{
    using Finder = QTextBoundaryFinder;
    switch (unit) {
    case Unit::Character:
        return marked(text, Finder::Grapheme, Finder::BreakOpportunity | Finder::StartOfItem | Finder::EndOfItem);
    case Unit::WordStart:
        return marked(text, Finder::Word, Finder::StartOfItem);
    case Unit::WordEnd:
        return marked(text, Finder::Word, Finder::EndOfItem);
    case Unit::SentenceStart:
        return marked(text, Finder::Sentence, Finder::StartOfItem);
    case Unit::SentenceEnd:
        return marked(text, Finder::Sentence, Finder::EndOfItem);
    case Unit::LineStart:
        return lineCuts(text, 1);
    case Unit::LineEnd:
        return lineCuts(text, 0);
    }
    return {};
}

// The index of the cut that starts the piece holding offset: the last cut at or before it
// that is not the text's end.
qsizetype pieceIndex(const QList<qsizetype> &cuts, qsizetype offset)
{
    // Leaving the last cut out of the search keeps index + 1 valid when there are two or more
    // cuts: with 0, 3, 7, offset 7 gives index 1, the piece from 3 to 7.
    const auto after = std::upper_bound(cuts.begin(), cuts.end() - 1, offset);
    return std::max<qsizetype>(after - cuts.begin() - 1, 0);
}

} // namespace

QList<qsizetype> cuts(const QString &text, Unit unit)
{
    QList<qsizetype> all = found(text, unit);
    // Both ends go in whatever was found; dropping duplicates then keeps pieces from being empty.
    // An empty text ends with the single cut 0.
    all.append(0);
    all.append(text.size());
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    all.erase(std::remove_if(all.begin(), all.end(), [&](qsizetype at) { return at < 0 || at > text.size(); }),
              all.end());
    return all;
}

Piece at(const QList<qsizetype> &cuts, qsizetype offset, Unit unit)
{
    const qsizetype size = cuts.last();
    offset = std::clamp<qsizetype>(offset, 0, size);
    // No character stands at the end of a text.
    if (size == 0 || (unit == Unit::Character && offset == size))
        return {offset, offset};
    const qsizetype i = pieceIndex(cuts, offset);
    return {cuts.at(i), cuts.at(i + 1)};
}

Piece before(const QList<qsizetype> &cuts, qsizetype offset, Unit unit)
{
    const Piece here = at(cuts, offset, unit);
    if (here.start == 0)
        return {0, 0};
    // At the text's end a character lookup gives an empty piece starting at the length, so one
    // less lands in the last character.
    const qsizetype i = pieceIndex(cuts, here.start - 1);
    return {cuts.at(i), cuts.at(i + 1)};
}

Piece after(const QList<qsizetype> &cuts, qsizetype offset, Unit unit)
{
    const qsizetype size = cuts.last();
    const Piece here = at(cuts, offset, unit);
    if (here.end >= size)
        return {size, size};
    const qsizetype i = pieceIndex(cuts, here.end);
    return {cuts.at(i), cuts.at(i + 1)};
}

} // namespace TextUnits
