#include "windowkit/DialogSeams.h"

#include "base/DriveC.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QQueue>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace DialogSeams {

namespace {

struct Seam
{
    QQueue<QString> paths;
    QQueue<QFont> fonts;
    QQueue<std::optional<QString>> printFiles; // no value: no printer installed
    QStringList requests;
};

Seam &seam()
{
    static Seam instance;
    return instance;
}

QString runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    seam().requests.append(request.title + u" | "_s + request.filter + u" | "_s + request.folder);
    if (!seam().paths.isEmpty())
        return seam().paths.dequeue();
    // A dialog given no folder opens in the working folder, where the student's files are.
    const QString folder = request.folder.isEmpty() ? DriveC::toHost(DriveC::defaultWorkingFolder())
                                                    : request.folder;
    QFileDialog dialog(parent, request.title, folder, request.filter);
    dialog.setObjectName(request.objectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The font a text is really drawn in: a family the machine lacks ("MS Sans Serif" on most
// desktops) gives the family that stands in for it, and a size in pixels its size in
// points, as the font dialog lists them.
QFont fontInUse(const QFont &font)
{
    const QFontInfo info(font);
    QFont inUse(info.family());
    inUse.setStyleName(info.styleName());
    inUse.setWeight(QFont::Weight(info.weight()));
    inUse.setItalic(info.italic());
    inUse.setPointSizeF(info.pointSizeF());
    return inUse;
}

} // namespace

QString qtFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(u';', u' ');
        filters.append(description.endsWith(u'(' + patterns + u')')
                           ? description
                           : description + u" ("_s + patterns + u')');
    }
    return filters.join(u";;"_s);
}

QString openFile(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString saveFile(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

bool chooseFont(QWidget *parent, QFont &font)
{
    // The dialog opens on the font in use, not on a name the machine does not have.
    const QFont shown = fontInUse(font);
    seam().requests.append(u"font | "_s + shown.family());
    if (!seam().fonts.isEmpty()) {
        const QFont answer = seam().fonts.dequeue();
        if (answer.family().isEmpty())
            return false;
        font = answer;
        return true;
    }
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, shown, parent, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        font = chosen;
    return ok;
}

PrinterSetup setUpPrinter(QWidget *parent, QPrinter &printer)
{
    seam().requests.append(u"print | "_s + printer.docName());
    if (!seam().printFiles.isEmpty()) {
        const std::optional<QString> pdf = seam().printFiles.dequeue();
        if (!pdf)
            return PrinterSetup::NoPrinter;
        if (pdf->isEmpty())
            return PrinterSetup::Cancelled;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdf);
        return PrinterSetup::Ready;
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return PrinterSetup::NoPrinter;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(u"PrintDialog1"_s);
    return dialog.exec() == QDialog::Accepted ? PrinterSetup::Ready : PrinterSetup::Cancelled;
}

void setNextPath(const QString &path) { seam().paths.enqueue(path); }
void setNextFont(const QFont &font) { seam().fonts.enqueue(font); }
void setNextPrintFile(const QString &pdf) { seam().printFiles.enqueue(pdf); }
void setNextWithoutPrinter() { seam().printFiles.enqueue(std::nullopt); }
QStringList takeRequests() { return std::exchange(seam().requests, {}); }
void resetAnswers() { seam() = Seam{}; }

} // namespace DialogSeams
