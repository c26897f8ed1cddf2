#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class TForm1;

// "Yeni Ders Havuzu": names a new, empty pool. The pool stays pending (nothing is written)
// until its first save.
class TForm11 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm11(TForm1 &mainWindow);

    // Empties the name, disables "Tamam" and shows the window modally.
    int prepareAndExec();

    void LabeledEdit1Change();
    void BitBtn1Click(); // "Tamam"

private:
    TForm1 &m_main;
    QLineEdit *m_name = nullptr;
    QPushButton *m_ok = nullptr;
};
