#include "windowkit/LineFieldValidator.h"

#include "base/TextFile.h"
#include "windowkit/MessageBoxes.h"

namespace {

// A character that ends a line, or a tab between cells of a copied table: where one or
// more stand, the text goes on after a single space.
bool separates(QChar ch)
{
    return ch == u'\n' || ch == u'\r' || ch == u'\t' || ch == u'\v' || ch == u'\f' || ch == QChar(0x85)
           || ch.category() == QChar::Separator_Line || ch.category() == QChar::Separator_Paragraph;
}

// The text as one line the field can hold: the lines of a pasted text joined by a space,
// every character it cannot hold left out (leftOut tells). The cursor position moves with
// the text before it.
QString oneLine(const QString &text, int &position, LineFieldValidator::CodePage codePage, bool &leftOut)
{
    QString line;
    line.reserve(text.size());
    int newPosition = -1;
    bool separated = false;
    leftOut = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const bool atCursor = i == position;
        if (atCursor)
            newPosition = int(line.size());
        if (separates(ch)) {
            separated = !line.isEmpty();
            continue;
        }
        if (!TextFile::isSingleLine(QString(ch))
            || (codePage == LineFieldValidator::CodePage::Cp1254Only && !Cp1254::canHold(QString(ch)))) {
            leftOut = true;
            continue;
        }
        if (separated && !line.endsWith(u' ') && ch != u' ') {
            line.append(u' ');
            if (atCursor)
                ++newPosition;
        }
        separated = false;
        line.append(ch);
    }
    position = newPosition < 0 ? int(line.size()) : newPosition;
    return line;
}

} // namespace

LineFieldValidator::LineFieldValidator(CodePage codePage, QObject *parent)
    : QValidator(parent), m_codePage(codePage)
{
}

QValidator::State LineFieldValidator::validate(QString &input, int &position) const
{
    bool leftOut = false;
    const QString line = oneLine(input, position, m_codePage, leftOut);
    if (leftOut)
        MessageBoxes::beep();
    input = line;
    return Acceptable;
}
