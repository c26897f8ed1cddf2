#pragma once

#include "success/SuccessSheet.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>
#include <array>

class PrintOutput;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QRadioButton;
class ShownRows;
struct PoolState;

// "Başarı Notu Hesaplama": the credit-weighted success grade of a semester or of the year,
// on a working copy of the course rows that is never written back. Its fields mirror a
// SuccessSheet: every handler runs one SuccessGrade or SuccessTranscript command on the
// sheet, then copies the sheet into the fields.
class SuccessGradeWindow : public QDialog
{
    Q_OBJECT

public:
    // Outer heights of the window with the year-end boxes hidden and shown, and the
    // caption bar they include; the client area is the difference.
    static constexpr int ShortHeight = 429;
    static constexpr int TallHeight = 487;
    static constexpr int CaptionHeight = 27;
    static constexpr int Width = 570;

    SuccessGradeWindow(PoolState &state, ShownRows &rows, PrintOutput &print, QWidget *parent);
    ~SuccessGradeWindow() override;

    // "Başarı Notu - Transkript" of the main window: stores the main window's rows into the
    // sheet, shows their semester here and runs the window modally. A sheet too short for
    // the load shows its error and the window stays hidden.
    void openFromMain();

    const SuccessSheet &sheet() const { return m_sheet; }

    void compute();         // "Hesapla"
    void showTranscript();  // "Transkript"
    void clearResults();    // "Temizle"
    void done(int result) override; // closing, by "Çıkış" or the close box

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRows();
    void buildTotals();
    void buildYearEnd();
    void buildControls();
    void modeSelected(SuccessMode mode);
    void fieldEdited(Column column, int row);
    // Copies the sheet into the fields, with their change rules held back (the commands
    // ran them already).
    void mirror();

    PoolState &m_state;
    ShownRows &m_rows;
    PrintOutput &m_print;
    CommandRunner m_commands;
    SuccessSheet m_sheet;

    struct RowFields
    {
        QLineEdit *credit, *name, *midterm, *finalGrade, *average, *weighted;
    };
    std::array<RowFields, RowCount> m_fields{};
    std::array<QLineEdit *, 4> m_totals{};    // LabeledEdit1..4
    std::array<QLineEdit *, 6> m_yearEnd{};   // Edit51..56
    QList<QLabel *> m_yearEndLabels;          // Label3, 4, 5, 7, 8, 9
    std::array<QRadioButton *, 3> m_modes{};  // RadioButton1..3
    QAbstractButton *m_transcript = nullptr;  // BitBtn3
    QAbstractButton *m_calculate = nullptr;   // BitBtn1
    QAbstractButton *m_quit = nullptr;        // BitBtn2
    QLabel *m_clear = nullptr;                // Label2
    QLabel *m_programName = nullptr;          // Label6
    QLineEdit *m_kirk = nullptr;
    QLineEdit *m_atmis = nullptr;
};
