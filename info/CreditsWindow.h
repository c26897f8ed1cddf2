#pragma once

#include <QDialog>

class QPlainTextEdit;
class QTimer;

// "Program Yapımcısı..": the maker's picture and the thanks, which rise one line every two
// seconds while the window is open and keep their place between openings.
class CreditsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit CreditsWindow(QWidget *parent);

    // "yapımıc": starts the scrolling, then shows the window modally.
    void openCredits();
    // The opening's first part, without the modal loop.
    void prepare();

    void scrollOneLine(); // Timer1: one step of the scrolling
    void done(int result) override;

private:
    QPlainTextEdit *m_text = nullptr; // Memo1
    QTimer *m_timer = nullptr;        // Timer1
};
