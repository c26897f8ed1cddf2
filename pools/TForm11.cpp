/*
 * Asks for a name and turns it into the path of a pending pool on the main window. Each edit of
 * the name switches "Tamam" on or off, and pressing it passes the path on before the rows and the
 * sheet are emptied. The caller learns from the dialog result whether a pool was named; the name
 * itself goes straight to the main window.
 */
#include "pools/TForm11.h"

#include "base/MessageBoxes.h"
#include "app/TForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

TForm11::TForm11(TForm1 &mainWindow) : QDialog(&mainWindow), m_main(mainWindow)
{
    setObjectName(u"TForm11"_s);
    setWindowTitle(u"Yeni Ders Havuzu"_s);
    setFixedSize(186, 88);

    auto *label = new QLabel(u"Oluşturulacak Ders Havuzu Adı:"_s, this);
    label->setGeometry(8, 6, 176, 16);
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"LabeledEdit1"_s);
    m_name->setGeometry(8, 24, 170, 21);
    label->setBuddy(m_name);

    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"Tamam"_s, this);
    m_ok->setObjectName(u"BitBtn1"_s);
    m_ok->setGeometry(8, 54, 82, 26);
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"İptal"_s, this);
    cancel->setObjectName(u"BitBtn2"_s);
    cancel->setGeometry(96, 54, 82, 26);

    connect(m_name, &QLineEdit::textChanged, this, &TForm11::LabeledEdit1Change);
    connect(m_ok, &QPushButton::clicked, this, &TForm11::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TForm11::prepareAndExec()
{
    // The same window can run again, so text left from an earlier run, cancelled or not, goes
    // first.
    m_name->clear();
    m_ok->setEnabled(false);
    m_name->setFocus();
    return exec();
}

void TForm11::LabeledEdit1Change()
{
    // Length alone decides: "A" enables the button, an empty field disables it.
    m_ok->setEnabled(!m_name->text().isEmpty());
}

void TForm11::BitBtn1Click()
{
    // The new pool is pending: named on the main window, emptied there and in the sheet,
    // written at its first save. The settings do not change yet.
    MessageBoxes::run(this, [&] {
        m_main.setCurrentPoolPath(poolPath(m_main.workingFolderMirror(), m_name->text()));
        m_main.emptyRows();
        m_main.sheet().clearForNewPool();
    });
    // Outside the callable, so the window closes whenever run() returns normally.
    accept();
}
