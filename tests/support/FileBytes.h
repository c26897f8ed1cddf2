#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringList>

#include <gtest/gtest.h>

// Expected file contents built independently of the program's own writer: every line in
// code page 1254 followed by CR LF.
namespace FileBytes {

inline QByteArray of(const QStringList &lines)
{
    QStringEncoder encoder("windows-1254");
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += QByteArray(encoder.encode(line));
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
