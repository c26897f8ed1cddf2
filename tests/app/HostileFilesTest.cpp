// Malformed, hostile and unreadable files in place of each of the program's files: the real
// program starts (or installs the setup file, or reads the timetable) and says what it
// says, without crashing or hanging, and no file on drive C changes.

#include "support/ProgramFixture.h"

#include "degree/DegreeWindow.h"
#include "pools/SettingsCommands.h"
#include "timetable/TimetableList.h"
#include "windowkit/CommandRunner.h"
#include "windowkit/MessageBoxes.h"

#include <QRandomGenerator>
#include <QSet>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

enum class Slot { Pool, Settings, System, Setup, Timetable, Degree };

const QString SetupPath = u"C:/Gelen/Kurulum.klm"_s;
const QString TimetablePath = u"C:/Dersprog.dll"_s;

QString pathOf(Slot slot)
{
    switch (slot) {
    case Slot::Pool: return DefaultPool;
    case Slot::Settings: return SettingsPath;
    case Slot::System: return SystemPath;
    case Slot::Setup: return SetupPath;
    case Slot::Timetable: return TimetablePath;
    case Slot::Degree: return DegreeList::FilePath;
    }
    return {};
}

// How a case lays its file down.
enum class Form { Bytes, Directory, SymlinkLoop, NoReadPermission };

struct Case
{
    std::string name;
    Slot slot;
    QByteArray bytes;
    QString expected; // the start of the first message; empty: no message at all
    Form form = Form::Bytes;
};

QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QByteArray crlfLines(int count, const QByteArray &line = "x")
{
    return QByteArray(line + "\r\n").repeated(count);
}

// A system file holding the given text lines the way the program writes it.
QByteArray systemFile(const QStringList &lines) { return legacySystemFile(lines); }

QString tooLarge(const QString &path)
{
    return path + u" dosyası çok büyük (1 MB'tan büyük); bu bir Notakar dosyası olamaz, okunmadı."_s;
}


} // namespace

class HostileFilesTest : public ProgramTest
{
protected:
    void layDownNormalFiles()
    {
        layDown(samplePool());
        put(SystemPath, systemFile(systemLines(u"F"_s, QString())));
        putLines(TimetablePath, QStringList(65, u"--"_s));
        QStringList setup = samplePool(101);
        setup[100] = u"Güz 1"_s;
        putLines(SetupPath, setup);
        ASSERT_TRUE(QDir().mkpath(drive.hostPath(u"C:/Hedef"_s)));
    }

    void layDownCase(const Case &c)
    {
        const QString host = drive.hostPath(pathOf(c.slot));
        QFile::remove(host);
        switch (c.form) {
        case Form::Bytes:
        case Form::NoReadPermission:
            put(pathOf(c.slot), c.bytes);
            if (c.form == Form::NoReadPermission) {
                ASSERT_EQ(::chmod(QFile::encodeName(host).constData(), 0), 0);
            }
            break;
        case Form::Directory:
            ASSERT_TRUE(QDir().mkpath(host));
            break;
        case Form::SymlinkLoop:
            ASSERT_TRUE(QFile::link(host + u".loop"_s, host));
            ASSERT_TRUE(QFile::link(host, host + u".loop"_s));
            break;
        }
    }

    // Starts the program, reads the file the case concerns as the program would, and gives
    // back every message shown.
    QStringList runCase(const Case &c)
    {
        start();
        if (c.slot == Slot::Setup) {
            CommandRunner commands(&main());
            commands.run([&] {
                SettingsCommands::installSetupFile(state(), SetupPath, u"C:/Hedef"_s, commands.notifier());
            });
        } else if (c.slot == Slot::Timetable) {
            CommandRunner(&main()).run([&] { state().readTimetable(); });
        } else if (c.slot == Slot::Degree) {
            // The degree window reads its file as it opens, and keeps the goal as it closes.
            main().windows().degreeWindow().load();
            main().windows().degreeWindow().reject();
        }
        handOver();
        QStringList shown = MessageBoxes::takeShownTexts();
        if (!main().isEnabled() && !state().system.asksPassword())
            shown.append(u"<the main window stayed disabled>"_s);
        program.reset();
        return shown;
    }
};

namespace {

std::vector<Case> cases()
{
    std::vector<Case> all;
    const QByteArray tenMegabyteLine = QByteArray(10 * 1024 * 1024, 'a') + "\r\n";
    const QByteArray millionEmptyLines = QByteArray("\r\n").repeated(1000000);
    // Bytes code page 1254 leaves without a character.
    const QByteArray undefinedBytes = "\x81\x8d\x8e\x8f\x90\x9d\x9e\r\n"_ba.repeated(120);
    const QByteArray utf8Text = u"Çizim Tekniği ğüşıöç €\r\n"_s.toUtf8().repeated(120);
    const QByteArray nuls = QByteArray(2000, '\0');
    const QByteArray loneCr = "Fizik\r45\r60\r"_ba.repeated(40);
    const QByteArray crCrLf = "Fizik\r\r\n"_ba.repeated(120);
    const QByteArray binary = noise(4096, 1254);

    const QString aside = u"Sistem dosyası (C:/netlogsystm.dll) okunamadı. Dosya \""_s;
    const QString systemLeftAlone = u"Sistem dosyası (C:/netlogsystm.dll) açılamadı. Dosyaya dokunulmayacak"_s;
    const QString index = u"List index out of bounds (%1)"_s;
    const QString noFloat = u"'%1' is not a valid floating point value"_s;
    const QString installed = u"Ders Havuzunuz %1 şeklinde kaydedildi"_s;
    const QString notFound = u"Seçtiğiniz Dosya Bulunamıyor...."_s;
    const QString utf8Shown = u"Ã‡izim TekniÄŸi ÄŸÃ¼ÅŸÄ±Ã¶Ã§ â‚¬"_s;

    // The same malformed content in place of each file; the messages in the order pool,
    // settings, system, setup, timetable, degree. A settings or timetable file reads as lines,
    // whatever they hold; a pool shows its lines in the rows, whose rules speak up.
    struct Common
    {
        std::string name;
        QByteArray bytes;
        Form form;
        QStringList expected;
    };
    const QString large = u"<too large>"_s;
    const std::vector<Common> common = {
        // An empty degree file is the empty record: there is nothing in it to lose.
        {"empty", QByteArray(), Form::Bytes, {index.arg(0), index.arg(0), aside, index.arg(100), {}, {}}},
        {"one byte", "x", Form::Bytes, {index.arg(1), index.arg(1), aside, index.arg(100), {}, index.arg(1)}},
        {"binary noise", binary, Form::Bytes, {index.arg(5), {}, aside, index.arg(100), {}, u"'"_s}},
        {"a 10 MB line", tenMegabyteLine, Form::Bytes, {large, large, large, large, large, large}},
        {"a million empty lines", millionEmptyLines, Form::Bytes, {large, large, large, large, large, large}},
        {"NULs", nuls, Form::Bytes, {index.arg(0), index.arg(0), aside, index.arg(100), {}, index.arg(0)}},
        {"lone CR", loneCr, Form::Bytes,
         {noFloat.arg(u"Fizik"_s), {}, aside, installed.arg(u"45"_s), {}, noFloat.arg(u"Fizik"_s)}},
        {"CR CR LF", crCrLf, Form::Bytes,
         {noFloat.arg(u"Fizik"_s), {}, aside, installed.arg(u"Fizik"_s), {}, noFloat.arg(QString())}},
        {"bytes undefined in code page 1254", undefinedBytes, Form::Bytes,
         {u"'"_s, {}, aside, u"\""_s, {}, u"'"_s}},
        {"UTF-8 text", utf8Text, Form::Bytes,
         {noFloat.arg(utf8Shown), {}, aside, installed.arg(utf8Shown), {}, noFloat.arg(utf8Shown)}},
        // Not a file: a pool or system file that is not there is no error; the settings
        // would be written anew, but nothing that is not a file is replaced (a folder, a
        // link to nowhere); the setup file is not found; the degree window says that what
        // stands in its file's place cannot be read.
        {"a directory", {}, Form::Directory,
         {{}, u"Cannot create file C:/Notakar.dll"_s, {}, notFound, u"Cannot open file C:/Dersprog.dll"_s,
          u"Cannot open file C:/Agno.dll"_s}},
        {"a symlink loop", {}, Form::SymlinkLoop,
         {{}, u"Cannot create file C:/Notakar.dll"_s, {}, notFound, u"Cannot open file C:/Dersprog.dll"_s,
          u"Cannot open file C:/Agno.dll"_s}},
        {"no read permission", crlfLines(100), Form::NoReadPermission,
         {u"Cannot open file C:/Belgelerim/Özel.ntk"_s, u"Cannot open file C:/Notakar.dll"_s, systemLeftAlone,
          u"Cannot open file C:/Gelen/Kurulum.klm"_s, u"Cannot open file C:/Dersprog.dll"_s,
          u"Cannot open file C:/Agno.dll"_s}},
    };
    const char *slotName[] = {"pool", "settings", "system", "setup", "timetable", "degree"};
    for (const Slot slot : {Slot::Pool, Slot::Settings, Slot::System, Slot::Setup, Slot::Timetable, Slot::Degree}) {
        for (const Common &c : common) {
            QString expected = c.expected.at(int(slot));
            if (expected == large)
                expected = tooLarge(pathOf(slot));
            all.push_back({std::string(slotName[int(slot)]) + ": " + c.name, slot, c.bytes, expected, c.form});
        }
    }
    // A pool must have both semesters' 80 lines; the first missing line is named.
    for (const auto &[lines, missing] : {std::pair{0, 0}, {1, 1}, {39, 39}, {40, 70}, {41, 70}, {79, 79}})
        all.push_back({"pool of " + std::to_string(lines) + " lines", Slot::Pool, fileBytes(samplePool(lines)),
                       index.arg(missing)});
    // A setup file carries its label on line 100.
    for (const int lines : {0, 50, 99, 100})
        all.push_back({"setup file of " + std::to_string(lines) + " lines", Slot::Setup,
                       fileBytes(samplePool(lines)), index.arg(100)});
    for (const QString &label : {u".."_s, u"../../Notakar"_s, u"a/b"_s, u"a\\b"_s, u"CON"_s, u"nul.txt"_s,
                                 u"LPT1"_s, QString(200, u'y'), u"son."_s, QString(300000, u'ğ')}) {
        QStringList setup = samplePool(101);
        setup[100] = label;
        all.push_back({"setup label " + label.left(20).toStdString() + " (" + std::to_string(label.size()) + ")",
                       Slot::Setup, fileBytes(setup), u"\"%1\" Sınıf-Dönem adı"_s.arg(quotedText(label))});
    }
    // The degree file's profile rules: a later version's format, a rule this version does
    // not know, a count of rules beyond the file, rules that do not hold together; a typed
    // semester of a kind this version does not know.
    const QString later =
        u"C:/Agno.dll: Bu dosya Notakar'ın daha yeni bir sürümüyle yazılmış (Biçim 5); bu sürüm okuyamaz."_s;
    const struct
    {
        std::string name;
        QStringList lines;
        QString expected;
    } profiles[] = {
        {"a later format", {u"Ankara"_s, u"Biçim 5"_s, u"0"_s, {}, {}, u"0"_s, u"0"_s}, later},
        {"a typed semester of an unknown kind",
         {u"X"_s, u"Biçim 4"_s, u"1"_s, u"bant FF 0 0,00 kalır"_s, {}, {}, u"0"_s, u"0"_s, u"0"_s, u"1"_s,
          u"kış"_s, u"Kış Okulu"_s, {}, u"1"_s, u"0"_s},
         u"C:/Agno.dll: Dönem türü \"kış\" bilinmiyor."_s},
        {"an unknown profile rule",
         {u"X"_s, u"Biçim 3"_s, u"2"_s, u"bant FF 0 0,00 kalır"_s, u"onur-derece 3,00"_s, {}, {}, u"0"_s, u"0"_s},
         u"C:/Agno.dll: Harf profilinin \"onur-derece 3,00\" satırı okunamadı: bilinmeyen kural."_s},
        {"more profile rules than lines", {u"X"_s, u"Biçim 3"_s, u"5"_s, u"bant FF 0 0,00 kalır"_s},
         index.arg(4)},
        {"a conditional letter with no rule",
         {u"X"_s, u"Biçim 3"_s, u"2"_s, u"bant DD 50 1,00 koşullu"_s, u"bant FF 0 0,00 kalır"_s, {}, {},
          u"0"_s, u"0"_s},
         u"C:/Agno.dll: Koşullu harfler var ama koşullu geçme kuralı yok."_s},
    };
    for (const auto &p : profiles)
        all.push_back({"degree: " + p.name, Slot::Degree, fileBytes(p.lines), p.expected});
    // A hash asking for 4 GiB to be checked could never accept any entry: the file is put
    // aside as a damaged one and the program starts without the password question.
    const QStringList costly = systemLines(u"T"_s, u"$argon2id$v=19$m=4194304,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g"_s);
    all.push_back({"system: a stored hash asking for 4 GiB", Slot::System, systemFile(costly), aside});
    QByteArray badCharacter = systemFile(systemLines(u"T"_s, u"x"_s));
    badCharacter[10] = '*';
    all.push_back({"system: Base64 with a bad character", Slot::System, badCharacter, aside});
    all.push_back({"system: Base64 with padding in the middle", Slot::System, "QQ==QUFB\r\n", aside});
    all.push_back({"system: Base64 of too few lines", Slot::System, systemFile({u"a"_s, u"b"_s}), aside});
    return all;
}

} // namespace

TEST_F(HostileFilesTest, EveryMalformedFileGivesTheProgramsMessageAndChangesNoFile)
{
    const std::vector<Case> all = cases();
    EXPECT_GE(all.size(), 50u);
    for (const Case &c : all) {
        SCOPED_TRACE(c.name);
        // Each case on a drive C of its own.
        TempDriveC caseDrive;
        MessageBoxes::setRecording(true);
        layDownNormalFiles();
        layDownCase(c);
        const QMap<QString, QByteArray> before = driveContents();
        // Root reads any file: a file without read permission is tried with the file
        // rights of nobody (for this thread only; root's rights come back after).
        const bool dropRights = c.form == Form::NoReadPermission && geteuid() == 0;
        if (dropRights) {
            for (const QString &folder : {u"C:/"_s, u"C:/Belgelerim"_s, u"C:/Gelen"_s, u"C:/Hedef"_s})
                ASSERT_EQ(::chmod(QFile::encodeName(drive.hostPath(folder)).constData(), 0777), 0);
            ::setfsgid(65534);
            ::setfsuid(65534);
            const int opened = ::open(QFile::encodeName(drive.hostPath(pathOf(c.slot))).constData(), O_RDONLY);
            EXPECT_EQ(opened, -1) << "the file can still be read";
            if (opened >= 0)
                ::close(opened);
        }
        const QStringList shown = runCase(c);
        if (dropRights) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
        if (c.expected.isEmpty())
            EXPECT_EQ(shown, QStringList());
        else if (shown.isEmpty() || !shown.first().startsWith(c.expected))
            ADD_FAILURE() << "shown: " << shown.join(u" | "_s).left(600).toStdString();
        for (const QString &text : shown)
            EXPECT_LE(text.size(), 400) << "a message quoting too much";
        QMap<QString, QByteArray> after = driveContents();
        // A setup file that installs writes its pool into the chosen folder, and only there.
        if (c.slot == Slot::Setup && c.expected.startsWith(u"Ders Havuzunuz"_s)) {
            const QStringList added = QSet<QString>(after.keyBegin(), after.keyEnd())
                                          .subtract(QSet<QString>(before.keyBegin(), before.keyEnd()))
                                          .values();
            ASSERT_EQ(added.size(), 1);
            EXPECT_TRUE(added.first().startsWith(u"Hedef/"_s) && !added.first().mid(6).contains(u'/'));
            after.remove(added.first());
        }
        // A damaged system file is kept aside under a new name, unchanged.
        for (auto it = after.begin(); it != after.end();) {
            if (it.key().startsWith(u"netlogsystm.dll.bozuk-"_s) && c.slot == Slot::System) {
                EXPECT_EQ(it.value(), before.value(u"netlogsystm.dll"_s));
                after.insert(u"netlogsystm.dll"_s, it.value());
                it = after.erase(it);
            } else {
                ++it;
            }
        }
        EXPECT_EQ(after.keys(), before.keys());
        for (auto it = before.begin(); it != before.end(); ++it)
            EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString() << " changed";
        if (c.form == Form::NoReadPermission)
            ::chmod(QFile::encodeName(drive.hostPath(pathOf(c.slot))).constData(), 0600);
    }
}
