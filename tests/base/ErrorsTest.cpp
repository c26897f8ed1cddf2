// The typed errors: each keeps the exact text other programs and files know, and carries
// the plain Turkish line that its box shows beneath it.

#include "base/DriveC.h"
#include "base/Errors.h"
#include "grading/Numbers.h"
#include "support/TempDriveC.h"

#include <QDir>

#include <cerrno>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

TEST(Errors, EveryErrorKeepsItsTextAndHasItsTurkishLine)
{
    struct Case
    {
        std::function<void()> thrower;
        QString text;
    };
    const Case cases[] = {
        {[] { throw FileOpenError(u"C:/a.ntk"_s); }, u"Cannot open file C:/a.ntk"_s},
        {[] { throw FileTooLargeError(u"C:/a.ntk"_s); },
         u"C:/a.ntk dosyası çok büyük (1 MB'tan büyük); bu bir Notakar dosyası olamaz, okunmadı."_s},
        {[] { throw FileCreateError(u"C:/Notakar.dll"_s); }, u"Cannot create file C:/Notakar.dll"_s},
        {[] { throw SpecialFileOpenError(u"C:/a.ntk"_s); }, u"Cannot open file C:/a.ntk"_s},
        {[] { throw SpecialFileCreateError(u"C:/a.ntk"_s); }, u"Cannot create file C:/a.ntk"_s},
        {[] { throw FolderNotSyncedError(u"C:/a.ntk"_s); }, {}},
        {[] { throw ListIndexError(79); }, u"List index out of bounds (79)"_s},
        {[] { throw ListInsertError(); }, u"Unable to insert a line"_s},
        {[] { Numbers::ToFloat(u"abc"_s); }, u"'abc' is not a valid floating point value"_s},
        {[] { Numbers::ToInteger(u"4,5"_s); }, u"'4,5' is not a valid integer value"_s},
        {[] { throw InvalidOperationError(); }, u"Invalid floating point operation"_s},
        {[] { throw FileNotReadError(u"C:/Notakar.dll"_s); }, {}},
        {[] { throw PoolNotReadError(u"C:/a.ntk"_s); }, {}},
        {[] { throw InvalidNameError(u"Sınıf-Dönem adı boş!"_s); }, u"Sınıf-Dönem adı boş!"_s},
    };
    for (const Case &c : cases) {
        try {
            c.thrower();
            ADD_FAILURE() << "nothing thrown: " << c.text.toStdString();
        } catch (const NotakarError &error) {
            SCOPED_TRACE(error.text().toStdString());
            if (!c.text.isEmpty()) {
                EXPECT_EQ(error.text(), c.text);
            }
            EXPECT_FALSE(error.advice().isEmpty());
            EXPECT_NE(error.advice(), error.text());
        }
    }
    // Beneath the program's own name of the file, where it is on this computer, and the cause
    // the system gave where there is one, in Turkish.
    EXPECT_EQ(FileOpenError(u"C:/a.ntk"_s).advice(),
              u"Dosya açılamadı. Dosyanın bu bilgisayardaki yeri: "_s
                  + QDir::toNativeSeparators(DriveC::toHost(u"C:/a.ntk"_s))
                  + u". Dosyanın yerinde ve okunabilir olduğundan emin olun."_s);
    const struct { FileFault fault; const char16_t *cause; } causes[] = {
        {FileFault::ReadOnly, u"salt okunur"}, {FileFault::InUse, u"başka bir program tarafından kullanılıyor"},
        {FileFault::DiskFull, u"diskte yer kalmadı"}, {FileFault::AccessDenied, u"erişim reddedildi"},
    };
    for (const auto &c : causes) {
        const QString advice = FileCreateError(u"C:/Belgelerim\\Özel.ntk"_s, c.fault).advice();
        EXPECT_TRUE(advice.startsWith(u"Dosya yazılamadı: "_s)) << advice.toStdString();
        EXPECT_TRUE(advice.contains(QString::fromUtf16(c.cause))) << advice.toStdString();
        EXPECT_TRUE(advice.contains(QDir::toNativeSeparators(DriveC::toHost(u"C:/Belgelerim/Özel.ntk"_s))))
            << advice.toStdString();
    }
    // A pool another copy holds, or one that could not be read, keeps the program's name in
    // its first line and says beneath it where the file is: the documents folder of this
    // computer, not "C:/Belgelerim", which the student has nowhere.
    {
        TempDriveC drive;
        const QString pool = u"C:/Belgelerim\\Özel.ntk"_s;
        const QString place = QDir::toNativeSeparators(drive.hostPath(u"C:/Belgelerim/Özel.ntk"_s));
        ASSERT_FALSE(place.contains(u"C:/Belgelerim"_s));
        for (const NotakarError &error : std::initializer_list<NotakarError>{
                 PoolInUseError(pool), PoolNotReadError(pool), FileNotReadError(pool)}) {
            SCOPED_TRACE(error.text().toStdString());
            EXPECT_TRUE(error.text().contains(pool));
            EXPECT_TRUE(error.advice().contains(u"bu bilgisayardaki yeri: "_s + place + u'.'))
                << error.advice().toStdString();
        }
    }
    EXPECT_EQ(faultOfErrno(EROFS), FileFault::ReadOnly);
    EXPECT_EQ(faultOfErrno(ENOSPC), FileFault::DiskFull);
    EXPECT_EQ(faultOfErrno(EACCES), FileFault::AccessDenied);
}
