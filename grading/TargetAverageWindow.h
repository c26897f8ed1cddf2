#pragma once

#include "grading/TargetAverage.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;

// "Özel Hesaplama": the final grade needed for a midterm to reach a chosen average. Reads
// and writes nothing but its own fields; they mirror a TargetAverageFields.
class TargetAverageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TargetAverageWindow(QWidget *parent);

    void calculate(); // "Hesapla"
    void leave();     // "Çıkış": empties the fields and closes

protected:
    // Enter in either input computes, as "Hesapla" does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    TargetAverageFields read() const;
    void mirror(const TargetAverageFields &fields);

    QLineEdit *m_midterm = nullptr;  // Edit11
    QLineEdit *m_target = nullptr;   // Edit1
    QLineEdit *m_computed = nullptr; // Edit3
    QLineEdit *m_needed = nullptr;   // Edit2
    QLineEdit *m_kirk = nullptr;
    CommandRunner m_commands;
};
