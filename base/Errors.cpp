/*
 * Builds the program's errors, each from a message and a piece of advice for the student. A system
 * error number becomes a FileFault in faultOfErrno, faultText words it, and the errors for
 * unwritten files and unlocked pools work those words into their texts. Where a text must show the
 * real location, the program's path goes through placeOnThisComputer. Errors derived from a more
 * general one pass OwnText to supply both texts themselves in place of the base's.
 */
#include "base/Errors.h"

#include "base/DriveC.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;



FileTooLargeError::FileTooLargeError(const QString &path)
    : FileOpenError(OwnText{}, u"%1 dosyası çok büyük (1 MB'tan büyük); bu bir Notakar dosyası olamaz, okunmadı."_s.arg(path),
                    u"Dosya okunmadı. Doğru dosyayı seçtiğinizden emin olun."_s)
{
}

// A text of 40 characters stays whole; one of 41 is cut to its first 40 plus "...". This keeps a
// long line out of an error message.
QString quotedText(const QString &text)
{
    constexpr qsizetype Quoted = 40;
    return text.size() > Quoted ? text.left(Quoted) + u"..."_s : text;
}

// The grouping suits failed writes: creating a file makes it if it is missing, so ENOENT then
// points to the folder. A file over the size limit (EFBIG) and a used-up quota count as a full
// disk. EDQUOT is not defined on every platform, hence the condition around it.
FileFault faultOfErrno(int error)
{
    switch (error) {
    case EROFS:
        return FileFault::ReadOnly;
    case EBUSY:
    case ETXTBSY:
        return FileFault::InUse;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return FileFault::DiskFull;
    case EACCES:
    case EPERM:
        return FileFault::AccessDenied;
    case ENOENT:
    case ENOTDIR:
        return FileFault::FolderMissing;
    default:
        return FileFault::Unknown;
    }
}

// Unknown gives an empty text, and callers must test for it and put their own words there. The
// switch has no default, so a compiler can warn when a new fault is left without a text.
QString faultText(FileFault fault)
{
    switch (fault) {
    case FileFault::Unknown:
        break;
    case FileFault::ReadOnly:
        return u"dosya, klasörü ya da disk salt okunur"_s;
    case FileFault::InUse:
        return u"dosya başka bir program tarafından kullanılıyor"_s;
    case FileFault::DiskFull:
        return u"diskte yer kalmadı"_s;
    case FileFault::AccessDenied:
        return u"erişim reddedildi: oraya yazma izniniz yok"_s;
    case FileFault::FolderMissing:
        return u"klasör yok"_s;
    }
    return QString();
}

// With NOTAKAR_DRIVE_C set to /tmp/c on Linux, "C:/Belgelerim/a.ntk" becomes
// "/tmp/c/Belgelerim/a.ntk", a path the student can find in a file manager.
QString placeOnThisComputer(const QString &path)
{
    return QDir::toNativeSeparators(DriveC::toHost(path));
}

namespace {

// The colon and cause appear only for a known fault: DiskFull gives "Dosya yazılamadı: diskte yer
// kalmadı; varsa...", Unknown goes straight to the semicolon. The text promises that the old file
// is untouched, so it fits only failures that come before the old file is replaced.
QString notWrittenAdvice(const QString &path, FileFault fault)
{
    const QString cause = faultText(fault);
    return (cause.isEmpty() ? u"Dosya yazılamadı"_s : u"Dosya yazılamadı: "_s + cause)
           + u"; varsa eski dosya olduğu gibi duruyor. Dosyanın bu bilgisayardaki yeri: "_s
           + placeOnThisComputer(path)
           + u". Klasörün var ve yazılabilir olduğundan, diskte yer bulunduğundan emin olun."_s;
}

} // namespace

FileCreateError::FileCreateError(const QString &path, FileFault fault)
    : NotakarError(u"Cannot create file "_s + path, notWrittenAdvice(path, fault))
{
}

FileOpenError::FileOpenError(const QString &path)
    : NotakarError(u"Cannot open file "_s + path,
                   u"Dosya açılamadı. Dosyanın bu bilgisayardaki yeri: "_s + placeOnThisComputer(path)
                       + u". Dosyanın yerinde ve okunabilir olduğundan emin olun."_s)
{
}

// Also promises an untouched old file, so the size has to be checked before anything is replaced.
FileTooLargeToSaveError::FileTooLargeToSaveError(const QString &path)
    : FileCreateError(OwnText{},
                      u"%1 kaydedilmedi: dosya 1 MB'tan büyük olurdu ve program onu bir daha okuyamazdı. "
                      "Eski dosya olduğu gibi duruyor."_s.arg(placeOnThisComputer(path)),
                      u"Çok uzun bir ders adını ya da metni kısaltıp yeniden kaydedin."_s)
{
}

// Both values go into one arg call, so a "%2" within the pool's path is not taken for a marker. An
// unknown fault is worded as a lock file that could not be written. The advice names the folder
// alone, since that is what must be writable.
PoolNotLockedError::PoolNotLockedError(const QString &pool, FileFault fault)
    : NotakarError(u"\"%1\" ders havuzu kilitlenemediği için kaydedilmedi (%2). Kilit olmadan başka bir "
                   "Notakar aynı havuzun üzerine yazabilir."_s
                       .arg(placeOnThisComputer(pool), faultText(fault).isEmpty() ? u"kilit dosyası yazılamadı"_s : faultText(fault)),
                   u"Havuzun klasörü (%1) yazılabilir ve diskte yer varken yeniden kaydedin ya da "
                   "çalışmanızı \"Farklı Kaydet\" ile başka bir adla kaydedin."_s
                       .arg(QDir::toNativeSeparators(QFileInfo(DriveC::toHost(pool)).absolutePath())))
{
}

SpecialFileOpenError::SpecialFileOpenError(const QString &path)
    : FileOpenError(OwnText{}, u"Cannot open file "_s + path,
                    u"Bu adda bir dosya değil, bir aygıt, boru ya da klasör duruyor; okunmadı. "
                    "Doğru dosyayı seçtiğinizden emin olun."_s)
{
}

// Covers one case more than SpecialFileOpenError: a link whose target does not exist.
SpecialFileCreateError::SpecialFileCreateError(const QString &path)
    : FileCreateError(OwnText{}, u"Cannot create file "_s + path,
                      u"Bu adda bir dosya değil, bir aygıt, boru, klasör ya da hedefi olmayan bir "
                      "bağlantı duruyor; üzerine yazılmadı. Onu kaldırın ya da başka bir ad seçin."_s)
{
}

// Here the new file is already in place, unlike with the other FileCreateErrors. Code that catches
// the base class must not conclude from it that the old contents are still there.
FolderNotSyncedError::FolderNotSyncedError(const QString &path)
    : FileCreateError(OwnText{}, u"%1 dosyası kaydedildi, ancak klasörü diske yazılamadı: bir elektrik "
                                 "kesintisinde dosyanın eski hali geri gelebilir."_s.arg(path),
                      u"Yeni dosya yerinde. Diski denetleyin ve yeniden kaydedin."_s)
{
}

ListIndexError::ListIndexError(qsizetype index)
    : NotakarError(u"List index out of bounds (%1)"_s.arg(index),
                   u"Dosyada beklenen satırlar eksik; dosya kısa ya da bozuk. Dosyayı denetleyin ya da "
                   "yeniden kaydedin."_s)
{
}

ListInsertError::ListInsertError()
    : NotakarError(u"Unable to insert a line"_s,
                   u"Listeye satır eklenemediği için işlem yarıda kaldı. Programı kapatıp yeniden açın."_s)
{
}

// The two factories below supply the message; the advice on writing numbers is the same for both.
ConversionError::ConversionError(QString text)
    : NotakarError(std::move(text),
                   u"Sayı olması gereken bir değer sayı değil. Notları ve kredileri yalnız rakamla, "
                   "ondalığı virgülle (ör. 2,5) yazın."_s)
{
}

ConversionError ConversionError::notFloat(const QString &text)
{
    return ConversionError(u"'%1' is not a valid floating point value"_s.arg(quotedText(text)));
}

ConversionError ConversionError::notInteger(const QString &text)
{
    return ConversionError(u"'%1' is not a valid integer value"_s.arg(quotedText(text)));
}

InvalidOperationError::InvalidOperationError()
    : NotakarError(u"Invalid floating point operation"_s,
                   u"Sayı hesaplanamayacak kadar büyük. Notları ve kredileri denetleyin."_s)
{
}

// Refuses a write, since saving over a file that could not be read would destroy contents the
// program never saw.
FileNotReadError::FileNotReadError(const QString &path)
    : NotakarError(u"\"%1\" dosyası okunamadığı için üzerine yazılmadı; içindekiler korunuyor."_s.arg(path),
                   u"Dosya yerinde ve okunabilir olduğunda programı yeniden açın; o zaman okunur. Dosyanın bu "
                   "bilgisayardaki yeri: "_s
                       + placeOnThisComputer(path) + u'.')
{
}

PoolNotReadError::PoolNotReadError(const QString &path)
    : FileNotReadError(OwnText{}, u"\"%1\" ders havuzu okunamadığı için üzerine yazılmadı; içindeki notlar "
                                  "korunuyor. Çalışmanızı \"Farklı Kaydet\" ile başka bir adla "
                                  "kaydedebilirsiniz."_s.arg(path),
                       u"Havuz dosyası yerinde ve sağlamsa programı yeniden açtığınızda okunur. Havuzun bu "
                       "bilgisayardaki yeri: "_s
                           + placeOnThisComputer(path) + u'.')
{
}

// The save itself succeeded and only the settings still name the old pool, so the text must not
// suggest lost grades. The cause's own message goes in the brackets.
PoolNotNamedError::PoolNotNamedError(const QString &pool, const NotakarError &cause)
    : NotakarError(u"Değişiklikler \"%1\" ders havuzuna yazıldı, ancak ayar dosyası bu havuzu gösterecek "
                   "biçimde yazılamadı (%2). Program bir sonraki açılışta eski ders havuzunu açar."_s
                       .arg(pool, cause.text()),
                   u"Ayar dosyası yazılabilir olduğunda yeniden kaydedin; notlarınız bu havuzda duruyor."_s)
{
}

PoolInUseError::PoolInUseError(const QString &pool)
    : NotakarError(u"\"%1\" ders havuzu başka bir Notakar tarafından kullanılıyor; o program kapanana kadar "
                   "bu havuza kayıt yapılamaz."_s.arg(pool),
                   u"Öbür Notakar'ı kapatıp havuzu \"Verileri Yükle\" ile yeniden okuyun ya da çalışmanızı \"Farklı "
                   "Kaydet\" ile başka bir adla kaydedin. Havuzun bu bilgisayardaki yeri: "_s
                       + placeOnThisComputer(pool) + u'.')
{
}

// The caller words what is wrong with the name. The advice says no file was written, so the name
// must be checked before any writing starts.
InvalidNameError::InvalidNameError(QString text)
    : NotakarError(std::move(text), u"Bu adla hiçbir dosya yazılmadı. Başka bir ad seçip yeniden deneyin."_s)
{
}
