#pragma once

#include "windowkit/CommandRunner.h"

#include <QDialog>
#include <QHash>

class FolderChooserDialog;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class ShownRows;
struct PoolState;

// "Program Ayarları": the working folder, the pool in use, installing a setup file as a
// new pool, and the start-up password. "Uygula" applies folder, pool and password option;
// any other way of closing applies nothing of them.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(PoolState &state, ShownRows &rows, QWidget *parent);

    // The first tab in front, the folder and pool fields from the settings, the password
    // option from the system list.
    void prepare();
    int prepareAndExec();

    void chooseFolder();        // "..."
    void showFolder(const QString &folder); // the field shows it, Apply takes it
    void showPool(const QString &pool);
    void chooseSetupFile();     // "----" on "Ders Havuzu Yükleme"
    void choosePool();          // "----" on "Kullanılan Ders Havuzu"
    void updateInstallButton(); // Timer1: enables "Yükle"
    void install();             // "Yükle"
    void apply();               // "Uygula"
    void askPasswordToggled();  // "Girişte Parola Sor"
    void showPasswordChange();  // "Parolayı Değiştir"
    void savePassword();        // "Tamam" on "Parola Korumalı"

    void done(int result) override;

    static const QString SetupFilter;
    static const QString SetupTitle;
    static const QString PoolFilter;

private:
    QWidget *buildInstallTab();
    QWidget *buildPoolTab();
    QWidget *buildPasswordTab();
    QLineEdit *addPasswordField(QWidget *tab, const QString &name, const QString &label, int y);
    void showPasswordControls(bool changeButton, bool oldField, bool newFields);

    PoolState &m_state;
    ShownRows &m_rows;
    FolderChooserDialog *m_folderChooser = nullptr; // TForm3
    // The folder and the pool fields show where they are on this computer; the settings get
    // the program's own names of them (m_folderValue, m_poolValue, "C:/Belgelerim").
    QLineEdit *m_folder = nullptr;       // Edit1
    QString m_folderValue;
    QTabWidget *m_tabs = nullptr;        // TabbedNotebook1
    QLineEdit *m_setupFile = nullptr;    // Edit2
    QLineEdit *m_setupLabel = nullptr;   // Edit3
    QPushButton *m_install = nullptr;    // BitBtn3
    QLineEdit *m_pool = nullptr;         // Edit4
    QString m_poolValue;
    QCheckBox *m_askPassword = nullptr;  // CheckBox1
    QToolButton *m_change = nullptr;     // SpeedButton1
    QLineEdit *m_oldPassword = nullptr;  // LabeledEdit3
    QLineEdit *m_newPassword = nullptr;  // LabeledEdit1
    QLineEdit *m_repeated = nullptr;     // LabeledEdit2
    QPushButton *m_savePassword = nullptr; // BitBtn4
    QTimer *m_timer = nullptr;           // Timer1
    QHash<QLineEdit *, QLabel *> m_captions; // the password fields' captions
    CommandRunner m_commands;
};
