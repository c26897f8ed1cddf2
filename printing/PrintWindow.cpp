#include "printing/PrintWindow.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "windowkit/DialogSeams.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WebLinks.h"
#include "windowkit/WindowKit.h"

#include <QAction>
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// The page a line of the paged document ends on.
int pageOfLineEnd(const QTextDocument &document, const QTextBlock &block, int line)
{
    const QTextLine shown = block.layout()->lineAt(line);
    const double bottom = document.documentLayout()->blockBoundingRect(block).top() + shown.y() + shown.height();
    return int((bottom - 0.5) / document.pageSize().height());
}

// A heading that would end a page, with the line it heads on the next, starts that page.
// In order: each page break moves the lines after it.
void keepHeadingsWithTheirLines(QTextDocument &document, const QList<qsizetype> &headings)
{
    for (const qsizetype index : headings) {
        const QTextBlock heading = document.findBlockByNumber(int(index));
        const QTextBlock next = heading.next();
        if (!heading.isValid() || !next.isValid())
            continue;
        document.documentLayout()->blockBoundingRect(next); // lays the lines out up to it
        if (heading.layout()->lineCount() == 0 || next.layout()->lineCount() == 0)
            continue;
        const int headingPage = pageOfLineEnd(document, heading, heading.layout()->lineCount() - 1);
        if (pageOfLineEnd(document, next, 0) == headingPage)
            continue;
        QTextBlockFormat format = heading.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(heading).setBlockFormat(format);
    }
}

} // namespace

PrintWindow::PrintWindow(QWidget *parent) : QDialog(parent), m_commands(this)
{
    fixedWindow(this, u"TForm6"_s, u"Not Sonuçları Yazdırımı"_s, {528, 382});

    m_font = QFont(u"MS Sans Serif"_s);
    m_font.setPixelSize(13);
    m_font.setBold(true);

    m_text = new QTextEdit(this);
    m_text->setObjectName(u"RichEdit1"_s);
    m_text->setGeometry(16, 16, 497, 289);
    m_text->setReadOnly(true);
    // A caret that the arrows move line by line, so that a screen reader reads each line.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFont(m_font);

    // The text's context menu has one entry.
    auto *fontAction = new QAction(u"Yazı Seçenekleri"_s, m_text);
    fontAction->setObjectName(u"YazSeenekleri1"_s);
    m_text->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_text->addAction(fontAction);
    connect(fontAction, &QAction::triggered, this, &PrintWindow::chooseFont);

    QPushButton *printButton =
        pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogSaveButton, u"Çıktı Al"_s, {16, 336, 97, 33});
    printButton->setDefault(true);
    QPushButton *pdfButton =
        pictureButton(this, u"BitBtn4"_s, QStyle::SP_FileIcon, u"PDF Olarak Kaydet"_s, {121, 336, 161, 33});
    QPushButton *cancel =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCancelButton, u"İptal Et"_s, {416, 336, 97, 33});
    for (QPushButton *button : {printButton, pdfButton, cancel}) {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }

    auto *hint = new QLabel(u"Yazı karekteri değişimi için metin üzerine sağ tıklayın"_s, this);
    hint->setObjectName(u"Label1"_s);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(16, 309, 497, 21);

    connect(printButton, &QPushButton::clicked, this, &PrintWindow::print);
    connect(pdfButton, &QPushButton::clicked, this, &PrintWindow::saveAsPdf);
    connect(cancel, &QPushButton::clicked, this, [this] { done(Aborted); });
    ScreenReader::nameControls(this, {{u"RichEdit1"_s, u"Yazdırılacak metin"_s}});
}

QStringList PrintWindow::lines() const
{
    return m_lines;
}

void PrintWindow::setLines(const QStringList &lines, const QList<qsizetype> &keptWithNext)
{
    m_keptWithNext = keptWithNext;
    if (lines == m_lines)
        return;
    m_lines = lines;
    m_text->setPlainText(m_lines.join(u'\n'));
}

void PrintWindow::showModal()
{
    // Every opening starts on the text, from its beginning, wherever the last one ended.
    m_text->moveCursor(QTextCursor::Start);
    m_text->setFocus();
    exec();
}

void PrintWindow::print()
{
    QPrinter printer;
    printer.setDocName(QString::fromUtf16(JobTitle));
    switch (DialogSeams::setUpPrinter(this, printer)) {
    case DialogSeams::PrinterSetup::Cancelled:
        return;
    case DialogSeams::PrinterSetup::NoPrinter:
        if (m_commands.notifier().askYesNo(QString::fromUtf16(NoPrinterQuestion)))
            saveAsPdf();
        return;
    case DialogSeams::PrinterSetup::Ready:
        break;
    }
    // A printer that cannot make copies itself gets the job as often as asked.
    drawPages(printer, printer.supportsMultipleCopies() ? 1 : printer.copyCount());
    // A printer that could not start has reported it through the printing layer.
}

void PrintWindow::saveAsPdf()
{
    // The dialog opens in the working folder, as every file dialog of the program does,
    // with the file's usual name.
    QString path = DialogSeams::saveFile(
        this, {u"SaveDialog1"_s, u"PDF Olarak Kaydet"_s,
               QDir(DriveC::toHost(DriveC::defaultWorkingFolder())).filePath(QString::fromUtf16(PdfDefaultName)),
               QString::fromUtf16(PdfFilter)});
    if (path.isEmpty())
        return;
    if (!path.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        path += u".pdf"_s;

    // The pages go into a scratch file first and then replace the chosen file in one step,
    // so a write that fails leaves a file already there whole.
    const QString failed = u"PDF dosyası kaydedilemedi:\n"_s + QDir::toNativeSeparators(path)
        + u"\n\nKlasörün var olduğunu ve yazılabilir olduğunu denetleyin."_s;
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        m_commands.notifier().error(failed);
        return;
    }
    const QString scratchPdf = scratch.filePath(u"pages.pdf"_s);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(scratchPdf);
    printer.setDocName(QString::fromUtf16(JobTitle));
    if (!drawPages(printer, 1)) {
        m_commands.notifier().error(failed);
        return;
    }
    try {
        TextFile::writeBytes(path, TextFile::readBytes(scratchPdf));
    } catch (const NotakarError &) {
        m_commands.notifier().error(failed);
        return;
    }
    // Nothing else shows that the file was written, nor where; the student most often wants
    // to see it next.
    if (m_commands.notifier().askYesNo(u"PDF dosyası kaydedildi:\n"_s + QDir::toNativeSeparators(path)
                                       + u"\n\nDosya şimdi açılsın mı?"_s))
        WebLinks::openFile(m_commands.notifier(), path);
}

bool PrintWindow::drawPages(QPrinter &printer, int copies) const
{
    // One job: the whole text in the shown font, laid out over each page's printable area
    // and carried on over as many pages as it needs, with nothing added to it.
    QFont font = m_font;
    if (font.pixelSize() > 0) // a screen pixel is a 96th of an inch
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    QTextDocument document;
    document.setDefaultFont(font);
    document.documentLayout()->setPaintDevice(&printer);
    document.setPlainText(m_lines.join(u'\n'));
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document.setPageSize(page.size());
    keepHeadingsWithTheirLines(document, m_keptWithNext);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int number = 0; number < document.pageCount(); ++number) {
            if (!first)
                printer.newPage();
            first = false;
            const QRectF shown(0, number * page.height(), page.width(), page.height());
            painter.save();
            painter.translate(0, -shown.top());
            document.drawContents(&painter, shown);
            painter.restore();
        }
    }
    return painter.end();
}

void PrintWindow::chooseFont()
{
    QFont font = m_font;
    if (!DialogSeams::chooseFont(this, font))
        return;
    m_font = font;
    m_text->setFont(m_font);
}
