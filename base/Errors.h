#pragma once

#include <QString>
#include <exception>

// The errors a command can run into. Each carries the exact text the student sees in the
// error box (files and other programs rely on the standard English texts), and beneath it
// one plain Turkish line saying what happened and what to do; the window that ran the
// command shows both and the command ends there.
class NotakarError : public std::exception
{
public:
    NotakarError(QString text, QString advice) : m_text(std::move(text)), m_advice(std::move(advice)) {}
    const QString &text() const { return m_text; }
    const QString &advice() const { return m_advice; }
    const char *what() const noexcept override { return "Notakar error"; }

private:
    QString m_text;
    QString m_advice;
};

// "Cannot open file %s"
class FileOpenError : public NotakarError
{
public:
    explicit FileOpenError(const QString &path);

protected:
    struct OwnText {};
    FileOpenError(OwnText, QString text, QString advice) : NotakarError(std::move(text), std::move(advice)) {}
};

// A file far larger than any the program writes, refused before it is read: a stray or
// hostile file must not take the memory of the computer. Caught as a FileOpenError.
class FileTooLargeError : public FileOpenError
{
public:
    explicit FileTooLargeError(const QString &path);
};

// Why the system refused a step on a file, as the student is told it beneath the error.
enum class FileFault {
    Unknown,
    ReadOnly,     // the file, its folder or the disk is read-only
    InUse,        // another program holds the file open
    DiskFull,     // no room left: bytes, file entries (inodes) or the user's quota
    AccessDenied, // no right to write there
    FolderMissing // the folder is not there
};
// The fault of a POSIX error number (errno), Unknown for one without a plain cause.
FileFault faultOfErrno(int error);
// The fault in Turkish words, for a message: "diskte yer kalmadı"; empty for Unknown.
QString faultText(FileFault fault);
// Where the file of a program path is on this computer, as the student finds it there
// ("/home/ali/Belgeler/Notakar/Özel.ntk", "C:\Users\ali\Documents\Notakar\Özel.ntk").
QString placeOnThisComputer(const QString &path);

// "Cannot create file %s"; beneath it the cause the system gave, where it gave one, and
// the file's real place.
class FileCreateError : public NotakarError
{
public:
    explicit FileCreateError(const QString &path, FileFault fault = FileFault::Unknown);

protected:
    struct OwnText {};
    FileCreateError(OwnText, QString text, QString advice) : NotakarError(std::move(text), std::move(advice)) {}
};

// Something else than a file where one of the program's files should be (a device, a
// pipe, a socket or a folder, itself or as the target of a symbolic link, or a link whose
// target is missing): it is not read, and a save does not replace it. Each keeps the
// standard text of its kind and says why beneath it.
class SpecialFileOpenError : public FileOpenError
{
public:
    explicit SpecialFileOpenError(const QString &path);
};

class SpecialFileCreateError : public FileCreateError
{
public:
    explicit SpecialFileCreateError(const QString &path);
};

// The new file took the old one's place, but the folder holding it could not be synced
// to the disk: the file is saved, yet a power cut may still bring the old one back. The
// message says so; callers treat it as a save that did not complete, as a FileCreateError.
class FolderNotSyncedError : public FileCreateError
{
public:
    explicit FolderNotSyncedError(const QString &path);
};

// A save whose file would be larger than the reader takes (TextFile::MaxFileBytes): the
// program could never read it again, so it is not written and the old file stays whole.
class FileTooLargeToSaveError : public FileCreateError
{
public:
    explicit FileTooLargeToSaveError(const QString &path);
};

// "List index out of bounds (%d)"
class ListIndexError : public NotakarError
{
public:
    explicit ListIndexError(qsizetype index);
};

// "Unable to insert a line"
class ListInsertError : public NotakarError
{
public:
    ListInsertError();
};

// "'%s' is not a valid floating point value" / "'%s' is not a valid integer value"
class ConversionError : public NotakarError
{
public:
    explicit ConversionError(QString text);
    // The two texts, quoting the text that was not a number.
    static ConversionError notFloat(const QString &text);
    static ConversionError notInteger(const QString &text);
};

// The text of a field or a line as a message quotes it: its first 40 characters, then
// "..." when there is more. A line from a file may be megabytes long.
QString quotedText(const QString &text);

// A number too large to be rounded to a 64-bit integer.
class InvalidOperationError : public NotakarError
{
public:
    InvalidOperationError();
};

// A write over one of the program's files that could not be read in this run: what it
// holds is kept.
class FileNotReadError : public NotakarError
{
public:
    explicit FileNotReadError(const QString &path);

protected:
    struct OwnText {};
    FileNotReadError(OwnText, QString text, QString advice)
        : NotakarError(std::move(text), std::move(advice))
    {
    }
};

// The same for a pool file: its grades are kept, and the student is shown the way out.
class PoolNotReadError : public FileNotReadError
{
public:
    explicit PoolNotReadError(const QString &path);
};

// A new pool written whose name the settings file could not take (cause): its grades are
// on the disk, but the next start opens the pool the settings still name.
class PoolNotNamedError : public NotakarError
{
public:
    PoolNotNamedError(const QString &pool, const NotakarError &cause);
};

// A pool that another running copy of the program uses (its lock is held): a write from
// here would go over what that copy saves.
class PoolInUseError : public NotakarError
{
public:
    explicit PoolInUseError(const QString &pool);
};

// A pool whose lock cannot be taken (its folder read-only or full, the lock file another
// user's): without it another copy could write over this one's saves unseen, so it is not
// written, as drive C is not used without its lock.
class PoolNotLockedError : public NotakarError
{
public:
    PoolNotLockedError(const QString &pool, FileFault fault);
};

// A file name that the program refuses to create (a setup label from outside).
class InvalidNameError : public NotakarError
{
public:
    explicit InvalidNameError(QString text);
};
