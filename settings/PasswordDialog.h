#pragma once

#include "windowkit/CommandRunner.h"

#include <QDialog>

class QLineEdit;
class SystemList;

// The start-up password window. The only way out other than the right password is
// "İptal", which asks the program to end (the main window's closing question comes first).
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordDialog(const SystemList &system);

    // Shown by the splash's hand-over, on top, with the entry focused.
    void showForStart();
    // Closes the window for good, as the program ends.
    void leave();

    void checkEntry();      // "Tamam"
    void explainWayOut();   // Alt+F4
    void openProductPage(); // the product's web address

    void reject() override; // Esc does nothing here

signals:
    void passwordAccepted();
    void cancelRequested(); // "İptal"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const SystemList &m_system;
    QLineEdit *m_entry = nullptr; // Edit32
    bool m_leaving = false;
    CommandRunner m_commands;
};
