/*
 * Builds the main window in fixed pixel positions and carries out its menu, button and field
 * actions. The rows show one semester at a time, while m_sheet holds both: store copies the rows
 * into the sheet, fill copies them back, and read and write exchange the sheet with the pool file.
 * What is typed must therefore be stored before a write. The settings name the pool in use; a new
 * pool is known only by the hidden path field until it is first saved. Reading and writing run
 * inside MessageBoxes::run, whose result tells FormClose whether the pool was saved.
 */
#include "app/TForm1.h"

#include "base/MessageBoxes.h"
#include "grading/Evaluation.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"
#include "pools/TForm11.h"
#include "pools/TForm4.h"
#include "base/TextFile.h"
#include "base/DriveC.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the fields in buildRows and the result list in buildSide, so that a result stands
// beside its row. It must stay larger than FieldHeight, or the fields overlap.
constexpr int RowPitch = 24;     // rows and result lines stand 24 pixels apart
constexpr int FieldHeight = 21;
const QColor SkyBlue(166, 202, 240);
const QColor MoneyGreen(192, 220, 192);

// Course names take only what code page 1254 can hold, so what the window shows is what a
// save writes.
class CodePageValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Invalid, rather than Intermediate, makes the line edit refuse the change, so the
        // character never appears. QLineEdit does not validate text set by setText, so names
        // filled in from the sheet do not pass through here.
        return Cp1254::canHold(input) ? Acceptable : Invalid;
    }
};

// Row 3 gives Edit3 for the name, Edit13 for the midterm, Edit23 for the final and kr3 for the
// credit. eventFilter recognises a credit field by the "kr" at the start, so that prefix cannot
// change here alone.
QString fieldName(Column column, int row)
{
    switch (column) {
    case Column::Name: return u"Edit%1"_s.arg(row);
    case Column::Midterm: return u"Edit%1"_s.arg(10 + row);
    case Column::Final: return u"Edit%1"_s.arg(20 + row);
    case Column::Credit: return u"kr%1"_s.arg(row);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Timer1Timer moves one entry at a time to the end, and the panel neither wraps nor has a
// horizontal scroll bar. A long sentence is therefore split over two entries, or its end would be
// cut off.
const QStringList helpLines = {
    u"Açıklamalar:"_s,
    u"+Programdaki hatalar düzenli olarak giderilmektedir, lütfen yenilikleri okuyunuz."_s,
    u"+Kısa Yol Tuşları: Alt+V: vize hesaplamaları Alt+F: final hesaplamaları Ctrl+T:hesap sonuçlarını temizler "_s,
    u"Ctrl+Y:sonuçları yazdırır!"_s,
    u"+Programı ilk çalıştırdığınızda ayarlarınızı yapınız."_s,
    u"+Varsayılan klasör Belgelerim klasörüdür; dosyalar seçtiğiniz klasöre yüklenir."_s,
    u"+Ders havuzu kurulum dosyaları, her bölüm için dersleri içeren hazır dosyalardır."_s,
    u"+Kurulum dosyalarını programın web sitesinden edinebilirsiniz."_s,
    u"+Derslerinizi kendiniz yazıp 'İşlemler/Verileri Kaydet' ile kendi ders"_s,
    u"havuzunuzu da kaydedebilirsiniz."_s,
    u" -------"_s,
    u"**Yenilikler**"_s,
    u"v2.2:"_s,
    u"+Girişte şifre sorma özelliği eklendi (Ayarlar/Seçenekler)."_s,
    u"+Hesaplamalardaki hatalar düzeltildi."_s,
    u"+Ders programı eklendi (Dosya/Ders Programı)."_s,
    u"v2.0:"_s,
    u"+Ders kredileri eklendi."_s,
    u"+I. ve II. Dönem başarı notu ayrıntılı olarak hesaplanabiliyor."_s,
    u"+Transkript alınabiliyor."_s,
    u"+İki dönem tek dosyada tutuluyor; dönemi 'I. Dönem' ve"_s,
    u"'II.Dönem' kutularından seçebilirsiniz."_s,
    u"v1.3:"_s,
    u"+Henüz bilinmeyen notlar vize hesaplamalarına katılmıyor."_s,
    u"+Yazdırma ayarları eklendi."_s,
    u"+Sistem dosyası yeniden düzenlendi."_s,
    u"+Çıkışta kaydetme isteğe bağlı oldu."_s,
    u"+Önerilerinizi bekliyoruz."_s,
    u" -------"_s,
    u"KiLoVa Corp."_s,
};

} // namespace

// The 40 fields of the shown semester as the sheet's store and fill steps see them.
class TForm1::WindowFields : public CourseFields
{
public:
    explicit WindowFields(TForm1 &form) : m_form(form) {}
    QString text(Column column, int row) const override { return m_form.field(column, row)->text(); }
    void setText(Column column, int row, const QString &text) override
    {
        // This emits textChanged, so creditChange and gradeChange also check values that come from
        // the sheet. An empty credit, for example, becomes "0" in the field.
        m_form.field(column, row)->setText(text);
    }

private:
    // The form owns this object, so the reference stays valid as long as the object is used.
    TForm1 &m_form;
};

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), m_windowFields(std::make_unique<WindowFields>(*this))
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(u"KiLoVa Corp. Notakar v2.2"_s);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *central = new QWidget(this);
    central->setObjectName(u"ClientArea"_s);
    // The children are placed by coordinates, without a layout, so they do not adapt to another
    // size. A widget added or moved has to fit within these 706 by 408 pixels.
    central->setFixedSize(706, 408);
    setCentralWidget(central);

    buildRows(central);
    buildSide(central);
    buildMenus();

    auto *bar = new QStatusBar(this);
    bar->setObjectName(u"StatusBar1"_s);
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);

    // Comes after the central widget, the menus and the status bar are in place, because the size
    // hint counts them.
    setFixedSize(sizeHint());
    field(Column::Credit, 1)->setFocus();
}

// Defined here, after WindowFields, because deleting that object needs its complete type.
TForm1::~TForm1() = default;

void TForm1::buildRows(QWidget *central)
{
    struct Group { const char16_t *title; const char16_t *hint; int x, width; };
    const Group groups[] = {
        {u"", u"Ders ve Kredi Bilgi Giriş Alanı", 8, 174},
        {u"", u"Vize Bilgileri Giriş Alanı", 186, 52},
        {u"", u"Final Bilgileri Giriş Alanı", 242, 52},
    };
    constexpr int groupTop = 4, rowTop = 40;
    QGroupBox *boxes[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QGroupBox(QString::fromUtf16(groups[i].title), central);
        // All three boxes get the same height, 40 pixels for the headings, RowCount rows and 4
        // spare. The cover and the result list are measured from the same figures and must follow
        // a change.
        boxes[i]->setGeometry(groups[i].x, groupTop, groups[i].width, rowTop + RowCount * RowPitch + 4);
        boxes[i]->setToolTip(QString::fromUtf16(groups[i].hint));
        boxes[i]->setStatusTip(boxes[i]->toolTip());
    }
    boxes[0]->setObjectName(u"GroupBox1"_s);
    boxes[1]->setObjectName(u"GroupBox2"_s);
    boxes[2]->setObjectName(u"GroupBox3"_s);

    struct Heading { int group; const char16_t *text; int x; };
    for (const Heading &h : {Heading{0, u"Ders Kredisi", 4}, Heading{0, u"Alınan Dersler", 50},
                             Heading{1, u"Vize Notu", 4}, Heading{2, u"Final Notu", 4}}) {
        QLabel *label = boldLabel(QString::fromUtf16(h.text), boxes[h.group]);
        label->setWordWrap(true);
        // The headings at x 4 stand over the narrow number fields and wrap within 42 pixels; the
        // one over the course names has 110.
        label->setGeometry(h.x, 8, h.x == 4 ? 42 : 110, 30);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }

    struct Place { int group, x, width; };
    // Indexed by the number of the Column value, so the entries must keep the order name, midterm,
    // final, credit. In another order a field would land in the wrong box with the wrong width.
    const Place places[] = {{0, 48, 121}, {1, 6, 40}, {2, 6, 40}, {0, 4, 40}}; // by Column
    for (const Column column : Columns) {
        const Place &place = places[int(column)];
        for (int row = 1; row <= RowCount; ++row) {
            auto *edit = new QLineEdit(boxes[place.group]);
            edit->setObjectName(fieldName(column, row));
            edit->setGeometry(place.x, rowTop + (row - 1) * RowPitch, place.width, FieldHeight);
            edit->setFrame(false);
            edit->setAutoFillBackground(true);
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, SkyBlue);
            edit->setPalette(palette);
            if (column == Column::Name) {
                // The field is the validator's parent and deletes it.
                edit->setValidator(new CodePageValidator(edit));
            } else {
                // Numeric fields: four characters, keys filtered, no clipboard or drops.
                edit->setMaxLength(4);
                // The key filter sees only what is typed, so the other ways in are closed here:
                // paste from the context menu, dropped text and input methods.
                edit->setContextMenuPolicy(Qt::PreventContextMenu);
                edit->setAcceptDrops(false);
                edit->setAttribute(Qt::WA_InputMethodEnabled, false);
                edit->installEventFilter(this);
            }
            // Rows count from 1 in the whole window and from 0 in this array. The entries must be
            // set before the loops below, which reach the widgets through field().
            m_fields[int(column)][row - 1] = edit;
            // textChanged also fires when the program sets a text, so the limits hold for loaded
            // values as well as typed ones. The lambdas copy row and edit, since both are gone
            // once the loop moves on. Names have no limit to check.
            if (column == Column::Credit)
                connect(edit, &QLineEdit::textChanged, this, [this, row] { creditChange(row); });
            else if (column != Column::Name)
                connect(edit, &QLineEdit::textChanged, this, [this, edit] { gradeChange(edit); });
        }
    }
    // Tab order row by row: credit, name, midterm, final.
    QWidget *previous = nullptr;
    for (int row = 1; row <= RowCount; ++row) {
        for (const Column column : {Column::Credit, Column::Name, Column::Midterm, Column::Final}) {
            // Each field is linked to the one before it: kr1, Edit1, Edit11, Edit21, then kr2.
            if (previous)
                setTabOrder(previous, field(column, row));
            previous = field(column, row);
        }
    }
    // A credit field is never left empty; "0" is also what creditChange and emptyRows put there.
    for (int row = 1; row <= RowCount; ++row)
        field(Column::Credit, row)->setText(u"0"_s);

    // Panel2 covers the rows while the start-up password is pending.
    m_cover = new QFrame(central);
    m_cover->setObjectName(u"Panel2"_s);
    // Starts at the left edge of the first box, and its 286 pixels end at 294, the right edge of
    // the finals box (242 + 52). If a box is moved or widened, this has to change too.
    m_cover->setGeometry(8, groupTop, 286, rowTop + RowCount * RowPitch + 4);
    m_cover->raise();
    m_cover->setFrameShape(QFrame::Panel);
    m_cover->setAutoFillBackground(true);
    auto *coverText = new QLabel(u"Şifreyi Doğrulayın!!"_s, m_cover);
    coverText->setObjectName(u"Panel2Caption"_s);
    coverText->setAlignment(Qt::AlignCenter);
    coverText->setGeometry(m_cover->rect());
    QFont coverFont = coverText->font();
    coverFont.setPixelSize(19);
    coverFont.setBold(true);
    coverText->setFont(coverFont);
    coverText->setStyleSheet(u"color: red;"_s);
    // Hidden unless readSystemFile finds the password question switched on; enableAfterStart hides
    // it again.
    m_cover->hide();
}

void TForm1::buildSide(QWidget *central)
{
    m_results = new QListWidget(central);
    m_results->setObjectName(u"ListBox2"_s);
    m_results->setToolTip(u"Notakar Sonuçları"_s);
    m_results->setStatusTip(m_results->toolTip());
    // The list starts at 42, two pixels above the first field at 44 (box top 4 plus 40), so that
    // its lines stand level with the rows.
    m_results->setGeometry(298, 4 + 40 - 2, 302, RowCount * RowPitch + 4);
    m_results->setUniformItemSizes(true);
    m_results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = m_results->palette();
    palette.setColor(QPalette::Base, MoneyGreen);
    m_results->setPalette(palette);
    QFont bold = m_results->font();
    bold.setBold(true);
    m_results->setFont(bold);
    // The lines are made once and then kept: setResult writes into item row - 1, and clearResults
    // empties the texts without removing items. Fewer than RowCount items would give setResult a
    // null pointer.
    for (int row = 1; row <= RowCount; ++row) {
        auto *item = new QListWidgetItem(m_results);
        item->setSizeHint(QSize(0, RowPitch));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    auto *semesters = new QGroupBox(u"Dönem"_s, central);
    semesters->setObjectName(u"GroupBox4"_s);
    semesters->setGeometry(606, 4, 94, 70);
    m_first = new QRadioButton(u"I. Dönem"_s, semesters);
    m_first->setObjectName(u"RadioButton1"_s);
    m_first->setToolTip(u"1.Dönem Bilgileri"_s);
    m_first->setGeometry(8, 20, 82, 20);
    m_second = new QRadioButton(u"II.Dönem"_s, semesters);
    m_second->setObjectName(u"RadioButton2"_s);
    m_second->setToolTip(u"2.Dönem Bilgileri"_s);
    m_second->setGeometry(8, 44, 82, 20);
    for (QRadioButton *button : {m_first, m_second}) {
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        button->setCursor(Qt::PointingHandCursor);
        button->setStatusTip(button->toolTip());
    }
    // Checked before the signals are connected. Otherwise RadioButton1Click would run during
    // construction, storing the blank rows and writing the settings before they have been read.
    m_first->setChecked(true);
    // A switch toggles both buttons, one off and one on; the test lets only the newly chosen one
    // act. toggled also fires when the program changes the selection, which is why
    // selectSemesterByProgram needs its flag.
    connect(m_first, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton1Click(); });
    connect(m_second, &QRadioButton::toggled, this, [this](bool on) { if (on) RadioButton2Click(); });

    // Help panel and its caption line.
    m_help = new QPlainTextEdit(central);
    m_help->setObjectName(u"Memo1"_s);
    m_help->setGeometry(8, 304, 553, 65);
    m_help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_help->setReadOnly(true);
    m_help->setFocusPolicy(Qt::NoFocus);
    m_help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_help->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette helpPalette = m_help->palette();
    helpPalette.setColor(QPalette::Base, QColor(255, 128, 0));
    m_help->setPalette(helpPalette);
    m_help->setPlainText(helpLines.join(u'\n'));
    // Mouse events on a scrolling text widget arrive at its viewport, so the filter is installed
    // there and not on m_help itself.
    m_help->viewport()->installEventFilter(this);
    m_helpTimer = new QTimer(this);
    m_helpTimer->setObjectName(u"Timer1"_s);
    // Not started here: the text begins to move when enableAfterStart runs, and Memo1Click and
    // Memo1DblClick stop and start it afterwards.
    m_helpTimer->setInterval(2000);
    connect(m_helpTimer, &QTimer::timeout, this, &TForm1::Timer1Timer);
    auto *helpCaption = new QLabel(u"Açıklamaları durdurmak için bir,devam etmek için iki kez tıklayın.."_s, central);
    helpCaption->setObjectName(u"Label5"_s);
    helpCaption->setGeometry(8, 372, 553, 16);

    // Hidden texts: the working folder, the pool in use, and the evaluations' scratch fields.
    m_workingFolder = new QLineEdit(central);
    m_workingFolder->setObjectName(u"LabeledEdit1"_s);
    m_poolPath = new QLineEdit(central);
    m_poolPath->setObjectName(u"LabeledEdit2"_s);
    m_kirk = new QLineEdit(central);
    m_kirk->setObjectName(u"kirk"_s);
    m_atmis = new QLineEdit(central);
    m_atmis->setObjectName(u"atmis"_s);
    for (QLineEdit *hidden : {m_workingFolder, m_poolPath, m_kirk, m_atmis}) {
        // The two path fields carry state although nobody sees them: currentPoolPath and
        // workingFolderMirror read their text. The scratch fields are written and read back by
        // passThrough.
        hidden->setReadOnly(hidden == m_workingFolder || hidden == m_poolPath);
        hidden->hide();
    }
    auto *folderLabel = new QLabel(u"Çalışılan Klasör:"_s, central);
    folderLabel->setBuddy(m_workingFolder);
    folderLabel->hide();
    auto *poolLabel = new QLabel(u"Kullanılan Ders Havuzu"_s, central);
    poolLabel->setBuddy(m_poolPath);
    poolLabel->hide();

    // Tool panel.
    auto *tools = new QFrame(central);
    tools->setObjectName(u"Panel1"_s);
    tools->setGeometry(606, 80, 94, 90);
    struct Tool { const char16_t *name; const char16_t *hint; QStyle::StandardPixmap icon; int x, y; };
    // The findChild calls below look the buttons up by these names. A name changed here alone
    // makes the lookup return null, and the clear button is used without a test.
    const Tool toolButtons[] = {
        {u"SpeedButton3", u"Vize Değerlendir", QStyle::SP_FileDialogContentsView, 2, 2},
        {u"SpeedButton4", u"Vize-Final Değerlendir", QStyle::SP_FileDialogDetailedView, 48, 2},
        {u"SpeedButton2", u"Çalışılan Ders Havuzuna Kaydet", QStyle::SP_DialogSaveButton, 2, 46},
        {u"SpeedButton1", u"Yazdırım Bilgilerini Temizler", QStyle::SP_DialogResetButton, 48, 46},
    };
    for (const Tool &tool : toolButtons) {
        auto *button = new QToolButton(tools);
        button->setObjectName(QString::fromUtf16(tool.name));
        button->setToolTip(QString::fromUtf16(tool.hint));
        button->setStatusTip(button->toolTip());
        button->setIcon(style()->standardIcon(tool.icon));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(tool.x, tool.y, 44, 42);
    }
    auto *clear = tools->findChild<QToolButton *>(u"SpeedButton1"_s);
    clear->setText(u"Temizle"_s);
    clear->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    connect(tools->findChild<QToolButton *>(u"SpeedButton3"_s), &QToolButton::clicked, this,
            &TForm1::VizleriDeerlendir1Click);
    connect(tools->findChild<QToolButton *>(u"SpeedButton4"_s), &QToolButton::clicked, this,
            &TForm1::VizeFinalDeerlendir1Click);
    connect(tools->findChild<QToolButton *>(u"SpeedButton2"_s), &QToolButton::clicked, this,
            &TForm1::SpeedButton2Click);
    connect(clear, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);

    auto *quit = new QPushButton(u"&Çıkış"_s, central);
    quit->setObjectName(u"BitBtn1"_s);
    quit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    quit->setGeometry(600, 304, 97, 65);
    quit->setCursor(Qt::PointingHandCursor);
    // Goes through closeEvent, as k1Click does, so the question about saving is asked on this way
    // out too.
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1::buildMenus()
{
    auto addItem = [this](QMenu *menu, const QString &name, const QString &text,
                          const QKeySequence &shortcut, void (TForm1::*handler)()) {
        QAction *action = menu->addAction(text, this, handler);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        return action;
    };

    QMenu *file = menuBar()->addMenu(u"Dosya"_s);
    file->setObjectName(u"Dosya1"_s);
    addItem(file, u"YeniDersHavuzu1"_s, u"Yeni Ders Havuzu"_s, QKeySequence(Qt::ALT | Qt::Key_H),
            &TForm1::YeniDersHavuzu1Click);
    addItem(file, u"HesaplamalarTemizle1"_s, u"Hesaplamaları Temizle"_s,
            QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::HesaplamalarTemizle1Click);
    file->addSeparator();
    addItem(file, u"k1"_s, u"Çıkış :("_s, {}, &TForm1::k1Click);

    QMenu *records = menuBar()->addMenu(u"Kayıt işlemleri"_s);
    records->setObjectName(u"lemler1"_s);
    // The sheet can change between two openings of the menu, so the state of the semester item is
    // worked out again each time, just before the menu shows.
    connect(records, &QMenu::aboutToShow, this, &TForm1::lemler1Click);
    QMenu *save = records->addMenu(u"Verileri Kaydet"_s);
    save->setObjectName(u"VerileriKaydet1"_s);
    addItem(save, u"allanDersHavuzuna1"_s, u"Çalışılan Ders Havuzuna"_s, {},
            &TForm1::allanDersHavuzuna1Click);
    addItem(save, u"YeniDersHavuzuOlutur1"_s, u"Farklı Kaydet"_s, {},
            &TForm1::YeniDersHavuzuOlutur1Click);
    records->addSeparator();
    QMenu *semesters = records->addMenu(u"Dönem İşlemleri"_s);
    semesters->setObjectName(u"DnemIlemleri1"_s);
    // A submenu is greyed out through the action that stands for it in its parent menu, so that
    // action is kept for lemler1Click. It starts disabled, before a sheet has been read.
    m_semesterMenu = semesters->menuAction();
    m_semesterMenu->setObjectName(u"DnemIlemleri1"_s);
    m_semesterMenu->setEnabled(false);
    addItem(semesters, u"IDnemDersleriniIIDnemeAkta1"_s, u"I.Dönem Derslerini II.Döneme de Aktar"_s,
            {}, &TForm1::IDnemDersleriniIIDnemeAkta1Click);
    addItem(records, u"EskiVerileriYkle1"_s, u"Verileri Yükle"_s, {}, &TForm1::EskiVerileriYkle1Click);

    QMenu *calculations = menuBar()->addMenu(u"Hesaplar"_s);
    calculations->setObjectName(u"Hesaplar1"_s);
    addItem(calculations, u"VizleriDeerlendir1"_s, u"Vize Değerlendir"_s,
            QKeySequence(Qt::ALT | Qt::Key_V), &TForm1::VizleriDeerlendir1Click);
    addItem(calculations, u"VizeFinalDeerlendir1"_s, u"Vize-Final Değerlendir"_s,
            QKeySequence(Qt::ALT | Qt::Key_F), &TForm1::VizeFinalDeerlendir1Click);
}

CourseFields &TForm1::fields()
{
    return *m_windowFields;
}

Semester TForm1::shownSemester() const
{
    // The two radio buttons share one group box and exclude each other, so one of them tells the
    // semester.
    return m_first->isChecked() ? Semester::First : Semester::Second;
}

void TForm1::clearResults()
{
    for (int row = 1; row <= RowCount; ++row)
        setResult(row, QString());
}

void TForm1::setResult(int row, const QString &text)
{
    QListWidgetItem *line = m_results->item(row - 1);
    line->setText(text);
    line->setToolTip(text); // a long line is cut at the list's edge
}

void TForm1::selectSemesterByProgram(Semester semester)
{
    QRadioButton *button = semester == Semester::First ? m_first : m_second;
    // Without this, the rows would be filled again from the sheet and lose what was typed since
    // the last store.
    if (button->isChecked())
        return; // the selection does not change: nothing runs
    // setChecked emits its signals before it returns, so the flag covers RadioButton1Click and
    // RadioButton2Click and can be cleared straight after.
    m_switchByProgram = true;
    button->setChecked(true);
    m_switchByProgram = false;
    // Nothing is stored here. At start the sheet has just been read while the rows are still
    // blank, and storing them would wipe the first semester out of the sheet.
    showSemester(semester, false);
}

void TForm1::RadioButton1Click()
{
    if (!m_switchByProgram)
        MessageBoxes::run(this, [&] { showSemester(Semester::First, true); });
}

void TForm1::RadioButton2Click()
{
    if (!m_switchByProgram)
        MessageBoxes::run(this, [&] { showSemester(Semester::Second, true); });
}

void TForm1::showSemester(Semester semester, bool storeLeaving)
{
    // A switch the student makes keeps what was typed: the semester being left goes into
    // the sheet (in memory only) before the other one is shown.
    if (storeLeaving) {
        // The radio buttons have already changed, so shownSemester() would name the semester being
        // entered. With two semesters, the one being left is the other one.
        const Semester leaving = semester == Semester::First ? Semester::Second : Semester::First;
        MessageBoxes::run(this, [&] { m_sheet.store(fields(), leaving); });
    }
    // The switch goes on even if the settings file cannot be written: the rows must show
    // the semester that is selected, or a later save would put them on the wrong lines.
    MessageBoxes::run(this, [&] {
        // Written to the file at once, not only at closing, so the next start opens on this
        // semester. FormCreate reads "1" as the first semester and anything else as the second.
        m_settings.lines().set(SettingsList::SemesterLine, semester == Semester::First ? u"1"_s : u"2"_s);
        m_settings.WriteSettings();
    });
    // The results were worked out from the rows being replaced, so they go before the new semester
    // fills in.
    clearResults();
    m_sheet.fill(fields(), semester);
}

void TForm1::creditChange(int row)
{
    QLineEdit *credit = field(Column::Credit, row);
    if (credit->text().isEmpty()) {
        // This calls creditChange again with "0", which passes the limit below, so the nested call
        // ends there and this one has nothing left to check.
        credit->setText(u"0"_s);
        // Leave the "0" selected, so that the next digit typed replaces it.
        if (isEnabled() && isVisible()) {
            credit->setFocus();
            credit->selectAll();
        }
        return;
    }
    MessageBoxes::run(this, [&] {
        // The rounded value is compared, and 40 itself is allowed. Typing 45 passes at "4" and is
        // refused at "45"; the field then holds "0", which comes back through this method and
        // passes.
        if (Numbers::Round(Numbers::ToFloat(credit->text())) > 40) {
            MessageBoxes::showMessage(this, u"Değer 40 tan büyük olamaz"_s);
            credit->setText(u"0"_s);
        }
    });
}

void TForm1::gradeChange(QLineEdit *grade)
{
    // An empty grade is a valid state, unlike an empty credit: the evaluations read it as not
    // known yet. It is also what clear() below leaves, so the call that it causes ends here.
    if (grade->text().isEmpty())
        return;
    MessageBoxes::run(this, [&] {
        // The test runs after every character: "1" and "10" pass, "100" is still allowed, and
        // "101" brings the message and empties the field.
        if (Numbers::Round(Numbers::ToFloat(grade->text())) > 100) {
            MessageBoxes::showMessage(this, u"Değer 100 den büyük olamaz"_s);
            grade->clear();
        }
    });
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The key filters of the 30 numeric fields: digits and backspace pass (and the comma in
    // a credit field); any other character, a control character or a clipboard key, is
    // dropped with a beep. Keys that type nothing (arrows, Tab, Delete) pass.
    if (m_help && watched == m_help->viewport()) {
        // A double click arrives as a press and then a double click, so it first stops the text
        // and then starts it again. The events go on to the base class.
        if (event->type() == QEvent::MouseButtonPress)
            Memo1Click();
        else if (event->type() == QEvent::MouseButtonDblClick)
            Memo1DblClick();
        return QMainWindow::eventFilter(watched, event);
    }
    // Text from an input method or a middle-click paste of the selection would pass by
    // the key filter.
    if (event->type() == QEvent::InputMethod)
        return true;
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
        return true;
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The name set by fieldName tells the columns apart; the comma is accepted only in a credit
    // field.
    const bool credit = watched->objectName().startsWith(u"kr"_s);
    // matches() covers the platform's usual keys. The last two tests add the older ones:
    // Ctrl+Insert copies, Shift+Insert pastes and Shift+Delete cuts. Plain Insert and plain Delete
    // are not caught here.
    const bool clipboardKey = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)
                              || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)
                              || key->matches(QKeySequence::Redo)
                              || (key->key() == Qt::Key_Insert && key->modifiers() != Qt::NoModifier)
                              || (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ShiftModifier));
    const QString text = key->text();
    const bool modified = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    bool refuse = clipboardKey;
    // Backspace, Tab and Delete can carry a control character as their text, so they are let
    // through by key code before the text is looked at. Arrows have no text at all, and the test
    // for that also protects text.at(0).
    if (!refuse && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete
        && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !text.isEmpty()) {
        const QChar ch = text.at(0);
        // "7" passes in all numeric fields and "," in a credit field only. A digit that comes with
        // Ctrl, Alt or Meta held is refused, as is a key that yields more than one character.
        const bool allowed = text.size() == 1 && !modified
                             && ((ch >= u'0' && ch <= u'9') || (credit && ch == u','));
        refuse = !allowed;
    }
    if (modified && !clipboardKey && text.isEmpty())
        return QMainWindow::eventFilter(watched, event); // menu shortcuts such as Alt+V
    if (refuse) {
        MessageBoxes::beep();
        // Returning true consumes the key, so the field never sees it.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Writes the number into a hidden field and returns what its text reads back as. The field is
// overwritten by each row, so after an evaluation it holds the figure of the last row that used
// it.
std::int64_t TForm1::passThrough(QLineEdit *scratch, std::int64_t value)
{
    scratch->setText(Numbers::FromInteger(value));
    return Numbers::ToInteger(scratch->text());
}

void TForm1::VizleriDeerlendir1Click()
{
    // Rows skipped below keep an empty line instead of the result of an earlier evaluation.
    clearResults();
    // Rows with a name and a midterm; the names themselves are left as they stand.
    MessageBoxes::run(this, [&] {
        for (int row = 1; row <= RowCount; ++row) {
            if (field(Column::Name, row)->text().isEmpty() || field(Column::Midterm, row)->text().isEmpty())
                continue;
            const long double midterm = Numbers::ToFloat(field(Column::Midterm, row)->text());
            // The midterm's weighted share is turned into a whole number first; NeededGrade then
            // works from that share and the pass mark. An error thrown for one row ends the loop,
            // so the rows below it stay without a result.
            const std::int64_t share = passThrough(m_kirk, Regulation::WeightedMidterm(midterm));
            setResult(row, Evaluation::neededFinalLine(Regulation::NeededGrade(share, Regulation::PassMark)));
        }
    });
}

void TForm1::VizeFinalDeerlendir1Click()
{
    clearResults();
    // Rows with a name and a final; a missing midterm counts as 10 and is filled in.
    MessageBoxes::run(this, [&] {
        for (int row = 1; row <= RowCount; ++row) {
            if (field(Column::Name, row)->text().isEmpty() || field(Column::Final, row)->text().isEmpty())
                continue;
            QLineEdit *midtermField = field(Column::Midterm, row);
            // Done before the final is judged, so even a row that fails on its final gets the 10.
            // From then on it is ordinary field text and goes into the sheet with the next store.
            if (midtermField->text().isEmpty())
                midtermField->setText(u"10"_s);
            const long double finalGrade = Numbers::ToFloat(field(Column::Final, row)->text());
            // A final below the minimum decides the row alone, whatever the midterm is, so no sum
            // is made for it.
            if (Numbers::Round(finalGrade) < Regulation::MinimumFinal) {
                setResult(row, Evaluation::lowFinalLine());
                continue;
            }
            const std::int64_t share = passThrough(m_kirk, Regulation::WeightedMidterm(Numbers::ToFloat(midtermField->text())));
            const std::int64_t finalShare = passThrough(m_atmis, Regulation::WeightedFinal(finalGrade));
            // Both shares are whole numbers before they are added, so the sum has no fraction
            // left. A term equal to the pass mark passes.
            const std::int64_t term = share + finalShare;
            if (term >= Regulation::PassMark)
                setResult(row, Evaluation::passedLine(term));
            else
                setResult(row, Evaluation::makeUpLine(Regulation::NeededGrade(share, Regulation::PassMark)));
        }
    });
}

// --- the pool in use -------------------------------------------------------------------

QString TForm1::currentPoolPath() const
{
    return m_poolPath->text();
}

void TForm1::setCurrentPoolPath(const QString &path)
{
    // Changes only the hidden field. The settings keep the old path until a save succeeds, and
    // newPoolPending reads exactly that difference.
    m_poolPath->setText(path);
}

QString TForm1::workingFolderMirror() const
{
    return m_workingFolder->text();
}

void TForm1::setWorkingFolderMirror(const QString &folder)
{
    m_workingFolder->setText(folder);
}

bool TForm1::newPoolPending() const
{
    // True from the moment a new path is set until a save, or closing with a saved pool, puts it
    // into the settings. FormCreate starts with both equal. The texts are compared as they stand,
    // so two spellings of one path count as different.
    return currentPoolPath() != m_settings.lines().at(SettingsList::PoolPathLine);
}

void TForm1::emptyRows()
{
    // Empties the window only; the sheet keeps its lines until the next store. Credits are set
    // straight to "0", so creditChange does not have to replace an empty text and move the focus.
    for (const Column column : Columns)
        for (int row = 1; row <= RowCount; ++row)
            field(column, row)->setText(column == Column::Credit ? u"0"_s : QString());
}

void TForm1::storeShownSemester()
{
    // Reaches the sheet in memory, not the disk. It must come before m_sheet.write, or the file
    // gets the rows as they were at the last store.
    m_sheet.store(fields(), shownSemester());
}

void TForm1::fillShownSemester()
{
    // The reverse of storeShownSemester: rows typed since the last store are replaced.
    m_sheet.fill(fields(), shownSemester());
}

// --- start-up and closing --------------------------------------------------------------

void TForm1::readSystemFile()
{
    const SystemList::ReadResult result = m_system.ReadSystem();
    if (result == SystemList::ReadResult::Read) {
        // Only an exact "T" brings up the cover.
        m_cover->setVisible(m_system.lines().at(SystemList::AskPasswordLine) == u"T"_s);
        return;
    }
    // Any other result needs no repair, and the program goes on with the cover hidden.
    if (result != SystemList::ReadResult::Unreadable)
        return;
    // A damaged system file is kept aside under a new name, never overwritten, and the
    // program starts without the password question.
    const QString hostPath = DriveC::toHost(SystemList::FilePath);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = SystemList::FilePath + u".bozuk-"_s + stamp;
    // If the stamped name is taken, "-2" is added to it, then "-3", until a free name is found, so
    // an earlier copy is not replaced.
    for (int n = 2; QFile::exists(DriveC::toHost(aside)); ++n)
        aside = SystemList::FilePath + u".bozuk-"_s + stamp + u'-' + QString::number(n);
    // After a successful rename the usual path is free, and FormClose can write a new system file
    // there without touching the damaged one.
    if (QFile::rename(hostPath, DriveC::toHost(aside))) {
        MessageBoxes::showMessage(this, u"Sistem dosyası (%1) okunamadı. Dosya \"%2\" adıyla saklandı; "
                                        "program şifre sorulmadan açılıyor. Şifre korumasını "
                                        "Ayarlar/Seçenekler bölümünden yeniden kurabilirsiniz."_s
                                            .arg(SystemList::FilePath, aside));
    } else {
        // Tells FormClose to leave out WriteSystem, which would otherwise overwrite the damaged
        // file that is still in its place.
        m_systemFileWritable = false;
        MessageBoxes::showMessage(this, u"Sistem dosyası (%1) okunamadı ve yeniden adlandırılamadı. "
                                        "Dosyaya dokunulmayacak; program şifre sorulmadan açılıyor."_s
                                            .arg(SystemList::FilePath));
    }
}

void TForm1::FormCreate()
{
    // Comes first, before the files below are looked for.
    DriveC::createStartFolders();
    MessageBoxes::run(this, [&] {
        // The steps depend on their order: the settings name the pool, and the pool must be in the
        // sheet before a semester is shown. They share one run, so an error in one of them skips
        // the rest, the credit check included.
        readSystemFile();
        m_settings.ReadSettings();
        setWorkingFolderMirror(m_settings.lines().at(SettingsList::WorkingFolderLine));
        // Both paths are equal after this, so no new pool is pending at start.
        setCurrentPoolPath(m_settings.lines().at(SettingsList::PoolPathLine));
        const QString pool = m_settings.lines().at(SettingsList::PoolPathLine);
        // Without a pool file the rows stay as buildRows left them, with credits of 0 and the
        // other fields empty.
        if (TextFile::exists(pool)) {
            m_sheet.read(pool);
            if (m_settings.lines().at(SettingsList::SemesterLine) != u"1"_s)
                selectSemesterByProgram(Semester::Second);
            // Needed for the first semester, which is already selected and so causes no switch.
            // After a switch to the second it repeats the same fill.
            fillShownSemester();
        }
        m_sheet.creditCheck();
    });
}

void TForm1::enableAfterStart()
{
    // Must come before the focus is set, because a disabled widget cannot take it.
    setEnabled(true);
    m_helpTimer->start();
    show();
    raise();
    activateWindow();
    // The cover goes without any check here, so this is to be called once the password question is
    // settled.
    m_cover->hide();
    // Disabling the window took the focus away; the student starts in the first credit field.
    field(Column::Credit, 1)->setFocus();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The menu item, the exit button and the title bar all end up here. If FormClose returns
    // false, the window stays open and programEnds is not emitted.
    if (FormClose()) {
        event->accept();
        emit programEnds();
    } else {
        event->ignore();
    }
}

bool TForm1::FormClose()
{
    // "No" leaves the pool file alone but still goes on to write the settings and the system file
    // below.
    if (MessageBoxes::askYesNo(this, u"Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s)) {
        // A pool that cannot be written keeps the program open, so nothing typed is lost.
        const bool saved = MessageBoxes::run(this, [&] {
            // The rows go into the sheet first, or the file would miss what was typed last. The
            // settings take the new path only after the write, so a failed write leaves them
            // naming the earlier pool.
            storeShownSemester();
            m_sheet.write(currentPoolPath());
            if (m_settings.lines().at(SettingsList::PoolPathLine) != currentPoolPath())
                m_settings.lines().set(SettingsList::PoolPathLine, currentPoolPath());
        });
        if (!saved)
            return false;
    }
    // Each file has a run of its own, so a failure with the settings does not keep the system file
    // from being written. Neither failure stops the closing.
    MessageBoxes::run(this, [&] { m_settings.WriteSettings(); });
    if (m_systemFileWritable)
        MessageBoxes::run(this, [&] { m_system.WriteSystem(); });
    return true;
}

// --- saving, loading and new pools -------------------------------------------------------

void TForm1::saveToWorkingPool(const QString &settledMessage)
{
    // The menu item and the tool button differ only in the message they pass; it is shown when the
    // pool in use is saved. The first save of a new pool has its own message.
    MessageBoxes::run(this, [&] {
        storeShownSemester();
        if (!newPoolPending()) {
            m_sheet.write(m_settings.lines().at(SettingsList::PoolPathLine));
            MessageBoxes::showMessage(this, settledMessage);
            return;
        }
        // The write comes before the settings change. If it throws, the settings still name the
        // old pool, newPoolPending() stays true and the next save tries the new file again.
        m_sheet.write(currentPoolPath());
        MessageBoxes::showMessage(this, u"Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s);
        m_settings.lines().set(SettingsList::PoolPathLine, currentPoolPath());
        m_settings.WriteSettings();
    });
}

void TForm1::allanDersHavuzuna1Click()
{
    saveToWorkingPool(u"Değişiklikler Kaydedildi"_s);
}

void TForm1::SpeedButton2Click()
{
    saveToWorkingPool(u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s);
}

void TForm1::YeniDersHavuzuOlutur1Click()
{
    // Without a dialog set in m_dialogs the menu item does nothing.
    if (m_dialogs.saveAs)
        m_dialogs.saveAs->exec();
}

// Takes the window back to the last saved state of the pool in use. "Temizle" also empties
// the rows when a new pool has no file yet.
void TForm1::reloadPool(bool emptyWhenPendingFileMissing)
{
    MessageBoxes::run(this, [&] {
        // A new pool that has been saved under its path is read from there. One without a file has
        // nothing to go back to, so the message comes and the rows stay unless the caller asked
        // for them to be emptied.
        if (newPoolPending()) {
            if (TextFile::exists(currentPoolPath())) {
                m_sheet.read(currentPoolPath());
                fillShownSemester();
                return;
            }
            MessageBoxes::showMessage(this, u"Yeni oluşturulan ders havuzunun kaydı alınmamış!"_s);
            if (emptyWhenPendingFileMissing)
                emptyRows();
            return;
        }
        const QString pool = m_settings.lines().at(SettingsList::PoolPathLine);
        if (!TextFile::exists(pool)) {
            MessageBoxes::showMessage(this, u"Ders Havuzu Oluşturulmamış!"_s);
            return;
        }
        // The reading replaces the sheet before the rows are filled from it, so changes of the
        // shown rows that were not saved are gone.
        m_sheet.read(pool);
        setCurrentPoolPath(pool);
        fillShownSemester();
    });
}

void TForm1::EskiVerileriYkle1Click()
{
    reloadPool(false);
}

void TForm1::SpeedButton1Click()
{
    // Besides the results, this also takes the rows back to the saved pool, unlike clearResults
    // alone.
    clearResults();
    reloadPool(true);
}

void TForm1::HesaplamalarTemizle1Click()
{
    clearResults();
    MessageBoxes::run(this, [&] {
        // Uses the pool that the settings name, even while a new one is pending. When the file
        // does not exist it stops without a message, and the rows keep what was typed.
        const QString pool = m_settings.lines().at(SettingsList::PoolPathLine);
        if (!TextFile::exists(pool))
            return;
        m_sheet.read(pool);
        fillShownSemester();
    });
}

void TForm1::YeniDersHavuzu1Click()
{
    if (m_dialogs.newPool)
        m_dialogs.newPool->prepareAndExec();
}

void TForm1::IDnemDersleriniIIDnemeAkta1Click()
{
    MessageBoxes::run(this, [&] {
        // The copy is made inside the sheet, so first-semester names typed since the last store
        // are not part of it. Below, only the name fields are refilled; credits and grades stay as
        // they are.
        m_sheet.copyFirstSemesterNames();
        for (int row = 1; row <= RowCount; ++row)
            field(Column::Name, row)->setText(m_sheet.lines().at(sheetLine(Semester::Second, Column::Name, row)));
    });
}

void TForm1::lemler1Click()
{
    // Offered only while semester II holds no courses in the sheet (the fields do not count).
    const int firstName = sheetLine(Semester::Second, Column::Name, 1);
    // The count is tested first, because a short sheet may not reach that line; the item then
    // stays disabled. The name in row 1 alone decides whether the semester counts as empty.
    m_semesterMenu->setEnabled(m_sheet.lines().count() > firstName
                               && m_sheet.lines().at(firstName).isEmpty());
}

void TForm1::k1Click()
{
    close();
}

// --- help panel ----------------------------------------------------------------------------

void TForm1::Timer1Timer()
{
    // The first line goes to the end: the text scrolls upwards in a loop.
    QStringList lines = m_help->toPlainText().split(u'\n');
    // With fewer than two lines there is nothing to rotate.
    if (lines.size() < 2)
        return;
    // Lines A, B, C become B, C, A. Setting the text again also shows the panel from its top, so
    // each tick moves the view up by one line.
    lines.append(lines.takeFirst());
    m_help->setPlainText(lines.join(u'\n'));
}

void TForm1::Memo1Click()
{
    m_helpTimer->stop();
}

void TForm1::Memo1DblClick()
{
    // The first press of the double click has already stopped the timer through Memo1Click; this
    // starts a full new interval.
    m_helpTimer->start();
}
