// What a save keeps, in the real program through its menus and windows: every byte of the
// lines the student did not edit, and, when the save runs into a file size limit, the old
// file and the grades typed.

#include "support/EveryWindow.h"
#include "support/ProgramFixture.h"

#include "base/TextFile.h"
#include "timetable/TimetableList.h"
#include "timetable/TimetableWindow.h"

#include <QPushButton>

#include <sys/resource.h>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray joined(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The sample pool as the bytes of each line.
QList<QByteArray> samplePoolLines()
{
    QList<QByteArray> lines;
    for (const QString &line : samplePool())
        lines.append(fileBytes({line}).chopped(2));
    return lines;
}

// Lines no field may change: a name longer than the 32,767 characters a bare line edit
// keeps, and a name with UTF-8 "Ş" and "ş" read as code page 1254 (C5 9E, C5 9F: 9E is one
// of the bytes the code page leaves undefined) and every other undefined byte.
const QByteArray LongLine = QByteArray(40000, 'a') + "\xc5\x9e";
const QByteArray UndefinedBytes = "Ba\xc5\x9f \xc5\x9e \x81\x8d\x8e\x8f\x90\x9d\x9e son";
// A line with control bytes and a tab, which the name fields' filter takes out of what the
// student types or pastes, not out of what a file holds.
const QByteArray ControlBytes = "Fizik\tI\x01\x1f\x7f";

} // namespace

class WhatASaveKeepsTest : public ProgramTest
{
};

// A save that edited one grade writes the names of both semesters back byte for byte.
TEST_F(WhatASaveKeepsTest, ASaveWritesBackEveryByteOfTheLinesNotEdited)
{
    QList<QByteArray> pool = samplePoolLines();
    for (const Semester semester : {Semester::First, Semester::Second}) {
        pool[sheetLine(semester, Column::Name, 1)] = LongLine;
        pool[sheetLine(semester, Column::Name, 2)] = UndefinedBytes;
        pool[sheetLine(semester, Column::Name, 3)] = ControlBytes;
    }
    putLines(SettingsPath, settingsLines(DefaultPool));
    put(DefaultPool, joined(pool));
    start();
    handOver();
    field(Column::Midterm, 3)->setText(u"77"_s);

    mainAction(MainCommand::SaveToWorkingPool)->trigger();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Değişiklikler Kaydedildi"_s});
    pool[sheetLine(Semester::First, Column::Midterm, 3)] = "77";
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), joined(pool)));
}

// The same for the timetable: its save writes back every cell it shows as it was read.
TEST_F(WhatASaveKeepsTest, TheTimetableWritesBackEveryByteOfTheCellsNotEdited)
{
    QList<QByteArray> lines;
    for (int i = 0; i < 100; ++i)
        lines.append("satir " + QByteArray::number(i));
    lines[8] = LongLine; // the first cell
    lines[9] = UndefinedBytes;
    lines[10] = ControlBytes; // shown without them, written back with them
    put(TimetableList::FilePath, joined(lines));
    layDown(samplePool());
    start();
    handOver();
    TimetableWindow &timetable = main().windows().timetableWindow();
    ASSERT_TRUE(timetable.prepare());

    WindowDriver::child<QPushButton>(&timetable, u"BitBtn1"_s)->click();

    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Kayıt İşlemi Tamamlandı!!"_s});
    EXPECT_TRUE(sameBytes(bytes(TimetableList::FilePath), joined(lines)));
}

// Every one-line field of every window holds a whole line of a file, so that no text filled
// from a file is cut. Only fields whose typing is limited and whose text no file receives
// keep a shorter maximum: the password entry and the target average's two inputs.
TEST_F(WhatASaveKeepsTest, EveryFieldHoldsAWholeLineOfAFile)
{
    layDown(samplePool());
    start();
    handOver();
    QList<QWidget *> windows{&main(), &program->passwordWindow()};
    for (QDialog *window : everyWindowOf(main().windows()))
        windows.append(window);
    const QStringList typedOnly{u"TForm8/Edit11"_s, u"TForm8/Edit1"_s, u"Tsifre1/Edit32"_s};
    QStringList limited;
    for (QWidget *window : windows) {
        for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
            const QString name = field->window()->objectName() + u'/' + field->objectName();
            if (field->maxLength() < TextFile::MaxFileBytes && !limited.contains(name))
                limited.append(name);
        }
    }
    EXPECT_EQ(limited, typedOnly);
}

// A save that runs into a file size limit (ulimit -f, prlimit, a quota): the limit's signal
// does not end the program; the save says "Cannot create file …", the old pool stays whole
// and the grade typed stays in its field, to be saved once there is room.
TEST_F(WhatASaveKeepsTest, ASaveOverAFileSizeLimitIsReportedAndTheTypedGradesStay)
{
    layDown(samplePool());
    start();
    handOver();
    const QByteArray before = bytes(DefaultPool);
    field(Column::Midterm, 1)->setText(u"99"_s);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    mainAction(MainCommand::SaveToWorkingPool)->trigger();

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: Cannot create file "_s + DefaultPool});
    EXPECT_TRUE(sameBytes(bytes(DefaultPool), before));
    EXPECT_EQ(field(Column::Midterm, 1)->text(), u"99"_s);

    mainAction(MainCommand::SaveToWorkingPool)->trigger();
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Değişiklikler Kaydedildi"_s});
}
