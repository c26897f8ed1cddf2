/*
 * Asks for the start-up password and tells the rest of the program the outcome only through the
 * signals passwordAccepted and cancelRequested. The constructor lays out the controls and connects
 * them. showForStart puts the window on the screen, and checkEntry passes the typed text to the
 * system list, then either hides the window or asks again. The cancel button only emits its
 * signal, so the window stays up until leave is called. leave and closeEvent share m_leaving,
 * which separates the program's own closing from the user's.
 */
#include "settings/PasswordDialog.h"

#include "base/WebAddress.h"
#include "settings/SystemList.h"
#include "windowkit/LineFieldValidator.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WebLinks.h"
#include "windowkit/WindowKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

// The dialog keeps a reference to the system list, so the list must outlive it; checkEntry sees
// whatever the list holds at that moment. The hints name a title bar but no close button.
PasswordDialog::PasswordDialog(const SystemList &system)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_system(system), m_commands(this)
{
    fixedWindow(this, u"Tsifre1"_s, QString(23, u' ') + u"Giriş"_s, {241, 177});

    auto *group = new QGroupBox(u"Kullanıcı Girişi"_s, this);
    group->setObjectName(u"GroupBox1"_s);
    group->setGeometry(8, 6, 225, 128);
    group->setStyleSheet(u"QGroupBox { color: red; font-weight: bold; font-size: 13px; }"_s);

    auto *label = new QLabel(u"Şifre:"_s, group);
    label->setStyleSheet(u"color: black; font-weight: normal;"_s);
    label->setGeometry(12, 30, 40, 20);
    QFrame *entryPanel = panel(group, {}, QFrame::Panel | QFrame::Sunken, {56, 26, 156, 29});
    m_entry = lineField(entryPanel, u"Edit32"_s);
    m_entry->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Any, m_entry));
    m_entry->setEchoMode(QLineEdit::Password);
    m_entry->setStyleSheet(u"lineedit-password-character: 42;"_s); // shown as "*"
    // Equal to PasswordSettings::MaxLength. If this limit were the smaller one, a longer saved
    // password could not be typed here.
    m_entry->setMaxLength(21);
    // The panel is 156 by 29; a margin of 4 on each side leaves 148 by 21.
    m_entry->setGeometry(4, 4, 148, 21);
    label->setBuddy(m_entry);

    QPushButton *ok = pictureButton(group, u"BitBtn1"_s, QStyle::SP_DialogOkButton, u"Tamam"_s, {12, 76, 96, 32});
    ok->setDefault(true);
    QPushButton *cancel =
        pictureButton(group, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal"_s, {116, 76, 96, 32});
    for (QPushButton *button : {ok, cancel}) {
        button->setStyleSheet(u"font-weight: bold; color: black;"_s);
        button->setCursor(Qt::PointingHandCursor);
    }

    auto *link = new QLabel(u"<a href=\"%1\">%1</a>"_s.arg(QString::fromUtf16(WebAddress::Product)), this);
    link->setObjectName(u"Label3"_s);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setCursor(Qt::PointingHandCursor);
    link->setAlignment(Qt::AlignCenter);
    link->setGeometry(8, 144, 225, 20);
    keyboardLink(link, QString::fromUtf16(WebAddress::Product));

    auto *altF4 = new QAction(this);
    altF4->setObjectName(u"t1"_s);
    altF4->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    addAction(altF4);

    connect(ok, &QPushButton::clicked, this, &PasswordDialog::checkEntry);
    connect(cancel, &QPushButton::clicked, this, &PasswordDialog::cancelRequested);
    connect(altF4, &QAction::triggered, this, &PasswordDialog::explainWayOut);
    connect(link, &QLabel::linkActivated, this, &PasswordDialog::openProductPage);
    ScreenReader::nameControls(this);
}

void PasswordDialog::showForStart()
{
    // rect().center() of a 241 by 177 window is (120, 88), so subtracting it from the screen's
    // centre gives the top left corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    m_entry->setFocus();
}

void PasswordDialog::checkEntry()
{
    // The entry is emptied before hiding so the password does not stay in the field, and the
    // signal comes last, when the window is already gone.
    if (m_system.CheckPassword(m_entry->text())) {
        m_entry->clear();
        hide();
        emit passwordAccepted();
        return;
    }
    m_commands.notifier().message(u"Girdiğiniz Şifre Yanlış!"_s);
    m_entry->clear();
    m_entry->setFocus();
}

void PasswordDialog::leave()
{
    // Must be set before close(), which runs closeEvent at once and would otherwise be refused.
    m_leaving = true;
    close();
}

void PasswordDialog::explainWayOut()
{
    m_commands.notifier().message(u"Programdan Çıkmak İçin İptal Tuşunu Kullanın!"_s);
}

void PasswordDialog::openProductPage()
{
    WebLinks::open(m_commands.notifier(), QString::fromUtf16(WebAddress::Product));
}

// QDialog's own reject would hide the window without either signal being emitted.
void PasswordDialog::reject()
{
}

void PasswordDialog::closeEvent(QCloseEvent *event)
{
    // Closing by the window manager (Alt+F4) is answered with the way out.
    if (m_leaving) {
        event->accept();
        return;
    }
    event->ignore();
    explainWayOut();
}
