#include "pools/NewPoolDialog.h"

#include "base/LineFieldValidator.h"
#include "base/MessageBoxes.h"
#include "pools/PoolCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

NewPoolDialog::NewPoolDialog(ProgramState &state, ShownRows &rows, QWidget *parent)
    : QDialog(parent), m_state(state), m_rows(rows)
{
    setObjectName(u"TForm11"_s);
    setWindowTitle(u"Yeni Ders Havuzu"_s);
    setFixedSize(186, 88);

    auto *label = new QLabel(u"Oluşturulacak Ders Havuzu Adı:"_s, this);
    label->setGeometry(8, 6, 176, 16);
    m_name = new QLineEdit(this);
    m_name->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, m_name));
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

    connect(m_name, &QLineEdit::textChanged, this, &NewPoolDialog::nameChanged);
    connect(m_ok, &QPushButton::clicked, this, &NewPoolDialog::createPool);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int NewPoolDialog::prepareAndExec()
{
    m_name->clear();
    m_ok->setEnabled(false);
    m_name->setFocus();
    return exec();
}

void NewPoolDialog::nameChanged()
{
    m_ok->setEnabled(!m_name->text().isEmpty());
}

void NewPoolDialog::createPool()
{
    MessageBoxes::run(this, [&] { PoolCommands::startNewPool(m_state, m_rows, m_name->text()); });
    accept();
}
