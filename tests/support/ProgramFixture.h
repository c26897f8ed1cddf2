#pragma once

// The whole program started in a temporary drive C, as a student starts it: the settings,
// pool and system files laid down first, then every window created in its order. Files
// are written and checked as bytes; the expected bytes are made here with Qt's own code
// page 1254 encoder, apart from the program's file code.

#include "app/MainActions.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "base/DriveC.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "settings/PasswordDialog.h"
#include "state/ProgramState.h"
#include "support/FileBytes.h"
#include "support/TempDriveC.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" /:.-_=+$,").toStdString() << '"';
}

namespace ProgramTesting {

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

inline const QString ClosingQuestion = u"Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s;

// Expected bytes, made apart from the program's own writer.
inline QByteArray fileBytes(const QStringList &lines) { return FileBytes::of(lines); }
inline ::testing::AssertionResult sameBytes(const QByteArray &actual, const QByteArray &expected)
{
    return FileBytes::same(actual, expected);
}

// The lines of a file the program wrote: every line must end with CR LF.
inline std::optional<QStringList> fileLines(const QByteArray &bytes)
{
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return std::nullopt;
    const QString text = FileBytes::fromCp1254(bytes);
    QStringList lines = text.split(u"\r\n"_s);
    lines.removeLast(); // the break after the last line
    return lines;
}

// A full pool of 100 lines: distinct names, grades and credits on every used line of both
// semesters (Turkish letters included), lines 80 to 99 empty. All values pass the rows'
// input rules, so a fill shows them unchanged.
inline QStringList samplePool(int lineCount = 100)
{
    const QStringList first = {u"Matematik I"_s, u"Fizik I"_s, u"Genel Kimya"_s, u"Türk Dili I"_s,
                               u"Çizim Tekniği"_s, u"Ağ Temelleri"_s, u"İstatistik"_s,
                               u"Işık ve Optik"_s, u"Öğrenme Psikolojisi"_s, u"Şehir ve Çevre"_s};
    const QStringList second = {u"Lineer Cebir"_s, u"Elektrik"_s, u"Organik Kimya"_s,
                                u"Türk Dili II"_s, u"Bilgisayar"_s, u"Mekanik"_s, u"Olasılık"_s,
                                u"Dalgalar"_s, u"Ölçme"_s, u"Üretim"_s};
    QStringList lines(qMax(lineCount, 80));
    for (int row = 1; row <= RowCount; ++row) {
        lines[sheetLine(Semester::First, Column::Name, row)] = first[row - 1];
        lines[sheetLine(Semester::First, Column::Midterm, row)] = QString::number(40 + row);
        lines[sheetLine(Semester::First, Column::Final, row)] = QString::number(60 + row);
        lines[sheetLine(Semester::First, Column::Credit, row)] = QString::number(row);
        lines[sheetLine(Semester::Second, Column::Name, row)] = second[row - 1];
        lines[sheetLine(Semester::Second, Column::Midterm, row)] = QString::number(70 + row);
        lines[sheetLine(Semester::Second, Column::Final, row)] = QString::number(80 + row);
        lines[sheetLine(Semester::Second, Column::Credit, row)] = QString::number(10 + row);
    }
    lines.resize(lineCount);
    return lines;
}

// Another pool, told apart from the sample by every name and midterm.
// A sheet never read from a file, after the start-up credit check: empty lines, "0" on the
// credit lines.
inline QStringList emptySheet(int lineCount = 100)
{
    QStringList lines(lineCount);
    for (int line = 30; line < 40; ++line)
        lines[line] = lines[line + 40] = u"0"_s;
    return lines;
}

inline QStringList otherPool()
{
    QStringList lines = samplePool();
    for (const Semester semester : {Semester::First, Semester::Second}) {
        for (int row = 1; row <= RowCount; ++row) {
            lines[sheetLine(semester, Column::Name, row)].prepend(u"Başka "_s);
            lines[sheetLine(semester, Column::Midterm, row)] = QString::number(20 + row);
        }
    }
    return lines;
}

// The 40 lines of a semester, in the order names, midterms, finals, credits.
inline QStringList semesterLines(const QStringList &pool, Semester semester)
{
    return pool.mid(baseLine(semester), 40);
}

// 32 system lines with the ask-password flag on line 5 and the password on line 6; lines
// 0 and 31 carry a mark so that one can see they are written back.
inline QStringList systemLines(const QString &askPassword, const QString &password)
{
    QStringList lines(32);
    lines[0] = u"ilk satır"_s;
    lines[5] = askPassword;
    lines[6] = password;
    lines[31] = u"son satır"_s;
    return lines;
}

// The system file as an older version wrote it: the text of the lines in Base64, cut into
// lines of 60 characters, the password (if any) in plain text.
inline QByteArray legacySystemFile(const QStringList &lines)
{
    const QByteArray base64 = fileBytes(lines).toBase64();
    QByteArray file;
    for (qsizetype start = 0; start < base64.size(); start += 60)
        file += base64.mid(start, 60) + "\r\n";
    return file;
}

// The lines inside a system file, or nothing when it is not in the program's Base64 form
// (60-character lines, each ended by CR LF).
inline std::optional<QStringList> systemFileLines(const QByteArray &file)
{
    const std::optional<QStringList> base64Lines = fileLines(file);
    if (!base64Lines)
        return std::nullopt;
    for (qsizetype i = 0; i + 1 < base64Lines->size(); ++i) {
        if (base64Lines->at(i).size() != 60)
            return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(base64Lines->join(QString()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return fileLines(*decoded);
}

// Every file under the host folder of drive C, with its bytes. The lock file beside the pool
// in use (TextFile::lockFileName) is left out: it comes and goes with the pool in use, holds
// no one's data, and the lock tests look at it themselves.
inline QMap<QString, QByteArray> driveContents()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(DriveC::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (it.fileName().endsWith(QStringLiteral(".notakar-kilit")))
            continue;
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(DriveC::root()).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override { MessageBoxes::setRecording(true); }
    void TearDown() override
    {
        program.reset();
        MessageBoxes::setRecording(false);
    }

    // Points drive C at a folder that does not exist yet, as on a new user's computer.
    void useDriveFolderNotMadeYet()
    {
        qputenv("NOTAKAR_DRIVE_C", (DriveC::root() + u"/yeni kullanıcı/c"_s).toUtf8());
    }

    // Lays a file down on drive C, making its folder when needed.
    void put(const QString &path, const QByteArray &bytes)
    {
        const QString host = drive.hostPath(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(host).path()));
        QFile file(host);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void putLines(const QString &path, const QStringList &lines) { put(path, fileBytes(lines)); }
    bool exists(const QString &path) { return QFileInfo(drive.hostPath(path)).isFile(); }
    QByteArray bytes(const QString &path)
    {
        QFile file(drive.hostPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void remove(const QString &path) { ASSERT_TRUE(QFile::remove(drive.hostPath(path))); }

    // A settings file naming the pool, and the pool's file.
    void layDown(const QStringList &pool, const QString &semester = u"1"_s,
                 const QString &poolPath = DefaultPool)
    {
        putLines(SettingsPath, settingsLines(poolPath, semester));
        putLines(poolPath, pool);
    }

    Program &start()
    {
        program = std::make_unique<Program>();
        return *program;
    }
    MainWindow &main() { return program->mainWindow(); }
    ProgramState &state() { return program->state(); }
    // The splash window's hand-over, without waiting its four seconds.
    void handOver() { program->splashWindow().handOver(); }
    SaveAsDialog &saveAsWindow() { return main().windows().saveAsDialog(); }
    NewPoolDialog &newPoolWindow() { return main().windows().newPoolDialog(); }

    QLineEdit *field(Column column, int row) { return WindowDriver::field(&main(), column, row); }
    QWidget *cover() { return child<QWidget>(&main(), u"Panel2"_s); }
    QListWidget *resultsList() { return child<QListWidget>(&main(), u"ListBox2"_s); }
    QLineEdit *mainEdit(const QString &name) { return child<QLineEdit>(&main(), name); }
    QAction *mainAction(MainCommand id) { return child<QAction>(&main(), MainActions::name(id)); }
    // The tool panel's button of the command.
    QAbstractButton *mainButton(MainCommand id)
    {
        return child<QAbstractButton>(&main(), MainActions::entry(id).tool.button.toString());
    }

    // The 40 fields of the shown semester, in the sheet's order.
    QStringList shownFields()
    {
        QStringList texts;
        for (const Column column : Columns)
            for (int row = 1; row <= RowCount; ++row)
                texts.append(field(column, row)->text());
        return texts;
    }
    static QStringList emptyFields()
    {
        QStringList texts(40);
        for (int i = 30; i < 40; ++i)
            texts[i] = u"0"_s;
        return texts;
    }
    QStringList results()
    {
        return listLines(&main(), u"ListBox2"_s);
    }
    void fillResults(const QString &text)
    {
        fillListLines(&main(), u"ListBox2"_s, text);
    }
    QStringList sheetLines() { return state().sheet.lines().lines(); }
    // The name of the pool in use, as the main window's status bar shows it.
    QString poolNameShown() { return child<QLabel>(&main(), u"PoolNameLabel"_s)->text(); }
    bool semesterIIShown() { return child<QRadioButton>(&main(), u"RadioButton2"_s)->isChecked(); }

    // Names a new pool in the "Yeni Ders Havuzu" window and presses "Tamam".
    void createNewPool(const QString &name)
    {
        NewPoolDialog &window = newPoolWindow();
        child<QLineEdit>(&window, u"LabeledEdit1"_s)->setText(name);
        child<QAbstractButton>(&window, u"BitBtn1"_s)->click();
    }

    TempDriveC drive;
    std::unique_ptr<Program> program;
};

} // namespace ProgramTesting
