#pragma once

#include "degree/DegreeCommands.h"
#include "degree/DegreeReport.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>
#include <QHash>

class DegreeChart;
class GradeProfileDialog;
class TypedSemesterDialog;
class PrintOutput;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class ShownRows;
struct DegreeState;

// "Genel Not Ortalaması": every semester added (the earlier years' pools and the pool in
// use) with each course's letter, the semester averages, the GANO, the remarks, the goal
// calculator and the chart. Its handlers run DegreeCommands on the window's DegreeBook and
// show the book again.
class DegreeWindow : public QDialog
{
    Q_OBJECT

public:
    DegreeWindow(DegreeState &state, ShownRows &rows, PrintOutput &print, QWidget *parent);
    ~DegreeWindow() override;

    // Reads the degree file and the pools (the pool in use as the main window shows it) and
    // runs the window modally.
    void openFromMain();
    // The same without running it, for the tests and the pictures.
    void load();

    const DegreeBook &book() const { return m_book; }
    GradeProfileDialog &profileDialog();
    TypedSemesterDialog &typedSemesterDialog();

    void addPool();          // "Havuz Ekle..."
    void removePool();       // "Havuzu Çıkar": the pool of the chosen line, once agreed
    void relocatePool();     // "Yeni Yerini Göster...": the chosen line's pool moved or renamed
    void movePoolEarlier();  // "Önceye Al": the chosen line's pool one place earlier
    void movePoolLater();    // "Sonraya Al"
    void addTypedSemester();  // "Dönem Ekle...": a summer school, transferred or extra courses
    void editTypedSemester(); // "Dönemi Düzenle...": the chosen line's typed semester
    void printTranscript();  // "Transkript Yazdır"
    void exportCsv();        // "CSV Olarak Kaydet"
    void editProfile();      // "Harf Profili..."
    void done(int result) override; // keeps the goal fields

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls in their places for the window's size: the table grows with the window,
    // what stands beside it moves along, the remarks and the chart under it move down and
    // widen, and the chart takes a share of the height.
    void arrange();
    // What the window says when it opens: the GANO, its 100-point equivalent and the remarks.
    void tellOpening();
    void cellTyped(int row, int column); // a letter, a code or a pool's year
    void movePool(int step);
    // The semester of the line chosen in the table, or -1.
    qsizetype chosenSemester() const;
    // The table's line of a pool's semester (0 when it is not there).
    int rowOfSemester(const QString &poolPath, ::Semester half) const;
    // The editor of the pool's year, opened in its first semester's line.
    void askYear(const QString &poolPath);
    void showGoal();
    // The book into the table, the averages, the remarks and the chart.
    void showBook();
    // showBook after a command that changed the book, and the new averages told to a
    // screen reader (tellAverages).
    void showAndTellBook();
    void tellAverages();

    DegreeState &m_state;
    ShownRows &m_rows;
    PrintOutput &m_print;
    CommandRunner m_commands;
    DegreeBook m_book;
    QList<DegreeRow> m_shownRows;
    bool m_filling = false;

    QTableWidget *m_table = nullptr;       // coursesTable
    QLineEdit *m_degreeWindow = nullptr;           // agnoValue
    QLineEdit *m_hundredPoint = nullptr;   // hundredPointValue
    QPlainTextEdit *m_remarks = nullptr;   // remarksText
    QLineEdit *m_target = nullptr;         // targetAgno
    QLineEdit *m_planned = nullptr;        // plannedCredits
    QLineEdit *m_needed = nullptr;         // neededAverage
    DegreeChart *m_chart = nullptr;        // agnoChart
    QList<QPushButton *> m_buttons;
    GradeProfileDialog *m_profileDialog = nullptr;
    TypedSemesterDialog *m_typedSemesterDialog = nullptr;
    // The needed average is told once the student stops typing a goal (goalTellTimer).
    QTimer *m_goalTell = nullptr;
    // What holds the controls, and where each stands at the window's first size.
    QWidget *m_client = nullptr;
    QHash<QWidget *, QRect> m_designed;
    bool m_openingTold = false; // since the window was last shown
};
