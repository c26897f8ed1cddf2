#pragma once

#include <QFont>
#include <QString>

class QPrinter;
class QWidget;

// The program's file, font and print dialogs. The running program always shows
// Qt's own (non-native) dialog; a test queues the answer of the next dialog of a kind, so
// no modal dialog blocks it. An empty queued path stands for "İptal".
namespace DialogSeams {

struct FileDialogRequest
{
    QString objectName; // the dialog's established name (O1, O2, ...)
    QString title;
    QString folder;     // where it opens
    QString filter;     // Qt's form: "Kurulum Dosyaları(*.klm)"
};

// A filter in the "description|patterns" form ("Kurulum Dosyaları(*.klm)|*.klm", pairs
// joined by "|") in Qt's form: a description already ending in its patterns stays as it
// is, another gets them appended; pairs are joined by ";;".
QString qtFilter(const QString &pipeFilter);

// An existing file to open, as an absolute host path; empty when cancelled.
QString openFile(QWidget *parent, const FileDialogRequest &request);
// A file to save to, as an absolute host path; empty when cancelled.
QString saveFile(QWidget *parent, const FileDialogRequest &request);
// A font; false when cancelled (the font is then unchanged).
bool chooseFont(QWidget *parent, QFont &font);
// The print dialog over the printer. Where no printer is installed no dialog opens
// (Windows' would show nothing to choose): NoPrinter then. A test's answer is a PDF file the
// printer then prints into (empty for "İptal"), or no printer.
enum class PrinterSetup { Ready, Cancelled, NoPrinter };
PrinterSetup setUpPrinter(QWidget *parent, QPrinter &printer);

// --- test seam ---------------------------------------------------------------------------
void setNextPath(const QString &path);     // next openFile or saveFile answer
void setNextFont(const QFont &font);       // next chooseFont; an empty family cancels
void setNextPrintFile(const QString &pdf); // next setUpPrinter; empty cancels
void setNextWithoutPrinter();              // next setUpPrinter finds no printer installed
// What the dialogs shown since the last call were asked (titles and filters), for checks.
QStringList takeRequests();
void resetAnswers();

} // namespace DialogSeams
