#pragma once

// What a child process wrote into a pipe, for the tests that run part of themselves in a
// child (a file-size limit, another user, a kill at a chosen call).

#include <QByteArray>

#include <unistd.h>

// Everything written into the pipe until its last writer closed it; closes the descriptor.
inline QByteArray readUntilClosed(int fd)
{
    QByteArray received;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, got);
    ::close(fd);
    return received;
}
