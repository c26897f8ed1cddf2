#include "base/TurkishOrder.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace TurkishOrder {

namespace {

// q, w and x stand where the Latin alphabet has them.
const QString Alphabet = u"abcçdefgğhıijklmnoöpqrsştuüvwxyz"_s;

// Each character's place: blanks, digits and signs before the letters, as they are; a
// letter by its place in the alphabet, a letter with a mark the alphabet lacks (â, é) by
// its base letter just after it; other letters after all of these.
QList<int> keyOf(const QString &text)
{
    QList<int> key;
    key.reserve(text.size());
    for (QChar c : text) {
        if (c == u'I')
            c = u'ı';
        else if (c == u'İ')
            c = u'i';
        else
            c = c.toLower();
        if (const qsizetype at = Alphabet.indexOf(c); at >= 0) {
            key.append(0x10000 + int(at) * 4);
            continue;
        }
        const QString base = c.decomposition();
        if (!base.isEmpty() && c.decompositionTag() == QChar::Canonical) {
            if (const qsizetype at = Alphabet.indexOf(base.front().toLower()); at >= 0) {
                key.append(0x10000 + int(at) * 4 + 1);
                continue;
            }
        }
        key.append(c.isLetter() ? 0x20000 + c.unicode() : c.unicode());
    }
    return key;
}

} // namespace

bool less(const QString &a, const QString &b)
{
    const QList<int> ka = keyOf(a), kb = keyOf(b);
    if (ka != kb)
        return std::lexicographical_compare(ka.begin(), ka.end(), kb.begin(), kb.end());
    return a < b; // the same letters in other cases: a fixed order all the same
}

void sort(QStringList &texts)
{
    std::stable_sort(texts.begin(), texts.end(), less);
}

} // namespace TurkishOrder
