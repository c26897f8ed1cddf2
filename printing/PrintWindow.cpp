#include "printing/PrintWindow.h"

#include "base/DialogSeams.h"

#include <QAction>
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

PrintWindow::PrintWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"TForm6"_s);
    setWindowTitle(u"Not Sonuçları Yazdırımı"_s);
    setFixedSize(528, 382);

    m_font = QFont(u"MS Sans Serif"_s);
    m_font.setPixelSize(13);
    m_font.setBold(true);

    m_text = new QTextEdit(this);
    m_text->setObjectName(u"RichEdit1"_s);
    m_text->setGeometry(16, 16, 497, 305);
    m_text->setReadOnly(true);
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

    auto *printButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                        u"Çıktı Al"_s, this);
    printButton->setObjectName(u"BitBtn1"_s);
    printButton->setGeometry(16, 336, 97, 33);
    printButton->setDefault(true);
    auto *cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   u"İptal Et"_s, this);
    cancel->setObjectName(u"BitBtn2"_s);
    cancel->setGeometry(416, 336, 97, 33);
    for (QPushButton *button : {printButton, cancel}) {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
    }

    auto *hint = new QLabel(u"Yazı karekteri değişimi için metin üzerine sağ tıklayın"_s, this);
    hint->setObjectName(u"Label1"_s);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(121, 330, 287, 45);

    connect(printButton, &QPushButton::clicked, this, &PrintWindow::print);
    connect(cancel, &QPushButton::clicked, this, [this] { done(Aborted); });
}

QStringList PrintWindow::lines() const
{
    return m_lines;
}

void PrintWindow::setLines(const QStringList &lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    m_text->setPlainText(m_lines.join(u'\n'));
}

void PrintWindow::showModal()
{
    exec();
}

void PrintWindow::print()
{
    QPrinter printer;
    printer.setDocName(QString::fromUtf16(JobTitle));
    if (!DialogSeams::setUpPrinter(this, printer))
        return;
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

    QPainter painter;
    if (!painter.begin(&printer))
        return; // the printing layer has reported it
    // A printer that cannot make copies itself gets the job as often as asked.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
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
    painter.end();
}

void PrintWindow::chooseFont()
{
    QFont font = m_font;
    if (!DialogSeams::chooseFont(this, font))
        return;
    m_font = font;
    m_text->setFont(m_font);
}
