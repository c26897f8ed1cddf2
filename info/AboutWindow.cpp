/*
 * Lays out a fixed-size dialog with a heading between two icons, the grading rule, a panel of
 * contact lines and web links, and a button that leads through the intro picture. openAbout() has
 * prepare() restore the size and the button's place, focuses the button and then blocks in exec().
 * The button ends that loop through closeThroughIntro(), which runs the intro window's own modal
 * loop first. The intro window is held by reference, so it must outlive this dialog.
 */
#include "info/AboutWindow.h"

#include "base/Version.h"
#include "base/WebAddress.h"
#include "info/IntroPictureWindow.h"
#include "info/Pictures.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WebLinks.h"
#include "windowkit/WindowKit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

constexpr int ClientWidth = 413;
// The window manager draws the frame; about 30 pixels of title bar and borders make the
// outer height.
constexpr int FrameHeight = 30;

// The parent owns the label and deletes it, so callers that need no further settings can ignore
// the returned pointer.
QLabel *label(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

AboutWindow::AboutWindow(IntroPictureWindow &intro, QWidget *parent)
    : QDialog(parent), m_intro(intro), m_commands(this)
{
    // The client height is 420 − 30 = 390, so the button, from 360 to 385, ends 5 pixels above the
    // lower edge.
    fixedWindow(this, u"TForm5"_s, u"Program Hakkında"_s, {ClientWidth, OuterHeight - FrameHeight});
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    paint(this, QPalette::Window, SkyBlue);

    const QPixmap icon = Pictures::bookIcon(32);
    // The second icon starts at 413 − 24 − 32 = 357. The heading spans 64 to 349, which leaves 8
    // pixels to the icon on either side.
    for (int x : {24, ClientWidth - 24 - 32}) {
        auto *image = label(this, x == 24 ? u"Image1"_s : u"Image2"_s, {}, QRect(x, 10, 32, 32));
        image->setPixmap(icon);
    }
    auto *heading = label(this, u"Label1"_s, u"Hakkında"_s, QRect(64, 2, ClientWidth - 128, 48));
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    big.setPixelSize(32);
    big.setBold(true);
    heading->setFont(big);
    heading->setStyleSheet(u"color: yellow;"_s);

    // The percent signs are literal here. Passing this text through arg() would make "%40" and
    // "%60" place markers.
    auto *about = label(this, u"Label2"_s,
                        u"Bu program, üniversitemizin Önlisans ve Lisans Eğitim-Öğretim ve "
                        "Sınav Yönetmeliğine göre hazırlanmıştır. Bir dersin başarısı, vize notunun "
                        "%40'ı ile final notunun %60'ının toplamına göre değerlendirilir. Hesaplanan "
                        "bütünleme notuna bir puan eklenerek gereken not bulunur."_s,
                        QRect(12, 52, ClientWidth - 24, 112));
    about->setAlignment(Qt::AlignCenter);
    about->setWordWrap(true);
    QFont bold = about->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    about->setFont(bold);

    QFrame *contact =
        panel(this, u"Panel1"_s, QFrame::Panel | QFrame::Raised, {12, 170, ClientWidth - 24, 180}, 2);
    const int width = contact->width() - 20;
    label(contact, u"Label3"_s, u"Hazırlayan: "_s + Version::maker(), QRect(10, 8, width, 18));
    label(contact, u"Label4"_s, u"E-posta: notakar@kilova.example.org"_s, QRect(10, 28, width, 18));
    label(contact, u"Label5"_s, u"Versiyon numarası : "_s + Version::number(), QRect(10, 52, width, 18));
    struct Link
    {
        const char16_t *name, *caption, *address;
    };
    // The texts are held as bare pointers and turned into QStrings in the loop; fromUtf16()
    // without a length reads up to the terminating null, so each constant needs one.
    const Link links[] = {
        {u"Label6", u"Yapımcının web sayfası", WebAddress::Author},
        {u"Label7", u"Notakar web sayfası", WebAddress::Product},
        {u"Label8", u"Öğrenci kulübünün web sayfası", WebAddress::StudentClub},
    };
    // The links start at 80, 108 and 136; the last ends at 156, inside the panel's height of 180.
    // A fourth would start at 164 and end at 184, beyond it.
    int top = 80;
    for (const Link &link : links) {
        const QString address = QString::fromUtf16(link.address);
        // Both texts go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a percent sequence inside an address could be taken for a marker.
        auto *text = label(contact, QString::fromUtf16(link.name),
                           u"<a href=\"%1\" style=\"color: blue;\">%2</a>"_s.arg(
                               address, QString::fromUtf16(link.caption)),
                           QRect(10, top, width, 20));
        text->setTextFormat(Qt::RichText);
        text->setCursor(Qt::PointingHandCursor);
        text->setToolTip(address);
        keyboardLink(text, address);
        // The browser opens the address; the window stays open.
        connect(text, &QLabel::linkActivated, this,
                [this](const QString &url) { WebLinks::open(m_commands.notifier(), url); });
        top += 28;
    }

    m_ok = new QPushButton(u"Tamam"_s, this);
    m_ok->setObjectName(u"SpeedButton1"_s);
    m_ok->setFlat(true);
    m_ok->setCursor(Qt::PointingHandCursor);
    QFont buttonFont = m_ok->font();
    buttonFont.setPixelSize(13);
    buttonFont.setBold(true);
    m_ok->setFont(buttonFont);
    m_ok->setStyleSheet(u"QPushButton { color: maroon; }"_s);
    // Enter presses "Tamam" wherever the focus is, except on a link, which Enter opens.
    m_ok->setAutoDefault(false);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &AboutWindow::closeThroughIntro);
    ScreenReader::nameControls(this, {{u"Image1"_s, u"Kitap resmi"_s}, {u"Image2"_s, u"Kitap resmi"_s}});
    // Has to follow the creation of m_ok, which prepare() dereferences.
    prepare();
}

void AboutWindow::prepare()
{
    setClientSize(this, {ClientWidth, OuterHeight - FrameHeight});
    m_ok->setGeometry(160, ButtonTop, 121, 25);
}

void AboutWindow::openAbout()
{
    prepare();
    // The window opens on "Tamam", so that Enter closes it; Tab reaches the links.
    m_ok->setFocus(Qt::OtherFocusReason);
    exec();
}

// The intro's result is ignored, so "Tamam" and Escape there both lead on to accept(). Closing
// this window by its title bar or Escape does not come through here and shows no intro.
void AboutWindow::closeThroughIntro()
{
    m_intro.exec();
    accept();
}
