#pragma once

#include "degree/DegreeCommands.h"
#include "degree/TypedSemesterCommands.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;
struct DegreeState;

// "Havuzda Olmayan Dönem": a summer school, courses transferred from another school, or a
// pool's semester's courses beyond its ten rows, typed by the student: the kind, the name,
// the semester it comes after (or joins), and its courses with name, code, credit and a
// letter or a term grade. "Kaydet" checks and saves it; a bad entry is told and the
// dialog stays open with nothing saved; "Dönemi Kaldır" takes a semester out after asking.
class TypedSemesterDialog : public QDialog
{
    Q_OBJECT

public:
    TypedSemesterDialog(DegreeState &state, DegreeBook &book, QWidget *parent);

    // A new semester after the book's semester at that index (its pool's semester).
    void showNew(qsizetype semester);
    // The typed semester at that index of the settings.
    void showTyped(qsizetype index);
    // What the fields say.
    TypedSemester typed() const;
    void chooseKind(int kind); // "Türü"
    void addCourse();          // "Ders Ekle"
    void removeCourse();       // "Dersi Sil"
    void save();               // "Kaydet"
    void removeSemester();     // "Dönemi Kaldır"

private:
    void showSemester(const TypedSemester &semester);
    // The places for the kind: after a semester, or in it for extra courses.
    void listPlaces(TypedSemester::Kind kind);
    // An empty line of the course table at that place.
    void appendEmptyRow(int row);

    DegreeState &m_state;
    DegreeBook &m_book;
    CommandRunner m_commands;
    qsizetype m_index = -1; // the typed semester shown; -1 for a new one
    QList<TypedSemesterCommands::TypedPlace> m_places;

    QComboBox *m_kind = nullptr;       // semesterKind
    QLineEdit *m_name = nullptr;       // semesterName
    QComboBox *m_place = nullptr;      // semesterPlace
    QTableWidget *m_courses = nullptr; // typedCourses
};
