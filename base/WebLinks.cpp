#include "base/WebLinks.h"

#include "base/MessageBoxes.h"

#include <QDesktopServices>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace WebLinks {

bool open(QWidget *parent, const QString &address)
{
    if (QDesktopServices::openUrl(QUrl(address)))
        return true;
    MessageBoxes::showMessage(parent, u"Web adresi açılamadı: %1\nBu bilgisayarda adresi açacak bir web "
                                      "tarayıcısı bulunamadı. Adresi tarayıcınıza kendiniz yazabilirsiniz."_s
                                          .arg(address));
    return false;
}

} // namespace WebLinks
