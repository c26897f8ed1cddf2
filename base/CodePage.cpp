#include "base/CodePage.h"

#include <QHash>

#include <array>

namespace Cp1254 {

namespace {

// The bytes the code page leaves undefined (81, 8D, 8E, 8F, 90, 9D, 9E) have no letter.
// Each is read as a private-use character of its own, U+EF00 plus the byte (the U+EF80 to
// U+EFFF range some editors keep such bytes in), which a field keeps like a letter and the
// save writes back as the same byte: a line read and written keeps every byte.
constexpr char16_t UndefinedByteBase = 0xEF00;
constexpr char16_t U(int byte) { return char16_t(UndefinedByteBase + byte); }

// Code page 1254 is Latin-1 but for the 32 bytes from 0x80 to 0x9F and six Turkish letters.
// The table is the program's own so that every build reads and writes the same bytes,
// whether or not its Qt carries a codec for the code page (a Windows Qt without ICU has none).
constexpr char16_t HighRow[32] = {
    0x20AC, U(0x81), 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, U(0x8D), U(0x8E), U(0x8F),
    U(0x90), 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, U(0x9D), U(0x9E), 0x0178,
};

// The character of every byte.
const std::array<char16_t, 256> &characterOfByte()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> result{};
        for (int byte = 0; byte < 256; ++byte)
            result[size_t(byte)] = char16_t(byte);
        for (int byte = 0x80; byte <= 0x9F; ++byte)
            result[size_t(byte)] = HighRow[byte - 0x80];
        const struct { int byte; char16_t letter; } turkish[] = {
            {0xD0, u'Ğ'}, {0xDD, u'İ'}, {0xDE, u'Ş'}, {0xF0, u'ğ'}, {0xFD, u'ı'}, {0xFE, u'ş'},
        };
        for (const auto &entry : turkish)
            result[size_t(entry.byte)] = entry.letter;
        return result;
    }();
    return table;
}

// The byte of every character the code page holds.
const QHash<char16_t, char> &byteOfCharacter()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> result;
        for (int byte = 0; byte < 256; ++byte)
            result.insert(characterOfByte()[size_t(byte)], char(byte));
        return result;
    }();
    return table;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    const auto &table = characterOfByte();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[uchar(byte)]);
    return text;
}

QByteArray encode(const QString &text)
{
    const auto &table = byteOfCharacter();
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A pair of surrogates is one character the code page cannot hold: one "?".
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const auto found = table.constFind(ch.unicode());
        result.append(found == table.constEnd() ? '?' : *found);
    }
    return result;
}

bool canHold(const QString &text)
{
    const auto &table = byteOfCharacter();
    for (const QChar ch : text) {
        if (!table.contains(ch.unicode()))
            return false;
    }
    return true;
}

} // namespace Cp1254
