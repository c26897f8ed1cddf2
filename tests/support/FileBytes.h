#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Expected file contents built independently of the program's own writer: every line in
// code page 1254 followed by CR LF.
namespace FileBytes {

// The Turkish letters code page 1254 puts where Latin-1 has others; the rest of what the
// tests write is Latin-1. Written out here, apart from the program's own table.
inline constexpr struct { char16_t letter; char byte; } TurkishBytes[] = {
    {u'Ğ', '\xD0'}, {u'İ', '\xDD'}, {u'Ş', '\xDE'}, {u'ğ', '\xF0'}, {u'ı', '\xFD'}, {u'ş', '\xFE'},
};

inline QByteArray cp1254(const QString &text)
{
    QByteArray bytes;
    for (const QChar ch : text) {
        char byte = ch.unicode() < 0x100 ? char(ch.unicode()) : '?';
        for (const auto &turkish : TurkishBytes) {
            if (turkish.letter == ch.unicode())
                byte = turkish.byte;
        }
        bytes += byte;
    }
    return bytes;
}

inline QString fromCp1254(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        QChar ch(char16_t(static_cast<unsigned char>(byte)));
        for (const auto &turkish : TurkishBytes) {
            if (turkish.byte == byte)
                ch = turkish.letter;
        }
        text += ch;
    }
    return text;
}

inline QByteArray of(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1254(line);
        bytes += "\r\n";
    }
    return bytes;
}

// Byte-for-byte comparison that names the first differing line.
inline ::testing::AssertionResult same(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << actual.size() << " bytes, expected " << expected.size() << ". ";
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    for (qsizetype i = 0; i < qMax(got.size(), want.size()); ++i) {
        const QByteArray a = got.value(i, "<none>"), e = want.value(i, "<none>");
        if (a != e) {
            failure << "First difference on line " << i << ": \"" << a.toPercentEncoding(" ").toStdString()
                    << "\", expected \"" << e.toPercentEncoding(" ").toStdString() << '"';
            break;
        }
    }
    return failure;
}

} // namespace FileBytes
