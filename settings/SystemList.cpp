#include "settings/SystemList.h"

#include "base/TextFile.h"
#include "settings/PasswordHash.h"

#include <optional>

namespace {

// 45 bytes of text per line of 60 Base64 characters; a multiple of 3, so padding can only
// come at the end of the last line.
constexpr qsizetype CharactersPerLine = 60;

QByteArray encodeLines(const QByteArray &text)
{
    const QByteArray base64 = text.toBase64();
    QByteArray file;
    for (qsizetype start = 0; start < base64.size(); start += CharactersPerLine) {
        file += QByteArrayView(base64).sliced(start, qMin(CharactersPerLine, base64.size() - start));
        file += "\r\n";
    }
    return file;
}

// The text behind the file's lines, or nothing when they are not Base64.
std::optional<QByteArray> decodeLines(const QStringList &fileLines)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        fileLines.join(QString()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

} // namespace

SystemList::ReadResult SystemList::ReadSystem()
{
    if (!TextFile::exists(FilePath))
        return ReadResult::Missing;
    const std::optional<QByteArray> text = decodeLines(TextFile::read(FilePath));
    if (!text)
        return ReadResult::Unreadable;
    QStringList lines = TextFile::splitLines(Cp1254::decode(*text));
    if (lines.size() < MinimumLines)
        return ReadResult::Unreadable;
    // A stored hash that can never be checked (a cost beyond what the program makes, or
    // no valid hash string) would lock the student out for good: such a file is treated
    // as damaged, like one that is not Base64.
    const QString &password = lines.at(PasswordLine);
    if (PasswordHash::isHashed(password) && !PasswordHash::costWithinLimits(password))
        return ReadResult::Unreadable;
    m_lines.assign(std::move(lines));
    return ReadResult::Read;
}

void SystemList::WriteSystem()
{
    if (m_lines.count() > PasswordLine) {
        const QString password = m_lines.at(PasswordLine);
        if (!password.isEmpty() && !PasswordHash::isHashed(password))
            SetPassword(password);
    }
    TextFile::writeBytes(FilePath, encodeLines(TextFile::joinLines(m_lines.lines())));
}

bool SystemList::CheckPassword(const QString &entry) const
{
    if (m_lines.count() <= PasswordLine)
        return false;
    const QString &stored = m_lines.at(PasswordLine);
    return PasswordHash::isHashed(stored) ? PasswordHash::matches(stored, entry) : entry == stored;
}

void SystemList::SetPassword(const QString &newPassword)
{
    m_lines.set(PasswordLine, PasswordHash::make(newPassword));
}
