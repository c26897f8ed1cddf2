#pragma once

#include "base/CommandRunner.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class ShownRows;
struct ProgramState;

// "Yeni Ders Havuzu": names a new, empty pool. The pool stays pending (nothing is written)
// until its first save.
class NewPoolDialog : public QDialog
{
    Q_OBJECT

public:
    NewPoolDialog(ProgramState &state, ShownRows &rows, QWidget *parent);

    // Empties the name, disables "Tamam" and shows the window modally.
    int prepareAndExec();

private:
    void nameChanged();
    void createPool(); // "Tamam"

    ProgramState &m_state;
    ShownRows &m_rows;
    QLineEdit *m_name = nullptr;  // LabeledEdit1
    QPushButton *m_ok = nullptr;  // BitBtn1
    CommandRunner m_commands;
};
