/* Preloaded into the file tests (LD_PRELOAD): makes calls on the program's files fail as a
 * full or broken disk, a file system without permissions (FAT) or a system without /proc
 * would, and writes down the calls it sees, so that a test can prove what a save does.
 * Inert unless told through the environment:
 *   NOTAKAR_FAIL=<call>[:<errno>][,<call>[:<errno>]...]  those calls fail, for files and
 *       folders under NOTAKAR_DRIVE_C only. The calls and the error each gives unless
 *       another is named (EPERM, ENOSYS, EOPNOTSUPP, EIO, ENOENT, EACCES, ENOSPC):
 *         write (ENOSPC), fdatasync, close, rename, fsyncdir (EIO): a full or broken disk;
 *         fchmod (EPERM): FAT refuses to copy permissions;
 *         tmpfile (EOPNOTSUPP): open(O_TMPFILE), a file system without unnamed files;
 *         linkat (ENOENT): naming an unnamed file through /proc when there is no /proc;
 *         opendir (EACCES): opening a folder (O_DIRECTORY), as in one without read permission.
 *   NOTAKAR_FAIL_SKIP=<n>  the first n calls that NOTAKAR_FAIL names still go through (any
 *       of them, counted together; each one counts the variable down), so that a test can
 *       fail the second or third save of a command rather than the first.
 *   NOTAKAR_FAIL_KILLS=1  a call that would fail kills the process (SIGKILL) instead, as a
 *       power cut or kill -9 at that moment of a save would end it.
 *   NOTAKAR_CALL_LOG=<file>  one line per call seen on them: "write", "fdatasync",
 *       "close", "rename <to>", "link <to>", "fsyncdir <folder>", "fchmod", "tmpfile <folder>",
 *       "opendir <folder>".
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

static void *next(const char *name) { return dlsym(RTLD_NEXT, name); }

static int underDrive(const char *path)
{
    const char *root = getenv("NOTAKAR_DRIVE_C");
    if (!root || !*root || !path)
        return 0;
    /* The folder's real path, worked out again only when the variable names another one:
     * the calls of a test that saves thousands of times would otherwise spend most of
     * their time on it. */
    static char named[PATH_MAX], real[PATH_MAX];
    if (strcmp(root, named) != 0) {
        if (!realpath(root, real))
            return 0;
        snprintf(named, sizeof named, "%s", root);
    }
    size_t n = strlen(real);
    return strncmp(path, real, n) == 0 && (path[n] == '/' || path[n] == '\0');
}

/* The path of an open file; a file made with O_TMPFILE shows as "<folder>/#<n> (deleted)". */
static int pathOfFd(int fd, char *out, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t len = readlink(link, out, size - 1);
    if (len < 0)
        return 0;
    out[len] = '\0';
    return 1;
}

static int watchedFd(int fd, int wantDirectory, char *path, size_t size)
{
    struct stat st;
    if (fd < 3 || fstat(fd, &st) != 0)
        return 0;
    if (wantDirectory ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
        return 0;
    return pathOfFd(fd, path, size) && underDrive(path);
}

static int errnoNamed(const char *name, size_t length)
{
    static const struct { const char *name; int value; } known[] = {
        {"EPERM", EPERM}, {"ENOSYS", ENOSYS}, {"EOPNOTSUPP", EOPNOTSUPP}, {"EIO", EIO},
        {"ENOENT", ENOENT}, {"EACCES", EACCES}, {"ENOSPC", ENOSPC},
    };
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i) {
        if (strlen(known[i].name) == length && strncmp(known[i].name, name, length) == 0)
            return known[i].value;
    }
    return EIO;
}

/* True while NOTAKAR_FAIL_SKIP lets a failing call through; counts it down. */
static int skipped(void)
{
    const char *skip = getenv("NOTAKAR_FAIL_SKIP");
    const long left = skip ? strtol(skip, NULL, 10) : 0;
    if (left <= 0)
        return 0;
    char rest[32];
    snprintf(rest, sizeof rest, "%ld", left - 1);
    setenv("NOTAKAR_FAIL_SKIP", rest, 1);
    return 1;
}

/* The error the call is to fail with, or 0 when it is not to fail. */
static int failure(const char *call, int usual)
{
    const char *fail = getenv("NOTAKAR_FAIL");
    const size_t callLength = strlen(call);
    while (fail && *fail) {
        const char *end = strchr(fail, ',');
        const size_t length = end ? (size_t)(end - fail) : strlen(fail);
        if (length >= callLength && strncmp(fail, call, callLength) == 0
            && (length == callLength || fail[callLength] == ':')) {
            if (skipped())
                return 0;
            const char *kills = getenv("NOTAKAR_FAIL_KILLS");
            if (kills && *kills)
                raise(SIGKILL);
            if (length == callLength)
                return usual;
            return errnoNamed(fail + callLength + 1, length - callLength - 1);
        }
        fail = end ? end + 1 : NULL;
    }
    return 0;
}

static int failing(const char *call)
{
    return failure(call, EIO) != 0;
}

static void note(const char *call, const char *detail)
{
    const char *log = getenv("NOTAKAR_CALL_LOG");
    if (!log || !*log)
        return;
    static int (*realOpen)(const char *, int, ...);
    static ssize_t (*realWrite)(int, const void *, size_t);
    static int (*realClose)(int);
    if (!realOpen) {
        realOpen = next("open");
        realWrite = next("write");
        realClose = next("close");
    }
    int fd = realOpen(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    /* The log is the test's, not the program's: a file size limit set on the program (its
     * soft limit, below a higher hard one) does not cut it short. */
    struct rlimit limit;
    const int limited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur < limit.rlim_max;
    if (limited) {
        const struct rlimit open = {limit.rlim_max, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &open);
    }
    char line[PATH_MAX + 64];
    int len = snprintf(line, sizeof line, "%s%s%s\n", call, detail ? " " : "", detail ? detail : "");
    if (len > 0)
        (void)realWrite(fd, line, (size_t)len < sizeof line ? (size_t)len : sizeof line - 1);
    if (limited)
        setrlimit(RLIMIT_FSIZE, &limit);
    realClose(fd);
}

ssize_t write(int fd, const void *buffer, size_t count)
{
    static ssize_t (*real)(int, const void *, size_t);
    if (!real)
        real = next("write");
    char path[PATH_MAX];
    if (watchedFd(fd, 0, path, sizeof path)) {
        note("write", NULL);
        if (failing("write")) {
            errno = ENOSPC;
            return -1;
        }
    }
    return real(fd, buffer, count);
}

int fdatasync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = next("fdatasync");
    char path[PATH_MAX];
    if (watchedFd(fd, 0, path, sizeof path)) {
        note("fdatasync", NULL);
        if (failing("fdatasync")) {
            errno = EIO;
            return -1;
        }
    }
    return real(fd);
}

int fsync(int fd)
{
    static int (*real)(int);
    if (!real)
        real = next("fsync");
    char path[PATH_MAX];
    if (watchedFd(fd, 1, path, sizeof path)) {
        note("fsyncdir", path);
        if (failing("fsyncdir")) {
            errno = EIO;
            return -1;
        }
    } else if (watchedFd(fd, 0, path, sizeof path)) {
        note("fsync", NULL);
        if (failing("fdatasync")) {
            errno = EIO;
            return -1;
        }
    }
    return real(fd);
}

int close(int fd)
{
    static int (*real)(int);
    if (!real)
        real = next("close");
    char path[PATH_MAX];
    if (watchedFd(fd, 0, path, sizeof path)) {
        note("close", NULL);
        if (failing("close")) {
            /* Linux closes the descriptor even when close reports an error. */
            real(fd);
            errno = EIO;
            return -1;
        }
    }
    return real(fd);
}

static int renameCall(const char *to)
{
    char real[PATH_MAX];
    const char *shown = to;
    char folder[PATH_MAX];
    /* The target may not exist yet: judge by its folder. */
    snprintf(folder, sizeof folder, "%s", to);
    char *slash = strrchr(folder, '/');
    if (slash)
        *slash = '\0';
    if (!realpath(slash ? folder : ".", real) || !underDrive(real))
        return 0;
    note("rename", shown);
    return failing("rename");
}

int rename(const char *from, const char *to)
{
    static int (*realRename)(const char *, const char *);
    if (!realRename)
        realRename = next("rename");
    if (renameCall(to)) {
        errno = EIO;
        return -1;
    }
    return realRename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static int (*realRenameat)(int, const char *, int, const char *);
    if (!realRenameat)
        realRenameat = next("renameat");
    if (to[0] == '/' && renameCall(to)) {
        errno = EIO;
        return -1;
    }
    return realRenameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    static int (*realRenameat2)(int, const char *, int, const char *, unsigned int);
    if (!realRenameat2)
        realRenameat2 = next("renameat2");
    if (to[0] == '/' && renameCall(to)) {
        errno = EIO;
        return -1;
    }
    return realRenameat2(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static int (*realLinkat)(int, const char *, int, const char *, int);
    if (!realLinkat)
        realLinkat = next("linkat");
    char folder[PATH_MAX], real[PATH_MAX];
    snprintf(folder, sizeof folder, "%s", to);
    char *slash = strrchr(folder, '/');
    if (slash)
        *slash = '\0';
    if (to[0] == '/' && realpath(folder, real) && underDrive(real)) {
        note("link", to);
        const int error = failure("linkat", ENOENT);
        if (error) {
            errno = error;
            return -1;
        }
    }
    return realLinkat(fromDir, from, toDir, to, flags);
}

int fchmod(int fd, mode_t mode)
{
    static int (*real)(int, mode_t);
    if (!real)
        real = next("fchmod");
    char path[PATH_MAX];
    if (watchedFd(fd, 0, path, sizeof path)) {
        note("fchmod", NULL);
        const int error = failure("fchmod", EPERM);
        if (error) {
            errno = error;
            return -1;
        }
    }
    return real(fd, mode);
}

/* An unnamed file made in a folder (O_TMPFILE), or a folder opened (O_DIRECTORY), under
 * drive C: the error to fail with, or 0. */
static int openFailure(const char *path, int flags)
{
    char real[PATH_MAX];
    if (!(flags & O_DIRECTORY) || !path || !realpath(path, real) || !underDrive(real))
        return 0;
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        note("tmpfile", real);
        return failure("tmpfile", EOPNOTSUPP);
    }
    note("opendir", real);
    return failure("opendir", EACCES);
}

static mode_t modeOf(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

#define OPEN_SHIM(name)                                                 \
    int name(const char *path, int flags, ...)                          \
    {                                                                   \
        static int (*real)(const char *, int, ...);                     \
        if (!real)                                                      \
            real = next(#name);                                         \
        va_list args;                                                   \
        va_start(args, flags);                                          \
        const mode_t mode = modeOf(flags, args);                        \
        va_end(args);                                                   \
        const int error = openFailure(path, flags);                     \
        if (error) {                                                    \
            errno = error;                                              \
            return -1;                                                  \
        }                                                               \
        return real(path, flags, mode);                                 \
    }

OPEN_SHIM(open)
OPEN_SHIM(open64)
