#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;
class TForm1;

// "Yeni Ders Havuzu Oluştur": saves the pool under a new name in the working folder, and
// on request makes it the pool in use and writes a setup file of its courses.
class TForm4 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm4(TForm1 &mainWindow);

    void CheckBox2Click(); // "Ders Havuzu Kurulum Dosyası yap"
    void Timer1Timer();    // enables "Tamam"
    void BitBtn1Click();   // "Tamam"

    void done(int result) override;

private:
    void setLabelFieldEnabled(bool enabled);

    TForm1 &m_main;
    QLineEdit *m_name = nullptr;      // LabeledEdit1
    QCheckBox *m_usePool = nullptr;   // CheckBox1
    QCheckBox *m_makeSetup = nullptr; // CheckBox2
    QLineEdit *m_label = nullptr;     // LabeledEdit2
    QPushButton *m_ok = nullptr;
    QTimer *m_timer = nullptr;
};
