// The lock file as a copy of the program that was killed leaves it: with a process number
// that has come back to the next copy (Windows reuses numbers soon, and Wine starts again
// from the same few after every restart, so the next copy finds its own number in the
// file), or naming another computer (a pool on a USB stick or in a synced folder). Only a
// lock that a running copy holds shuts the next one out.

#include "base/FileLock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileLock, ALockFileNamingThisProcessThatItDoesNotHoldIsALeftover)
{
    QTemporaryDir dir;
    const QString held = dir.filePath(QStringLiteral("held.lock"));
    const QString left = dir.filePath(QStringLiteral("left.lock"));
    FileLock first(held);
    ASSERT_TRUE(first.held());

    // What this process's own lock holds, as a killed copy with the same number left it.
    QFile heldFile(held);
    ASSERT_TRUE(heldFile.open(QIODevice::ReadOnly));
    QFile leftFile(left);
    ASSERT_TRUE(leftFile.open(QIODevice::WriteOnly));
    ASSERT_GT(leftFile.write(heldFile.readAll()), 0);
    leftFile.close();

    FileLock next(left);
    EXPECT_TRUE(next.held());
    // A lock this process does hold still shuts out another one of its own.
    FileLock again(held);
    EXPECT_EQ(again.state(), FileLock::State::HeldElsewhere);
}

TEST(FileLock, ALockFileOfAnotherComputerThatNoCopyHoldsIsALeftover)
{
    QTemporaryDir dir;
    const QString left = dir.filePath(QStringLiteral(".Özel.ntk.notakar-kilit"));
    // As Qt writes it: process number, program, computer name, machine id, boot id.
    QFile leftFile(left);
    ASSERT_TRUE(leftFile.open(QIODevice::WriteOnly));
    ASSERT_GT(leftFile.write("368\nnotakar\nBASKA-PC\n0e058610-6f38-4d92-a811-a98111ae1139\n\n"), 0);
    leftFile.close();

    FileLock next(left);
    EXPECT_TRUE(next.held());
    FileLock again(left);
    EXPECT_EQ(again.state(), FileLock::State::HeldElsewhere);
}

} // namespace
