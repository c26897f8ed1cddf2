#include "app/Program.h"

#include "app/TForm1.h"
#include "app/TForm7.h"
#include "pools/TForm11.h"
#include "pools/TForm4.h"
#include "settings/Tsifre1.h"

#include <QApplication>

Program::Program()
{
    // Every window speaks in the same small font.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);

    // Creating the main window reads the system file, the settings and the pool in use.
    m_form1 = std::make_unique<TForm1>();
    m_form1->FormCreate();
    m_form1->setEnabled(false);
    m_form1->show();
    QObject::connect(m_form1.get(), &TForm1::programEnds, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    m_form7 = std::make_unique<TForm7>(*m_form1);
    m_form7->show();
    m_form4 = new TForm4(*m_form1);
    m_form11 = new TForm11(*m_form1);
    m_form1->setDialogs({m_form4, m_form11});
    m_sifre1 = std::make_unique<Tsifre1>(*m_form1);
    m_form7->setPasswordWindow(m_sifre1.get());
}

Program::~Program() = default;
