#pragma once

#include "base/Errors.h"

#include <QString>
#include <QStringList>

// The one rule every file of the program is written by: a file that is there but could not
// be read (no read permission, far too large, damaged) is never written over in that run,
// because what the program holds in its place is not its content. Each part of the program
// state reads its files through guardRead and refuses a write with refuseUnread; the one
// ReadGuard of the state (a virtual base of every part) holds the marks of all files.
class ReadGuard
{
public:
    // True while the file at path is there and is one that could not be read.
    bool couldNotRead(const QString &path) const;

protected:
    ReadGuard() = default;
    ~ReadGuard() = default;

    // Runs a read of the file at path and notes how it went: a failure of a file that is
    // there marks it, a success lifts the mark.
    template <typename Read>
    void guardRead(const QString &path, Read &&read)
    {
        try {
            read();
        } catch (const FileOpenError &) {
            noteRead(path, false);
            throw;
        }
        noteRead(path, true);
    }
    void noteRead(const QString &path, bool read);
    // Throws FileNotReadError for a file that could not be read.
    void refuseUnread(const QString &path) const;

    // One name for a file however the program spells its path: forward or back slashes, or
    // a link to it (a save writes through a link to its target).
    static QString hostKey(const QString &path);

private:
    QStringList m_unread; // host paths of the files that could not be read
};
