/*
 * Checks how the system list is stored on disk as Base64 text, and how its password line is hashed
 * and compared. The storage tests fill a list through one ProgramState, write it to a temporary
 * drive, and then look at the raw bytes or read them into a second ProgramState, so nothing can
 * pass merely because it was still in memory. The small helpers build and decode files without
 * going through SystemList, which keeps the expected values independent of it. The last tests turn
 * to the cost numbers inside a stored Argon2 hash, which are checked before hashing and while a
 * file is read.
 */
#include "settings/SystemList.h"
#include "state/ProgramState.h"

#include "base/Errors.h"
#include "settings/PasswordHash.h"
#include "support/TempDriveC.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString &path()
{
    return SystemList::FilePath;
}

// A system file as another writer could make it: the whole Base64 on one line.
QByteArray oneLineFile(const QByteArray &text)
{
    // The other accepted shape: the writer cuts lines at 60 characters, while this leaves one long
    // line with a single CR LF at its end.
    return text.toBase64() + "\r\n";
}

QByteArray textOf(const QStringList &lines)
{
    return TextFile::joinLines(lines);
}

// The text behind a file, decoded independently of the code under test.
QByteArray decodedText(const QByteArray &file)
{
    QByteArray base64 = file;
    // The line breaks belong to the file and not to the Base64 text, so they go before decoding.
    base64.replace("\r\n", "");
    return QByteArray::fromBase64(base64);
}

QStringList emptyLines(int count)
{
    // The entries are null strings, which Qt compares equal to the empty strings a read may
    // produce.
    return QStringList(count);
}

} // namespace

TEST(SystemFile, NewListIsStoredAsTwoBase64Lines)
{
    TempDriveC drive;
    ProgramState systemState;
    SystemList &system = systemState.system;
    // A missing file has its own result, apart from Unreadable, and the list keeps its 32 empty
    // lines.
    EXPECT_EQ(systemState.readSystem(), SystemList::ReadResult::Missing);
    EXPECT_FALSE(TextFile::exists(path())) << "a missing file is only written at closing";
    EXPECT_EQ(system.lines().lines(), emptyLines(32));

    systemState.writeSystem();
    // 64 bytes of CR LF pairs: 45 on the first line, 19 and the padding on the second.
    EXPECT_EQ(drive.bytes(path()).toStdString(),
              "DQoNCg0KDQoNCg0KDQoNCg0KDQoNCg0KDQoNCg0KDQoNCg0KDQoNCg0KDQoN\r\n"
              "Cg0KDQoNCg0KDQoNCg0KDQoNCg==\r\n");
}

TEST(SystemFile, TextIsCutIntoLinesOfSixtyCharacters)
{
    struct Case
    {
        // Size of the whole joined text, including the CR LF after each line.
        int textBytes;
        std::vector<int> lineLengths;
        // True only for two padding characters: 46 bytes leave one byte over and end in "==",
        // while 92 leave two over and end in a single "=".
        bool padded;
    };
    // Three bytes become four characters, so 45 bytes fill a line of 60 exactly. One byte more
    // needs a second line of 4, and 90 bytes must give two full lines with no empty third.
    const Case cases[] = {
        {45, {60}, false},
        {46, {60, 4}, true},
        {90, {60, 60}, false},
        {92, {60, 60, 4}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.textBytes);
        TempDriveC drive;
        // Seven lines (line 6 empty, so nothing is hashed); line 0 makes up the length.
        QStringList lines = emptyLines(7);
        // Seven CR LF pairs take 14 bytes, so 45 bytes of text need 31 letters here.
        lines[0] = QString(c.textBytes - 14, u'x');
        ProgramState systemState;
        SystemList &system = systemState.system;
        system.lines().assign(lines);
        systemState.writeSystem();

        const QByteArray file = drive.bytes(path());
        ASSERT_TRUE(file.endsWith("\r\n"));
        std::vector<int> lengths;
        // Without the final CR LF the split gives no empty last piece. Every piece but the last
        // still ends in CR, which is not counted.
        for (const QByteArray &line : file.chopped(2).split('\n'))
            lengths.push_back(int(line.endsWith('\r') ? line.size() - 1 : line.size()));
        EXPECT_EQ(lengths, c.lineLengths);
        // As many CR LF pairs as lines means that the last line is ended too.
        EXPECT_EQ(file.count("\r\n"), qsizetype(c.lineLengths.size()));
        EXPECT_EQ(file.chopped(2).endsWith("=="), c.padded);
        EXPECT_EQ(decodedText(file), textOf(lines));

        ProgramState rereadState;
        SystemList &reread = rereadState.system;
        EXPECT_EQ(rereadState.readSystem(), SystemList::ReadResult::Read);
        EXPECT_EQ(reread.lines().lines(), lines);
    }
}

TEST(SystemFile, RoundTripKeepsEveryLineAndTheLineCount)
{
    QStringList full = emptyLines(32);
    // Turkish letters outside ASCII show that the text encoding survives both directions.
    full[0] = u"çğıİöşü ÇĞÖŞÜ"_s;
    full[SystemList::AskPasswordLine] = u"T"_s;
    full[20] = u"kept"_s;
    // Files written by earlier versions can hold 31 lines; they stay at 31.
    const QStringList shorter = emptyLines(31);

    for (const QStringList &lines : {full, shorter}) {
        SCOPED_TRACE(lines.size());
        TempDriveC drive;
        ProgramState systemState;
        SystemList &system = systemState.system;
        system.lines().assign(lines);
        systemState.writeSystem();
        EXPECT_EQ(decodedText(drive.bytes(path())), textOf(lines));

        ProgramState rereadState;
        SystemList &reread = rereadState.system;
        ASSERT_EQ(rereadState.readSystem(), SystemList::ReadResult::Read);
        EXPECT_EQ(reread.lines().lines(), lines);
    }
}

TEST(SystemFile, ReadingDecodesTheJoinedLinesOrRefusesTheFile)
{
    QStringList sevenLetters;
    for (const char *letter : {"a", "b", "c", "d", "e", "f", "g"})
        sevenLetters.append(QString::fromLatin1(letter));
    const QByteArray seven = textOf(sevenLetters);
    QByteArray cutInFourCharacterLines;
    const QByteArray base64 = seven.toBase64();
    // The seven lines are 21 bytes, thus 28 characters, cut here into seven lines of four, a
    // length the writer itself does not use.
    for (qsizetype i = 0; i < base64.size(); i += 4)
        cutInFourCharacterLines += base64.mid(i, 4) + "\r\n";

    struct Case
    {
        const char *name;
        QByteArray file;
        SystemList::ReadResult result;
        QStringList lines;
    };
    const auto Read = SystemList::ReadResult::Read;
    const auto Unreadable = SystemList::ReadResult::Unreadable;
    // What a fresh list holds; a refused file must leave exactly this behind.
    const QStringList untouched = emptyLines(32);
    // At least seven lines are needed, so six are refused. The text is cut at a NUL before its
    // lines are counted: seven lines before it are enough, whereas two are too few even though
    // more follow. A character outside Base64 refuses the whole file instead of being skipped.
    const Case cases[] = {
        {"lines of any length are joined", cutInFourCharacterLines, Read, sevenLetters},
        {"LF-only breaks in the text", oneLineFile("a\nb\nc\nd\ne\nf\ng"), Read, sevenLetters},
        {"a NUL ends the text", oneLineFile(seven + '\0' + "h\r\ni\r\n"), Read, sevenLetters},
        {"six lines", oneLineFile("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"), Unreadable, untouched},
        {"a NUL leaves two lines", oneLineFile("a\r\nb\r\n" + QByteArray(1, '\0') + "c\r\nd\r\ne\r\nf\r\ng\r\n"),
         Unreadable, untouched},
        {"plain text", "Parola: gizli\r\nT\r\n", Unreadable, untouched},
        {"a character outside Base64", "DQoN*g0K\r\n", Unreadable, untouched},
        {"empty file", "", Unreadable, untouched},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDriveC drive;
        drive.put(path(), c.file);
        ProgramState systemState;
        SystemList &system = systemState.system;
        EXPECT_EQ(systemState.readSystem(), c.result);
        EXPECT_EQ(system.lines().lines(), c.lines);
        EXPECT_EQ(drive.bytes(path()), c.file) << "reading never changes the file";
    }
}

TEST(SystemFile, PlainPasswordFromAnOlderFileIsAcceptedAndStoredHashed)
{
    TempDriveC drive;
    QStringList lines = emptyLines(32);
    lines[SystemList::AskPasswordLine] = u"T"_s;
    lines[SystemList::PasswordLine] = u"Gizli1"_s;
    // Put on the drive directly, because writeSystem would hash the password and the plain form
    // could not be tested.
    drive.put(path(), oneLineFile(textOf(lines)));

    ProgramState systemState;
    SystemList &system = systemState.system;
    ASSERT_EQ(systemState.readSystem(), SystemList::ReadResult::Read);
    // Used on the plain line and again on the hashed one, so both must refuse the same near
    // misses: other case, one character short, a trailing space and no entry.
    const auto expectOnlyTheExactEntry = [](const SystemList &list) {
        EXPECT_TRUE(list.CheckPassword(u"Gizli1"_s));
        for (const QString &wrong : {u"gizli1"_s, u"Gizli"_s, u"Gizli1 "_s, QString()})
            EXPECT_FALSE(list.CheckPassword(wrong)) << wrong.toStdString();
    };
    expectOnlyTheExactEntry(system);

    systemState.writeSystem();
    const QByteArray file = drive.bytes(path());
    const QByteArray text = decodedText(file);
    EXPECT_FALSE(file.contains("Gizli1"));
    // Base64 would hide a plain password from a search of the raw file, so the decoded text is
    // searched as well.
    EXPECT_FALSE(text.contains("Gizli1"));
    const QStringList written = TextFile::splitLines(QString::fromLatin1(text));
    // Stops the test here on a wrong count, since the lines below are reached by index.
    ASSERT_EQ(written.size(), 32);
    EXPECT_TRUE(written[SystemList::PasswordLine].startsWith(u"$argon2id$"_s));
    EXPECT_EQ(written[SystemList::AskPasswordLine], u"T"_s);

    ProgramState nextRunState;
    SystemList &nextRun = nextRunState.system;
    ASSERT_EQ(nextRunState.readSystem(), SystemList::ReadResult::Read);
    expectOnlyTheExactEntry(nextRun);
}

TEST(SystemFile, SetPasswordStoresAHashThatOnlyTheNewPasswordMatches)
{
    TempDriveC drive;
    ProgramState systemState;
    SystemList &system = systemState.system;
    system.SetPassword(u"Şifre 1"_s);
    EXPECT_TRUE(system.lines().at(SystemList::PasswordLine).startsWith(u"$argon2id$"_s));
    EXPECT_TRUE(system.CheckPassword(u"Şifre 1"_s));
    EXPECT_FALSE(system.CheckPassword(u"şifre 1"_s));
    EXPECT_FALSE(system.CheckPassword(QString()));

    systemState.writeSystem();
    ProgramState nextRunState;
    SystemList &nextRun = nextRunState.system;
    ASSERT_EQ(nextRunState.readSystem(), SystemList::ReadResult::Read);
    EXPECT_TRUE(nextRun.CheckPassword(u"Şifre 1"_s));

    // The empty password is a password like any other once set.
    nextRun.SetPassword(QString());
    // An empty password that was set leaves a hash in the line, which tells it apart from a line
    // that was never filled.
    EXPECT_TRUE(nextRun.lines().at(SystemList::PasswordLine).startsWith(u"$argon2id$"_s));
    EXPECT_TRUE(nextRun.CheckPassword(QString()));
    EXPECT_FALSE(nextRun.CheckPassword(u"Şifre 1"_s));
}

TEST(SystemFile, PasswordLineThatWasNeverSetAcceptsOnlyAnEmptyEntry)
{
    // No temporary drive is needed, as this test neither reads nor writes the file.
    ProgramState systemState;
    SystemList &system = systemState.system;
    EXPECT_TRUE(system.CheckPassword(QString()));
    EXPECT_FALSE(system.CheckPassword(u" "_s));
    EXPECT_FALSE(system.CheckPassword(u"a"_s));
}

TEST(SystemFile, ListWithoutAPasswordLine)
{
    ProgramState systemState;
    SystemList &system = systemState.system;
    // Six lines end just before the password line, index 6. Without that line even an empty entry
    // is refused, unlike a line that is there but empty.
    system.lines().assign(emptyLines(6));
    EXPECT_FALSE(system.CheckPassword(QString()));
    system.SetPassword(u"yeni"_s);
    EXPECT_EQ(system.lines().count(), 7);
    EXPECT_TRUE(system.CheckPassword(u"yeni"_s));

    system.lines().assign(emptyLines(5));
    // With five lines the password would have to go in at index 6 while index 5 does not exist, so
    // it throws instead of filling the gap.
    EXPECT_THROW(system.SetPassword(u"yeni"_s), ListInsertError);
}

TEST(PasswordHash, StoredCostMustNotExceedTheProgramsOwn)
{
    // The limits are taken from a freshly made hash, so the cases follow the program's cost when
    // it changes.
    const QString own = PasswordHash::make(u"parola"_s);
    const QRegularExpression cost(u"m=([0-9]+),t=([0-9]+),p=([0-9]+)"_s);
    const QRegularExpressionMatch match = cost.match(own);
    ASSERT_TRUE(match.hasMatch()) << own.toStdString();
    const qulonglong m = match.captured(1).toULongLong();
    const qulonglong t = match.captured(2).toULongLong();
    const auto withCost = [&](qulonglong memory, qulonglong passes, int lanes) {
        // Works on a copy, because replace changes the string in place. Salt and hash stay as they
        // were, so only the cost differs from the accepted text.
        return QString(own).replace(cost, u"m=%1,t=%2,p=%3"_s.arg(memory).arg(passes).arg(lanes));
    };

    struct Case
    {
        const char *name;
        QString stored;
        bool accepted;
    };
    // Each limit is passed on its own by the smallest step, while a lower cost is still accepted.
    // The memory past 64 bits is 2^64 + 1, which would look like a harmless 1 if the number
    // wrapped around. The remaining texts are refused for their form: a missing hash part, an
    // extra part, or no numbers.
    const Case cases[] = {
        {"own", own, true},
        {"cheaper", withCost(m / 2, 1, 1), true},
        {"one KiB more memory", withCost(m + 1, t, 1), false},
        {"4 GiB", withCost(4194304, t, 1), false},
        {"one more pass", withCost(m, t + 1, 1), false},
        {"two lanes", withCost(m, t, 2), false},
        {"memory past 64 bits", QString(own).replace(cost, u"m=18446744073709551617,t=1,p=1"_s), false},
        {"cut short", own.left(own.lastIndexOf(u'$')), false},
        {"text after the hash", own + u"$x"_s, false},
        {"no numbers", u"$argon2id$v=19$m=a,t=b,p=c$c2FsdA$aGFzaA"_s, false},
        {"prefix only", u"$argon2id$"_s, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PasswordHash::costWithinLimits(c.stored), c.accepted) << c.name;
}

TEST(SystemFile, TamperedCostIsRefusedWithoutHashing)
{
    ProgramState systemState;
    SystemList &system = systemState.system;
    system.SetPassword(u"parola"_s);
    // Shows that the password matches the unaltered hash, so the refusal below can only come from
    // the changed cost.
    ASSERT_TRUE(system.CheckPassword(u"parola"_s));
    QString tampered = system.lines().at(SystemList::PasswordLine);
    tampered.replace(QRegularExpression(u"m=[0-9]+"_s), u"m=4194304"_s);
    system.lines().set(SystemList::PasswordLine, tampered);

    // The result alone proves little, since hashing with the changed cost would also end in a
    // mismatch; the time shows that no hashing took place.
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(system.CheckPassword(u"parola"_s));
    // Hashing with 4 GiB would take seconds, if the memory could be had at all.
    EXPECT_LT(timer.elapsed(), 1000);
}

// A stored hash that could never be checked would lock the student out: reading the file
// reports it as damaged and leaves the list as it was.
TEST(SystemFile, AFileWhoseHashCanNeverBeCheckedIsUnreadable)
{
    TempDriveC drive;
    ProgramState writtenState;
    SystemList &written = writtenState.system;
    // Set so that the last check means something: had the refused file's lines been taken over,
    // the list would ask for a password.
    written.lines().set(SystemList::AskPasswordLine, u"T"_s);
    written.SetPassword(u"parola"_s);
    QString tampered = written.lines().at(SystemList::PasswordLine);
    tampered.replace(QRegularExpression(u"m=[0-9]+"_s), u"m=4194304"_s);
    written.lines().set(SystemList::PasswordLine, tampered);
    // The altered hash must reach the file as it stands; were it hashed again as if it were a
    // plain password, the file would be readable.
    writtenState.writeSystem();

    ProgramState readState;
    SystemList &read = readState.system;
    EXPECT_EQ(readState.readSystem(), SystemList::ReadResult::Unreadable);
    EXPECT_FALSE(read.asksPassword());
}
