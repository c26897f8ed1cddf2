#pragma once

#include "base/LineList.h"

#include <QString>

// The system file "C:/netlogsystm.dll": the ask-password flag and the start-up password,
// kept as 32 text lines wrapped in Base64 so that they are not readable at a glance.
// Line 5 is the flag ("T", "F", or empty when never set); line 6 is the password, hashed
// (see PasswordHash), or in plain text in files from older versions, or empty when none was
// ever set. The other lines are written back as they were read.
class SystemList
{
public:
    static inline const QString FilePath = QStringLiteral("C:/netlogsystm.dll");

    static constexpr int LineCount = 32;
    static constexpr int AskPasswordLine = 5;
    static constexpr int PasswordLine = 6;
    // A file decoding to fewer lines has no password line and is not ours.
    static constexpr int MinimumLines = PasswordLine + 1;

    enum class ReadResult {
        Missing,   // no file; the list is unchanged
        Read,      // the list holds exactly the file's lines
        Unreadable // not Base64, fewer than MinimumLines lines, or a stored hash that can never
                   // be checked; list and file unchanged
    };

    SystemList() : m_lines(LineCount) {}

    LineList &lines() { return m_lines; }
    const LineList &lines() const { return m_lines; }

    // Whether the password is asked at start: line 5 is "T". A list without line 5 does
    // not ask.
    bool asksPassword() const
    {
        return m_lines.count() > AskPasswordLine && m_lines.at(AskPasswordLine) == QStringLiteral("T");
    }
    // "T" or "F" on line 5; follows LineList::set.
    void setAsksPassword(bool ask) { m_lines.set(AskPasswordLine, ask ? QStringLiteral("T") : QStringLiteral("F")); }

    // True when the entry is the password on line 6: checked against the hash, or compared
    // exactly with a plain line (an empty line accepts only an empty entry). False when the
    // list has no line 6.
    bool CheckPassword(const QString &entry) const;
    // Puts the hash of the new password on line 6 (the empty password is hashed too).
    // Throws ListInsertError when the list is too short to take line 6.
    void SetPassword(const QString &newPassword);

private:
    // The file is read and written only by the program state, which refuses to write over
    // a file it could not read (pools/PoolState.h).
    friend struct PoolState;

    // Throws FileOpenError when the file exists but cannot be opened.
    ReadResult ReadSystem();
    // Replaces the file with the Base64 form of the list, cut into lines of 60 characters.
    // A password still in plain text is hashed first, in the list too; an empty one stays
    // empty. Throws FileCreateError.
    void WriteSystem();

    LineList m_lines;
};
