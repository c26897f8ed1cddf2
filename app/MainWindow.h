#pragma once

#include "app/SecondaryWindows.h"
#include "base/CourseRows.h"
#include "windowkit/CommandRunner.h"

#include <QMainWindow>
#include <memory>

class CourseRowsPanel;
class HelpPanel;
class QLineEdit;
class QListWidget;
class QLabel;
class QRadioButton;
struct ProgramState;

// The main window: the ten course rows of the shown semester, the results beside them,
// the menus and the tool panel. Its rows are the working copy of the shown semester's
// sheet lines; the commands behind its menus live in the core and work on the program
// state and these rows. Its menus and buttons are built from the main window's table of
// commands (app/MainActions), whose handlers call those core commands.
class MainWindow : public QMainWindow, public ShownRows
{
    Q_OBJECT

public:
    explicit MainWindow(ProgramState &state, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up: system file, settings file, the pool in use and its semester. An error
    // shows its box and ends the start-up steps there; the program goes on.
    void startUp();
    // Enables the window once the splash (or the password) hands over.
    void enableAfterStart();

    // ShownRows: the 40 fields, the semester, the result lines and the shares' fields.
    QString text(Column column, int row) const override;
    void setText(Column column, int row, const QString &text) override;
    Semester shownSemester() const override;
    void markSemester(Semester semester) override;
    QString result(int row) const override;
    void setResult(int row, const QString &text) override;
    void setResultWorking(int row, const QString &working) override;
    void noteShare(Share share, const QString &text) override;
    // The pool in use, by name, in the status bar; a new pool not saved yet says so.
    void showPoolInUse() override;

    // The windows this one opens, made when first needed.
    SecondaryWindows &windows() { return m_windows; }

signals:
    // The window closed for good: the program ends.
    void programEnds();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A right click on an empty results line selects nothing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSide(QWidget *central);
    void buildCommands(QWidget *central);
    void switchSemester(Semester semester);

    ProgramState &m_state;
    CommandRunner m_commands;
    SecondaryWindows m_windows;
    std::unique_ptr<CourseRowsPanel> m_rows;
    HelpPanel *m_help = nullptr;
    QListWidget *m_results = nullptr;   // ListBox2
    QRadioButton *m_first = nullptr;    // RadioButton1
    QRadioButton *m_second = nullptr;   // RadioButton2
    QLineEdit *m_kirk = nullptr;  // kirk: the midterm's 40 % share of the last row evaluated
    QLineEdit *m_atmis = nullptr; // atmis: the final's 60 % share
    QLabel *m_poolName = nullptr;       // PoolNameLabel, in the status bar
    bool m_markingSemester = false;
};
