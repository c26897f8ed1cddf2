#pragma once

#include "pools/CourseSheet.h"
#include "settings/SettingsFile.h"
#include "settings/SystemFile.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTimer;

// The main window: ten course rows of the shown semester, the results beside them, and
// the state the whole program shares (course sheet, settings and system lists, the pool
// in use). The 40 fields are the working copy of the shown semester's sheet lines.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Shared state.
    CourseSheet &sheet() { return m_sheet; }
    SettingsList &settings() { return m_settings; }
    SystemList &system() { return m_system; }
    Semester shownSemester() const;
    QLineEdit *field(Column column, int row) const { return m_fields[int(column)][row - 1]; }
    QListWidget *resultsList() const { return m_results; }

    // The 40 fields as the sheet's steps see them.
    CourseFields &fields();

    // Shows a semester as the program does (start-up, settings): nothing is stored first.
    void selectSemesterByProgram(Semester semester);
    // Empties the ten result lines.
    void clearResults();

    // Handlers.
    void RadioButton1Click();
    void RadioButton2Click();
    void creditChange(int row);  // kr1Change .. kr10Change
    void gradeChange(QLineEdit *field); // Edit11Change .. Edit30Change
    void VizleriDeerlendir1Click();
    void VizeFinalDeerlendir1Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class WindowFields;

    void buildRows(QWidget *central);
    void buildSide(QWidget *central);
    void buildMenus();
    void showSemester(Semester semester);
    void setResult(int row, const QString &text);
    std::int64_t passThrough(QLineEdit *scratch, std::int64_t value);

    CourseSheet m_sheet;
    SettingsList m_settings;
    SystemList m_system;
    std::unique_ptr<WindowFields> m_windowFields;

    QLineEdit *m_fields[4][RowCount] = {};
    QListWidget *m_results = nullptr;
    QRadioButton *m_first = nullptr;
    QRadioButton *m_second = nullptr;
    QLineEdit *m_kirk = nullptr;
    QLineEdit *m_atmis = nullptr;
    QLineEdit *m_workingFolder = nullptr; // LabeledEdit1
    QLineEdit *m_poolPath = nullptr;      // LabeledEdit2
    QFrame *m_cover = nullptr;            // Panel2
    QPlainTextEdit *m_help = nullptr;     // Memo1
    bool m_switchByProgram = false;
};
