#pragma once

#include "pools/CourseSheet.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"

#include <QMainWindow>

class QAction;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QTimer;
class TForm4;
class TForm11;

// The main window: ten course rows of the shown semester, the results beside them, and
// the state the whole program shares (course sheet, settings and system lists, the pool
// in use). The 40 fields are the working copy of the shown semester's sheet lines.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The dialogs this window opens; the program creates them after the main window.
    struct Dialogs
    {
        TForm4 *saveAs = nullptr;  // "Farklı Kaydet"
        TForm11 *newPool = nullptr; // "Yeni Ders Havuzu"
    };
    void setDialogs(const Dialogs &dialogs) { m_dialogs = dialogs; }

    // Start-up: system file, settings file, the pool in use and its semester. An error
    // shows its box and ends the start-up steps there; the program goes on.
    void FormCreate();
    // Enables the window once the splash (or the password) hands over.
    void enableAfterStart();

    // Shared state.
    CourseSheet &sheet() { return m_sheet; }
    SettingsList &settings() { return m_settings; }
    SystemList &system() { return m_system; }
    Semester shownSemester() const;
    QLineEdit *field(Column column, int row) const { return m_fields[int(column)][row - 1]; }
    QListWidget *resultsList() const { return m_results; }
    QFrame *cover() const { return m_cover; }

    // The 40 fields as the sheet's steps see them.
    CourseFields &fields();

    // The pool in use (LabeledEdit2) and the working-folder mirror (LabeledEdit1). A new
    // pool is pending while the pool in use differs from settings line 1.
    QString currentPoolPath() const;
    void setCurrentPoolPath(const QString &path);
    QString workingFolderMirror() const;
    void setWorkingFolderMirror(const QString &folder);
    bool newPoolPending() const;

    // Empties names and grades of the shown rows and sets every credit to "0".
    void emptyRows();

    // The sheet's store and fill steps for the semester on show; both may throw.
    void storeShownSemester();
    void fillShownSemester();

    // Shows a semester as the program does (start-up, settings): nothing is stored first,
    // and a failing fill throws to the caller.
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
    void allanDersHavuzuna1Click();  // save to the working pool (menu)
    void SpeedButton2Click();        // save to the working pool (tool button)
    void YeniDersHavuzuOlutur1Click(); // save as
    void EskiVerileriYkle1Click();   // load the last saved state
    void YeniDersHavuzu1Click();     // new pool
    void IDnemDersleriniIIDnemeAkta1Click(); // semester I's names to semester II
    void lemler1Click();             // opening "Kayıt işlemleri"
    void HesaplamalarTemizle1Click(); // clear results, reload the settings' pool
    void SpeedButton1Click();        // "Temizle"
    void k1Click();                  // "Çıkış :("
    void Timer1Timer();              // help panel scrolling
    void Memo1Click();
    void Memo1DblClick();

signals:
    // The window closed for good: the program ends.
    void programEnds();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class WindowFields;

    void buildRows(QWidget *central);
    void buildSide(QWidget *central);
    void buildMenus();
    // Shows a semester; a fill that fails throws, after the fields it could set.
    void showSemester(Semester semester, bool storeLeaving);
    void setResult(int row, const QString &text);
    std::int64_t passThrough(QLineEdit *scratch, std::int64_t value);
    void saveToWorkingPool(const QString &settledMessage);
    void reloadPool(bool emptyWhenPendingFileMissing);
    bool FormClose();
    void readSystemFile();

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
    QTimer *m_helpTimer = nullptr;        // Timer1
    QAction *m_semesterMenu = nullptr;    // "Dönem İşlemleri"
    Dialogs m_dialogs;
    bool m_systemFileWritable = true;
    bool m_switchByProgram = false;
};
