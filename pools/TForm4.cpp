/*
 * Saves the main window's sheet as a new pool file, then does the two optional extras: making that
 * pool the current one and writing a setup file. A repeating timer keeps "Tamam" in step with the
 * two text fields, and the setup check box switches the label field. "Tamam" works on a copy of
 * the sheet taken after the shown semester is stored, and writes the pool before the settings name
 * it. Closing goes through done(), which puts the fields back for the next opening.
 */
#include "pools/TForm4.h"

#include "base/MessageBoxes.h"
#include "app/TForm1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

TForm4::TForm4(TForm1 &mainWindow) : QDialog(&mainWindow), m_main(mainWindow)
{
    setObjectName(u"TForm4"_s);
    setWindowTitle(u"Yeni Ders Havuzu Oluştur"_s);
    setFixedSize(245, 249);

    auto *nameLabel = new QLabel(u"Oluşturulacak Havuz İsmi:"_s, this);
    nameLabel->setStyleSheet(u"color: red;"_s);
    nameLabel->setGeometry(10, 8, 225, 16);
    m_name = new QLineEdit(u"Özel"_s, this);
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
    m_label->setObjectName(u"LabeledEdit2"_s);
    m_label->setGeometry(8, 98, 208, 21);
    labelLabel->setBuddy(m_label);
    // The check box starts unticked and its signal is not connected yet, so the matching state of
    // the label field is set by hand.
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

    // toggled also fires when code changes the box, so the reset in done() reaches CheckBox2Click
    // too.
    connect(m_makeSetup, &QCheckBox::toggled, this, &TForm4::CheckBox2Click);
    connect(m_timer, &QTimer::timeout, this, &TForm4::Timer1Timer);
    connect(m_ok, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm4::setLabelFieldEnabled(bool enabled)
{
    // The Base colour is set without a colour group, so it holds for the disabled state as well;
    // that is what makes the silver visible. The text colour is changed for the disabled group
    // alone.
    m_label->setEnabled(enabled);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Base, enabled ? QColor(Qt::white) : QColor(192, 192, 192));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64)); // readable on silver
    m_label->setPalette(palette);
}

void TForm4::CheckBox2Click()
{
    setLabelFieldEnabled(m_makeSetup->isChecked());
}

void TForm4::Timer1Timer()
{
    // Both texts must be non-empty, whether or not the setup box is ticked. The preset label meets
    // this from the start.
    m_ok->setEnabled(!m_name->text().isEmpty() && !m_label->text().isEmpty());
}

void TForm4::BitBtn1Click()
{
    MessageBoxes::run(this, [&] {
        // A label refused as a file name stops everything before anything is written.
        if (m_makeSetup->isChecked())
            checkSetupLabel(m_label->text());
        // What the window shows goes into the sheet first, so the copy holds it.
        m_main.storeShownSemester();
        // Held by value: the sheet on the main window may be read anew below, while the pool file
        // and the setup file both come from this one copy.
        const CourseSheet copy = m_main.sheet();
        SettingsList &settings = m_main.settings();
        const QString folder = settings.lines().at(SettingsList::WorkingFolderLine);
        const QString path = poolPath(folder, m_name->text());
        // Written before the settings change, so a write that throws leaves them naming the
        // previous pool.
        copy.write(path);
        if (m_usePool->isChecked()) {
            settings.lines().set(SettingsList::PoolPathLine, path);
            settings.WriteSettings();
            // The main window's folder and pool path are taken from the settings just written, so
            // both agree with them.
            m_main.setWorkingFolderMirror(settings.lines().at(SettingsList::WorkingFolderLine));
            m_main.setCurrentPoolPath(settings.lines().at(SettingsList::PoolPathLine));
            // The sheet is loaded from the new file before the semester is filled in; the other
            // way round, the fill would come before the reload.
            m_main.sheet().read(path);
            m_main.fillShownSemester();
        }
        if (m_makeSetup->isChecked())
            copy.makeSetupFile(m_label->text(), folder);
        // Inside the callable after the last step, so an exception from an earlier one skips this
        // message.
        MessageBoxes::showMessage(this, u"İşlemleriniz Tamamlandı!"_s);
    });
    accept();
}

void TForm4::done(int result)
{
    // Whatever closed the window, the next opening starts from the usual name and label.
    setLabelFieldEnabled(false);
    m_label->setText(u"Fizik -I- 1.Dönem"_s);
    m_name->setText(u"Özel"_s);
    // Unticking a ticked box emits toggled, which runs CheckBox2Click and disables the label field
    // once more.
    m_makeSetup->setChecked(false);
    QDialog::done(result);
}
