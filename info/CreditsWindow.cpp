/*
 * Shows a portrait above a small text box whose lines rotate. On each timeout scrollOneLine()
 * reads the box's own text, moves the first line to the end and writes the text back, so the box
 * itself is the only record of the scroll position. openCredits() has prepare() centre the window
 * and start the timer before exec() blocks. The button and Escape both end in done(), which stops
 * the timer again.
 */
#include "info/CreditsWindow.h"

#include "info/Pictures.h"
#include "info/ScrollingText.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/ScriptFont.h"
#include "windowkit/WindowKit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Thirteen lines, the empty ones being gaps: at two seconds a step, a full round takes 26 seconds.
// Keep line breaks out of the entries, since the text is split at them again on every step.
const QStringList CreditsText = {
    u"Programın hazırlanmasında"_s,
    u"yardımlarını esirgemeyen"_s,
    u"arkadaşlarıma teşekkürler:"_s,
    QString(),
    u"Ayşe, Mehmet, Zeynep,"_s,
    u"Emre, Elif ve Burak."_s,
    QString(),
    u"Programın bütün kodları"_s,
    u"yapımcısının kendi emeğidir"_s,
    u"ve sürekli gözden geçirilir."_s,
    u"Hatalar düzenli giderilir;"_s,
    u"haberleri takip edin."_s,
    u"KiLoVa Corp."_s,
};

} // namespace

CreditsWindow::CreditsWindow(QWidget *parent) : QDialog(parent)
{
    WindowKit::fixedWindow(this, u"TForm12"_s, u"Program Yapımcısı.."_s, {432, 480});
    // These flags give a title bar without a close button, which leaves "Tamam" and Escape as the
    // ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setGeometry(0, 0, 432, 415); // down to the text box beneath it
    picture->setScaledContents(true);
    // Needs the geometry set above: the picture is drawn at the label's size, 432 by 415, so it is
    // not stretched.
    picture->setPixmap(Pictures::maker(picture->size()));

    auto *ok = new QPushButton(u"Tamam"_s, this);
    ok->setObjectName(u"SpeedButton1"_s);
    ok->setFlat(true);
    ok->setCursor(Qt::PointingHandCursor);
    // Lies over the picture's lower right corner, from 342 to 424 across and 387 to 412 down. It
    // is visible because it is created after the picture and so stacks above it.
    ok->setGeometry(432 - 90, 417 - 30, 82, 25);
    QFont buttonFont = ok->font();
    buttonFont.setPixelSize(13);
    buttonFont.setBold(true);
    ok->setFont(buttonFont);
    ok->setStyleSheet(u"QPushButton { color: white; border: none; }"_s);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"Memo1"_s);
    m_text->setGeometry(0, 415, 432, 65);
    m_text->setReadOnly(true);
    m_text->setEnabled(false); // clicks cannot stop the scrolling
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFont(scriptFont(16, true));
    m_text->setStyleSheet(u"QPlainTextEdit { color: red; background: rgb(166, 202, 240); border: none; }"_s);
    m_text->setPlainText(CreditsText.join(u'\n'));

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &CreditsWindow::scrollOneLine);
    ScreenReader::nameControls(this, {{u"Image1"_s, u"Yapımcının resmi"_s}, {u"Memo1"_s, u"Teşekkürler"_s}});
}

void CreditsWindow::prepare()
{
    // With an available area of 1920 by 1040 the centres are (959, 519) and (215, 239), so the
    // window moves to (744, 280). Without a screen it stays where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer->start();
}

void CreditsWindow::openCredits()
{
    prepare();
    exec();
}

void CreditsWindow::scrollOneLine()
{
    // split() keeps empty parts, so the gaps between the paragraphs travel round with the other
    // lines.
    m_text->setPlainText(ScrollingText::scrolledUp(m_text->toPlainText().split(u'\n')).join(u'\n'));
}

void CreditsWindow::done(int result)
{
    // The scrolling runs only while the window is open.
    m_timer->stop();
    QDialog::done(result);
}
