#pragma once

#include "base/CommandRunner.h"
#include "success/DegreeCommands.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
struct ProgramState;

// "Harf Profili": the letters with their lowest term grades and coefficients, the
// conditional-pass GANO and letters, and the honours thresholds. "Kaydet" checks them and
// saves the profile; a bad entry is told and nothing is saved.
class GradeProfileDialog : public QDialog
{
    Q_OBJECT

public:
    GradeProfileDialog(ProgramState &state, DegreeBook &book, QWidget *parent);

    // Shows the book's profile in the fields.
    void showProfile();
    DegreeCommands::ProfileTexts texts() const;
    void save();      // "Kaydet"
    void addBand();   // "Harf Ekle"
    void removeBand(); // "Harfi Sil"

private:
    ProgramState &m_state;
    DegreeBook &m_book;
    CommandRunner m_commands;
    QLineEdit *m_name = nullptr;        // profileName
    QTableWidget *m_bands = nullptr;    // bandsTable
    QLineEdit *m_conditional = nullptr; // conditionalThreshold
    QLineEdit *m_letters = nullptr;     // conditionalLetters
    QLineEdit *m_honours = nullptr;     // honoursThreshold
    QLineEdit *m_high = nullptr;        // highHonoursThreshold
};
