/*
 * Passes a web address to the desktop; true means only that the desktop accepted it, since the
 * browser may still fail to load the page.
 */
#include "base/WebLinks.h"

#include "base/Notifier.h"

#include <QDesktopServices>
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

} // namespace WebLinks
