#include "pools/CourseSheet.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "state/ProgramState.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The 40 fields of a semester as plain texts, recording the order in which they are set.
struct FakeFields : CourseFields
{
    // Rows count from 1 as in the form, so each column has one spare element and index 0 stays
    // unused.
    QString texts[4][RowCount + 1];
    QStringList order;

    QString text(Column column, int row) const override { return texts[int(column)][row]; }
    void setText(Column column, int row, const QString &text) override
    {
        // Only setText adds to the order, as column/row: the midterm of row 10 is logged as
        // "1/10". Texts put straight into the array, as sampleFields does, leave no trace there.
        texts[int(column)][row] = text;
        order.append(u"%1/%2"_s.arg(int(column)).arg(row));
    }
};

FakeFields sampleFields()
{
    // The four columns get different values in each row, so a swapped column or row shows up: row
    // 10 has midterm 50, final 70 and credit "10,5".
    FakeFields fields;
    for (int row = 1; row <= RowCount; ++row) {
        fields.texts[int(Column::Name)][row] = u"Ders %1"_s.arg(row);
        fields.texts[int(Column::Midterm)][row] = QString::number(40 + row);
        fields.texts[int(Column::Final)][row] = QString::number(60 + row);
        fields.texts[int(Column::Credit)][row] = u"%1,5"_s.arg(row);
    }
    return fields;
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(u"L%1"_s.arg(i));
    return lines;
}

// A setup file installed as the settings dialog does: read, then written through the state.
CourseSheet::InstalledPool installSetup(const QString &setupFile, const QString &folder)
{
    // Reading comes first and throws on a short file or a refused label, so writePool is not
    // reached and no pool file appears.
    const CourseSheet::SetupPool setup = CourseSheet::readSetupFile(setupFile, folder);
    ProgramState state;
    state.writePool(setup.pool, setup.names.path);
    return setup.names;
}

} // namespace

TEST(CourseSheet, StoreAndFillUseTheSemestersLinesOnly)
{
    CourseSheet sheet;
    sheet.lines().assign(numberedLines(100));
    const FakeFields typed = sampleFields();
    sheet.store(typed, Semester::Second);

    // A line is semester start + 10 × column + row - 1: the midterm of row 10 in semester II is 40
    // + 10 + 9 = 59.
    EXPECT_EQ(sheet.lines().at(40), u"Ders 1"_s);
    EXPECT_EQ(sheet.lines().at(59), u"50"_s);  // midterm of row 10
    EXPECT_EQ(sheet.lines().at(60), u"61"_s);  // final of row 1
    EXPECT_EQ(sheet.lines().at(79), u"10,5"_s); // credit of row 10
    for (int line : {0, 39, 80, 99})
        EXPECT_EQ(sheet.lines().at(line), u"L%1"_s.arg(line));

    FakeFields shown;
    sheet.fill(shown, Semester::Second);
    for (const Column column : Columns)
        for (int row = 1; row <= RowCount; ++row)
            EXPECT_EQ(shown.text(column, row), typed.text(column, row));
    // Names first, then midterms, finals and credits, row 1 to 10 each.
    ASSERT_EQ(shown.order.size(), 40);
    EXPECT_EQ(shown.order.first(), u"0/1"_s);
    EXPECT_EQ(shown.order.at(10), u"1/1"_s);
    EXPECT_EQ(shown.order.last(), u"3/10"_s);
}

TEST(CourseSheet, ShortSheetsFailAtTheFirstMissingLine)
{
    CourseSheet sheet;
    sheet.lines().assign(numberedLines(60));
    FakeFields shown;
    try {
        sheet.fill(shown, Semester::Second);
        ADD_FAILURE() << "semester II of a 60-line sheet was filled";
    } catch (const ListIndexError &error) {
        EXPECT_EQ(error.text(), u"List index out of bounds (60)"_s);
    }
    EXPECT_EQ(shown.order.size(), 20); // lines 40 to 59 were filled before
    EXPECT_EQ(shown.text(Column::Midterm, 10), u"L59"_s);

    // With 30 lines, semester II's first line, 40, is already past the end, and storing reports
    // this as an insert error, not an index error.
    sheet.lines().assign(numberedLines(30));
    EXPECT_THROW(sheet.store(sampleFields(), Semester::Second), ListInsertError);
}

TEST(CourseSheet, FirstSaveWithoutAPoolWritesHundredLinesWithZeroCredits)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    ProgramState state;
    // The credits must be filled before writing, because the expected "0" lines come from this
    // call.
    state.sheet.creditCheck();
    state.writePool(state.sheet, u"C:/Belgelerim\\Özel.ntk"_s);

    QByteArray expected;
    for (int line = 0; line < 100; ++line)
        expected += ((line >= 30 && line < 40) || (line >= 70 && line < 80)) ? "0\r\n" : "\r\n";
    EXPECT_EQ(drive.bytes(u"C:/Belgelerim/Özel.ntk"_s), expected);
}

TEST(CourseSheet, ReadKeepsTheFilesLineCountAndFailedReadKeepsTheSheet)
{
    TempDriveC drive;
    TextFile::write(u"C:/p80.ntk"_s, numberedLines(80));
    ProgramState state;
    state.readPool(u"C:/p80.ntk"_s);
    EXPECT_EQ(state.sheet.lines().count(), 80);
    state.writePool(state.sheet, u"C:/back.ntk"_s);
    // Equal bytes prove that an 80-line pool is not padded to 100 lines on its way through the
    // state.
    EXPECT_EQ(drive.bytes(u"C:/back.ntk"_s), drive.bytes(u"C:/p80.ntk"_s));

    EXPECT_THROW(state.readPool(u"C:/missing.ntk"_s), FileOpenError);
    EXPECT_EQ(state.sheet.lines().count(), 80);
}

TEST(CourseSheet, CreditCheckFillsOnlyEmptyCreditLines)
{
    CourseSheet sheet;
    sheet.lines().set(31, u"3"_s);
    sheet.lines().set(10, QString());
    sheet.creditCheck();
    EXPECT_EQ(sheet.lines().at(30), u"0"_s);
    EXPECT_EQ(sheet.lines().at(31), u"3"_s);
    EXPECT_EQ(sheet.lines().at(79), u"0"_s);
    EXPECT_EQ(sheet.lines().at(10), QString());
    EXPECT_EQ(sheet.lines().at(80), QString());
}

TEST(SetupFile, MadeFromAHundredLineSheetAndInstalledAsAPool)
{
    TempDriveC drive;
    ASSERT_TRUE(QDir().mkpath(drive.hostPath(u"C:/Kurulum"_s)));
    CourseSheet sheet;
    sheet.lines().assign(numberedLines(100));
    const QString label = u"Fizik -I- 1.Dönem"_s;

    const QString setup = sheet.makeSetupFile(label, u"C:/Kurulum"_s);
    EXPECT_EQ(setup, u"C:/Kurulum\\Fizik -I- 1.Dönem.klm"_s);
    EXPECT_EQ(sheet.lines().lines(), numberedLines(100)); // the sheet itself is unchanged

    const QStringList made = TextFile::read(setup);
    ASSERT_EQ(made.size(), 101);
    for (int line = 0; line < 101; ++line) {
        const bool kept = (line < 10) || (line >= 30 && line < 50) || (line >= 70 && line < 80);
        const QString expected = line == 100 ? label : kept ? u"L%1"_s.arg(line) : QString();
        EXPECT_EQ(made.at(line), expected) << line;
    }

    const auto installed = installSetup(setup, u"C:\\Kurulum"_s);
    EXPECT_EQ(installed.label, label);
    // The pool is named after the label inside the file, and the folder keeps the spelling it was
    // passed with.
    EXPECT_EQ(installed.path, u"C:\\Kurulum\\Fizik -I- 1.Dönem.ntk"_s);
    QStringList pool = made;
    // Installing empties the label line but does not remove it, so the pool still has 101 lines.
    pool[100] = QString();
    EXPECT_EQ(TextFile::read(installed.path), pool);
}

TEST(SetupFile, ShortSetupFilesWriteNothing)
{
    TempDriveC drive;
    TextFile::write(u"C:/short.klm"_s, numberedLines(100));
    try {
        installSetup(u"C:/short.klm"_s, u"C:"_s);
        ADD_FAILURE() << "a 100-line setup file was installed";
    } catch (const ListIndexError &error) {
        // The label is expected at index 100, which a file of exactly 100 lines does not have.
        EXPECT_EQ(error.text(), u"List index out of bounds (100)"_s);
    }
    EXPECT_EQ(QDir(DriveC::root()).entryList(QDir::Files), QStringList{u"short.klm"_s});

    // An empty label would install as the hidden file ".ntk": refused, nothing written.
    QStringList unlabelled = numberedLines(100);
    unlabelled.append(QString());
    TextFile::write(u"C:/unlabelled.klm"_s, unlabelled);
    EXPECT_THROW(installSetup(u"C:/unlabelled.klm"_s, u"C:"_s), InvalidNameError);
    EXPECT_FALSE(QFileInfo::exists(drive.hostPath(u"C:/.ntk"_s)));

    CourseSheet shortSheet;
    shortSheet.lines().assign(numberedLines(60));
    // The label is acceptable here, so the error comes from the missing lines alone.
    EXPECT_THROW(shortSheet.makeSetupFile(u"Fizik"_s, u"C:"_s), ListInsertError);
}

TEST(SetupFile, LabelsThatAreNoSafeFileNameAreRefusedAndNothingIsWritten)
{
    TempDriveC drive;
    // Covers path separators, the drive colon, wildcards, a control character, trailing dots and
    // spaces, Windows device names in either case or with an extension, a label of 101 characters
    // and an empty one.
    const QString refused[] = {
        u"../../Notakar"_s, u"a/b"_s, u"a\\b"_s, u"C:x"_s, u"ne?"_s, u"a*b"_s, u"\"x\""_s,
        u"<x>"_s, u"a|b"_s, u"sat\tır"_s, u"."_s, u".."_s, u"Fizik."_s, u"Fizik "_s,
        u"CON"_s, u"nul"_s, u"COM1"_s, u"LPT1.txt"_s, QString(101, u'a'), QString(),
    };
    for (const QString &label : refused) {
        QStringList setup = numberedLines(100);
        setup.append(label);
        TextFile::write(u"C:/in.klm"_s, setup);
        EXPECT_THROW(installSetup(u"C:/in.klm"_s, u"C:/Belgelerim"_s), InvalidNameError)
            << label.toStdString();
        CourseSheet sheet;
        EXPECT_THROW(sheet.makeSetupFile(label, u"C:"_s), InvalidNameError) << label.toStdString();
    }
    // Hidden files and folders are listed too, so a stray ".ntk" or a newly made folder would fail
    // the test.
    EXPECT_EQ(QDir(DriveC::root()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
              QStringList{u"in.klm"_s});

    // The message quotes a long label by its first 40 characters only.
    try {
        checkSetupLabel(u"0123456789"_s.repeated(10) + u"/"_s);
        ADD_FAILURE() << "a label with a slash was accepted";
    } catch (const InvalidNameError &error) {
        EXPECT_TRUE(error.text().startsWith(u"\"0123456789012345678901234567890123456789...\" "_s))
            << error.text().toStdString();
    }
    try {
        checkSetupLabel(QString());
        ADD_FAILURE() << "an empty label was accepted";
    } catch (const InvalidNameError &error) {
        EXPECT_EQ(error.text(), u"Sınıf-Dönem adı boş! Adı olmayan bir ders havuzu dosyası yapılamaz."_s);
    }

    // These are the near misses: "CONTROL" merely begins with a device name, and 100 characters is
    // the longest length accepted.
    for (const QString &label : {u"Fizik -I- 1.Dönem"_s, u"İnşaat Müh. 2.Sınıf"_s, u"CONTROL"_s, QString(100, u'a')})
        EXPECT_NO_THROW(checkSetupLabel(label)) << label.toStdString();
}

TEST(CourseSheet, NewPoolAndSemesterCopy)
{
    CourseSheet sheet;
    sheet.lines().assign(numberedLines(101));
    sheet.copyFirstSemesterNames();
    EXPECT_EQ(sheet.lines().at(40), u"L0"_s);
    EXPECT_EQ(sheet.lines().at(49), u"L9"_s);
    EXPECT_EQ(sheet.lines().at(70), u"L70"_s); // credits stay

    sheet.clearForNewPool();
    for (int line = 0; line < 80; ++line) {
        // The loop ends at 79, so line >= 70 means the credits of semester II.
        const bool credit = (line >= 30 && line < 40) || line >= 70;
        EXPECT_EQ(sheet.lines().at(line), credit ? u"0"_s : QString()) << line;
    }
    // Clearing must leave a 101st line, where a setup file keeps its label, in place with its
    // text.
    EXPECT_EQ(sheet.lines().at(100), u"L100"_s);
    EXPECT_EQ(sheet.lines().count(), 101);
}
