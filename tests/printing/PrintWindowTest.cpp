#include "windowkit/DialogSeams.h"
#include "base/DriveC.h"
#include "printing/PrintWindow.h"
#include "support/WindowDriver.h"
#include "support/WindowShots.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

namespace {

// What a poppler tool says about a PDF; an empty text when it could not run.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Blanks do not survive text extraction one for one: compare lines with each run of
// blanks made one. Empty lines and page breaks are left out.
QString simplified(const QString &line)
{
    return line.simplified();
}

QStringList pdfLines(const QString &pdf)
{
    QStringList lines;
    for (const QString &line : poppler(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s})
                                   .split(u'\n'))
        if (!line.simplified().isEmpty())
            lines.append(simplified(QString(line).remove(u'\f')));
    return lines;
}

QString pdfInfo(const QString &pdf, const QString &key)
{
    const QRegularExpression pattern(u"^"_s + key + u":\\s*(.*)$"_s, QRegularExpression::MultilineOption);
    return pattern.match(poppler(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, pdf})).captured(1).trimmed();
}

// A results report with Turkish letters and the rules it carries.
QStringList report()
{
    return {u"I.Dönem Hesaplamaları:"_s, QString(38, u'-'),
            u"Matematik->> Vize: 60  Final: 70.Sonuç:Geçtiniz (66)"_s, QString(8, u'-'),
            u"Öğrenme Psikolojisi->> Vize: 45 Sonuç:Finalden 54 almalısınız"_s, QString(8, u'-'),
            u"Notakar v2.0"_s, u"https://www.notakar.example/"_s, u"Notakar ile hesaplanmıştır."_s};
}

// Stands in for the desktop's program for a file: records the files handed over.
class FileOpener : public QObject
{
    Q_OBJECT

public:
    FileOpener() { QDesktopServices::setUrlHandler(u"file"_s, this, "openUrl"); }
    ~FileOpener() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QStringList opened;

public slots:
    void openUrl(const QUrl &url) { opened.append(url.toLocalFile()); }
};

QString savedQuestion(const QString &pdf)
{
    return u"question: PDF dosyası kaydedildi:\n"_s + QDir::toNativeSeparators(pdf)
        + u"\n\nDosya şimdi açılsın mı?"_s;
}

class PrintWindowTest : public ::testing::Test
{
protected:
    PrintWindowTest() { DialogSeams::resetAnswers(); }
    ~PrintWindowTest() override { DialogSeams::resetAnswers(); }

    QTextEdit *text() { return child<QTextEdit>(&window, u"RichEdit1"_s); }
    void printTo(const QString &pdf)
    {
        DialogSeams::setNextPrintFile(pdf);
        child<QAbstractButton>(&window, u"BitBtn1"_s)->click();
    }

    RecordedMessages recorded;
    FileOpener opener;
    QTemporaryDir folder;
    WindowShots::ProgramFont font;
    PrintWindow window{nullptr};
};

TEST_F(PrintWindowTest, ShowsTheComposedTextReadOnly)
{
    EXPECT_EQ(window.windowTitle(), u"Not Sonuçları Yazdırımı"_s);
    EXPECT_EQ(window.size(), QSize(528, 382));
    EXPECT_EQ(window.textFont().pixelSize(), 13);
    EXPECT_TRUE(window.textFont().bold());
    window.setLines(report());
    EXPECT_TRUE(text()->isReadOnly());
    EXPECT_EQ(text()->toPlainText().split(u'\n'), report());
    EXPECT_EQ(window.lines(), report());
    EXPECT_EQ(child<QLabel>(&window, u"Label1"_s)->text(),
              u"Yazı karekteri değişimi için metin üzerine sağ tıklayın"_s);
    WindowShots::save(&window, u"TForm6"_s);
}

// "Çıktı Al": one job titled "Notakar sonuçları" holding every line of the text.
TEST_F(PrintWindowTest, PrintsEveryLineAsOneTitledJob)
{
    window.setLines(report());
    const QString pdf = folder.filePath(u"out.pdf"_s);
    printTo(pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    WindowShots::keep(pdf, u"TForm6-print.pdf"_s);
    QStringList expected;
    for (const QString &line : report())
        expected.append(simplified(line));
    EXPECT_EQ(pdfLines(pdf), expected);
    EXPECT_EQ(pdfInfo(pdf, u"Title"_s), u"Notakar sonuçları"_s);
    EXPECT_EQ(pdfInfo(pdf, u"Pages"_s), u"1"_s);
    EXPECT_EQ(DialogSeams::takeRequests(), QStringList{u"print | Notakar sonuçları"_s});
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// A long text runs on over as many pages as it needs, in the font the student chose.
TEST_F(PrintWindowTest, LongTextInTheChosenFontOverSeveralPages)
{
    QFont serif(u"DejaVu Serif"_s);
    serif.setPointSize(16);
    DialogSeams::setNextFont(serif);
    child<QAction>(&window, u"YazSeenekleri1"_s)->trigger();
    EXPECT_EQ(window.textFont().family(), u"DejaVu Serif"_s);
    EXPECT_EQ(text()->font().family(), u"DejaVu Serif"_s);

    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines.append(u"Satır %1: Ağırlıklı Ortalama"_s.arg(i));
    window.setLines(lines); // a later text keeps the chosen font
    EXPECT_EQ(text()->font().family(), u"DejaVu Serif"_s);

    const QString pdf = folder.filePath(u"long.pdf"_s);
    printTo(pdf);
    QStringList expected;
    for (const QString &line : lines)
        expected.append(simplified(line));
    EXPECT_EQ(pdfLines(pdf), expected);
    EXPECT_GE(pdfInfo(pdf, u"Pages"_s).toInt(), 3);
    const QString fonts = poppler(u"pdffonts"_s, {pdf});
    EXPECT_TRUE(fonts.contains(u"DejaVuSerif"_s)) << fonts.toStdString();
    EXPECT_FALSE(fonts.contains(u"DejaVuSans"_s)) << fonts.toStdString();
}

// A heading is never the last line of a page: it goes over with the line it heads. Pairs
// of a heading and its line, then one line alone and pairs again, put a heading on the
// last line of a page whatever the number of lines a page holds, odd or even.
TEST_F(PrintWindowTest, AHeadingStaysOnThePageOfItsLine)
{
    QStringList lines;
    QList<qsizetype> headings;
    const auto pairs = [&](int count) {
        for (int i = 0; i < count; ++i) {
            headings.append(lines.size());
            lines << u"Dönem %1"_s.arg(headings.size()) << u"Ders %1: 4 kredi, AA (4,00)"_s.arg(headings.size());
        }
    };
    pairs(60);
    lines << u"Ayırıcı satır"_s;
    pairs(60);
    window.setLines(lines, headings);

    const QString pdf = folder.filePath(u"headings.pdf"_s);
    printTo(pdf);
    QStringList expected;
    for (const QString &line : lines)
        expected.append(simplified(line));
    EXPECT_EQ(pdfLines(pdf), expected) << "every line, in order";
    const int pages = pdfInfo(pdf, u"Pages"_s).toInt();
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        QStringList shown;
        for (const QString &line : poppler(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number,
                                                           u"-l"_s, number, pdf, u"-"_s})
                                       .split(u'\n'))
            if (!line.simplified().remove(u'\f').isEmpty())
                shown.append(line.simplified());
        ASSERT_FALSE(shown.isEmpty()) << "page " << page;
        EXPECT_FALSE(shown.last().startsWith(u"Dönem"_s)) << "page " << page << " ends on " << shown.last().toStdString();
    }
}

TEST_F(PrintWindowTest, CancellingTheDialogsChangesNothing)
{
    window.setLines(report());
    const QString pdf = folder.filePath(u"out.pdf"_s);
    DialogSeams::setNextPrintFile(QString());
    child<QAbstractButton>(&window, u"BitBtn1"_s)->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    const QFont before = window.textFont();
    DialogSeams::setNextFont(QFont(QString()));
    child<QAction>(&window, u"YazSeenekleri1"_s)->trigger();
    EXPECT_EQ(window.textFont(), before);
    EXPECT_EQ(text()->font(), before);
    EXPECT_EQ(window.lines(), report());
}

// "PDF Olarak Kaydet": the same pages and title as a printout, into the chosen file, with
// ".pdf" added to a name without it.
TEST_F(PrintWindowTest, SavesThePagesAsAPdfFile)
{
    window.setLines(report());
    auto *button = child<QAbstractButton>(&window, u"BitBtn4"_s);
    EXPECT_EQ(button->text(), u"PDF Olarak Kaydet"_s);
    DialogSeams::setNextPath(folder.filePath(u"sonuçlar"_s));
    button->click();
    const QString pdf = folder.filePath(u"sonuçlar.pdf"_s);
    ASSERT_TRUE(QFile::exists(pdf));
    QStringList expected;
    for (const QString &line : report())
        expected.append(simplified(line));
    EXPECT_EQ(pdfLines(pdf), expected);
    EXPECT_EQ(pdfInfo(pdf, u"Title"_s), u"Notakar sonuçları"_s);
    EXPECT_EQ(pdfInfo(pdf, u"Pages"_s), u"1"_s);
    const QStringList requests = DialogSeams::takeRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.constFirst().startsWith(u"PDF Olarak Kaydet | PDF Dosyaları (*.pdf) | "_s))
        << requests.constFirst().toStdString();
    EXPECT_TRUE(requests.constFirst().endsWith(
        QDir(DriveC::toHost(u"C:/Belgelerim"_s)).filePath(u"Notakar sonuçları.pdf"_s)))
        << "the working folder, where the student's files are";
    EXPECT_EQ(takeShownBoxes(), QStringList{savedQuestion(pdf)}) << "where the file went";
    EXPECT_TRUE(opener.opened.isEmpty()) << "answered No";
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files) == QStringList{u"sonuçlar.pdf"_s});

    // A name that already ends in .pdf is taken as it is; a file there is replaced, and
    // opened on Yes.
    window.setLines({u"Yıl Sonu Ortalaması :63"_s});
    DialogSeams::setNextPath(pdf);
    MessageBoxes::setNextAnswer(true);
    button->click();
    EXPECT_EQ(pdfLines(pdf), QStringList{u"Yıl Sonu Ortalaması :63"_s});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(takeShownBoxes(), QStringList{savedQuestion(pdf)});
    EXPECT_EQ(opener.opened, QStringList{pdf});
}

// "Çıktı Al" with no printer installed says so and offers "PDF Olarak Kaydet": No leaves
// everything as it was, Yes goes on as that button does, up to the offer to open the file.
TEST_F(PrintWindowTest, WithoutAPrinterPrintingOffersThePdf)
{
    window.setLines(report());
    const QString question = u"question: "_s + QString::fromUtf16(PrintWindow::NoPrinterQuestion);
    EXPECT_TRUE(question.contains(u"yazıcı bulunamadı"_s) && question.contains(u"\"PDF Olarak Kaydet\""_s));

    DialogSeams::setNextWithoutPrinter();
    child<QAbstractButton>(&window, u"BitBtn1"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{question});
    EXPECT_EQ(DialogSeams::takeRequests(), QStringList{u"print | Notakar sonuçları"_s});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    const QString pdf = folder.filePath(u"sonuçlar.pdf"_s);
    DialogSeams::setNextWithoutPrinter();
    DialogSeams::setNextPath(pdf);
    MessageBoxes::setNextAnswer(true);
    MessageBoxes::setNextAnswer(true);
    child<QAbstractButton>(&window, u"BitBtn1"_s)->click();
    EXPECT_EQ(takeShownBoxes(), (QStringList{question, savedQuestion(pdf)}));
    const QStringList requests = DialogSeams::takeRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests.at(1).startsWith(u"PDF Olarak Kaydet | "_s)) << requests.at(1).toStdString();
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(opener.opened, QStringList{pdf});
}

// "Yazı Seçenekleri" opens Qt's font dialog on the font the text is drawn in: "MS Sans
// Serif", missing on most machines, stands for the family drawn in its place.
TEST_F(PrintWindowTest, TheFontDialogOpensOnTheFontInUse)
{
    const QFontInfo inUse(text()->font());
    ASSERT_TRUE(inUse.bold());
    QFont offered;
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            offered = dialog->currentFont();
            dialog->reject();
        }
    });
    const QFont before = window.textFont();
    child<QAction>(&window, u"YazSeenekleri1"_s)->trigger();

    EXPECT_EQ(offered.family(), inUse.family());
    EXPECT_TRUE(offered.bold());
    EXPECT_EQ(offered.pointSize(), qRound(inUse.pointSizeF()));
    EXPECT_EQ(window.textFont(), before) << "cancelled";
}

TEST_F(PrintWindowTest, CancellingThePdfDialogWritesNothing)
{
    window.setLines(report());
    DialogSeams::setNextPath(QString());
    child<QAbstractButton>(&window, u"BitBtn4"_s)->click();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

QString cannotSave(const QString &path)
{
    return u"error: PDF dosyası kaydedilemedi:\n"_s + QDir::toNativeSeparators(path)
        + u"\n\nKlasörün var olduğunu ve yazılabilir olduğunu denetleyin."_s;
}

// A folder that is not there, a "folder" that is a file, a name taken by a folder: an error
// box naming the file, and nothing written or lost.
TEST_F(PrintWindowTest, APdfThatCannotBeWrittenSaysSo)
{
    window.setLines(report());
    {
        QFile file(folder.filePath(u"dosya"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("dosya");
    }
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"klasör.pdf/içi"_s));
    for (const QString &name : {u"yok/sonuçlar.pdf"_s, u"dosya/sonuçlar.pdf"_s, u"klasör.pdf"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder.filePath(name);
        DialogSeams::setNextPath(path);
        child<QAbstractButton>(&window, u"BitBtn4"_s)->click();
        EXPECT_EQ(takeShownBoxes(), QStringList{cannotSave(path)});
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{u"dosya"_s, u"klasör.pdf"_s}));
    EXPECT_TRUE(QFileInfo(folder.filePath(u"klasör.pdf/içi"_s)).isDir());
}

// A folder the student may not write into keeps its older file as it was.
TEST_F(PrintWindowTest, AnUnwritableFolderKeepsTheOlderFile)
{
    window.setLines(report());
    const QString locked = folder.filePath(u"kilitli"_s);
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"kilitli"_s));
    const QString old = locked + u"/eski.pdf"_s;
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("eski");
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(locked).isWritable()) {
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "running with rights that write into a read-only folder";
    }
    DialogSeams::setNextPath(old);
    child<QAbstractButton>(&window, u"BitBtn4"_s)->click();
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(takeShownBoxes(), QStringList{cannotSave(old)});
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("eski"));
}

TEST_F(PrintWindowTest, CancelClosesWithTheAbortResult)
{
    window.setLines(report());
    const auto shown = onModal(u"TForm6"_s, [](QDialog *dialog) {
        child<QAbstractButton>(dialog, u"BitBtn2"_s)->click();
    });
    EXPECT_EQ(window.exec(), PrintWindow::Aborted);
    EXPECT_TRUE(shown->shown);
    EXPECT_EQ(window.lines(), report()); // the text stays for the next showing
}

} // namespace

#include "PrintWindowTest.moc"
