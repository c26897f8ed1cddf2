#pragma once

#include <QDialog>

class QLineEdit;
class TForm1;

// The start-up password window. The only way out other than the right password is
// "İptal", which closes the main window (with its save question) and ends the program.
class Tsifre1 : public QDialog
{
    Q_OBJECT

public:
    static const QString ProductAddress;

    explicit Tsifre1(TForm1 &mainWindow);

    // Shown by the splash's hand-over, on top, with the entry focused.
    void showForStart();

    void BitBtn1Click(); // "Tamam"
    void BitBtn2Click(); // "İptal"
    void t1Click();      // Alt+F4
    void Label3Click();  // the product's web address

    void reject() override; // Esc does nothing here

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TForm1 &m_main;
    QLineEdit *m_entry = nullptr; // Edit32
    bool m_leaving = false;
};
