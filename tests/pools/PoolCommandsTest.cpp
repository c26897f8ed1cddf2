// The pool commands on fake rows: what each writes to drive C, what it shows, and what the
// rows and the sheet hold afterwards. Files are checked byte by byte.

#include "pools/PoolCommands.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "state/ProgramState.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/FileBytes.h"
#include "support/TempDriveC.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A pool of 100 lines with distinct values on every used line of both semesters.
QStringList samplePool()
{
    // The values also tell lines apart by column: midterms run 41 to 50 and finals 61 to 70 in
    // semester I, 71 to 80 and 81 to 90 in semester II, credits 1 to 10 and 11 to 20. A line
    // written to the wrong place therefore shows up in a comparison.
    QStringList lines(100);
    for (int row = 1; row <= RowCount; ++row) {
        lines[sheetLine(Semester::First, Column::Name, row)] = u"Ders %1"_s.arg(row);
        lines[sheetLine(Semester::First, Column::Midterm, row)] = QString::number(40 + row);
        lines[sheetLine(Semester::First, Column::Final, row)] = QString::number(60 + row);
        lines[sheetLine(Semester::First, Column::Credit, row)] = QString::number(row);
        lines[sheetLine(Semester::Second, Column::Name, row)] = u"Güz Dersi %1"_s.arg(row);
        lines[sheetLine(Semester::Second, Column::Midterm, row)] = QString::number(70 + row);
        lines[sheetLine(Semester::Second, Column::Final, row)] = QString::number(80 + row);
        lines[sheetLine(Semester::Second, Column::Credit, row)] = QString::number(10 + row);
    }
    lines[85] = u"eklenti"_s;
    return lines;
}

QStringList semesterLines(const QStringList &pool, Semester semester)
{
    return pool.mid(baseLine(semester), 40);
}

// Forty typed texts for the rows, told apart from the sample pool.
QStringList typedFields()
{
    QStringList forty(40);
    // Rows count from 1 and the list from 0, hence the row - 1. Row 1 fills entries 0, 10, 20 and
    // 30, and row 10 fills 9, 19, 29 and 39, the same order as a semester's lines in the sheet.
    for (int row = 1; row <= RowCount; ++row) {
        forty[row - 1] = u"Yazılan %1"_s.arg(row);
        forty[10 + row - 1] = QString::number(row);
        forty[20 + row - 1] = QString::number(90 + row);
        forty[30 + row - 1] = u"2"_s;
    }
    return forty;
}

// The working folder's files and folders, for checking that nothing was written.
QStringList driveEntries(const TempDriveC &drive)
{
    QStringList entries;
    const QString root = drive.hostPath(u"C:"_s);
    // Looks at the root of C and at Belgelerim, without going deeper. The result holds names and
    // no contents, so a file overwritten in place leaves it unchanged; tests that care about that
    // compare the bytes as well.
    for (const QString &sub : {QString(), u"Belgelerim"_s})
        for (const QString &name : QDir(root + u'/' + sub).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            entries.append(sub + u'/' + name);
    return entries;
}

} // namespace

// googletest builds a new fixture for each test, so an answer set on the notifier or a folder put
// in a file's place does not reach the next test. Within one test, passes of a loop do share these
// objects and have to reset them.
class PoolCommandsTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the temporary drive is there before
    // the start folders are created on it.
    PoolCommandsTest()
    {
        DriveC::createStartFolders();
        // The working folder and the current pool are taken from the settings, so the pool in use
        // and the pool the settings name agree at the start. Tests that need them apart call
        // startNewPool.
        state.workingFolderMirror = state.settings.workingFolder();
        state.currentPoolPath = state.settings.poolPath();
    }

    // Lays the pool and the settings naming it on drive C and reads them, as a start would.
    void layDown(const QStringList &pool, const QString &path = DefaultPool)
    {
        // The file has to be on the drive before readPool can load it. The settings change in
        // memory and no settings file is written, which is why tests can take the presence of
        // SettingsPath as proof that a command wrote it. The rows are left alone, so a test fills
        // them itself.
        drive.put(path, FileBytes::of(pool));
        state.readPool(path);
        state.settings.setPoolPath(path);
        state.currentPoolPath = path;
    }

    // Members are built in this order and destroyed in reverse, so the drive is there before the
    // state and outlives it. Keep it first.
    TempDriveC drive;
    ProgramState state;
    FakeRows rows;
    FakeNotifier notifier;
};

// --- saving -------------------------------------------------------------------------------

TEST_F(PoolCommandsTest, SaveToTheWorkingPoolWritesTheSheetWithTheShownRowsAndTheSettledMessage)
{
    // Both semesters go through the same steps because the shown one decides which half of the
    // sheet the rows are stored to. layDown puts the untouched pool back before the second pass.
    for (const Semester shown : {Semester::First, Semester::Second}) {
        SCOPED_TRACE(shown == Semester::First ? "I" : "II");
        layDown(samplePool());
        rows.setShown(shown);
        rows.setFields(typedFields());

        PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);

        QStringList expected = samplePool();
        for (int i = 0; i < 40; ++i)
            expected[baseLine(shown) + i] = typedFields()[i];
        EXPECT_TRUE(FileBytes::same(drive.bytes(DefaultPool), FileBytes::of(expected)));
        // take() hands over what was shown and empties the record, so the second pass again sees a
        // single message. The text is the one the caller passed in.
        EXPECT_EQ(notifier.take(), QStringList{u"message: Değişiklikler Kaydedildi"_s});
        EXPECT_FALSE(TextFile::exists(SettingsPath)) << "a settled pool leaves the settings alone";
    }
}

// A new pool reaches the disk in two steps: startNewPool changes the state and the rows, and the
// first save writes the pool file and then the settings that name it.
TEST_F(PoolCommandsTest, SavingAPendingNewPoolWritesItAndNamesItOnSettingsLine1)
{
    QStringList pool = samplePool();
    layDown(pool);
    PoolCommands::startNewPool(state, rows, notifier, u"Yeni Havuz"_s);
    const QString newPool = u"C:/Belgelerim\\Yeni Havuz.ntk"_s;
    ASSERT_EQ(state.currentPoolPath, newPool);
    ASSERT_TRUE(state.newPoolPending());
    rows.setRow(1, u"Çizim"_s, u"55"_s, u""_s, u"3"_s);

    PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);

    // The caller's text is replaced here: while a new pool is pending, the save says that the
    // changes went to the newly created pool.
    EXPECT_EQ(notifier.take(), QStringList{u"message: Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s});
    QStringList expected(100);
    for (int line = 30; line < 40; ++line)
        expected[line] = expected[line + 40] = u"0"_s;
    expected[85] = u"eklenti"_s; // lines from 80 on stay with the new pool
    expected[0] = u"Çizim"_s;
    expected[10] = u"55"_s;
    expected[30] = u"3"_s;
    EXPECT_TRUE(FileBytes::same(drive.bytes(newPool), FileBytes::of(expected)));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(newPool))));
    EXPECT_FALSE(state.newPoolPending());
    EXPECT_TRUE(FileBytes::same(drive.bytes(DefaultPool), FileBytes::of(pool))) << "the old pool is kept";
}

// The success box of a new pool is shown only once the settings on disk name it: a program
// killed while the box is up must start again on the new pool, where the grades are.
TEST_F(PoolCommandsTest, ANewPoolIsSaidToBeSavedOnlyOnceTheSettingsOnDiskNameIt)
{
    // This notifier looks at the disk at the moment the message is shown. Checking after the save
    // has returned could not tell whether the settings were written before or after the box.
    class SettingsAtMessage : public FakeNotifier
    {
    public:
        void message(const QString &text) override
        {
            // The base class still records the text, so messageTexts() below works as with the
            // plain fake.
            FakeNotifier::message(text);
            poolOnDisk = TextFile::exists(SettingsPath) ? TextFile::read(SettingsPath).value(1) : QString();
        }
        QString poolOnDisk;
    } seen;
    layDown(samplePool());
    PoolCommands::startNewPool(state, rows, notifier, u"Yeni Havuz"_s);
    // The save gets its own notifier, so what it records comes from the save and not from
    // startNewPool.
    PoolCommands::saveToWorkingPool(state, rows, seen, u"Değişiklikler Kaydedildi"_s);
    EXPECT_EQ(seen.messageTexts(), QStringList{u"Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s});
    EXPECT_EQ(seen.poolOnDisk, u"C:/Belgelerim\\Yeni Havuz.ntk"_s);
}

// The new pool is written but the settings cannot name it: the student is told that, not
// "Kaydedildi", and the pool stays pending, so the next save tries the settings again.
TEST_F(PoolCommandsTest, ANewPoolWhoseSettingsCannotBeWrittenIsNotSaidToBeSaved)
{
    layDown(samplePool());
    PoolCommands::startNewPool(state, rows, notifier, u"Yeni Havuz"_s);
    const QString newPool = u"C:/Belgelerim\\Yeni Havuz.ntk"_s;
    rows.setRow(1, u"Çizim"_s, u"55"_s, u""_s, u"3"_s);
    QDir().mkpath(drive.hostPath(SettingsPath)); // a folder where the settings file goes

    try {
        PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
        // ADD_FAILURE records the failure without throwing, so reaching this line fails the test
        // although the catch below is skipped.
        ADD_FAILURE() << "no error";
    } catch (const NotakarError &error) {
        // The text has to carry three things: the pool that was written, the reason the settings
        // file failed, and that the next start opens the old pool.
        EXPECT_EQ(error.text(), u"Değişiklikler \"C:/Belgelerim\\Yeni Havuz.ntk\" ders havuzuna yazıldı, "
                                "ancak ayar dosyası bu havuzu gösterecek biçimde yazılamadı (Cannot create "
                                "file C:/Notakar.dll). Program bir sonraki açılışta eski ders havuzunu açar."_s);
    }
    EXPECT_TRUE(notifier.take().isEmpty());
    EXPECT_EQ(TextFile::read(newPool).value(10), u"55"_s);
    EXPECT_TRUE(state.newPoolPending());
    // The settings in memory must go on naming the old pool as well. If they named the new one, it
    // would no longer count as pending and the retry below would not write the settings.
    EXPECT_EQ(state.settings.poolPath(), DefaultPool);

    // Once the settings can be written, the next save names the pool and says so.
    QDir().rmdir(drive.hostPath(SettingsPath));
    PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
    EXPECT_EQ(notifier.messageTexts(), QStringList{u"Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s});
    EXPECT_EQ(TextFile::read(SettingsPath).value(1), newPool);
    EXPECT_FALSE(state.newPoolPending());
}

// The failure comes one step earlier than in the test above: the pool file itself cannot be
// created, so the save must stop before it touches the settings.
TEST_F(PoolCommandsTest, APendingPoolThatCannotBeWrittenStaysPendingAndTheSettingsUnwritten)
{
    PoolCommands::startNewPool(state, rows, notifier, u"Engelli"_s);
    QDir().mkpath(drive.hostPath(u"C:/Belgelerim\\Engelli.ntk"_s)); // a folder where the file goes

    EXPECT_THROW(PoolCommands::saveToWorkingPool(state, rows, notifier, u"Kaydedildi"_s), FileCreateError);

    EXPECT_TRUE(notifier.take().isEmpty());
    EXPECT_TRUE(state.newPoolPending());
    EXPECT_EQ(state.settings.poolPath(), DefaultPool);
    EXPECT_FALSE(TextFile::exists(SettingsPath));
}

TEST_F(PoolCommandsTest, SaveAsThatUsesThePoolAndMakesASetupFile)
{
    layDown(samplePool());
    rows.setShown(Semester::Second);
    rows.setFields(typedFields());
    const QString newPool = u"C:/Belgelerim\\Kopya.ntk"_s;

    // The braces give the pool's name, whether the copy becomes the pool in use, whether a setup
    // file is made too, and that setup file's label.
    PoolCommands::saveAs(state, rows, notifier, {u"Kopya"_s, true, true, u"2. Sınıf Güz"_s});

    QStringList expected = samplePool();
    for (int i = 0; i < 40; ++i)
        expected[40 + i] = typedFields()[i];
    EXPECT_TRUE(FileBytes::same(drive.bytes(newPool), FileBytes::of(expected)));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(newPool))));
    EXPECT_EQ(state.currentPoolPath, newPool);
    EXPECT_FALSE(state.newPoolPending());
    // The typed rows are stored in the sheet in memory too, so the sheet and the new pool file
    // hold the same lines.
    EXPECT_EQ(state.sheet.lines().lines(), expected);
    EXPECT_EQ(rows.fields(), typedFields());

    // The setup file: names and credits, no grades, nothing from line 80 on but the label.
    QStringList setup = expected;
    // These are the midterm and final blocks: 10 and 20 for semester I, 50 and 60 for semester II.
    // Names and credits stay.
    for (const int base : {10, 20, 50, 60})
        for (int line = base; line < base + 10; ++line)
            setup[line].clear();
    for (int line = 80; line < 100; ++line)
        setup[line].clear();
    setup.append(u"2. Sınıf Güz"_s);
    EXPECT_TRUE(FileBytes::same(drive.bytes(u"C:/Belgelerim\\2. Sınıf Güz.klm"_s), FileBytes::of(setup)));
    EXPECT_EQ(notifier.take(), QStringList{u"message: İşlemleriniz Tamamlandı!"_s});
}

TEST_F(PoolCommandsTest, SaveAsWithoutUsingThePoolOnlyWritesTheCopy)
{
    layDown(samplePool());
    rows.setFields(typedFields());

    // The label holds characters that a file name cannot have. With no setup file asked for it
    // must be ignored, not checked and refused.
    PoolCommands::saveAs(state, rows, notifier, {u"Yedek"_s, false, false, u"yok sayılır: *"_s});

    QStringList expected = samplePool();
    for (int i = 0; i < 40; ++i)
        expected[i] = typedFields()[i];
    EXPECT_TRUE(FileBytes::same(drive.bytes(u"C:/Belgelerim\\Yedek.ntk"_s), FileBytes::of(expected)));
    EXPECT_EQ(state.currentPoolPath, DefaultPool);
    EXPECT_FALSE(TextFile::exists(SettingsPath));
    EXPECT_FALSE(TextFile::exists(DriveC::defaultWorkingFolder() + u"\\yok sayılır: *.klm"_s));
    EXPECT_TRUE(FileBytes::same(drive.bytes(DefaultPool), FileBytes::of(samplePool())));
    EXPECT_EQ(notifier.take(), QStringList{u"message: İşlemleriniz Tamamlandı!"_s});
}

// The two choices are independent: the setup file is made although the copy does not become the
// pool in use.
TEST_F(PoolCommandsTest, SaveAsWithoutUsingThePoolButWithASetupFile)
{
    layDown(samplePool());

    PoolCommands::saveAs(state, rows, notifier, {u"Yedek"_s, false, true, u"Bahar"_s});

    EXPECT_TRUE(TextFile::exists(u"C:/Belgelerim\\Yedek.ntk"_s));
    EXPECT_TRUE(TextFile::exists(u"C:/Belgelerim\\Bahar.klm"_s));
    EXPECT_EQ(state.currentPoolPath, DefaultPool);
    EXPECT_FALSE(TextFile::exists(SettingsPath));
}

// A setup file of that label may be one the class shares: "Farklı Kaydet" asks before it
// writes over it, "Hayır" the default, and "Hayır" writes nothing at all (not even the new
// pool) and changes no setting; "Evet" writes both.
TEST_F(PoolCommandsTest, ASaveAsOverASetupFileOfThatLabelAsksFirst)
{
    const QString setup = u"C:/Belgelerim\\Bahar.klm"_s;
    QStringList shared(101);
    shared[0] = u"Sınıfın Dersi"_s;
    shared[100] = u"Bahar"_s;
    const QString asked = PoolCommands::SetupOverwriteQuestion.arg(placeOnThisComputer(setup));
    // "Hayır" comes first and must leave things as they were. The setup below is laid again for
    // each pass, so the second answer starts from the same files.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Evet" : "Hayır");
        layDown(samplePool());
        drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
        drive.put(setup, FileBytes::of(shared));
        rows.setFields(typedFields());
        // Taken after the three files are laid down and before the command runs, so a difference
        // can come from saveAs alone.
        const QStringList entries = driveEntries(drive);
        const QByteArray settingsBefore = drive.bytes(SettingsPath);
        notifier.answer = yes;

        PoolCommands::saveAs(state, rows, notifier, {u"Kopya"_s, true, true, u"Bahar"_s});

        // dropping lists the questions asked with "Hayır" as the default. take() does not empty
        // it, so it is cleared by hand before the next pass.
        EXPECT_EQ(notifier.dropping, QStringList{asked});
        notifier.dropping.clear();
        if (!yes) {
            EXPECT_EQ(notifier.take(), QStringList{u"question: "_s + asked});
            // No name was added, so Kopya.ntk was not written before the question. The names
            // cannot show an overwrite, which is why the setup file and the settings are compared
            // by bytes.
            EXPECT_EQ(driveEntries(drive), entries);
            EXPECT_EQ(drive.bytes(setup), FileBytes::of(shared));
            EXPECT_EQ(drive.bytes(SettingsPath), settingsBefore);
            EXPECT_EQ(state.currentPoolPath, DefaultPool);
            EXPECT_EQ(rows.fields(), typedFields());
            continue;
        }
        EXPECT_EQ(notifier.take(), (QStringList{u"question: "_s + asked, u"message: İşlemleriniz Tamamlandı!"_s}));
        const QStringList written = TextFile::read(setup);
        EXPECT_EQ(written.value(0), u"Yazılan 1"_s);
        EXPECT_EQ(written.value(100), u"Bahar"_s);
        EXPECT_TRUE(TextFile::exists(u"C:/Belgelerim\\Kopya.ntk"_s));
        EXPECT_EQ(state.currentPoolPath, u"C:/Belgelerim\\Kopya.ntk"_s);
    }
}

TEST_F(PoolCommandsTest, ARefusedSetupLabelWritesNothing)
{
    layDown(samplePool());
    rows.setFields(typedFields());
    const QStringList before = driveEntries(drive);
    // A device name, a path to the parent folder, a slash and a trailing dot. The pool name Kopya
    // is a good one, so the refusal has to come from the label, and it has to come before the pool
    // is written.
    for (const QString &label : {u"CON"_s, u"..\\dışarı"_s, u"a/b"_s, u"nokta."_s}) {
        SCOPED_TRACE(label.toStdString());
        EXPECT_THROW(PoolCommands::saveAs(state, rows, notifier, {u"Kopya"_s, true, true, label}),
                     InvalidNameError);
        EXPECT_EQ(driveEntries(drive), before);
        // The sheet still matches the sample, so the label is checked before the typed rows are
        // stored in it.
        EXPECT_EQ(state.sheet.lines().lines(), samplePool());
        EXPECT_EQ(state.currentPoolPath, DefaultPool);
        EXPECT_TRUE(notifier.take().isEmpty());
    }
}

// --- reloading and clearing ---------------------------------------------------------------

TEST_F(PoolCommandsTest, ReloadReadsTheSettingsPoolAgainAndFillsTheShownSemester)
{
    layDown(samplePool());
    rows.setShown(Semester::Second);
    rows.setFields(typedFields());
    rows.fillResults(u"sonuç"_s);
    // The change is made in memory alone. If the reload filled the rows from the sheet it already
    // has, this text would appear in row 1 of semester II.
    state.sheet.lines().set(40, u"bellekte değişti"_s);

    PoolCommands::reloadPool(state, rows, notifier);

    EXPECT_EQ(rows.fields(), semesterLines(samplePool(), Semester::Second));
    EXPECT_EQ(state.sheet.lines().lines(), samplePool());
    EXPECT_EQ(rows.results(), QStringList(RowCount, u"sonuç"_s)) << "results stay";
    EXPECT_TRUE(notifier.take().isEmpty());
}

// No pool is laid down here, so DefaultPool has no file and the sheet still has the 100 empty
// lines a new state starts with.
TEST_F(PoolCommandsTest, ReloadWithoutAPoolFileSaysSoAndChangesNothing)
{
    rows.setFields(typedFields());

    PoolCommands::reloadPool(state, rows, notifier);

    EXPECT_EQ(notifier.take(), QStringList{u"message: Ders Havuzu Oluşturulmamış!"_s});
    EXPECT_EQ(rows.fields(), typedFields());
    EXPECT_EQ(state.sheet.lines().lines(), QStringList(100));
}

TEST_F(PoolCommandsTest, ReloadOfAPendingPoolReadsItsFileWhenItHasOne)
{
    layDown(samplePool());
    PoolCommands::startNewPool(state, rows, notifier, u"Yeni"_s);
    QStringList written = samplePool();
    // The one changed line tells this file from the sample pool in DefaultPool. Finding it in the
    // rows shows that the reload follows currentPoolPath and not the path in the settings.
    written[0] = u"Yeni Havuzdan"_s;
    drive.put(u"C:/Belgelerim\\Yeni.ntk"_s, FileBytes::of(written));

    PoolCommands::reloadPool(state, rows, notifier);

    EXPECT_EQ(rows.fields(), semesterLines(written, Semester::First));
    EXPECT_EQ(state.sheet.lines().lines(), written);
    EXPECT_TRUE(state.newPoolPending()) << "reading it does not name it in the settings";
    EXPECT_TRUE(notifier.take().isEmpty());
}

TEST_F(PoolCommandsTest, ReloadOfAPendingPoolWithoutFileEmptiesTheRowsOnlyForTemizle)
{
    // Both commands meet the same missing file and show the same message. They differ in what
    // happens to the typed rows: reloadPool keeps them, clearAndReload asks and then empties them.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "Temizle" : "Verileri Yükle");
        layDown(samplePool());
        PoolCommands::startNewPool(state, rows, notifier, u"Yeni"_s);
        // The typing has to come after startNewPool, which empties the rows.
        rows.setFields(typedFields());

        if (empty)
            PoolCommands::clearAndReload(state, rows, notifier); // answered Yes
        else
            PoolCommands::reloadPool(state, rows, notifier);

        QStringList shown{u"message: Yeni oluşturulan ders havuzunun kaydı alınmamış!"_s};
        if (empty)
            shown.append(u"question: "_s + PoolCommands::DropQuestion);
        EXPECT_EQ(notifier.take(), shown);
        QStringList emptied(40);
        // Emptied rows look like those of a new pool: blank names and grades, and "0" in the ten
        // credit fields.
        for (int i = 30; i < 40; ++i)
            emptied[i] = u"0"_s;
        EXPECT_EQ(rows.fields(), empty ? emptied : typedFields());
        QStringList sheet = samplePool();
        for (int i = 0; i < 80; ++i)
            sheet[i] = i % 40 >= 30 ? u"0"_s : QString();
        EXPECT_EQ(state.sheet.lines().lines(), sheet) << "the sheet stays as the new pool left it";
        EXPECT_TRUE(state.newPoolPending());
    }
}

TEST_F(PoolCommandsTest, ClearCalculationsEmptiesTheResultsAndRereadsTheSettingsPool)
{
    layDown(samplePool());
    rows.setFields(typedFields());
    rows.fillResults(u"sonuç"_s);

    // The result tells the caller which of three things happened: the rows went back to the saved
    // pool, the results alone were emptied, or the student refused and the typing stayed.
    EXPECT_EQ(PoolCommands::clearCalculations(state, rows, notifier), PoolCommands::Cleared::BackToTheSave);

    EXPECT_EQ(rows.results(), QStringList(RowCount));
    EXPECT_EQ(rows.fields(), semesterLines(samplePool(), Semester::First));

    // Without a pool file only the results go.
    QFile::remove(drive.hostPath(DefaultPool));
    rows.setFields(typedFields());
    rows.fillResults(u"sonuç"_s);
    EXPECT_EQ(PoolCommands::clearCalculations(state, rows, notifier), PoolCommands::Cleared::ResultsOnly);
    EXPECT_EQ(rows.results(), QStringList(RowCount));
    EXPECT_EQ(rows.fields(), typedFields());
    // This covers both calls above: the first asked before replacing the typed rows, the second
    // had no pool file to read and asked nothing.
    EXPECT_EQ(notifier.take(), QStringList{u"question: "_s + PoolCommands::DropQuestion})
        << "asked once: before dropping the typing, and not where nothing is dropped";
    EXPECT_EQ(notifier.dropping, QStringList{PoolCommands::DropQuestion}) << "Enter keeps the typing";

    // "Hayır" keeps everything, and says so.
    layDown(samplePool());
    rows.setFields(typedFields());
    // The answer holds for the questions that follow, so it is set after the two calls that needed
    // a "yes".
    notifier.answer = false;
    EXPECT_EQ(PoolCommands::clearCalculations(state, rows, notifier), PoolCommands::Cleared::NothingDropped);
    EXPECT_EQ(rows.fields(), typedFields());
}

// Here clearCalculations differs from reloadPool: with a new pool pending it reads the pool named
// in the settings, not currentPoolPath.
TEST_F(PoolCommandsTest, ClearCalculationsReadsTheSettingsPoolEvenWhileANewPoolIsPending)
{
    layDown(samplePool());
    PoolCommands::startNewPool(state, rows, notifier, u"Yeni"_s);
    rows.setFields(typedFields());

    PoolCommands::clearCalculations(state, rows, notifier);

    EXPECT_EQ(rows.fields(), semesterLines(samplePool(), Semester::First));
    // The whole sheet is read again, so the blanks left by startNewPool are replaced by the old
    // pool's lines while the current path still names the new one.
    EXPECT_EQ(state.sheet.lines().lines(), samplePool());
    EXPECT_EQ(state.currentPoolPath, u"C:/Belgelerim\\Yeni.ntk"_s) << "the new pool stays pending";
    EXPECT_EQ(notifier.take(), QStringList{u"question: "_s + PoolCommands::DropQuestion});
}

// --- new pools and semester II ------------------------------------------------------------

TEST_F(PoolCommandsTest, StartNewPoolEmptiesRowsAndSheetButKeepsSettingsAndFiles)
{
    layDown(samplePool());
    // The mirror is set apart from the folder in the settings to show that the new path is built
    // from the mirror, a backslash, the name and ".ntk".
    state.workingFolderMirror = u"C:/Başka Klasör"_s;
    rows.setFields(typedFields());

    PoolCommands::startNewPool(state, rows, notifier, u"Güz"_s);

    EXPECT_EQ(state.currentPoolPath, u"C:/Başka Klasör\\Güz.ntk"_s);
    QStringList sheet(100);
    for (int line = 30; line < 40; ++line)
        sheet[line] = sheet[line + 40] = u"0"_s;
    sheet[85] = u"eklenti"_s;
    EXPECT_EQ(state.sheet.lines().lines(), sheet);
    EXPECT_EQ(rows.fields(), sheet.mid(0, 40));
    EXPECT_EQ(state.settings.poolPath(), DefaultPool);
    EXPECT_FALSE(TextFile::exists(SettingsPath));
    // Starting a pool creates no file; that is left to the first save.
    EXPECT_FALSE(TextFile::exists(state.currentPoolPath));
}

TEST_F(PoolCommandsTest, CopyFirstSemesterNamesPutsThemOnSemesterIIAndItsNameFields)
{
    QStringList pool = samplePool();
    for (int line = 40; line < 50; ++line)
        pool[line].clear();
    layDown(pool);
    rows.setShown(Semester::Second);
    rows.setFields(semesterLines(pool, Semester::Second));
    ASSERT_TRUE(PoolCommands::semesterCommandsOffered(state));

    PoolCommands::copyFirstSemesterNames(state, rows);

    QStringList expected = pool;
    for (int row = 0; row < RowCount; ++row)
        expected[40 + row] = pool[row];
    EXPECT_EQ(state.sheet.lines().lines(), expected);
    EXPECT_EQ(rows.fields(), semesterLines(expected, Semester::Second)) << "only the names change";
    EXPECT_FALSE(PoolCommands::semesterCommandsOffered(state));
}

TEST_F(PoolCommandsTest, SemesterCommandsAreOfferedOnlyWhileSheetLine40IsEmpty)
{
    EXPECT_TRUE(PoolCommands::semesterCommandsOffered(state));
    state.sheet.lines().set(41, u"ikinci satır"_s);
    EXPECT_TRUE(PoolCommands::semesterCommandsOffered(state)) << "only line 40 counts";
    state.sheet.lines().set(40, u"Ders"_s);
    EXPECT_FALSE(PoolCommands::semesterCommandsOffered(state));
    state.sheet.lines().assign(QStringList(40)); // a short file without semester II
    EXPECT_FALSE(PoolCommands::semesterCommandsOffered(state));
}

// --- showing a semester -------------------------------------------------------------------

TEST_F(PoolCommandsTest, ShowSemesterStoresTheLeavingOneOnlyWhenAsked)
{
    for (const bool store : {true, false}) {
        SCOPED_TRACE(store ? "student's switch" : "program's switch");
        layDown(samplePool());
        rows.setShown(Semester::First);
        rows.setFields(typedFields());
        rows.fillResults(u"sonuç"_s);

        rows.setShown(Semester::Second); // the radio button has moved
        PoolCommands::showSemester(state, rows, Semester::Second, store, notifier);

        QStringList expected = samplePool();
        if (store)
            for (int i = 0; i < 40; ++i)
                expected[i] = typedFields()[i];
        EXPECT_EQ(state.sheet.lines().lines(), expected);
        EXPECT_EQ(rows.fields(), semesterLines(samplePool(), Semester::Second));
        EXPECT_EQ(rows.results(), QStringList(RowCount));
        // The shown semester is written to the settings file on either kind of switch, "2" here
        // and "1" after the switch back below. The pool file is not written.
        EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(DefaultPool, u"2"_s))));
        EXPECT_TRUE(FileBytes::same(drive.bytes(DefaultPool), FileBytes::of(samplePool()))) << "nothing saved";
        EXPECT_TRUE(notifier.take().isEmpty());

        PoolCommands::showSemester(state, rows, Semester::First, false, notifier);
        EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(DefaultPool, u"1"_s))));
    }
}

TEST_F(PoolCommandsTest, ShowSemesterGoesOnWhenTheSettingsCannotBeWritten)
{
    layDown(samplePool());
    rows.setFields(typedFields());
    // A folder in the settings file's place makes the write fail.
    QDir().mkpath(drive.hostPath(SettingsPath));

    rows.setShown(Semester::Second);
    PoolCommands::showSemester(state, rows, Semester::Second, true, notifier);

    // Unlike a failed save, this error goes to the notifier and is not thrown, so the switch is
    // carried through: the left rows are stored and semester II is shown.
    EXPECT_EQ(notifier.take(), QStringList{u"error: Cannot create file C:/Notakar.dll"_s});
    EXPECT_EQ(rows.fields(), semesterLines(samplePool(), Semester::Second));
    EXPECT_EQ(state.sheet.lines().lines().mid(0, 40), typedFields());
    // The choice is kept in memory although it could not be written.
    EXPECT_EQ(state.settings.shownSemester(), Semester::Second);
}

TEST_F(PoolCommandsTest, ShowSemesterThrowsWhenTheSheetIsTooShortForIt)
{
    QStringList pool = samplePool();
    pool.resize(45);
    layDown(pool);
    rows.setShown(Semester::Second);
    EXPECT_THROW(PoolCommands::showSemester(state, rows, Semester::Second, false, notifier), ListIndexError);
}

TEST_F(PoolCommandsTest, SelectSemesterByProgramDoesNothingWhenItIsAlreadyShown)
{
    layDown(samplePool());
    rows.setShown(Semester::Second);
    rows.setFields(typedFields());
    rows.fillResults(u"sonuç"_s);

    // The semester is already shown, so reading it from the sheet again would throw away the
    // unsaved typing and the results. Neither is touched, and no settings file is written.
    PoolCommands::selectSemesterByProgram(state, rows, Semester::Second, notifier);

    EXPECT_EQ(rows.fields(), typedFields());
    EXPECT_EQ(rows.results(), QStringList(RowCount, u"sonuç"_s));
    EXPECT_TRUE(rows.marked.isEmpty());
    EXPECT_FALSE(TextFile::exists(SettingsPath));

    // The other semester is marked and shown, the rows left are not stored.
    PoolCommands::selectSemesterByProgram(state, rows, Semester::First, notifier);
    // When the program switches, it has to move the mark to the other semester itself; in the
    // student's switch the button has moved before the command runs.
    EXPECT_EQ(rows.marked, QList<Semester>{Semester::First});
    EXPECT_EQ(rows.fields(), semesterLines(samplePool(), Semester::First));
    EXPECT_EQ(rows.results(), QStringList(RowCount));
    EXPECT_EQ(state.sheet.lines().lines(), samplePool());
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(DefaultPool, u"1"_s))));
    EXPECT_TRUE(notifier.take().isEmpty());
}

// --- a pool of the same name, a name that cannot be a file, a file too large to read ------

// "Yeni Ders Havuzu" and "Farklı Kaydet" under the name of a pool that is there (a year of
// grades) ask first, as "Yükle" does. "Hayır" writes nothing, changes no setting, and
// leaves the pool in use and the rows as they were; "Evet" goes on, and the pool is
// replaced as the student agreed.
TEST_F(PoolCommandsTest, ANewPoolOrASaveAsOverAPoolOfThatNameAsksFirst)
{
    const QString year = u"C:/Belgelerim\\2023.ntk"_s;
    QStringList grades(100);
    grades[0] = u"Matematik"_s;
    grades[10] = u"88"_s;
    grades[20] = u"90"_s;
    const QString asked = u"question: "_s + PoolCommands::OverwriteQuestion.arg(placeOnThisComputer(year));
    // Two commands and two answers make four passes. Each lays the files and the rows again,
    // because the "Evet" passes replace the year's pool.
    for (const bool saveAs : {false, true}) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(saveAs ? "Farklı Kaydet" : "Yeni Ders Havuzu") + (yes ? ", Evet" : ", Hayır"));
            layDown(samplePool());
            drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
            drive.put(year, FileBytes::of(grades));
            rows.setFields(typedFields());
            const QByteArray settingsBefore = drive.bytes(SettingsPath), poolBefore = drive.bytes(DefaultPool);
            notifier.answer = yes;
            if (saveAs)
                PoolCommands::saveAs(state, rows, notifier, {u"2023"_s, true, false, u"Fizik"_s});
            else
                EXPECT_EQ(PoolCommands::startNewPool(state, rows, notifier, u"2023"_s), yes);
            // Stops the test here if nothing was asked, since first() on an empty list is not
            // allowed.
            ASSERT_FALSE(notifier.shown.isEmpty());
            // The question is compared alone because a saveAs that goes on also shows its closing
            // message.
            EXPECT_EQ(notifier.take().first(), asked);
            if (!yes) {
                EXPECT_EQ(drive.bytes(year), FileBytes::of(grades));
                EXPECT_EQ(drive.bytes(SettingsPath), settingsBefore);
                EXPECT_EQ(drive.bytes(DefaultPool), poolBefore);
                EXPECT_EQ(state.currentPoolPath, DefaultPool);
                EXPECT_EQ(rows.fields(), typedFields());
                continue;
            }
            // startNewPool does not write the file even after "Evet", so the old grades are
            // replaced by the save that follows. saveAs has already written its copy by now.
            if (!saveAs) {
                rows.setText(Column::Name, 1, u"Tarih"_s);
                PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
            }
            EXPECT_NE(drive.bytes(year), FileBytes::of(grades));
            EXPECT_EQ(TextFile::read(year).value(0), saveAs ? u"Yazılan 1"_s : u"Tarih"_s);
            // Empties the record of the save's message; otherwise it would come first in the next
            // pass, where the question is expected.
            notifier.take();
        }
    }
    // Under a new name nothing is asked.
    layDown(samplePool());
    EXPECT_TRUE(PoolCommands::startNewPool(state, rows, notifier, u"2024"_s));
    EXPECT_EQ(notifier.take(), QStringList());
}

// A name that can never be a file's ("2023/2024", the usual way to write a year) is refused
// by both commands before anything is written or changed, with the characters a name
// cannot hold, on Windows as on Linux.
TEST_F(PoolCommandsTest, APoolNameThatCannotBeAFileIsRefusedBeforeAnythingChanges)
{
    layDown(samplePool());
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
    rows.setFields(typedFields());
    const QStringList entries = driveEntries(drive);
    // Separators, a colon, a question mark, a device name, a trailing dot, a name of 101
    // characters and an empty one. They are refused on Linux too, because the pool may be carried
    // to Windows.
    const QString names[] = {u"2023/2024"_s, u"Güz\\Bahar"_s, u"a:b"_s, u"ne?"_s, u"CON"_s, u"sonu nokta."_s,
                             QString(101, u'a'), QString()};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        for (const bool saveAs : {false, true}) {
            try {
                if (saveAs)
                    PoolCommands::saveAs(state, rows, notifier, {name, true, false, u"Fizik"_s});
                else
                    PoolCommands::startNewPool(state, rows, notifier, name);
                ADD_FAILURE() << "taken";
            } catch (const InvalidNameError &error) {
                // The list of forbidden characters is expected for each name here, also for those
                // refused for another reason, such as "CON" or the empty name.
                EXPECT_TRUE(error.text().contains(u"/ \\ : * ? \" < > |"_s)) << error.text().toStdString();
            }
        }
        EXPECT_EQ(notifier.take(), QStringList());
        EXPECT_EQ(driveEntries(drive), entries);
        EXPECT_EQ(state.currentPoolPath, DefaultPool);
        EXPECT_EQ(rows.fields(), typedFields());
    }
}

// Whatever the state writes can be read back: a save that would make a file larger than
// the reader takes (a million characters pasted into a course name, or two half-million
// ones) is refused with its message, the old file whole, and the next start reads the
// pool as it was. The same holds for every file the state writes.
TEST_F(PoolCommandsTest, ASaveThatTheNextStartCouldNotReadIsRefusedAndTheOldFileKept)
{
    layDown(samplePool());
    const QByteArray pool = drive.bytes(DefaultPool);
    // Lengths for the names in rows 1 and 2. The first pair reaches the limit with one name,
    // before the other lines are added; the second adds up to 1200000 characters, so the size of
    // the whole file has to be checked and not that of one line.
    const std::pair<qsizetype, qsizetype> names[] = {{TextFile::MaxFileBytes, 0}, {600000, 600000}};
    for (const auto &[first, second] : names) {
        rows.setText(Column::Name, 1, QString(first, u'a'));
        rows.setText(Column::Name, 2, QString(second, u'b'));
        EXPECT_THROW(PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s),
                     FileTooLargeToSaveError);
        EXPECT_EQ(notifier.messageTexts(), QStringList()) << "never told saved";
        // The old bytes are intact, so the size is checked before the file is opened for writing.
        EXPECT_EQ(drive.bytes(DefaultPool), pool);
    }
    // A second state on the same drive stands in for the next start: it has nothing in memory from
    // the first and sees just what is on disk.
    ProgramState next;
    next.readPool(DefaultPool);
    EXPECT_EQ(next.sheet.lines().lines(), samplePool());

    // The state's other files, each given a line too long for its file.
    const QString tooLong(TextFile::MaxFileBytes, u'x');
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
    const QByteArray settings = drive.bytes(SettingsPath);
    state.settings.setWorkingFolder(tooLong);
    EXPECT_THROW(state.writeSettings(), FileTooLargeToSaveError);
    EXPECT_EQ(drive.bytes(SettingsPath), settings);
    state.timetable.setCell(1, 1, tooLong);
    EXPECT_THROW(state.writeTimetable(), FileTooLargeToSaveError);
    DegreeSettings degree;
    degree.target = tooLong;
    EXPECT_THROW(state.writeDegree(degree), FileTooLargeToSaveError);
    // These two files did not exist before, so a refused write must not leave an empty or partly
    // written one behind.
    EXPECT_FALSE(TextFile::exists(TimetableList::FilePath));
    EXPECT_FALSE(TextFile::exists(DegreeList::FilePath));
}
