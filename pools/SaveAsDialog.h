#pragma once

#include "windowkit/CommandRunner.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTimer;
class ShownRows;
struct PoolState;

// "Yeni Ders Havuzu Oluştur": saves the pool under a new name in the working folder, and
// on request makes it the pool in use and writes a setup file of its courses.
class SaveAsDialog : public QDialog
{
    Q_OBJECT

public:
    SaveAsDialog(PoolState &state, ShownRows &rows, QWidget *parent);

    void setupFileToggled(); // "Ders Havuzu Kurulum Dosyası yap"
    void updateOkButton(); // Timer1: enables "Tamam"
    void save();           // "Tamam"

    void done(int result) override;

private:
    void setLabelFieldEnabled(bool enabled);

    PoolState &m_state;
    ShownRows &m_rows;
    QLineEdit *m_name = nullptr;      // LabeledEdit1
    QCheckBox *m_usePool = nullptr;   // CheckBox1
    QCheckBox *m_makeSetup = nullptr; // CheckBox2
    QLineEdit *m_label = nullptr;     // LabeledEdit2
    QPushButton *m_ok = nullptr;
    QTimer *m_timer = nullptr;
    CommandRunner m_commands;
};
