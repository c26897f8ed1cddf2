/*
 * Collects a new pool's name, whether it becomes the pool in use, and whether a setup file with a
 * label is written too, then hands the four answers to PoolCommands::saveAs. A timer keeps "Tamam"
 * in step with the two text fields, and the setup box switches the label field on and off. save
 * checks the name before it runs the command and closes the window. Both accept and reject end in
 * done, which puts the preset texts back, so the answers have to be read before that.
 */
#include "pools/SaveAsDialog.h"

#include "pools/PoolCommands.h"
#include "windowkit/LineFieldValidator.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

SaveAsDialog::SaveAsDialog(PoolState &state, ShownRows &rows, QWidget *parent)
    : QDialog(parent), m_state(state), m_rows(rows), m_commands(this)
{
    fixedWindow(this, u"TForm4"_s, u"Yeni Ders Havuzu Oluştur"_s, {245, 249});

    const LabelledEdit name =
        labelledEdit(this, u"LabeledEdit1"_s, u"Oluşturulacak Havuz İsmi:"_s, {10, 8, 225, 16}, {10, 26, 225, 21});
    name.label->setStyleSheet(u"color: red;"_s);
    m_name = name.edit;
    m_name->setText(u"Özel"_s);
    // The settings file names the pool in use and is in code page 1254, so the name is held to
    // letters that file can store. The field is the validator's parent and deletes it.
    m_name->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, m_name));

    auto *extras = new QGroupBox(u"Ek İşlemler"_s, this);
    extras->setGeometry(10, 56, 225, 140);
    m_usePool = new QCheckBox(u"Kullanılan Ders Havuzu olarak ata"_s, extras);
    m_usePool->setObjectName(u"CheckBox1"_s);
    m_usePool->setGeometry(8, 20, 212, 20);
    m_usePool->setChecked(true);
    m_makeSetup = new QCheckBox(u"Ders Havuzu Kurulum Dosyası yap"_s, extras);
    m_makeSetup->setObjectName(u"CheckBox2"_s);
    m_makeSetup->setGeometry(8, 44, 212, 20);
    const LabelledEdit label = labelledEdit(extras, u"LabeledEdit2"_s, u"Ders Havuzunun İlgili Olduğu Sınıf-Dönem"_s,
                                            {8, 68, 208, 28}, {8, 98, 208, 21});
    label.label->setWordWrap(true);
    m_label = label.edit;
    m_label->setText(u"Fizik"_s);
    m_label->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Cp1254Only, m_label));
    // The box starts unticked and its toggled signal is not connected yet, so the label field is
    // switched off by hand to match.
    setLabelFieldEnabled(false);

    m_ok = pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogOkButton, u"Tamam"_s, {30, 210, 85, 28});
    m_ok->setDefault(true);
    QPushButton *cancel =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal"_s, {130, 210, 85, 28});

    // Checks every 100 ms whether "Tamam" may be pressed, for the whole run.
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(100);
    m_timer->start();

    connect(m_makeSetup, &QCheckBox::toggled, this, &SaveAsDialog::setupFileToggled);
    connect(m_timer, &QTimer::timeout, this, &SaveAsDialog::updateOkButton);
    connect(m_ok, &QPushButton::clicked, this, &SaveAsDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ScreenReader::nameControls(this);
}

void SaveAsDialog::setLabelFieldEnabled(bool enabled)
{
    m_label->setEnabled(enabled);
    paint(m_label, QPalette::Base, enabled ? QColor(Qt::white) : Silver);
    paint(m_label, QPalette::Text, QColor(64, 64, 64), QPalette::Disabled); // readable on silver
}

void SaveAsDialog::setupFileToggled()
{
    setLabelFieldEnabled(m_makeSetup->isChecked());
}

void SaveAsDialog::updateOkButton()
{
    // Runs on the timer and not on each text change, so the button can lag behind an emptied field
    // by about 100 ms.
    m_ok->setEnabled(!m_name->text().isEmpty() && !m_label->text().isEmpty());
}

void SaveAsDialog::save()
{
    // A name that can never be a file's is refused where it is typed: the window stays open.
    if (!m_commands.run([&] { checkPoolName(m_name->text()); })) {
        m_name->setFocus();
        return;
    }
    // Unlike a refused name, a failure here does not keep the window open: the result of run is
    // not looked at and accept follows. The fields are read now because accept leads to done,
    // which overwrites them.
    m_commands.run([&] {
        PoolCommands::saveAs(m_state, m_rows, m_commands.notifier(),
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
    // Unticking emits toggled only when the box was ticked; the direct call at the top switches
    // the label field off in the other case too.
    m_makeSetup->setChecked(false);
    QDialog::done(result);
}
