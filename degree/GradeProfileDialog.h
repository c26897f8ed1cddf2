#pragma once

#include "degree/DegreeCommands.h"
#include "degree/ProfileCommands.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
struct DegreeState;

// "Harf Profili": a ready profile chosen by the university's name (the student's own
// profile, when it is none of them, listed first), the letters with their lowest term
// grades, coefficients and kinds, and the other rules (letters without a band, the
// conditional pass, honours) as lines of the profile's text form. Choosing only fills the
// fields; "Kaydet" checks them and saves the profile; a bad entry is told and nothing is
// saved.
class GradeProfileDialog : public QDialog
{
    Q_OBJECT

public:
    GradeProfileDialog(DegreeState &state, DegreeBook &book, QWidget *parent);

    // Shows the book's profile in the fields, and lists it beside the ready ones.
    void showProfile();
    // Fills the fields with the profile chosen in the list.
    void chooseProfile(int index);
    ProfileCommands::ProfileTexts texts() const;
    void save();      // "Kaydet"
    void addBand();   // "Harf Ekle"
    void removeBand(); // "Harfi Sil"

private:
    DegreeState &m_state;
    DegreeBook &m_book;
    CommandRunner m_commands;
    void showTexts(const ProfileCommands::ProfileTexts &texts);

    QList<GradeProfile> m_choices;      // the list's profiles, in its order
    QComboBox *m_ready = nullptr;       // readyProfile
    QLineEdit *m_name = nullptr;        // profileName
    QTableWidget *m_bands = nullptr;    // bandsTable
    QPlainTextEdit *m_rules = nullptr;  // profileRules
};
