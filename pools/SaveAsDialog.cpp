#include "pools/SaveAsDialog.h"

#include "base/LineFieldValidator.h"
#include "base/MessageBoxes.h"
#include "pools/PoolCommands.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

SaveAsDialog::SaveAsDialog(ProgramState &state, ShownRows &rows, QWidget *parent)
    : QDialog(parent), m_state(state), m_rows(rows)
{
    setObjectName(u"TForm4"_s);
    setWindowTitle(u"Yeni Ders Havuzu Oluştur"_s);
    setFixedSize(245, 249);

    auto *nameLabel = new QLabel(u"Oluşturulacak Havuz İsmi:"_s, this);
    nameLabel->setStyleSheet(u"color: red;"_s);
    nameLabel->setGeometry(10, 8, 225, 16);
    m_name = new QLineEdit(u"Özel"_s, this);
    m_name->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, m_name));
    m_name->setObjectName(u"LabeledEdit1"_s);
    m_name->setGeometry(10, 26, 225, 21);
    nameLabel->setBuddy(m_name);

    auto *extras = new QGroupBox(u"Ek İşlemler"_s, this);
    extras->setGeometry(10, 56, 225, 140);
    m_usePool = new QCheckBox(u"Kullanılan Ders Havuzu olarak ata"_s, extras);
    m_usePool->setObjectName(u"CheckBox1"_s);
    m_usePool->setGeometry(8, 20, 212, 20);
    m_usePool->setChecked(true);
    m_makeSetup = new QCheckBox(u"Ders Havuzu Kurulum Dosyası yap"_s, extras);
    m_makeSetup->setObjectName(u"CheckBox2"_s);
    m_makeSetup->setGeometry(8, 44, 212, 20);
    auto *labelLabel = new QLabel(u"Ders Havuzunun İlgili Olduğu Sınıf-Dönem"_s, extras);
    labelLabel->setWordWrap(true);
    labelLabel->setGeometry(8, 68, 208, 28);
    m_label = new QLineEdit(u"Fizik"_s, extras);
    m_label->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, m_label));
    m_label->setObjectName(u"LabeledEdit2"_s);
    m_label->setGeometry(8, 98, 208, 21);
    labelLabel->setBuddy(m_label);
    setLabelFieldEnabled(false);

    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"Tamam"_s, this);
    m_ok->setObjectName(u"BitBtn1"_s);
    m_ok->setGeometry(30, 210, 85, 28);
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"İptal"_s, this);
    cancel->setObjectName(u"BitBtn2"_s);
    cancel->setGeometry(130, 210, 85, 28);

    // Checks every 100 ms whether "Tamam" may be pressed, for the whole run.
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(100);
    m_timer->start();

    connect(m_makeSetup, &QCheckBox::toggled, this, &SaveAsDialog::setupFileToggled);
    connect(m_timer, &QTimer::timeout, this, &SaveAsDialog::updateOkButton);
    connect(m_ok, &QPushButton::clicked, this, &SaveAsDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SaveAsDialog::setLabelFieldEnabled(bool enabled)
{
    m_label->setEnabled(enabled);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Base, enabled ? QColor(Qt::white) : QColor(192, 192, 192));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64)); // readable on silver
    m_label->setPalette(palette);
}

void SaveAsDialog::setupFileToggled()
{
    setLabelFieldEnabled(m_makeSetup->isChecked());
}

void SaveAsDialog::updateOkButton()
{
    m_ok->setEnabled(!m_name->text().isEmpty() && !m_label->text().isEmpty());
}

void SaveAsDialog::save()
{
    MessageBoxNotifier notifier(this);
    MessageBoxes::run(this, [&] {
        PoolCommands::saveAs(m_state, m_rows, notifier,
                             {m_name->text(), m_usePool->isChecked(), m_makeSetup->isChecked(), m_label->text()});
    });
    accept();
}

void SaveAsDialog::done(int result)
{
    // Whatever closed the window, the next opening starts from the usual name and label.
    setLabelFieldEnabled(false);
    m_label->setText(u"Fizik -I- 1.Dönem"_s);
    m_name->setText(u"Özel"_s);
    m_makeSetup->setChecked(false);
    QDialog::done(result);
}
