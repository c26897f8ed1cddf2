/*
 * Builds the default settings lines and uses them twice, for the whole list at construction and
 * for the missing tail of a list that came out of the file too short.
 */
#include "settings/SettingsList.h"

#include "base/TextFile.h"
#include "base/DriveC.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList defaultLines()
{
    QStringList lines(SettingsList::DefaultLineCount);
    lines[SettingsList::WorkingFolderLine] = DriveC::defaultWorkingFolder();
    lines[SettingsList::PoolPathLine] = DriveC::defaultWorkingFolder() + u"/Özel.ntk"_s;
    lines[SettingsList::SemesterLine] = u"1"_s;
    return lines;
}

} // namespace

SettingsList::SettingsList() : m_lines(defaultLines())
{
}

int SettingsList::completeWithDefaults()
{
    const qsizetype count = m_lines.count();
    if (count > SemesterLine)
        return -1;
    const QStringList defaults = defaultLines();
    QStringList lines = m_lines.lines();
    // mid(count) skips the defaults of lines already there: a list of one line keeps its folder
    // and gains defaults 1 to 56, which makes 57.
    lines.append(defaults.mid(count));
    m_lines.assign(lines);
    return int(count);
}

void SettingsList::ReadSettings()
{
    if (TextFile::exists(FilePath))
        m_lines.assign(TextFile::read(FilePath));
    else
        WriteSettings();
}

void SettingsList::WriteSettings() const
{
    TextFile::write(FilePath, m_lines.lines());
}
