#pragma once

#include "windowkit/CommandRunner.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class ShownRows;
struct PoolState;

// "Yeni Ders Havuzu": names a new, empty pool. The pool stays pending (nothing is written)
// until its first save.
class NewPoolDialog : public QDialog
{
    Q_OBJECT

public:
    NewPoolDialog(PoolState &state, ShownRows &rows, QWidget *parent);

    // Empties the name, disables "Tamam" and shows the window modally.
    int prepareAndExec();

private:
    void nameChanged();
    void createPool(); // "Tamam"

    PoolState &m_state;
    ShownRows &m_rows;
    QLineEdit *m_name = nullptr;  // LabeledEdit1
    QPushButton *m_ok = nullptr;  // BitBtn1
    CommandRunner m_commands;
};
