// Starting the program (settings, pool, semester, splash hand-over), the start-up password
// window, and closing with and without saving. Files are checked byte by byte.

#include "support/ProgramFixture.h"
#include "base/Version.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

// The settings file of a first start: three defaults and 54 empty lines.
QByteArray defaultSettingsBytes()
{
    QByteArray bytes = "C:/Belgelerim\r\nC:/Belgelerim/\xd6zel.ntk\r\n1\r\n";
    for (int i = 0; i < 54; ++i)
        bytes += "\r\n";
    return bytes;
}

// A new system list: 32 empty lines, 64 bytes of text, stored as a line of 60 Base64
// characters and one of 28 ending in padding.
QByteArray newSystemFileBytes()
{
    QByteArray text;
    for (int i = 0; i < 32; ++i)
        text += "\r\n";
    const QByteArray base64 = text.toBase64();
    return base64.left(60) + "\r\n" + base64.mid(60) + "\r\n";
}

} // namespace

class StartupTest : public ProgramTest
{
protected:
    QTimer *helpTimer() { return child<QWidget>(&main(), u"ClientArea"_s)->findChild<QTimer *>(u"Timer1"_s, Qt::FindDirectChildrenOnly); }
};

TEST_F(StartupTest, FirstStartWritesDefaultSettingsMakesFoldersAndShowsEmptySemesterI)
{
    useDriveFolderNotMadeYet();
    start();

    EXPECT_TRUE(sameBytes(bytes(SettingsPath), defaultSettingsBytes()));
    EXPECT_TRUE(QDir(drive.hostPath(u"C:/"_s)).exists());
    EXPECT_TRUE(QDir(drive.hostPath(u"C:/Belgelerim"_s)).exists());
    EXPECT_FALSE(exists(DefaultPool)) << "nothing but the settings is written at start";
    EXPECT_FALSE(exists(SystemPath));

    EXPECT_FALSE(semesterIIShown());
    EXPECT_EQ(shownFields(), emptyFields());
    EXPECT_EQ(results(), QStringList(10));
    EXPECT_EQ(state().currentPoolPath, DefaultPool);
    EXPECT_FALSE(state().newPoolPending());
    EXPECT_EQ(main().windowTitle(), u"KiLoVa Corp. Notakar v"_s + Version::number());
    // The credit check ran on the sheet of a start without a pool.
    EXPECT_EQ(sheetLines(), emptySheet());

    // Shown disabled until the splash hands over; then usable.
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().isEnabled());
    EXPECT_TRUE(program->splashWindow().isVisible());
    EXPECT_TRUE(cover()->isHidden());
    EXPECT_FALSE(helpTimer()->isActive());
    handOver();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(helpTimer()->isActive()) << "the help panel scrolls once the window is usable";
    EXPECT_FALSE(program->splashWindow().isVisible());
    EXPECT_FALSE(program->passwordWindow().isVisible());
    EXPECT_EQ(takeShownBoxes(), QStringList());
}

// A settings file cut short: the error is shown, the missing lines take their defaults,
// the pool it names loads into the rows, saving works, and closing with Yes keeps every
// grade of the pool and writes the full settings file.
TEST_F(StartupTest, ShortSettingsFileIsCompletedAndNeverWipesThePool)
{
    struct Case { QStringList settings; int missing; };
    for (const Case &c : {Case{{u"C:/Belgelerim"_s, DefaultPool}, 2}, Case{{u"C:/Belgelerim"_s}, 1}}) {
        SCOPED_TRACE(c.settings.size());
        putLines(SettingsPath, c.settings);
        putLines(DefaultPool, samplePool());
        start();

        EXPECT_EQ(takeShownBoxes(), QStringList{u"error: List index out of bounds (%1)"_s.arg(c.missing)});
        EXPECT_FALSE(semesterIIShown());
        EXPECT_EQ(shownFields(), semesterLines(samplePool(), Semester::First)) << "the rows hold the pool";
        handOver();
        EXPECT_TRUE(main().isEnabled());

        mainButton(MainCommand::SaveFromToolPanel)->click();
        EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s});
        MessageBoxes::setNextAnswer(true);
        EXPECT_TRUE(main().close());
        EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(samplePool()))) << "no grade lost";
        EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(DefaultPool))))
            << "the full settings file is written";
        program.reset();
        takeShownBoxes();
    }
}

// Settings line 2: "1" keeps semester I; any other text starts on semester II when the
// pool exists, and the switch writes "2" back.
struct SemesterLineCase
{
    const char16_t *line2;
    bool poolExists;
    bool semesterII;
};

class StartSemesterTest : public ProgramTest, public ::testing::WithParamInterface<SemesterLineCase>
{
};

TEST_P(StartSemesterTest, ShowsTheSemesterOfSettingsLine2)
{
    const SemesterLineCase c = GetParam();
    QStringList pool = samplePool();
    pool[33] = QString(); // empty credit lines stand for "0", in both semesters
    pool[75] = QString();
    QStringList settings = settingsLines(DefaultPool, QString::fromUtf16(c.line2));
    settings[20] = u"kept"_s;
    putLines(SettingsPath, settings);
    if (c.poolExists)
        putLines(DefaultPool, pool);
    start();

    EXPECT_EQ(semesterIIShown(), c.semesterII);
    EXPECT_EQ(main().shownSemester(), c.semesterII ? Semester::Second : Semester::First);
    EXPECT_EQ(results(), QStringList(10));
    EXPECT_EQ(takeShownBoxes(), QStringList());

    QStringList expectedSettings = settings;
    if (c.semesterII)
        expectedSettings[2] = u"2"_s;
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(expectedSettings)));

    if (!c.poolExists) {
        EXPECT_EQ(shownFields(), emptyFields());
        return;
    }
    QStringList expectedSheet = pool;
    expectedSheet[33] = expectedSheet[75] = u"0"_s;
    EXPECT_EQ(sheetLines(), expectedSheet);
    EXPECT_EQ(shownFields(), semesterLines(expectedSheet, c.semesterII ? Semester::Second : Semester::First));
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool))) << "the pool file is only read";
}

INSTANTIATE_TEST_SUITE_P(Cases, StartSemesterTest,
                         ::testing::Values(SemesterLineCase{u"1", true, false},
                                           SemesterLineCase{u"2", true, true},
                                           SemesterLineCase{u"x", true, true},
                                           SemesterLineCase{u"", true, true},
                                           SemesterLineCase{u"2", false, false},
                                           SemesterLineCase{u"x", false, false}));

TEST_F(StartupTest, PoolTooShortForSemesterIIEndsStartupButTheProgramGoesOn)
{
    // 60 lines: semester II's names (40-49) and midterms (50-59) are there, the rest not;
    // its credit lines 30-39 are empty, so a credit check would be seen.
    QStringList pool = samplePool(60);
    for (int line = 30; line < 40; ++line)
        pool[line] = QString();
    layDown(pool, u"2"_s);
    start();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: List index out of bounds (60)"_s})
        << "one error box, and the start-up steps end there";

    EXPECT_TRUE(semesterIIShown());
    QStringList expected = emptyFields();
    for (int i = 0; i < 20; ++i)
        expected[i] = pool[40 + i];
    EXPECT_EQ(shownFields(), expected) << "lines 40-59 filled, finals and credits untouched";
    EXPECT_EQ(sheetLines(), pool) << "the credit check did not run";

    handOver();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_FALSE(program->splashWindow().isVisible());
}

// An error while the main window is being made shows on the middle of the screen, not
// over the corner where the main window, not shown yet, would be.
TEST_F(StartupTest, StartUpErrorShowsCentredOnTheScreen)
{
    layDown(samplePool(60), u"2"_s);
    MessageBoxes::setRecording(false);
    QString text;
    QRect shownAt;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        shownAt = box->geometry();
        box->accept();
    });
    start();
    MessageBoxes::setRecording(true);
    EXPECT_EQ(text, u"List index out of bounds (60)"_s);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((shownAt.center() - screenCentre).manhattanLength(), 2)
        << shownAt.x() << "," << shownAt.y() << " " << shownAt.width() << "x" << shownAt.height();
}

// --- closing ------------------------------------------------------------------------------

class ClosingTest : public ProgramTest
{
};

TEST_F(ClosingTest, NoKeepsThePoolButWritesSettingsAndSystemFile)
{
    const QStringList pool = samplePool();
    layDown(pool);
    start();
    handOver();
    field(Column::Midterm, 3)->setText(u"99"_s);
    field(Column::Name, 1)->setText(u"Değişen Ders"_s);
    // Both files are written at closing, whatever they hold now.
    remove(SettingsPath);
    ASSERT_FALSE(exists(SystemPath));
    MessageBoxes::setNextAnswer(false);

    EXPECT_TRUE(main().close());

    EXPECT_EQ(takeShownBoxes(), QStringList{u"question: "_s + ClosingQuestion});
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool)));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(DefaultPool))));
    const QByteArray system = bytes(SystemPath);
    EXPECT_TRUE(sameBytes(system, newSystemFileBytes()));
    const QList<QByteArray> systemLines = system.split('\n');
    ASSERT_EQ(systemLines.size(), 3);
    EXPECT_EQ(systemLines[0].size(), 61); // 60 characters and CR
    EXPECT_EQ(systemLines[1].size(), 29);
    EXPECT_TRUE(systemLines[1].endsWith("==\r"));
    EXPECT_FALSE(main().isVisible());
}

TEST_F(ClosingTest, YesStoresTheShownSemesterIIAndWritesThePool)
{
    QStringList pool = samplePool(84);
    pool[82] = u"satır 82 korunur"_s;
    layDown(pool, u"2"_s);
    start();
    handOver();
    ASSERT_TRUE(semesterIIShown());
    field(Column::Name, 1)->setText(u"Yeni Ders"_s);
    field(Column::Midterm, 3)->setText(u"99"_s);
    field(Column::Credit, 10)->setText(u"7"_s);
    // Semester I in the sheet differs from the fields: it must be written as the sheet
    // holds it, not from the fields.
    state().sheet.lines().set(0, u"Yalnız bellekte"_s);
    MessageBoxes::setNextAnswer(true);

    EXPECT_TRUE(main().close());

    QStringList expected = pool;
    expected[0] = u"Yalnız bellekte"_s;
    expected[40] = u"Yeni Ders"_s;
    expected[52] = u"99"_s;
    expected[79] = u"7"_s;
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(expected)));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(DefaultPool, u"2"_s))));
    EXPECT_TRUE(exists(SystemPath));
    EXPECT_EQ(takeShownBoxes(), QStringList{u"question: "_s + ClosingQuestion});
}

TEST_F(ClosingTest, YesAfterANewPoolNamesItInTheSettingsAndTheNextStartReadsIt)
{
    const QStringList pool = samplePool();
    layDown(pool);
    start();
    handOver();
    createNewPool(u"Bahar"_s);
    field(Column::Name, 2)->setText(u"Çevre Bilimi"_s);
    field(Column::Credit, 2)->setText(u"5"_s);
    MessageBoxes::setNextAnswer(true);
    ASSERT_TRUE(main().close());

    const QString newPool = u"C:/Belgelerim\\Bahar.ntk"_s;
    QStringList expected = emptySheet();
    expected[1] = u"Çevre Bilimi"_s;
    expected[31] = u"5"_s;
    EXPECT_TRUE(sameBytes(bytes(newPool), fileBytes(expected)));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(newPool))));
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool)));

    program.reset();
    takeShownBoxes();
    start();
    EXPECT_EQ(state().currentPoolPath, newPool);
    EXPECT_FALSE(state().newPoolPending());
    EXPECT_EQ(shownFields(), semesterLines(expected, Semester::First));
}

TEST_F(ClosingTest, PoolThatCannotBeWrittenKeepsTheWindowOpenWithItsValues)
{
    const QString unreachable = u"C:/Yok\\Özel.ntk"_s;
    putLines(SettingsPath, settingsLines(unreachable));
    start();
    handOver();
    field(Column::Name, 1)->setText(u"Kaybolmasın"_s);
    field(Column::Midterm, 1)->setText(u"77"_s);
    const QStringList typed = shownFields();
    MessageBoxes::setNextAnswer(true);

    EXPECT_FALSE(main().close());

    EXPECT_EQ(takeShownBoxes(), (QStringList{u"question: "_s + ClosingQuestion,
                                             u"error: Cannot create file C:/Yok\\Özel.ntk"_s}));
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(shownFields(), typed);
    EXPECT_FALSE(QDir(drive.hostPath(u"C:/Yok"_s)).exists());

    // The student can still leave without saving.
    MessageBoxes::setNextAnswer(false);
    EXPECT_TRUE(main().close());
    EXPECT_FALSE(main().isVisible());
}

// --- system file and start-up password ------------------------------------------------------

class PasswordTest : public ProgramTest
{
protected:
    PasswordDialog &passwordWindow() { return program->passwordWindow(); }
    QLineEdit *entry() { return child<QLineEdit>(&passwordWindow(), u"Edit32"_s); }
    QAbstractButton *passwordButton(const QString &name)
    {
        return child<QAbstractButton>(&passwordWindow(), name);
    }
    void enter(const QString &password)
    {
        entry()->setText(password);
        passwordButton(u"BitBtn1"_s)->click();
    }
};

TEST_F(PasswordTest, LegacyPlainPasswordIsAskedAcceptedAndStoredHashedAtClosing)
{
    layDown(samplePool());
    const QStringList legacy = systemLines(u"T"_s, u"gizli"_s);
    put(SystemPath, legacySystemFile(legacy));
    start();

    EXPECT_FALSE(cover()->isHidden()) << "the rows are covered from the start";
    EXPECT_FALSE(main().isEnabled());
    handOver();
    EXPECT_FALSE(main().isEnabled());
    EXPECT_FALSE(cover()->isHidden());
    EXPECT_TRUE(passwordWindow().isVisible());
    EXPECT_FALSE(program->splashWindow().isVisible());
    EXPECT_EQ(entry()->maxLength(), 21);
    EXPECT_EQ(entry()->echoMode(), QLineEdit::Password);

    // A wrong entry by the button, another by Enter in the field.
    enter(u"yanlış"_s);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Girdiğiniz Şifre Yanlış!"_s});
    EXPECT_EQ(entry()->text(), QString());
    entry()->setText(u"GIZLI"_s);
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Girdiğiniz Şifre Yanlış!"_s});
    EXPECT_EQ(entry()->text(), QString());
    EXPECT_TRUE(passwordWindow().isVisible());
    EXPECT_FALSE(main().isEnabled());

    entry()->setText(u"gizli"_s);
    QTest::keyClick(entry(), Qt::Key_Enter);
    EXPECT_EQ(takeShownBoxes(), QStringList());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(cover()->isHidden());
    EXPECT_FALSE(passwordWindow().isVisible());
    EXPECT_TRUE(child<QWidget>(&main(), u"ClientArea"_s)->findChild<QTimer *>(u"Timer1"_s, Qt::FindDirectChildrenOnly)->isActive());

    ASSERT_TRUE(main().close()); // answered No
    const QByteArray file = bytes(SystemPath);
    const std::optional<QStringList> stored = systemFileLines(file);
    ASSERT_TRUE(stored.has_value()) << "not in the 60-character Base64 form";
    ASSERT_EQ(stored->size(), 32);
    EXPECT_TRUE(stored->at(6).startsWith(u"$argon2id$"_s)) << stored->at(6).toStdString();
    EXPECT_FALSE(stored->join(u'\n').contains(u"gizli"_s));
    EXPECT_FALSE(file.contains("gizli"));
    QStringList others = *stored;
    others[6] = legacy[6];
    EXPECT_EQ(others, legacy) << "every other line is written back as it was";

    // The next start asks again and accepts the same password against the hash.
    program.reset();
    takeShownBoxes();
    start();
    EXPECT_FALSE(cover()->isHidden());
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    enter(u"Gizli"_s);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Girdiğiniz Şifre Yanlış!"_s});
    EXPECT_FALSE(main().isEnabled());
    enter(u"gizli"_s);
    EXPECT_EQ(takeShownBoxes(), QStringList());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_FALSE(passwordWindow().isVisible());
}

TEST_F(PasswordTest, AltF4AndEscDoNotLeaveTheWindow)
{
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, u"gizli"_s)));
    start();
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    const QString wayOut = u"message: Programdan Çıkmak İçin İptal Tuşunu Kullanın!"_s;

    QAction *altF4 = child<QAction>(&passwordWindow(), u"t1"_s);
    EXPECT_EQ(altF4->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    altF4->trigger();
    EXPECT_EQ(takeShownBoxes(), QStringList{wayOut});
    EXPECT_TRUE(passwordWindow().isVisible());

    EXPECT_FALSE(passwordWindow().close()) << "closing by the window manager";
    EXPECT_EQ(takeShownBoxes(), QStringList{wayOut});
    EXPECT_TRUE(passwordWindow().isVisible());

    QTest::keyClick(entry(), Qt::Key_Escape);
    EXPECT_TRUE(passwordWindow().isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().isEnabled());
    EXPECT_EQ(takeShownBoxes(), QStringList());
}

TEST_F(PasswordTest, CancelAsksTheClosingQuestionAndEndsTheProgram)
{
    const QStringList pool = samplePool();
    layDown(pool);
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, QString())));
    start();
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    remove(SettingsPath);

    passwordButton(u"BitBtn2"_s)->click(); // answered No

    EXPECT_EQ(takeShownBoxes(), QStringList{u"question: "_s + ClosingQuestion});
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(passwordWindow().isVisible());
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool)));
    EXPECT_TRUE(exists(SettingsPath)) << "the closing step ran";
    const std::optional<QStringList> stored = systemFileLines(bytes(SystemPath));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, systemLines(u"T"_s, QString())) << "an empty password stays empty";
}

namespace {

// What a real message box looked like the moment it showed.
struct ShownBox
{
    QString text;
    bool passwordWindowShown = false;
    bool active = false;   // the window that takes the keyboard
    bool keptOnTop = false;
};

// Notes the next modal box as it shows and answers it with `answer`.
void noteNextBox(std::optional<ShownBox> &seen, const QWidget &passwordWindow, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [&seen, &passwordWindow, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const bool active = QTest::qWaitForWindowActive(box, 10000);
        seen = ShownBox{box->text(), passwordWindow.isVisible(), active && QApplication::activeWindow() == box,
                        box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)};
        box->button(answer)->click();
    });
}

} // namespace

// "İptal" in the password window: the password window, kept above every other window, is
// gone before the closing question shows, and the question is the active window, so what
// the student types next answers it. Real message boxes, not the recording seam.
TEST_F(PasswordTest, CancelAsksTheClosingQuestionWithThePasswordWindowGone)
{
    layDown(samplePool());
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, u"gizli"_s)));
    start();
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    MessageBoxes::setRecording(false);

    std::optional<ShownBox> seen;
    noteNextBox(seen, passwordWindow(), QMessageBox::No);
    passwordButton(u"BitBtn2"_s)->click();
    MessageBoxes::setRecording(true);

    ASSERT_TRUE(seen.has_value()) << "no question";
    EXPECT_EQ(seen->text, ClosingQuestion);
    EXPECT_FALSE(seen->passwordWindowShown);
    EXPECT_TRUE(seen->active);
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(samplePool()))) << "No: the pool is not written";
}

// A message over a window kept on top (the password window) is kept on top too, and is the
// active window; so is the closing question when the main window is closed while the
// password is asked.
TEST_F(PasswordTest, AMessageOverThePasswordWindowStandsAboveItAndIsActive)
{
    layDown(samplePool());
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, u"gizli"_s)));
    start();
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    ASSERT_TRUE(passwordWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    MessageBoxes::setRecording(false);

    std::optional<ShownBox> wrong;
    noteNextBox(wrong, passwordWindow(), QMessageBox::Ok);
    enter(u"yanlış"_s);
    std::optional<ShownBox> closing;
    noteNextBox(closing, passwordWindow(), QMessageBox::No);
    main().close();
    MessageBoxes::setRecording(true);

    for (const std::optional<ShownBox> &seen : {wrong, closing}) {
        ASSERT_TRUE(seen.has_value());
        SCOPED_TRACE(seen->text.toStdString());
        EXPECT_TRUE(seen->keptOnTop);
        EXPECT_TRUE(seen->active);
    }
    EXPECT_EQ(wrong->text, u"Girdiğiniz Şifre Yanlış!"_s);
    EXPECT_EQ(closing->text, ClosingQuestion);
}

TEST_F(PasswordTest, EmptyPasswordWithTheFlagOnAcceptsAnEmptyEntry)
{
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, QString())));
    start();
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    enter(u"a"_s);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Girdiğiniz Şifre Yanlış!"_s});
    enter(QString());
    EXPECT_EQ(takeShownBoxes(), QStringList());
    EXPECT_TRUE(main().isEnabled());
    EXPECT_FALSE(passwordWindow().isVisible());
}

// Without line 5 "T" the hand-over enables the main window itself.
class NoPasswordTest : public ProgramTest, public ::testing::WithParamInterface<const char16_t *>
{
};

TEST_P(NoPasswordTest, HandOverEnablesTheMainWindow)
{
    put(SystemPath, legacySystemFile(systemLines(QString::fromUtf16(GetParam()), u"gizli"_s)));
    start();
    EXPECT_TRUE(cover()->isHidden());
    EXPECT_FALSE(main().isEnabled());
    handOver();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_TRUE(cover()->isHidden());
    EXPECT_FALSE(program->passwordWindow().isVisible());
    EXPECT_FALSE(program->splashWindow().isVisible());
    EXPECT_EQ(takeShownBoxes(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Flags, NoPasswordTest, ::testing::Values(u"F", u"", u"t", u"T "));

TEST_F(StartupTest, UnreadableSystemFileIsKeptAsideAndNoPasswordIsAsked)
{
    const QByteArray damaged = "Bu bir Base64 metni de\xf0il!\r\nVFQ=\r\n";
    put(SystemPath, damaged);
    layDown(samplePool());
    start();

    const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, MessageBoxes::Kind::Message);
    EXPECT_FALSE(shown[0].text.isEmpty());
    EXPECT_FALSE(exists(SystemPath));
    // The damaged file is on drive C under another name, its bytes intact.
    QStringList aside;
    const QMap<QString, QByteArray> files = driveContents();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.value() == damaged)
            aside.append(it.key());
    }
    ASSERT_EQ(aside.size(), 1) << files.keys().join(u", "_s).toStdString();
    EXPECT_NE(aside[0], u"netlogsystm.dll"_s);

    EXPECT_TRUE(cover()->isHidden());
    handOver();
    EXPECT_TRUE(main().isEnabled());
    EXPECT_FALSE(program->passwordWindow().isVisible());
    EXPECT_EQ(shownFields(), semesterLines(samplePool(), Semester::First)) << "the start went on";

    // Closing writes a new system file; the one kept aside stays.
    ASSERT_TRUE(main().close());
    EXPECT_TRUE(sameBytes(bytes(SystemPath), newSystemFileBytes()));
    EXPECT_EQ(driveContents().value(aside[0]), damaged);
}

// Closing the main window while the password is asked ends the program: the password
// window goes with it and shows no message, so nothing is left waiting.
TEST_F(PasswordTest, ClosingTheMainWindowWhileThePasswordIsAskedEndsTheProgram)
{
    layDown(samplePool());
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, u"gizli"_s)));
    start();
    handOver();
    ASSERT_TRUE(passwordWindow().isVisible());
    bool ended = false;
    QObject::connect(&main(), &MainWindow::programEnds, [&] { ended = true; });

    MessageBoxes::setNextAnswer(false);
    EXPECT_TRUE(main().close());

    EXPECT_TRUE(ended);
    EXPECT_FALSE(passwordWindow().isVisible());
    EXPECT_EQ(takeShownBoxes(), QStringList{u"question: "_s + ClosingQuestion})
        << "no \"Programdan Çıkmak İçin İptal Tuşunu Kullanın!\"";
}

// Esc and the frame's close button leave the closing question unanswered: the program goes
// on with everything as it was, nothing written. Driven through the real message box.
TEST_F(ProgramTest, ClosingQuestionLeftByEscOrTheCloseButtonKeepsTheProgramRunning)
{
    const QStringList pool = samplePool();
    layDown(pool);
    start();
    handOver();
    field(Column::Midterm, 1)->setText(u"99"_s);
    const QByteArray settings = bytes(SettingsPath);
    MessageBoxes::setRecording(false);

    const std::pair<const char *, std::function<void(QMessageBox *)>> ways[] = {
        {"Esc", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close button", [](QMessageBox *box) { box->close(); }},
    };
    for (const auto &[way, leave] : ways) {
        SCOPED_TRACE(way);
        QStringList seen;
        QTimer::singleShot(0, [&, leave = leave] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.append(box->text());
            leave(box);
            EXPECT_FALSE(box->isVisible());
        });
        EXPECT_FALSE(main().close());
        EXPECT_EQ(seen, QStringList{ClosingQuestion});
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(field(Column::Midterm, 1)->text(), u"99"_s);
        EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool)));
        EXPECT_EQ(bytes(SettingsPath), settings);
        EXPECT_FALSE(exists(SystemPath));
    }
    MessageBoxes::setRecording(true);

    MessageBoxes::setNextAnswer(false);
    EXPECT_TRUE(main().close()) << "answered: the program ends";
}

// The main window opens centred on the screen, and the password window sits over it.
TEST_F(PasswordTest, MainWindowIsCentredAndThePasswordWindowSitsOverIt)
{
    layDown(samplePool());
    put(SystemPath, legacySystemFile(systemLines(u"T"_s, u"gizli"_s)));
    start();
    handOver();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((main().geometry().center() - screenCentre).manhattanLength(), 6) << "centred within a few pixels";
    EXPECT_TRUE(main().geometry().contains(passwordWindow().geometry().center()));
}

// A start builds only what the student sees: the windows the menus open are made when
// first opened, and the same window (with what it remembers) opens every time after.
TEST_F(ProgramTest, WindowsTheMenusOpenAreMadeOnFirstOpeningAndKept)
{
    layDown(samplePool());
    start();
    handOver();
    EXPECT_EQ(main().findChildren<QDialog *>(), QList<QDialog *>{}) << "no window made at start";

    QList<QWidget *> opened;
    for (int opening = 0; opening < 2; ++opening) {
        QTimer::singleShot(0, [&] {
            opened.append(QApplication::activeModalWidget());
            if (opened.last())
                opened.last()->close();
        });
        mainAction(MainCommand::About)->trigger(); // "Hakkında / Program"
    }
    ASSERT_EQ(opened.size(), 2);
    ASSERT_NE(opened[0], nullptr);
    EXPECT_EQ(opened[0]->objectName(), u"TForm5"_s);
    EXPECT_EQ(opened[1], opened[0]) << "the second opening shows the same window";
    EXPECT_EQ(main().findChildren<QDialog *>(u"TForm5"_s).size(), 1);
}
