#include "app/Program.h"

#include "app/LazyIconStyle.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "settings/PasswordDialog.h"
#include "state/ProgramState.h"

#include <QApplication>
#include <QScreen>

Program::Program() : m_state(std::make_unique<ProgramState>())
{
    // The platform's look, with standard icons read only when first drawn.
    QApplication::setStyle(new LazyIconStyle);
    // Every window speaks in the same small font. Where "MS Sans Serif" is missing or only a
    // bitmap font Qt cannot draw (Windows 10 and later, Wine), a sans-serif of the same
    // width stands in for it, never the serif Qt falls back to.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    // Creating the main window reads the system file, the settings and the pool in use.
    m_main = std::make_unique<MainWindow>(*m_state);
    m_main->startUp();
    m_main->setEnabled(false);
    m_main->show();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        m_main->move(screen->availableGeometry().center() - m_main->rect().center()); // centred on the screen

    m_splash = std::make_unique<SplashWindow>();
    m_splash->show();

    // The end of the main window is the end of the program, also while the password is
    // asked: the password window goes with it, so nothing is left waiting.
    QObject::connect(m_main.get(), &MainWindow::programEnds, m_main.get(), [this] {
        if (m_password)
            m_password->leave();
    });
    QObject::connect(m_main.get(), &MainWindow::programEnds, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(m_splash.get(), &SplashWindow::handedOver, m_main.get(), [this] { handOver(); });
}

PasswordDialog &Program::passwordWindow()
{
    // Made only when the password is asked, so a start without one never builds it.
    if (!m_password) {
        m_password = std::make_unique<PasswordDialog>(m_state->system);
        QObject::connect(m_password.get(), &PasswordDialog::passwordAccepted, m_main.get(),
                         [this] { m_main->enableAfterStart(); });
        QObject::connect(m_password.get(), &PasswordDialog::cancelRequested, m_main.get(),
                         [this] { leaveFromPassword(); });
    }
    return *m_password;
}

Program::~Program() = default;

void Program::handOver()
{
    if (m_state->system.asksPassword())
        passwordWindow().showForStart();
    else
        m_main->enableAfterStart();
}

void Program::leaveFromPassword()
{
    // The password window stays above every other window: it goes before the closing
    // question is asked, so that the question is the window in front and what the student
    // types next answers it.
    m_password->hide();
    if (m_main->close())
        m_password->leave();
    else
        m_password->showForStart(); // the pool could not be saved: the program goes on
}
