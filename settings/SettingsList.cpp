#include "settings/SettingsList.h"

#include "base/TextFile.h"
#include "base/DriveC.h"

using namespace Qt::Literals::StringLiterals;

SettingsList::SettingsList() : m_lines(DefaultLineCount)
{
    m_lines.set(WorkingFolderLine, DriveC::defaultWorkingFolder());
    m_lines.set(PoolPathLine, DriveC::defaultWorkingFolder() + u"/Özel.ntk"_s);
    m_lines.set(SemesterLine, u"1"_s);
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
