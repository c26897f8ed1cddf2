/*
 * Both functions pass a URL to the desktop and, when it is refused, tell the student through the
 * notifier and return false. True means only that the desktop took the request.
 */
#include "windowkit/WebLinks.h"

#include "base/Notifier.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace WebLinks {

bool open(Notifier &notifier, const QString &address)
{
    if (QDesktopServices::openUrl(QUrl(address)))
        return true;
    notifier.message(u"Web adresi açılamadı: %1\nBu bilgisayarda adresi açacak bir web "
                     "tarayıcısı bulunamadı. Adresi tarayıcınıza kendiniz yazabilirsiniz."_s.arg(address));
    return false;
}

bool openFile(Notifier &notifier, const QString &path)
{
    // fromLocalFile keeps characters such as # or % part of the path instead of reading them as
    // URL syntax.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    notifier.message(u"Dosya açılamadı: %1\nBu bilgisayarda bu dosyayı açacak bir program "
                     "bulunamadı."_s.arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace WebLinks
