// Where "C:/Belgelerim" lies without NOTAKAR_DRIVE_C: the documents folder, where a student
// looks, and the pools an older installation kept in the hidden drive-C folder moved there.
// The user's folders are those of a temporary home (HOME, XDG_DATA_HOME, XDG_CONFIG_HOME).

#include "base/DriveC.h"
#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A home of its own for one test, with a Turkish documents folder named in user-dirs.dirs.
class TempHome
{
public:
    TempHome()
    {
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "NOTAKAR_DRIVE_C"})
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_dir.path() + u"/.local/share"_s).toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + u"/.config"_s).toUtf8());
        qunsetenv("NOTAKAR_DRIVE_C");
        QDir().mkpath(m_dir.path() + u"/.config"_s);
        QFile dirs(m_dir.path() + u"/.config/user-dirs.dirs"_s);
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
    }
    ~TempHome()
    {
        for (const auto &saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    QString path(const QString &relative) const { return m_dir.path() + u'/' + relative; }

private:
    struct Saved { const char *name; QByteArray value; bool set; };
    QTemporaryDir m_dir;
    QList<Saved> m_saved;
};

void put(const QString &hostPath, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile file(hostPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(WorkingFolder, ANewStudentsPoolsAreInTheDocumentsFolder)
{
    const TempHome home;
    EXPECT_TRUE(DriveC::createStartFolders());
    EXPECT_EQ(DriveC::toHost(u"C:/Belgelerim\\Özel.ntk"_s), home.path(u"Belgeler/Notakar/Özel.ntk"_s));
    EXPECT_EQ(DriveC::toHost(u"C:/Notakar.dll"_s), home.path(u".local/share/notakar/drive_c/Notakar.dll"_s));
    EXPECT_TRUE(QFileInfo(home.path(u"Belgeler/Notakar"_s)).isDir());
    TextFile::write(u"C:/Belgelerim\\Özel.ntk"_s, {u"Fizik"_s});
    EXPECT_TRUE(QFileInfo::exists(home.path(u"Belgeler/Notakar/Özel.ntk"_s)));
}

// An older installation's pools move, all in one rename, to the documents folder, under the
// same program paths; the settings beside drive C stay.
TEST(WorkingFolder, AnOlderInstallationsPoolsMoveToTheDocumentsFolder)
{
    const TempHome home;
    const QString old = home.path(u".local/share/notakar/drive_c/Belgelerim"_s);
    put(old + u"/Özel.ntk"_s, "Fizik\r\n");
    put(old + u"/Dersler/Bahar.ntk"_s, "Kimya\r\n");
    put(home.path(u".local/share/notakar/drive_c/Notakar.dll"_s), "C:/Belgelerim\r\n");

    EXPECT_TRUE(DriveC::createStartFolders());
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_EQ(TextFile::readBytes(u"C:/Belgelerim\\Özel.ntk"_s), "Fizik\r\n");
    EXPECT_EQ(TextFile::readBytes(u"C:/Belgelerim\\Dersler\\Bahar.ntk"_s), "Kimya\r\n");
    EXPECT_TRUE(QFileInfo::exists(home.path(u"Belgeler/Notakar/Dersler/Bahar.ntk"_s)));
    EXPECT_EQ(TextFile::readBytes(u"C:/Notakar.dll"_s), "C:/Belgelerim\r\n");
}

// Where the documents folder already has a folder of that name, nothing moves and the
// working folder stays where the pools are: none is out of reach, none is mixed in.
TEST(WorkingFolder, PoolsThatCannotMoveStayReachableWhereTheyAre)
{
    const TempHome home;
    const QString old = home.path(u".local/share/notakar/drive_c/Belgelerim"_s);
    put(old + u"/Özel.ntk"_s, "Fizik\r\n");
    put(home.path(u"Belgeler/Notakar/Başka.txt"_s), "başka\r\n");

    EXPECT_TRUE(DriveC::createStartFolders());
    EXPECT_EQ(DriveC::workingFolderHost(), old);
    EXPECT_EQ(TextFile::readBytes(u"C:/Belgelerim\\Özel.ntk"_s), "Fizik\r\n");
    EXPECT_TRUE(QFileInfo::exists(home.path(u"Belgeler/Notakar/Başka.txt"_s)));
}

// An empty hidden working folder (left behind, or made by hand) after the pools moved to
// the documents folder does not hide them: the pool is read there and saved there.
TEST(WorkingFolder, AnEmptyHiddenWorkingFolderDoesNotHideThePoolsInTheDocumentsFolder)
{
    const TempHome home;
    put(home.path(u"Belgeler/Notakar/Özel.ntk"_s), "Fizik\r\n");
    const QString old = home.path(u".local/share/notakar/drive_c/Belgelerim"_s);
    ASSERT_TRUE(QDir().mkpath(old));

    EXPECT_EQ(DriveC::workingFolderHost(), home.path(u"Belgeler/Notakar"_s));
    EXPECT_EQ(TextFile::readBytes(u"C:/Belgelerim\\Özel.ntk"_s), "Fizik\r\n");
    EXPECT_TRUE(DriveC::createStartFolders());
    TextFile::write(u"C:/Belgelerim\\Özel.ntk"_s, {u"Kimya"_s});
    EXPECT_EQ(TextFile::readBytes(u"C:/Belgelerim\\Özel.ntk"_s), "Kimya\r\n");
    EXPECT_TRUE(QFileInfo::exists(home.path(u"Belgeler/Notakar/Özel.ntk"_s)));
    EXPECT_FALSE(QFileInfo::exists(old + u"/Özel.ntk"_s));
}
