/*
 * Shows a frameless start-up window with a title, a signature and a progress bar, then hands over
 * by signal. The constructor builds it and starts two single-shot timers: after 3 seconds the bar
 * fills in one sweep, and a second later the window closes itself and emits handedOver. The bar
 * measures no real work; it runs on time alone.
 */
#include "app/SplashWindow.h"

#include "base/Version.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// The title, drawn `offset` into the room that it and its shadow share, so that neither
// reaches over the other's edges.
QLabel *titleLabel(QWidget *parent, const QColor &colour, QMargins offset)
{
    // Both calls leave a text area of 282 by 70 pixels, since the margins take 8 from the width
    // and 16 from the height. The red text therefore lies 8 pixels right of the silver and 16
    // above it.
    auto *label = new QLabel(u"Notakar"_s, parent);
    QFont font(u"Monotype Corsiva"_s);
    font.setPixelSize(48);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    paint(label, QPalette::WindowText, colour);
    label->setGeometry(82, 80, 290, 86);
    label->setContentsMargins(offset);
    return label;
}

} // namespace

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    fixedWindow(this, u"TForm7"_s, {}, {381, 343});
    // The program keeps this window in a unique_ptr, so closing must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);

    QFrame *back = panel(this, u"Panel1"_s, QFrame::Panel | QFrame::Raised, rect(), 4);
    back->setAutoFillBackground(true);
    paint(back, QPalette::Window, QColor(94, 159, 232));

    titleLabel(back, Silver, {0, 16, 8, 0}); // the silver shadow, below and left of the title
    // Made after the shadow, so that it is stacked above it.
    titleLabel(back, Qt::red, {8, 0, 0, 16});

    auto *signature = new QLabel(Version::maker() + u" — "_s + Version::programName(), back);
    QFont bold = signature->font();
    bold.setPixelSize(16);
    bold.setBold(true);
    signature->setFont(bold);
    signature->setAlignment(Qt::AlignCenter);
    signature->setGeometry(10, 190, 361, 24);

    QFrame *gaugeFrame = panel(back, {}, QFrame::Panel | QFrame::Raised, {110, 260, 161, 25});
    m_gauge = new QProgressBar(gaugeFrame);
    m_gauge->setObjectName(u"Gauge1"_s);
    m_gauge->setGeometry(4, 4, 153, 17);
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);
    m_gauge->setAlignment(Qt::AlignCenter);
    m_gauge->setStyleSheet(u"QProgressBar { background: #FFFBF0; border: 1px solid gray; font-weight: bold; }"
                           "QProgressBar::chunk { background: #A6CAF0; }"_s);

    m_gaugeTimer = new QTimer(this);
    m_gaugeTimer->setObjectName(u"Timer2"_s);
    m_gaugeTimer->setSingleShot(true);
    m_gaugeTimer->setInterval(3000);
    connect(m_gaugeTimer, &QTimer::timeout, this, &SplashWindow::fillGauge);
    m_handOverTimer = new QTimer(this);
    m_handOverTimer->setObjectName(u"Timer1"_s);
    m_handOverTimer->setSingleShot(true);
    m_handOverTimer->setInterval(4000);
    connect(m_handOverTimer, &QTimer::timeout, this, &SplashWindow::handOver);

    ScreenReader::nameControls(this, {{u"TForm7"_s, Version::programName()}, {u"Gauge1"_s, u"Yükleniyor"_s}});

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_gaugeTimer->start();
    m_handOverTimer->start();
}

void SplashWindow::fillGauge()
{
    // The gauge holds at most 100: the bar sweeps to full and stays there.
    for (int progress = 0; progress <= 300; ++progress) {
        // Passes 1 to 100 each draw one step; pass 0 and passes 101 to 300 change nothing.
        // repaint() draws at once, without waiting for the event loop, which this loop holds up.
        const int shown = qMin(progress, 100);
        if (shown != m_gauge->value()) {
            m_gauge->setValue(shown);
            m_gauge->repaint();
        }
    }
}

void SplashWindow::handOver()
{
    // Closed before the signal, so that this topmost window does not cover the one the receiver
    // shows next.
    close();
    emit handedOver();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    // An early close cancels the steps still pending; stopping a timer that has already fired does
    // nothing.
    m_gaugeTimer->stop();
    m_handOverTimer->stop();
    event->accept();
}
