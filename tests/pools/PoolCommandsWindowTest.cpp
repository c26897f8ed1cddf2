// The main window's pool commands: saving to the working pool, save as with a setup file,
// loading, new pools, the two clearing commands and copying semester I's names. Files are
// checked byte by byte in a temporary drive C.

#include "pools/PoolCommands.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

class PoolCommandTest : public ProgramTest
{
protected:
    void clickSave() { mainButton(MainCommand::SaveFromToolPanel)->click(); }
};

// --- save to the working pool ---------------------------------------------------------------

TEST_F(PoolCommandTest, FirstSaveWritesAHundredLinePoolInTheNewWorkingFolder)
{
    useDriveFolderNotMadeYet();
    start();
    handOver();
    field(Column::Name, 1)->setText(u"Türk Dili"_s);
    field(Column::Midterm, 1)->setText(u"45"_s);
    field(Column::Credit, 1)->setText(u"3"_s);
    field(Column::Name, 2)->setText(u"Fizik"_s);
    field(Column::Final, 2)->setText(u"70"_s);
    field(Column::Credit, 2)->setText(u"4"_s);
    // Read after the start, so the comparison at the end covers only what the save itself does to
    // the settings.
    const QByteArray settingsBefore = bytes(SettingsPath);

    clickSave();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s});
    QStringList expected = emptySheet();
    expected[0] = u"Türk Dili"_s;
    expected[10] = u"45"_s;
    expected[30] = u"3"_s;
    expected[1] = u"Fizik"_s;
    expected[21] = u"70"_s;
    expected[31] = u"4"_s;
    const QByteArray written = bytes(DefaultPool);
    EXPECT_TRUE(sameBytes(written, fileBytes(expected)));
    // 0xFC is ü in code page 1254. The escape ends at "r" because that is no hex digit; a letter
    // from a to f there would be read as part of it.
    EXPECT_TRUE(written.startsWith("T\xfcrk Dili\r\nFizik\r\n\r\n")) << "one byte per Turkish letter";
    // Every line has its own break, the last one included, so 100 lines give 100 breaks.
    EXPECT_EQ(written.count("\r\n"), 100);
    EXPECT_TRUE(written.endsWith(QByteArray(QByteArray("\r\n0\r\n") + QByteArray("\r\n").repeated(20)))) << "line 79 \"0\", then 20 empty lines";
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), settingsBefore));

    // The menu command saves the same way with its own message.
    field(Column::Midterm, 2)->setText(u"38"_s);
    mainAction(MainCommand::SaveToWorkingPool)->trigger();
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Değişiklikler Kaydedildi"_s});
    expected[11] = u"38"_s;
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(expected)));
}

TEST_F(PoolCommandTest, SaveKeepsTheLineCountOfTheFileReadAndItsLinesFrom80On)
{
    // 83 lines is neither the 80 lines the fields cover nor the 100 of a fresh pool, so a save
    // that pads or cuts the file shows up.
    QStringList pool = samplePool(83);
    pool[81] = u"eklenti"_s;
    layDown(pool, u"2"_s);
    start();
    handOver();
    field(Column::Final, 10)->setText(u"12"_s);

    clickSave();

    pool[69] = u"12"_s;
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool)));
}

// --- new pool -------------------------------------------------------------------------------

// The save command used after a new pool: the tool button or the menu command, with the
// message each shows once the pool is settled.
struct SaveCommand
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char *name;
    bool toolButton;
    // Expected from the second save on. The first save of a new pool shows one and the same
    // message whichever command ran it.
    const char16_t *settledMessage;
};

class NewPoolTest : public PoolCommandTest, public ::testing::WithParamInterface<SaveCommand>
{
protected:
    void save()
    {
        if (GetParam().toolButton)
            clickSave();
        else
            mainAction(MainCommand::SaveToWorkingPool)->trigger();
    }
};

TEST_P(NewPoolTest, StaysPendingUntilItsFirstSave)
{
    // With 84 lines the test can tell whether a new pool takes over the line count of the pool
    // before it or falls back to 100.
    QStringList pool = samplePool(84);
    pool[80] = u"80 kalır"_s;
    layDown(pool);
    start();
    handOver();
    // Taken before the new pool is named, so the later comparison proves that naming it creates no
    // file and leaves the settings alone.
    const QMap<QString, QByteArray> filesBefore = driveContents();
    fillResults(u"sonuç"_s);
    EXPECT_EQ(poolNameShown(), u"Ders Havuzu: Özel"_s);

    NewPoolDialog &window = newPoolWindow();
    auto *name = child<QLineEdit>(&window, u"LabeledEdit1"_s);
    auto *ok = child<QPushButton>(&window, u"BitBtn1"_s);
    name->setText(u"Güz Dönemi"_s);
    EXPECT_TRUE(ok->isEnabled());
    // OK follows the text at once in both directions: an empty name can never be confirmed.
    name->clear();
    EXPECT_FALSE(ok->isEnabled());
    createNewPool(u"Güz Dönemi"_s);

    // The path is the working folder as the settings spell it, then a backslash, the name and
    // ".ntk". Paths are compared as text, so the mix of slashes has to match exactly.
    const QString newPool = u"C:/Belgelerim\\Güz Dönemi.ntk"_s;
    EXPECT_EQ(state().currentPoolPath, newPool);
    EXPECT_TRUE(state().newPoolPending());
    EXPECT_EQ(shownFields(), emptyFields());
    QStringList cleared = emptySheet(84);
    cleared[80] = u"80 kalır"_s;
    EXPECT_EQ(sheetLines(), cleared);
    EXPECT_EQ(results(), QStringList(10, u"sonuç"_s)) << "the results are not touched";
    EXPECT_EQ(driveContents(), filesBefore) << "nothing is written";
    EXPECT_EQ(takeShownBoxes(), QStringList());
    EXPECT_EQ(poolNameShown(), u"Ders Havuzu: Güz Dönemi (henüz kaydedilmedi)"_s);

    // Loading has nothing to load yet and changes nothing.
    field(Column::Name, 1)->setText(u"Çalışma Ekonomisi"_s);
    field(Column::Credit, 1)->setText(u"6"_s);
    // Kept to show that the refused load leaves unsaved typing in place.
    const QStringList typed = shownFields();
    mainAction(MainCommand::ReloadPool)->trigger();
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Yeni oluşturulan ders havuzunun kaydı alınmamış!"_s});
    EXPECT_EQ(shownFields(), typed);
    EXPECT_TRUE(state().newPoolPending());

    save();
    // The first save has its own message, the same for the button and the menu.
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s});
    QStringList expected = cleared;
    expected[0] = u"Çalışma Ekonomisi"_s;
    expected[30] = u"6"_s;
    EXPECT_TRUE(sameBytes(bytes(newPool), fileBytes(expected)));
    // The settings name the new pool only once its file exists. Until this save they still named
    // the previous one, as the unchanged drive contents above showed.
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(newPool))));
    EXPECT_FALSE(state().newPoolPending());
    EXPECT_EQ(poolNameShown(), u"Ders Havuzu: Güz Dönemi"_s);

    field(Column::Midterm, 1)->setText(u"64"_s);
    save();
    // The pool is no longer pending, so each command is back to its usual message.
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: "_s + QString::fromUtf16(GetParam().settledMessage)});
    expected[10] = u"64"_s;
    EXPECT_TRUE(sameBytes(bytes(newPool), fileBytes(expected)));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(newPool))));

    EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool))) << "the previous pool is not changed";
}

// The lambda names the runs after the command, for example
// Commands/NewPoolTest.StaysPendingUntilItsFirstSave/ToolButton.
INSTANTIATE_TEST_SUITE_P(Commands, NewPoolTest,
                         ::testing::Values(SaveCommand{"ToolButton", true, u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"},
                                           SaveCommand{"Menu", false, u"Değişiklikler Kaydedildi"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PoolCommandTest, FailedFirstSaveOfANewPoolLeavesItPendingAndTheSettingsAsTheyWere)
{
    // The pool in use is in its usual place, but the working folder named here cannot take a new
    // file. So the start succeeds and only the first save of the new pool fails.
    putLines(SettingsPath, settingsLines(DefaultPool, u"1"_s, u"C:/Yok"_s));
    putLines(DefaultPool, samplePool());
    start();
    handOver();
    createNewPool(u"Deneme"_s);
    const QByteArray settingsBefore = bytes(SettingsPath);

    clickSave();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: Cannot create file C:/Yok\\Deneme.ntk"_s});
    // The pool must stay pending after the failure and the settings must not name it, or the next
    // start would look for a file that was never written.
    EXPECT_TRUE(state().newPoolPending());
    EXPECT_EQ(state().currentPoolPath, u"C:/Yok\\Deneme.ntk"_s);
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), settingsBefore));
}

TEST_F(PoolCommandTest, LoadRefillsTheShownSemesterWithoutClearingResultsOrCheckingCredits)
{
    QStringList pool = samplePool();
    pool[34] = QString(); // an empty credit line
    layDown(pool);
    start();
    handOver();
    // The pool file changed on disk since the start.
    putLines(DefaultPool, pool);
    field(Column::Midterm, 3)->setText(u"99"_s);
    fillResults(u"sonuç"_s);

    mainAction(MainCommand::ReloadPool)->trigger();

    // The typed 99 is dropped without a question; the clearing commands further down do ask.
    EXPECT_EQ(takeShownBoxes(), QStringList());
    QStringList shown = semesterLines(pool, Semester::First);
    // Field and sheet differ on purpose here: the field shows "0" while the sheet keeps the empty
    // line as it was read, which the next check relies on.
    shown[34] = u"0"_s; // shown as "0" by the credit rule
    EXPECT_EQ(shownFields(), shown);
    EXPECT_EQ(sheetLines(), pool) << "no credit check";
    EXPECT_EQ(results(), QStringList(10, u"sonuç"_s));

    // Without the file there is nothing to load.
    remove(DefaultPool);
    field(Column::Midterm, 3)->setText(u"99"_s);
    mainAction(MainCommand::ReloadPool)->trigger();
    // This is the message for a missing file of a settled pool. A pending new pool gets a
    // different one.
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Ders Havuzu Oluşturulmamış!"_s});
    // A load that finds no file leaves the fields as typed.
    EXPECT_EQ(field(Column::Midterm, 3)->text(), u"99"_s);
}

// --- clearing and reverting -------------------------------------------------------------------

enum class Clearing { HesaplamalarTemizle, Temizle };
enum class Situation {
    PoolPresent,            // the settings' pool file is there
    PoolPresentSemesterII,  // the same, semester II on show
    PoolMissing,            // no new pool, the settings' pool file deleted
    PendingFileMissing,     // a new pool named, not yet saved
    PendingFileExists,      // a new pool named whose file is already there
};
// Where the rows come from after the command: the pool the settings name, the new pool's own file,
// the rows as they were, or emptied fields over a sheet that is left alone.
enum class Rows { SettingsPool, NewPool, Unchanged, Emptied };

// What the student did before the command, and how the question is answered if it comes.
enum class Before { Typed, TypedThenNo, OtherSemesterOnly, Nothing };

struct ClearCase
{
    const char *name;
    Situation situation;
    Clearing command;
    // Only the message about a missing or unsaved pool. Whether the question comes as well is
    // worked out in the test.
    const char16_t *message; // nullptr: none
    Rows rows;
};

struct ClearRun
{
    ClearCase base;
    Before before;
};

class ClearingTest : public PoolCommandTest, public ::testing::WithParamInterface<ClearRun>
{
};

// Either command asks before it drops what was not saved, and only then; "Hayır" keeps
// everything, results included.
TEST_P(ClearingTest, EmptiesResultsAndRevertsTheRows)
{
    const ClearCase c = GetParam().base;
    const Before before = GetParam().before;
    const bool semesterII = c.situation == Situation::PoolPresentSemesterII;
    const Semester shown = semesterII ? Semester::Second : Semester::First;
    // In both of these situations the window already names a new pool while the settings still
    // name the old one.
    const bool pending = c.situation == Situation::PendingFileMissing
                         || c.situation == Situation::PendingFileExists;
    const QString newPool = u"C:/Belgelerim\\Yeni.ntk"_s;
    const QStringList pool = samplePool();
    // The settings' semester decides which half of the pool the fields show after the start.
    layDown(pool, semesterII ? u"2"_s : u"1"_s);
    start();
    handOver();
    if (pending)
        createNewPool(u"Yeni"_s);
    // The file is put there after the pool was named, so the program still counts the pool as
    // unsaved although its path exists.
    if (c.situation == Situation::PendingFileExists)
        putLines(newPool, otherPool());
    if (c.situation == Situation::PoolMissing)
        remove(DefaultPool);
    // Taken after the files are put in place or deleted, so that only the command can cause a
    // difference.
    const QMap<QString, QByteArray> filesBefore = driveContents();

    if (before == Before::Typed || before == Before::TypedThenNo) {
        field(Column::Midterm, 3)->setText(u"99"_s);
        field(Column::Name, 5)->setText(u"Yazılan Ders"_s);
        field(Column::Credit, 6)->setText(u"9"_s);
    }
    // Filled in every run, even when nothing was typed, because emptying the results does not
    // depend on whether the rows change.
    fillResults(u"Finalden 51 almanız gerekli"_s);
    // The semester not on show, changed in memory by a switch: a reread drops it too.
    const int hiddenLine = semesterII ? 5 : 45;
    if (before != Before::Nothing)
        state().sheet.lines().set(hiddenLine, u"yalnız bellekte"_s);
    const QStringList typed = shownFields();
    const QStringList sheetBefore = sheetLines();
    // Throws away boxes from the preparation, so that the list below holds only what the command
    // showed.
    takeShownBoxes();
    // The answer must be set beforehand, because the question comes up and is answered inside the
    // trigger or click below.
    MessageBoxes::setNextAnswer(before != Before::TypedThenNo);

    if (c.command == Clearing::HesaplamalarTemizle)
        mainAction(MainCommand::ClearCalculations)->trigger();
    else
        mainButton(MainCommand::ClearAndReload)->click();

    // Something is dropped where the rows or the sheet change: everything typed, and a new
    // pool's rows, which have no file yet, when another pool's come in their place.
    const bool reloads = c.rows != Rows::Unchanged;
    // A new pool's rows exist only in memory. They are lost when rows are read from a file, even
    // if nothing was typed, so the question comes with Before::Nothing too.
    const bool replacesNewPoolRows = pending && c.rows != Rows::Emptied;
    // The last condition covers a new pool without a file. There only the fields are emptied and
    // the sheet stays, so a change to the hidden semester is not lost and needs no question. With
    // PendingFileMissing_Temizle, Typed asks, while OtherSemesterOnly and Nothing do not.
    const bool asks = reloads && (before != Before::Nothing || replacesNewPoolRows)
                      && !(c.rows == Rows::Emptied && before == Before::OtherSemesterOnly);
    QStringList boxes;
    // The message comes before the question. PendingFileMissing_Temizle with typed rows shows
    // first that the pool is unsaved, then asks whether to drop the rows.
    if (c.message)
        boxes.append(u"message: "_s + QString::fromUtf16(c.message));
    if (asks)
        boxes.append(u"question: "_s + PoolCommands::DropQuestion);
    EXPECT_EQ(takeShownBoxes(), boxes);
    // "Hayır" counts only where the question was really asked. In the PoolMissing runs it never
    // comes, so their results are emptied even under TypedThenNo.
    if (asks && before == Before::TypedThenNo) {
        EXPECT_EQ(results(), QStringList(10, u"Finalden 51 almanız gerekli"_s)) << "Hayır keeps the results";
        EXPECT_EQ(shownFields(), typed);
        EXPECT_EQ(sheetLines(), sheetBefore);
    } else {
        // Ten null strings, which compare equal to empty ones.
        EXPECT_EQ(results(), QStringList(10));
        switch (c.rows) {
        // This also applies to pending pools: the rows of the settings' pool then stand in the
        // window under the new pool's name.
        case Rows::SettingsPool:
            EXPECT_EQ(shownFields(), semesterLines(pool, shown));
            EXPECT_EQ(sheetLines(), pool);
            break;
        case Rows::NewPool:
            EXPECT_EQ(shownFields(), semesterLines(otherPool(), shown));
            EXPECT_EQ(sheetLines(), otherPool());
            break;
        case Rows::Unchanged:
            EXPECT_EQ(shownFields(), typed);
            EXPECT_EQ(sheetLines(), sheetBefore);
            break;
        // Only the fields are emptied. The sheet keeps everything, the hidden semester's change
        // included.
        case Rows::Emptied:
            EXPECT_EQ(shownFields(), emptyFields());
            EXPECT_EQ(sheetLines(), sheetBefore);
            break;
        }
    }
    EXPECT_EQ(semesterIIShown(), semesterII);
    EXPECT_EQ(state().newPoolPending(), pending) << "a new pool stays pending";
    // The current path does not follow the rows. Even when the settings' pool was read back, a
    // pending pool keeps its own path.
    EXPECT_EQ(state().currentPoolPath, pending ? newPool : DefaultPool);
    EXPECT_EQ(driveContents(), filesBefore) << "neither command writes anything";
}

namespace {

// Crosses the ten base cases with the four values of Before, which gives 40 runs.
std::vector<ClearRun> clearRuns()
{
    const ClearCase bases[] = {
        {"PoolPresent_Hesaplamalar", Situation::PoolPresent, Clearing::HesaplamalarTemizle, nullptr, Rows::SettingsPool},
        {"PoolPresent_Temizle", Situation::PoolPresent, Clearing::Temizle, nullptr, Rows::SettingsPool},
        {"SemesterII_Hesaplamalar", Situation::PoolPresentSemesterII, Clearing::HesaplamalarTemizle, nullptr, Rows::SettingsPool},
        {"SemesterII_Temizle", Situation::PoolPresentSemesterII, Clearing::Temizle, nullptr, Rows::SettingsPool},
        {"PoolMissing_Hesaplamalar", Situation::PoolMissing, Clearing::HesaplamalarTemizle, nullptr, Rows::Unchanged},
        {"PoolMissing_Temizle", Situation::PoolMissing, Clearing::Temizle, u"Ders Havuzu Oluşturulmamış!", Rows::Unchanged},
        {"PendingFileMissing_Hesaplamalar", Situation::PendingFileMissing, Clearing::HesaplamalarTemizle, nullptr, Rows::SettingsPool},
        {"PendingFileMissing_Temizle", Situation::PendingFileMissing, Clearing::Temizle, u"Yeni oluşturulan ders havuzunun kaydı alınmamış!", Rows::Emptied},
        {"PendingFileExists_Hesaplamalar", Situation::PendingFileExists, Clearing::HesaplamalarTemizle, nullptr, Rows::SettingsPool},
        {"PendingFileExists_Temizle", Situation::PendingFileExists, Clearing::Temizle, nullptr, Rows::NewPool},
    };
    std::vector<ClearRun> runs;
    for (const ClearCase &base : bases)
        for (const Before before : {Before::Typed, Before::TypedThenNo, Before::OtherSemesterOnly, Before::Nothing})
            runs.push_back({base, before});
    return runs;
}

} // namespace

std::string clearRunName(const ::testing::TestParamInfo<ClearRun> &info)
{
    // Indexed by the enum's value, so the order must match Before. TypedThenNo is 1, which gives
    // names such as PoolPresent_Temizle_TypedThenNo.
    const char *before[] = {"Typed", "TypedThenNo", "OtherSemesterOnly", "Nothing"};
    return std::string(info.param.base.name) + "_" + before[int(info.param.before)];
}

INSTANTIATE_TEST_SUITE_P(Cases, ClearingTest, ::testing::ValuesIn(clearRuns()), clearRunName);

// A pool file changed on disk under the running program: the refill meets it line by line.
TEST_F(PoolCommandTest, ClearingRefillMeetsShortFilesAndRejectedValuesLikeTyping)
{
    // Both commands refill through the same rules, so each goes through the same two files in a
    // freshly started program.
    for (const bool temizle : {false, true}) {
        SCOPED_TRACE(temizle ? "Temizle" : "Hesaplamaları Temizle");
        auto clear = [&] {
            if (temizle)
                mainButton(MainCommand::ClearAndReload)->click();
            else
                mainAction(MainCommand::ClearCalculations)->trigger();
        };
        layDown(samplePool());
        start();
        handOver();

        // A file of 30 lines: names, midterms and finals are refilled, the credits stay.
        const QStringList shortPool = samplePool(30);
        putLines(DefaultPool, shortPool);
        field(Column::Credit, 4)->setText(u"9"_s);
        // Starts from the fields with the 9 already typed; the loop then replaces only the 30
        // lines the file can supply.
        QStringList expected = shownFields();
        for (int i = 0; i < 30; ++i)
            expected[i] = shortPool[i];
        fillResults(u"sonuç"_s);
        MessageBoxes::setNextAnswer(true);
        clear();
        // The refill stops at the first missing line, 30, the credit of row 1. The parentheses
        // around the list keep the macro from splitting it at its comma.
        EXPECT_EQ(takeShownBoxes(), (QStringList{u"question: "_s + PoolCommands::DropQuestion,
                                                 u"error: List index out of bounds (30)"_s}));
        EXPECT_EQ(shownFields(), expected);
        // The sheet takes over the short file as it is, 30 lines without padding, and the results
        // are emptied despite the error.
        EXPECT_EQ(sheetLines(), shortPool);
        EXPECT_EQ(results(), QStringList(10));

        // A midterm over 100 gets the rule's message and is emptied; the fill goes on.
        QStringList pool = samplePool();
        pool[11] = u"150"_s;
        putLines(DefaultPool, pool);
        MessageBoxes::setNextAnswer(true);
        clear();
        EXPECT_EQ(takeShownBoxes(), (QStringList{u"question: "_s + PoolCommands::DropQuestion,
                                                 u"message: Değer 100 den büyük olamaz"_s}));
        expected = semesterLines(pool, Semester::First);
        // Only the field is emptied. The sheet keeps the 150 from the file, as the check on the
        // sheet shows.
        expected[11] = QString();
        EXPECT_EQ(shownFields(), expected);
        EXPECT_EQ(sheetLines(), pool);
        // Ends the program, so that the next turn can lay down its files and start from the
        // beginning.
        program.reset();
    }
}

// --- save as ---------------------------------------------------------------------------------

class SaveAsTest : public PoolCommandTest
{
protected:
    static inline const QString OldPool = u"C:/Belgelerim/Eski.ntk"_s;

    SaveAsDialog &window() { return saveAsWindow(); }
    // The widgets are found by object name, and the new pool window uses the same names, so the
    // search has to begin at the right window.
    QLineEdit *poolName() { return child<QLineEdit>(&window(), u"LabeledEdit1"_s); }
    QLineEdit *classTerm() { return child<QLineEdit>(&window(), u"LabeledEdit2"_s); }
    QCheckBox *usePool() { return child<QCheckBox>(&window(), u"CheckBox1"_s); }
    QCheckBox *makeSetup() { return child<QCheckBox>(&window(), u"CheckBox2"_s); }
    QPushButton *ok() { return child<QPushButton>(&window(), u"BitBtn1"_s); }

    // The pool in use is Eski.ntk; the window holds grades not yet saved.
    void startWithUnsavedGrades()
    {
        layDown(samplePool(), u"1"_s, OldPool);
        start();
        handOver();
        field(Column::Midterm, 3)->setText(u"99"_s);
        field(Column::Final, 1)->setText(u"55"_s);
    }
    static QStringList withUnsavedGrades(QStringList pool)
    {
        pool[12] = u"99"_s;
        pool[20] = u"55"_s;
        return pool;
    }
};

TEST_F(SaveAsTest, BothBoxesWritePoolWithGradesAndSetupFileAndUseTheNewPool)
{
    startWithUnsavedGrades();
    const QStringList shownBefore = shownFields();
    fillResults(u"sonuç"_s);
    EXPECT_EQ(poolNameShown(), u"Ders Havuzu: Eski"_s);
    // The first opening shows the window as it was made.
    EXPECT_EQ(poolName()->text(), u"Özel"_s);
    EXPECT_EQ(classTerm()->text(), u"Fizik"_s);
    EXPECT_FALSE(classTerm()->isEnabled());
    EXPECT_TRUE(usePool()->isChecked());
    EXPECT_FALSE(makeSetup()->isChecked());

    makeSetup()->setChecked(true);
    // The field follows the box at once; no event loop runs between the two lines.
    EXPECT_TRUE(classTerm()->isEnabled());
    classTerm()->setText(u"Fizik -I- 1.Dönem"_s);
    // Calls save() directly, so the state of the OK button plays no part in this test.
    window().save();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: İşlemleriniz Tamamlandı!"_s});
    const QString newPool = u"C:/Belgelerim\\Özel.ntk"_s;
    const QStringList saved = withUnsavedGrades(samplePool());
    EXPECT_TRUE(sameBytes(bytes(newPool), fileBytes(saved)));

    // The setup file is the saved pool without its grades: names and credits of both semesters
    // stay, midterms and finals are emptied.
    QStringList setup = saved;
    for (const Semester semester : {Semester::First, Semester::Second})
        for (const Column grade : {Column::Midterm, Column::Final})
            for (int row = 1; row <= RowCount; ++row)
                setup[sheetLine(semester, grade, row)] = QString();
    setup.append(u"Fizik -I- 1.Dönem"_s);
    ASSERT_EQ(setup.size(), 101);
    const QByteArray setupBytes = bytes(u"C:/Belgelerim\\Fizik -I- 1.Dönem.klm"_s);
    EXPECT_TRUE(sameBytes(setupBytes, fileBytes(setup)));
    EXPECT_TRUE(setupBytes.endsWith("Fizik -I- 1.D\xf6nem\r\n"));

    EXPECT_TRUE(sameBytes(bytes(SettingsPath), fileBytes(settingsLines(newPool))));
    EXPECT_EQ(state().currentPoolPath, newPool);
    EXPECT_FALSE(state().newPoolPending());
    EXPECT_EQ(poolNameShown(), u"Ders Havuzu: Özel"_s);
    EXPECT_EQ(sheetLines(), saved);
    EXPECT_EQ(shownFields(), shownBefore) << "the typed grades are still on the window";
    EXPECT_EQ(results(), QStringList(10, u"sonuç"_s));
    // The typed grades go only into the new file. The old pool still has the lines it was laid
    // down with.
    EXPECT_TRUE(sameBytes(bytes(OldPool), fileBytes(samplePool())));

    // Closed with OK and reset for the next opening.
    EXPECT_EQ(window().result(), QDialog::Accepted);
    EXPECT_FALSE(classTerm()->isEnabled());
    // The label stays for the next opening although its field is disabled again, while the pool
    // name goes back to the default.
    EXPECT_EQ(classTerm()->text(), u"Fizik -I- 1.Dönem"_s);
    EXPECT_EQ(poolName()->text(), u"Özel"_s);
    EXPECT_FALSE(makeSetup()->isChecked());
    EXPECT_TRUE(usePool()->isChecked());
}

TEST_F(SaveAsTest, WithoutUsingItTheNewPoolIsOnlyWrittenAndTheBoxKeepsItsState)
{
    startWithUnsavedGrades();
    const QByteArray settingsBefore = bytes(SettingsPath);
    const QStringList shownBefore = shownFields();
    usePool()->setChecked(false);
    poolName()->setText(u"Yedek"_s);
    window().save();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: İşlemleriniz Tamamlandı!"_s});
    EXPECT_TRUE(sameBytes(bytes(u"C:/Belgelerim\\Yedek.ntk"_s), fileBytes(withUnsavedGrades(samplePool()))));
    EXPECT_TRUE(sameBytes(bytes(SettingsPath), settingsBefore));
    EXPECT_EQ(state().currentPoolPath, OldPool);
    EXPECT_FALSE(state().newPoolPending());
    EXPECT_EQ(poolNameShown(), u"Ders Havuzu: Eski"_s) << "the pool in use stays";
    EXPECT_EQ(shownFields(), shownBefore);
    // The keys of a QMap are sorted, so the list can be compared in a fixed order. Any extra file,
    // such as a .klm, would make it differ.
    const QStringList files = driveContents().keys();
    EXPECT_EQ(files, (QStringList{u"Belgelerim/Eski.ntk"_s, u"Belgelerim/Yedek.ntk"_s, u"Notakar.dll"_s}))
        << "no setup file";

    EXPECT_FALSE(usePool()->isChecked()) << "kept for the next opening";
    EXPECT_EQ(poolName()->text(), u"Özel"_s);
}

TEST_F(SaveAsTest, TamamIsEnabledOnlyWithANameAndAClassTerm)
{
    start();
    handOver();
    QTimer *timer = child<QTimer>(&window(), u"Timer1"_s);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());

    struct Step { const char16_t *name, *classTerm; bool setup, enabled; };
    // The third step matters most: an empty class-term disables OK even when no setup file is
    // wanted and the field itself is disabled.
    for (const Step step : {Step{u"Özel", u"Fizik", false, true}, Step{u"", u"Fizik", false, false},
                            Step{u"Özel", u"", false, false}, Step{u"Özel", u"", true, false},
                            Step{u"", u"", true, false}, Step{u"A", u"B", true, true}}) {
        poolName()->setText(QString::fromUtf16(step.name));
        classTerm()->setText(QString::fromUtf16(step.classTerm));
        makeSetup()->setChecked(step.setup);
        // Called directly, so the test need not wait for the 100 ms timer checked above.
        window().updateOkButton();
        EXPECT_EQ(ok()->isEnabled(), step.enabled)
            << "name \"" << poolName()->text().toStdString() << "\", class-term \""
            << classTerm()->text().toStdString() << '"';
        EXPECT_EQ(classTerm()->isEnabled(), step.setup);
    }
}

// A class-term that cannot be a file name in the working folder is refused before anything
// is written.
class RefusedClassTermTest : public SaveAsTest, public ::testing::WithParamInterface<const char16_t *>
{
};

TEST_P(RefusedClassTermTest, WritesNothing)
{
    startWithUnsavedGrades();
    const QMap<QString, QByteArray> filesBefore = driveContents();
    makeSetup()->setChecked(true);
    classTerm()->setText(QString::fromUtf16(GetParam()));

    window().save();

    // Taken as whole records because the wording is not fixed here: exactly one box, not empty,
    // and not the success message. The size is asserted first, since a missing box would make
    // shown[0] invalid.
    const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_NE(shown[0].text, u"İşlemleriniz Tamamlandı!"_s);
    EXPECT_FALSE(shown[0].text.isEmpty());
    EXPECT_EQ(driveContents(), filesBefore) << "neither the pool nor the setup file";
    EXPECT_EQ(state().currentPoolPath, OldPool);
    EXPECT_EQ(field(Column::Midterm, 3)->text(), u"99"_s);
}

// A step out of the folder, a Windows device name, the same kind of name in lower case with an
// extension, and a separator inside the label. Without a name function the runs are simply
// numbered.
INSTANTIATE_TEST_SUITE_P(Labels, RefusedClassTermTest,
                         ::testing::Values(u"../x", u"CON", u"con.txt", u"Fizik/II"));

TEST_F(SaveAsTest, ClassTermIsNotCheckedWhenNoSetupFileIsMade)
{
    startWithUnsavedGrades();
    makeSetup()->setChecked(true);
    classTerm()->setText(u"CON"_s);
    // Unticked after the label was entered, so the field still holds a name that would be refused
    // if the box were ticked.
    makeSetup()->setChecked(false);

    window().save();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: İşlemleriniz Tamamlandı!"_s});
    EXPECT_TRUE(sameBytes(bytes(u"C:/Belgelerim\\Özel.ntk"_s), fileBytes(withUnsavedGrades(samplePool()))));
}

// --- copying semester I's names -----------------------------------------------------------------

class CopyNamesTest : public PoolCommandTest
{
protected:
    QAction *semesterMenu() { return mainAction(MainCommand::SemesterMenu); }
    // The menu updates its items as it is about to open. Sending the signal does this without a
    // popup, and it has to be sent before each look at whether the item is enabled.
    void openRecordsMenu() { emit child<QMenu>(&main(), MainActions::name(MainCommand::RecordsMenu))->aboutToShow(); }
};

TEST_F(CopyNamesTest, CopiesNamesOnlyAndShowsSemesterIINames)
{
    for (const Semester shown : {Semester::First, Semester::Second}) {
        SCOPED_TRACE(shown == Semester::First ? "semester I shown" : "semester II shown");
        QStringList pool = samplePool();
        for (int line = 40; line < 50; ++line)
            pool[line] = QString();
        layDown(pool, shown == Semester::First ? u"1"_s : u"2"_s);
        start();
        handOver();
        field(Column::Name, 1)->setText(u"Kaydedilmemiş ad"_s);
        field(Column::Midterm, 1)->setText(u"12"_s);
        takeShownBoxes();
        // Taken after typing, so the expected fields already hold the 12 that the copy must leave
        // alone.
        QStringList expectedFields = shownFields();

        openRecordsMenu();
        ASSERT_TRUE(semesterMenu()->isEnabled());
        mainAction(MainCommand::CopyFirstSemester)->trigger();

        // With semester I shown, the typed rows go into the sheet first (in memory), so the
        // name typed since the last save is copied and kept.
        QStringList expectedSheet = pool;
        if (shown == Semester::First) {
            expectedSheet[0] = u"Kaydedilmemiş ad"_s;
            expectedSheet[10] = u"12"_s;
        }
        for (int row = 0; row < 10; ++row)
            expectedSheet[40 + row] = expectedSheet[row];
        EXPECT_EQ(sheetLines(), expectedSheet) << "grades and credits of semester II unchanged";
        for (int row = 0; row < 10; ++row)
            expectedFields[row] = expectedSheet[row];
        EXPECT_EQ(shownFields(), expectedFields) << "the name fields show lines 40-49";
        EXPECT_EQ(field(Column::Midterm, 1)->text(), u"12"_s);
        EXPECT_EQ(takeShownBoxes(), QStringList());
        EXPECT_TRUE(sameBytes(bytes(DefaultPool), fileBytes(pool))) << "nothing written";

        openRecordsMenu();
        EXPECT_FALSE(semesterMenu()->isEnabled());
        program.reset();
    }
}

TEST_F(CopyNamesTest, NewPoolKeepsCreditsZeroOnSemesterII)
{
    layDown(samplePool());
    start();
    handOver();
    createNewPool(u"Yeni"_s);
    field(Column::Name, 1)->setText(u"Fizik I"_s);
    // The save brings the typed name into the sheet and settles the new pool.
    mainButton(MainCommand::SaveFromToolPanel)->click();
    takeShownBoxes();

    openRecordsMenu();
    ASSERT_TRUE(semesterMenu()->isEnabled());
    mainAction(MainCommand::CopyFirstSemester)->trigger();

    QStringList expected = emptySheet();
    expected[0] = expected[40] = u"Fizik I"_s;
    EXPECT_EQ(sheetLines(), expected);
}

// "Dönem İşlemleri" is offered exactly when line 40 of the sheet is empty; the fields on
// the window do not count.
TEST_F(CopyNamesTest, OfferedOnlyWhenSheetLine40IsEmpty)
{
    struct Case { const char16_t *line40, *line41; bool offered; };
    for (const Case c : {Case{u"", u"Elektrik", true}, Case{u"Lineer Cebir", u"", false},
                         Case{u"", u"", true}}) {
        SCOPED_TRACE(QString::fromUtf16(c.line40).toStdString());
        QStringList pool = samplePool();
        for (int line = 40; line < 50; ++line)
            pool[line] = QString();
        pool[40] = QString::fromUtf16(c.line40);
        pool[41] = QString::fromUtf16(c.line41);
        layDown(pool, u"2"_s);
        start();
        handOver();
        // The field of semester II's first row says the opposite of the sheet.
        field(Column::Name, 1)->setText(c.offered ? u"Yazıldı"_s : QString());

        openRecordsMenu();
        EXPECT_EQ(semesterMenu()->isEnabled(), c.offered);
        program.reset();
    }
}

// Pool names and class-term labels are written into the settings and as file names in
// code page 1254: a character it cannot hold is left out as it is typed, and a pasted text
// of several lines arrives as one line.
TEST_F(ProgramTest, PoolNamesAndLabelsRefuseWhatTheCodePageCannotHold)
{
    start();
    handOver();
    QLineEdit *fields[] = {child<QLineEdit>(&newPoolWindow(), u"LabeledEdit1"_s),
                           child<QLineEdit>(&saveAsWindow(), u"LabeledEdit1"_s),
                           child<QLineEdit>(&saveAsWindow(), u"LabeledEdit2"_s)};
    for (QLineEdit *field : fields) {
        SCOPED_TRACE(field->window()->objectName().toStdString() + "/" + field->objectName().toStdString());
        // The class-term field is disabled until a setup file is wanted, and a disabled field
        // takes no keys.
        field->setEnabled(true);
        field->setText(u"Güz"_s);
        WindowDriver::type(field, u"Ωmega"_s);
        EXPECT_EQ(field->text(), u"Güzmega"_s) << "Ω is refused, the rest typed";
        QGuiApplication::clipboard()->setText(u"Fizik I\nKimya I"_s);
        // With everything selected the paste replaces the text, so the result shows only what came
        // from the clipboard.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), u"Fizik I Kimya I"_s) << "a pasted line break joins the lines";
        field->window()->hide();
    }
}

// A pool name that can never be a file's is refused where it is typed: "Tamam" of
// "Yeni Ders Havuzu" and of "Farklı Kaydet" shows which characters a name cannot hold and
// leaves the window open on the name, with nothing changed or written.
TEST_F(SaveAsTest, ANameThatCannotBeAFileIsRefusedWhereItIsTyped)
{
    startWithUnsavedGrades();
    const auto filesBefore = driveContents();
    // Both windows use the same object names for the name field and the OK button, so one loop can
    // check them.
    QDialog *windows[] = {&newPoolWindow(), &window()};
    for (QDialog *dialog : windows) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        // Set before the click, so that a wrongly accepted name would show up as Accepted.
        dialog->setResult(QDialog::Rejected);
        auto *name = child<QLineEdit>(dialog, u"LabeledEdit1"_s);
        name->setText(u"2023/2024"_s);
        // A click on a disabled button does nothing, so the size check below would also fail if OK
        // were disabled for such a name.
        child<QAbstractButton>(dialog, u"BitBtn1"_s)->click();
        const QStringList shown = takeShownBoxes();
        ASSERT_EQ(shown.size(), 1);
        // Only the beginning is compared: the refused name in quotes and the list of characters a
        // name cannot hold.
        EXPECT_TRUE(shown[0].startsWith(u"error: \"2023/2024\" ders havuzu adı olarak kullanılamaz! Bu ad / \\ : * ? \" < > |"_s))
            << shown[0].toStdString();
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << "the window stays open";
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(name->text(), u"2023/2024"_s);
        dialog->reject();
    }
    EXPECT_EQ(state().currentPoolPath, OldPool);
    EXPECT_EQ(driveContents(), filesBefore);
}
