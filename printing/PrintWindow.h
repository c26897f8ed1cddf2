#pragma once

#include "base/PrintOutput.h"
#include "windowkit/CommandRunner.h"

#include <QDialog>
#include <QFont>

class QPrinter;
class QTextEdit;

// "Not Sonuçları Yazdırımı": shows the text that the results report or the transcript
// composed, read-only, and prints it in a font of the student's choosing, or writes the
// same pages to a PDF file when there is no printer. It lives for the
// whole run; its text and font stay until a composer or the student replaces them.
class PrintWindow : public QDialog, public PrintOutput
{
    Q_OBJECT

public:
    // The result with which "İptal Et" closes the window.
    static constexpr int Aborted = 3;
    static constexpr char16_t JobTitle[] = u"Notakar sonuçları";
    static constexpr char16_t PdfFilter[] = u"PDF Dosyaları (*.pdf)";
    static constexpr char16_t PdfDefaultName[] = u"Notakar sonuçları.pdf";
    // Asked when "Çıktı Al" finds no printer installed; Yes saves the pages as a PDF.
    static constexpr char16_t NoPrinterQuestion[] =
        u"Bu bilgisayarda kurulu bir yazıcı bulunamadı, bu yüzden çıktı alınamıyor.\n\n"
        u"Sonuçlar \"PDF Olarak Kaydet\" ile bir PDF dosyasına kaydedilip daha sonra "
        u"yazdırılabilir. Şimdi PDF olarak kaydetmek ister misiniz?";

    explicit PrintWindow(QWidget *parent);

    QStringList lines() const override;
    void setLines(const QStringList &lines, const QList<qsizetype> &keptWithNext = {}) override;
    void showModal() override;

    QFont textFont() const { return m_font; }

    void print();       // "Çıktı Al"; with no printer installed, offers "PDF Olarak Kaydet"
    void saveAsPdf();   // "PDF Olarak Kaydet"; then offers to open the file
    void chooseFont();  // "Yazı Seçenekleri"

private:
    // Lays the whole text out in the shown font over the printer's pages, each copy after
    // the other; false when the printer could not be started.
    bool drawPages(QPrinter &printer, int copies) const;

    QTextEdit *m_text = nullptr; // RichEdit1
    QStringList m_lines;
    QList<qsizetype> m_keptWithNext; // headings, each printed on the page of the line after it
    QFont m_font;
    CommandRunner m_commands;
};
