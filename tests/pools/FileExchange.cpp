// The files a student carries from one platform to the other: a pool, the settings, the
// system file with a password and the timetable, written and read through the program state
// on drive C (NOTAKAR_DRIVE_C). scripts/windows-exchange.sh runs the Linux build's copy and
// the Windows build's copy (under Wine) of this program on the same folders:
//   pools_file_exchange write   writes the four files, the password set
//   pools_file_exchange check   reads them, checks every line and the password, and writes
//                               them back through the state (the script compares the bytes)
// Exit status 0 when all is as written, 1 with the differences on stderr.
#include "base/DriveC.h"
#include "base/Errors.h"
#include "settings/PasswordHash.h"
#include "state/ProgramState.h"

#include <QCoreApplication>
#include <QTextStream>

#include <clocale>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turkish letters on both sides of the code page and in the password's UTF-8 bytes.
const QString Password = u"Şifre-ğüİı 1,5"_s;
const QString PoolPath = u"C:/Belgelerim\\Güz Dönemi.ntk"_s;

// A kept line with a byte the code page leaves undefined (81), which must come back.
QString undefinedByteLine() { return u"ayrılmış: "_s + QChar(0xEF81) + u" ÇÖÜĞŞİçöüğşı"_s; }

QStringList poolLines()
{
    const QStringList names = {u"Matematik I"_s, u"Türk Dili ve Edebiyatı"_s, u"Fizik"_s,
                               u"Kimya"_s, u"İngilizce"_s, u"Bilgisayar Programlama"_s,
                               u"Atatürk İlkeleri"_s, u"Çizim Tekniği"_s, u"Ölçme"_s,
                               u"Genel Biyoloji"_s};
    QStringList lines;
    for (int semester = 0; semester < 2; ++semester) {
        for (const QString &name : names)
            lines << (semester == 0 ? name : name + u" II"_s);
        for (int course = 0; course < 10; ++course)
            lines << QString::number(40 + course * 5 + semester) + (course % 2 ? u",5"_s : u""_s);
        for (int course = 0; course < 10; ++course)
            lines << (course == 9 ? u""_s : QString::number(50 + course * 4));
        for (int course = 0; course < 10; ++course)
            lines << QString::number(2 + course % 4);
    }
    while (lines.size() < CourseSheet::InitialLines)
        lines << QString();
    lines[85] = undefinedByteLine();
    lines << u"Güz Dönemi"_s;
    return lines;
}

QStringList settingsLines()
{
    QStringList lines(SettingsList::DefaultLineCount);
    lines[SettingsList::WorkingFolderLine] = u"C:/Belgelerim"_s;
    lines[SettingsList::PoolPathLine] = PoolPath;
    lines[SettingsList::SemesterLine] = u"2"_s;
    lines[40] = undefinedByteLine();
    return lines;
}

QStringList timetableLines()
{
    QStringList lines(TimetableList::InitialLines);
    for (int period = 0; period < TimetableList::PeriodCount; ++period)
        lines[TimetableList::clockTimeLine(period)] = DefaultClockTimes[period].toString();
    for (int day = 0; day < TimetableList::DayCount; ++day)
        for (int period = 0; period < TimetableList::PeriodCount; ++period)
            lines[TimetableList::cellLine(day, period)] =
                (day + period) % 3 ? DefaultCellText.toString()
                                   : u"Fizik Ş-%1 Gün %2"_s.arg(period).arg(day);
    lines[60] = undefinedByteLine();
    return lines;
}

// The system file's lines except the password line, which holds the hash.
QStringList systemLines()
{
    QStringList lines(SystemList::LineCount);
    lines[0] = u"Notakar öğrenci"_s;
    lines[SystemList::AskPasswordLine] = u"T"_s;
    return lines;
}

int write(ProgramState &state)
{
    DriveC::createStartFolders();
    state.sheet.lines().assign(poolLines());
    state.writePool(state.sheet, PoolPath);
    state.settings.lines().assign(settingsLines());
    state.writeSettings();
    state.system.lines().assign(systemLines());
    state.system.SetPassword(Password);
    state.writeSystem();
    state.timetable.lines().assign(timetableLines());
    state.writeTimetable();
    return 0;
}

int check(ProgramState &state)
{
    QTextStream err(stderr);
    int faults = 0;
    const auto expect = [&](const char *file, const QStringList &read, const QStringList &written) {
        if (read == written)
            return;
        ++faults;
        err << file << ": " << read.size() << " lines read, " << written.size() << " written\n";
        for (qsizetype i = 0; i < std::min(read.size(), written.size()); ++i)
            if (read.at(i) != written.at(i))
                err << "  line " << i << ": \"" << read.at(i) << "\" for \"" << written.at(i) << "\"\n";
    };
    state.readPool(PoolPath);
    expect("pool", state.sheet.lines().lines(), poolLines());
    state.readSettings();
    expect("settings", state.settings.lines().lines(), settingsLines());
    if (state.readSystem() != SystemList::ReadResult::Read) {
        err << "system: not read\n";
        return 1;
    }
    QStringList system = state.system.lines().lines();
    const QString hash = system.value(SystemList::PasswordLine);
    system[SystemList::PasswordLine] = QString();
    expect("system", system, systemLines());
    if (!PasswordHash::isHashed(hash) || !state.system.CheckPassword(Password)) {
        ++faults;
        err << "system: the password is not accepted (line " << SystemList::PasswordLine << ": \""
            << hash << "\")\n";
    }
    for (const QString &wrong : {u"Sifre-guIi 1,5"_s, Password.toUpper(), u""_s})
        if (state.system.CheckPassword(wrong)) {
            ++faults;
            err << "system: a wrong password is accepted: \"" << wrong << "\"\n";
        }
    state.readTimetable();
    expect("timetable", state.timetable.lines().lines(), timetableLines());
    if (faults)
        return 1;
    state.writePool(state.sheet, PoolPath);
    state.writeSettings();
    state.writeSystem();
    state.writeTimetable();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "");
    QCoreApplication application(argc, argv);
    const QString mode = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if ((mode != u"write"_s && mode != u"check"_s) || qEnvironmentVariableIsEmpty("NOTAKAR_DRIVE_C")) {
        QTextStream(stderr) << "usage: NOTAKAR_DRIVE_C=<folder> pools_file_exchange write|check\n";
        return 2;
    }
    try {
        ProgramState state;
        return mode == u"write"_s ? write(state) : check(state);
    } catch (const NotakarError &error) {
        QTextStream(stderr) << "pools_file_exchange " << mode << ": " << error.text() << '\n';
        return 1;
    } catch (const std::exception &error) {
        QTextStream(stderr) << "pools_file_exchange " << mode << ": " << error.what() << '\n';
        return 1;
    }
}
