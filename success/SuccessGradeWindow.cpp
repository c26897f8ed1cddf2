/*
 * Shows the success-grade window over one plain sheet, m_sheet, and does no arithmetic itself.
 * Each user action goes through m_commands to a SuccessGrade or SuccessTranscript command, and
 * after those that change the sheet mirror() copies all of it back into the widgets, so the
 * widgets hold nothing the sheet lacks. The text to print is taken out of m_print, handed to the
 * command and set back. The constructor has to build every control before its first mirror(),
 * which touches them all. Opening fills the sheet from the main window, and done() empties it as
 * the window closes.
 */
#include "success/SuccessGradeWindow.h"

#include "base/CourseRows.h"
#include "base/PrintOutput.h"
#include "grading/NumericFields.h"
#include "grading/WorkingLines.h"
#include "pools/PoolState.h"
#include "success/SuccessGrade.h"
#include "success/SuccessTranscript.h"
#include "windowkit/LabelFit.h"
#include "windowkit/LineFieldValidator.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// Red backs a row left out of the computation, Navy the totals and Orange the year-end boxes. The
// last two carry white text, set once in boldReadOnly, since mirror() repaints only the row
// fields.
const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
const QColor Orange(255, 128, 64);

// Row r stands at 24 * r inside its group box, so row 1 begins at 24, below the group's caption,
// and row 10 covers 240 to 261 of the 281 pixels. A larger pitch or one more row needs a taller
// group.
constexpr int RowPitch = 24;
constexpr int FieldHeight = 21;
constexpr int GroupTop = 88;
constexpr int GroupHeight = 281;

void paintField(QLineEdit *field, const QColor &base, const QColor &text = Qt::black)
{
    paint(field, QPalette::Base, base);
    paint(field, QPalette::Text, text);
}

// Leaves the geometry to the caller, who must set it before fitResult, because the font is chosen
// from the box's width.
QLineEdit *boldReadOnly(QWidget *parent, const QString &name, const QColor &base)
{
    QLineEdit *field = lineField(parent, name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::StrongFocus); // a result is read by Tab too
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    paintField(field, base, Qt::white);
    return field;
}

// The two columns of results beside the course fields: a row's average and weighted average.
constexpr RowFieldNames ResultFieldNames[] = {{u"Edit", 30, u"ders ortalaması"}, {u"Edit", 40, u"ders ağırlıklı ortalaması"}};

// What a screen reader calls the fields whose captions do not name them: the rows by their
// columns and the year-end boxes by their column and row captions.
QList<ScreenReader::Name> screenReaderNames()
{
    // The names are keyed by object name, so a field renamed in buildRows or buildYearEnd must be
    // renamed here too. The row columns avoid this by sharing their name tables with buildRows;
    // the six year-end numbers are written out in both places.
    return ScreenReader::rowNames(CourseFieldNames) + ScreenReader::rowNames(ResultFieldNames)
           + QList<ScreenReader::Name>{{u"Edit51"_s, u"I. Dönem ağırlıklı ortalama"_s},
                                       {u"Edit52"_s, u"II. Dönem ağırlıklı ortalama"_s},
                                       {u"Edit53"_s, u"Yılsonu ortalaması"_s},
                                       {u"Edit54"_s, u"I. Dönem toplam kredi"_s},
                                       {u"Edit55"_s, u"II. Dönem toplam kredi"_s},
                                       {u"Edit56"_s, u"Yılsonu en yakın tamdeğer"_s}};
}

// A field's working: with its symbols on the screen, in words for a screen reader.
void explain(QLineEdit *field, const QString &working)
{
    // The tooltip serves as the record of what was last set. mirror() calls this for 70 fields
    // (ten rows of six, four totals, six year-end boxes) after each keystroke, and without this
    // test each call would announce an unchanged description.
    if (field->toolTip() == working)
        return; // a screen reader is told of each description set
    field->setToolTip(working);
    field->setAccessibleDescription(WorkingLines::spoken(working));
}

// A result box keeps its longest text in view: a general-format number of 15 significant
// digits, its decimal comma and a sign's room.
void fitResult(QLineEdit *box)
{
    // The text may take 8 pixels less than the box: a year-end box 97 wide gives it 89.
    fitFont(box, u"00,00000000000000"_s, box->width() - 8);
}

} // namespace

// The state, the main window's rows and the print output are kept by reference, so they must
// outlive this window.
SuccessGradeWindow::SuccessGradeWindow(PoolState &state, ShownRows &rows, PrintOutput &print,
                                       QWidget *parent)
    : QDialog(parent), m_state(state), m_rows(rows), m_print(print), m_commands(this)
{
    // The height constants count the title bar and the client size does not, hence the
    // subtraction, which mirror() repeats at each resize.
    fixedWindow(this, u"TForm10"_s, u"Başarı Notu Hesaplama"_s, {Width, ShortHeight - CaptionHeight});

    buildControls();
    buildRows();
    buildTotals();
    buildYearEnd();
    // Comes after the four build steps, because the names are matched to controls that must
    // already exist with their object names.
    ScreenReader::nameControls(this, screenReaderNames());
    mirror();

    // Tab walks the window as the student reads it: the kind of average, the transcript, the
    // rows with their results, the totals, the year-end boxes (while shown), then "Hesapla",
    // "Çıkış" and "Temizle".
    QList<QWidget *> readingOrder(m_modes.begin(), m_modes.end());
    readingOrder << m_transcript;
    for (const RowFields &f : m_fields)
        readingOrder << f.credit << f.name << f.midterm << f.finalGrade << f.average << f.weighted;
    readingOrder << m_totals[0] << m_totals[1] << m_totals[2] << m_totals[3];
    readingOrder << m_yearEnd[0] << m_yearEnd[1] << m_yearEnd[2] << m_yearEnd[3] << m_yearEnd[4] << m_yearEnd[5];
    readingOrder << m_calculate << m_quit << m_clear;
    tabOrder(readingOrder);
    // Seventy-odd Tab stops: the arrow keys walk the rows and their results as a grid.
    QList<QList<QWidget *>> grid;
    for (const RowFields &f : m_fields)
        grid.append({f.credit, f.name, f.midterm, f.finalGrade, f.average, f.weighted});
    arrowKeysWalkGrid(grid);
}

SuccessGradeWindow::~SuccessGradeWindow() = default;

void SuccessGradeWindow::buildControls()
{
    auto *modes = new QGroupBox(u"İşlem Türü"_s, this);
    modes->setObjectName(u"GroupBox1"_s);
    modes->setGeometry(8, 8, 161, 73);
    const QStringList captions = {u"I.Dönem Başarı Ortalaması"_s, u"II.Dönem Başarı Ortalaması"_s,
                                  u"Yıl Sonu Ortalaması"_s};
    // The order must follow the numbers of SuccessMode: mirror() checks the button whose index
    // equals int(m_sheet.mode).
    const SuccessMode modeOf[] = {SuccessMode::First, SuccessMode::Second, SuccessMode::YearEnd};
    // The three captions in one size, the one in which the longest fits.
    const QFont captionFont = fittingFont(modes->font(), captions, 150 - 22);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(captions[i], modes);
        button->setObjectName(u"RadioButton%1"_s.arg(i + 1));
        button->setGeometry(8, 16 + 18 * i, 150, 17);
        button->setFont(captionFont);
        button->setCursor(Qt::PointingHandCursor);
        m_modes[i] = button;
        const SuccessMode mode = modeOf[i];
        // A change of choice toggles two buttons, one off and one on. Only the one going on runs
        // the command, so the mode is switched once.
        connect(button, &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on)
                modeSelected(mode);
        });
    }

    arrowKeysChoose({m_modes.begin(), m_modes.end()});

    QFrame *notes = panel(this, u"Panel1"_s, QFrame::Panel | QFrame::Raised, {176, 8, 377, 73});
    QPushButton *transcript =
        pictureButton(notes, u"BitBtn3"_s, QStyle::SP_FileDialogDetailedView, u"Transkript"_s, {16, 8, 129, 57});
    transcript->setCursor(Qt::PointingHandCursor);
    m_transcript = transcript;
    auto *note = new QLabel(u"Notlar:Ortalamda yalnız başarılı derslerin ortalaması hesaplanır."
                            u"Hesaplamaya katılmayan ders satırı '''kırmızı'''  ile işaretlenir. "
                            u"Transkript için önce hesaplama yapın!!"_s, notes);
    note->setObjectName(u"Label1"_s);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note->setStyleSheet(u"color: rgb(255, 0, 0);"_s);
    // The panel's whole height for the note's four lines, in a smaller font where they would
    // not fit.
    note->setGeometry(152, 4, 217, 65);
    QFont small = note->font();
    small.setPixelSize(10);
    note->setFont(small);
    fitWrapped(note);

    QPushButton *calculate =
        pictureButton(this, u"BitBtn1"_s, QStyle::SP_DialogApplyButton, u"Hesapla"_s, {432, 256, 129, 56});
    QPushButton *quit =
        pictureButton(this, u"BitBtn2"_s, QStyle::SP_DialogCloseButton, u"Çıkış"_s, {432, 312, 129, 57});
    for (QPushButton *button : {calculate, quit})
        button->setCursor(Qt::PointingHandCursor);
    m_calculate = calculate;
    m_quit = quit;
    // No button is a default: Enter in a field presses nothing (it would open the
    // transcript or close the window while the student types).
    for (QPushButton *button : {transcript, calculate, quit})
        button->setAutoDefault(false);

    // "Temizle" is a label that works as a link, from the keyboard too (Space or Enter).
    m_clear = new QLabel(u"Temizle"_s, this);
    // This covers the keyboard; a mouse click on the label arrives through eventFilter, installed
    // below. Both end in clearResults, so a change to what the link does belongs there.
    keyboardClickable(m_clear, [this] { clearResults(); });
    m_clear->setObjectName(u"Label2"_s);
    QFont link = m_clear->font();
    link.setPointSize(10);
    link.setBold(true);
    link.setUnderline(true);
    m_clear->setFont(link);
    m_clear->setStyleSheet(u"color: blue; background-color: white;"_s);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->move(8, 376);
    m_clear->adjustSize();
    m_clear->installEventFilter(this);

    m_programName = new QLabel(u"Notakar"_s, this);
    m_programName->setObjectName(u"Label6"_s);
    m_programName->setGeometry(480, 384, 81, 16);

    // Hidden holders of the two shares of a course average.
    m_kirk = hiddenField(this, u"kirk"_s);
    m_atmis = hiddenField(this, u"atmis"_s);

    connect(calculate, &QPushButton::clicked, this, &SuccessGradeWindow::compute);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(transcript, &QPushButton::clicked, this, &SuccessGradeWindow::showTranscript);
}

void SuccessGradeWindow::buildRows()
{
    struct Group
    {
        const char16_t *name, *caption;
        int left, width;
    };
    const Group groups[] = {
        {u"GroupBox2", u"Kredi-----Alınan Dersler", 8, 185},
        {u"GroupBox3", u"Vize", 200, 49},
        {u"GroupBox4", u"Final", 256, 49},
        {u"GroupBox5", u"Ort.", 312, 49},
        {u"GroupBox6", u"Ağ.Or.", 368, 49},
    };
    QGroupBox *boxes[5];
    for (int i = 0; i < 5; ++i) {
        boxes[i] = new QGroupBox(QString::fromUtf16(groups[i].caption), this);
        boxes[i]->setObjectName(QString::fromUtf16(groups[i].name));
        boxes[i]->setGeometry(groups[i].left, GroupTop, groups[i].width, GroupHeight);
    }

    // The x is relative to the group box, not to the window. Rows count from 1, which leaves the
    // first 24 pixels to the caption.
    auto make = [](QWidget *group, const QString &name, int x, int width, int row) {
        QLineEdit *field = lineField(group, name);
        field->setGeometry(x, RowPitch * row, width, FieldHeight);
        field->setFrame(false);
        paintField(field, SkyBlue);
        return field;
    };
    for (int row = 1; row <= RowCount; ++row) {
        RowFields &f = m_fields[row - 1];
        // Created in tab order along the row.
        f.credit = make(boxes[0], fieldName(Column::Credit, row), 16 - 8, 33, row);
        // In the group the credit field covers 8 to 41, so the name starts at 48 - 7 = 41 and, 128
        // wide, ends at 169 of the group's 185.
        f.name = make(boxes[0], fieldName(Column::Name, row), 48 - 7, 121 + 7, row); // beside the credit, not over it
        f.midterm = make(boxes[1], fieldName(Column::Midterm, row), 8, 33, row);
        f.finalGrade = make(boxes[2], fieldName(Column::Final, row), 8, 33, row);
        f.average = make(boxes[3], ResultFieldNames[0].name(row), 8, 33, row);
        f.weighted = make(boxes[4], ResultFieldNames[1].name(row), 8, 33, row);
        for (QLineEdit *output : {f.average, f.weighted})
            output->setReadOnly(true); // in the Tab walk, read-only
        // A name is one line of the transcript, however it arrives.
        f.name->setValidator(new LineFieldValidator(LineFieldValidator::CodePage::Any, f.name));
        NumericFields::setUpKeys(f.credit, NumericFields::Kind::Credit);
        NumericFields::setUpKeys(f.midterm, NumericFields::Kind::Grade);
        NumericFields::setUpKeys(f.finalGrade, NumericFields::Kind::Grade);
        const std::pair<QLineEdit *, Column> typed[] = {{f.credit, Column::Credit},
                                                        {f.name, Column::Name},
                                                        {f.midterm, Column::Midterm},
                                                        {f.finalGrade, Column::Final}};
        for (const auto &[field, column] : typed) {
            // A plain copy for the lambda below, since a structured binding cannot be captured in
            // every C++ standard.
            const Column c = column;
            // textChanged also fires for text set by the program, unlike textEdited. So mirror()
            // must write its texts without letting this signal through, or each write would run an
            // edit command in the middle of the copying.
            connect(field, &QLineEdit::textChanged, this, [this, c, row] { fieldEdited(c, row); });
        }
    }
}

void SuccessGradeWindow::buildTotals()
{
    const QString captions[] = {u"Ağırlıklı Ortalama Toplamı"_s, u"Toplam Kredi"_s, u"Sonuç"_s,
                                u"En Yakın Tamdeğer"_s};
    for (int i = 0; i < 4; ++i) {
        const int top = 104 + 40 * i;
        QLineEdit *total = boldReadOnly(this, u"LabeledEdit%1"_s.arg(i + 1), Navy);
        // Set before fitResult, which reads the width. The four boxes stand at 104, 144, 184 and
        // 224, so the last ends at 245, above "Hesapla" at 256.
        total->setGeometry(432, top, 121, FieldHeight);
        fitResult(total);
        auto *caption = new QLabel(captions[i], this);
        caption->move(432, top - 16);
        fitLabel(caption, Width - 432 - 2);
        // The buddy link ties the caption to its box for a screen reader, which is why the totals
        // are absent from screenReaderNames().
        caption->setBuddy(total);
        m_totals[i] = total;
    }
}

void SuccessGradeWindow::buildYearEnd()
{
    struct Box
    {
        int number, left, top, width;
    };
    // The upper row of three comes first, then the lower. mirror() fills the boxes by this index,
    // and compute() announces 2 (the year's average) and 5 (its nearest whole number), so
    // reordering the list means changing both.
    const Box boxes[] = {{51, 104, 392, 97}, {52, 208, 392, 97}, {53, 320, 392, 113},
                         {54, 104, 432, 97}, {55, 208, 432, 97}, {56, 320, 432, 113}};
    for (int i = 0; i < 6; ++i) {
        m_yearEnd[i] = boldReadOnly(this, u"Edit%1"_s.arg(boxes[i].number), Orange);
        m_yearEnd[i]->setGeometry(boxes[i].left, boxes[i].top, boxes[i].width, FieldHeight);
        fitResult(m_yearEnd[i]);
    }
    // Each caption gets the room up to the next box.
    struct Caption
    {
        int number;
        const char16_t *text;
        int left, top, room;
    };
    const Caption captions[] = {
        {3, u"I.Dönem", 112, 376, 92},            {4, u"II.Dönem ", 216, 376, 96},
        {5, u"Yılsonu Ortalaması", 312, 376, 130}, {7, u"Ağırlıklı Ortalama:", 16, 400, 86},
        {8, u"Toplam Kredi     :", 16, 432, 86},   {9, u"En Yakın Tameğer:", 312, 416, 130},
    };
    for (const Caption &caption : captions) {
        auto *label = new QLabel(QString::fromUtf16(caption.text), this);
        label->setObjectName(u"Label%1"_s.arg(caption.number));
        label->move(caption.left, caption.top);
        fitLabel(label, caption.room);
        // Kept in a list so that mirror() can show and hide the captions together with their
        // boxes.
        m_yearEndLabels.append(label);
    }
}

// --- handlers --------------------------------------------------------------------------------

void SuccessGradeWindow::openFromMain()
{
    // The command may fail part of the way and keep what it did until then, so mirror() follows in
    // either case, and only the showing of the window depends on the result.
    const bool opened = m_commands.run([&] {
        SuccessGrade::open(m_sheet, m_state.sheet, m_rows, m_rows.shownSemester(), m_commands.notifier());
    });
    {
        // The block ends before exec(), which returns only when the window closes; held longer,
        // the quiet would last for the whole time the window is open.
        const ScreenReader::QuietWhileRewriting quiet; // the window is read as it opens
        mirror();
    }
    if (opened)
        exec();
}

void SuccessGradeWindow::modeSelected(SuccessMode mode)
{
    // mirror() sets the radio buttons from the sheet's mode, so should the command end before
    // changing it, the choice goes back to the mode really in force.
    m_commands.run([&] { SuccessGrade::selectMode(m_sheet, m_state.sheet, mode, m_commands.notifier()); });
    mirror();
}

void SuccessGradeWindow::fieldEdited(Column column, int row)
{
    const RowFields &f = m_fields[row - 1];
    QLineEdit *field = column == Column::Credit ? f.credit
                       : column == Column::Name ? f.name
                       : column == Column::Midterm ? f.midterm
                                                   : f.finalGrade;
    // Stays false when the edit throws. The selecting waits until after mirror(), because setting
    // a line edit's text clears its selection.
    bool selectAll = false;
    m_commands.run([&] {
        selectAll = SuccessGrade::edit(m_sheet, column, row, field->text(), m_commands.notifier());
    });
    mirror();
    // An emptied credit shows "0" selected, so that the next digit typed replaces it.
    if (selectAll && isVisible() && isEnabled()) {
        field->setFocus();
        field->selectAll();
    }
}

void SuccessGradeWindow::compute()
{
    QStringList text = m_print.lines();
    m_commands.run([&] { SuccessGrade::compute(m_sheet, m_state.sheet, text, m_commands.notifier()); });
    m_print.setLines(text);
    {
        // Dozens of fields may change at once; they are rewritten quietly and only the two results
        // are announced afterwards.
        const ScreenReader::QuietWhileRewriting quiet;
        mirror();
    }
    // The average the computation came to, and after a year-end computation the year's.
    if (m_sheet.yearEndShown)
        ScreenReader::announceFields(this, {m_yearEnd[2], m_yearEnd[5]});
    else
        ScreenReader::announceFields(this, {m_totals[2], m_totals[3]});
}

void SuccessGradeWindow::showTranscript()
{
    QStringList text = m_print.lines();
    // Turns true only when compose() finishes and asks for it, so a failed transcript never opens
    // the print window. The lines are set first, so that the window opens on the new text.
    bool show = false;
    m_commands.run([&] { show = SuccessTranscript::compose(m_sheet, text, m_commands.notifier()); });
    m_print.setLines(text);
    if (show)
        m_print.showModal();
}

void SuccessGradeWindow::clearResults()
{
    // Clearing also hides the year-end boxes, so the mirror() that follows shrinks the window
    // again.
    m_commands.run([&] { SuccessGrade::clear(m_sheet, m_state.sheet, m_commands.notifier()); });
    mirror();
}

// "Çıkış", Escape and the title bar's close button all reach QDialog::reject(), which calls this,
// so the emptying stands here and not in a handler of one button. The sheet outlives the closing
// and is filled again by the next openFromMain().
void SuccessGradeWindow::done(int result)
{
    SuccessGrade::close(m_sheet);
    mirror();
    QDialog::done(result);
}

bool SuccessGradeWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the left button's release counts, and returning true keeps it from the label; other
    // events take their usual way.
    if (watched == m_clear && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        clearResults();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Copies one way, from sheet to widgets, and must start no command, since it runs at the end of
// nearly every handler.
void SuccessGradeWindow::mirror()
{
    for (int row = 1; row <= RowCount; ++row) {
        // row() counts from 1, while m_fields and rowWorkings count from 0, hence row - 1 for
        // those two.
        const SuccessRow &data = m_sheet.row(row);
        const RowFields &f = m_fields[row - 1];
        setShown(f.credit, data.credit);
        setShown(f.name, data.name, true); // a long course name shows its first words
        setShown(f.midterm, data.midterm);
        setShown(f.finalGrade, data.finalGrade);
        setShown(f.average, data.average);
        setShown(f.weighted, data.weighted);
        // Hovering any field of the row shows how its average and weighted value came about.
        const QString &working = m_sheet.rowWorkings.at(row - 1);
        for (QLineEdit *field : {f.credit, f.name, f.midterm, f.finalGrade, f.average, f.weighted}) {
            paintField(field, data.excluded ? Red : SkyBlue);
            explain(field, working);
        }
    }
    for (QLineEdit *total : m_totals)
        explain(total, m_sheet.totalsWorking);
    for (QLineEdit *box : m_yearEnd)
        explain(box, m_sheet.yearEndWorking);

    // The indexes follow the captions in buildTotals: weighted sum, credits, result, nearest whole
    // number.
    setShown(m_totals[0], m_sheet.weightedSum);
    setShown(m_totals[1], m_sheet.totalCredit);
    setShown(m_totals[2], m_sheet.result);
    setShown(m_totals[3], m_sheet.nearestWhole);

    // In the order of the boxes in buildYearEnd, upper row and then lower, so the two semesters'
    // credits come after the year's average.
    const QString yearEnd[] = {m_sheet.firstWeightedSum, m_sheet.secondWeightedSum,
                               m_sheet.yearEndResult,    m_sheet.firstTotalCredit,
                               m_sheet.secondTotalCredit, m_sheet.yearEndNearestWhole};
    for (int i = 0; i < 6; ++i) {
        // Set even while the box is hidden, because the sheet keeps these texts after a clear or a
        // close; yearEndShown alone decides whether they are seen.
        setShown(m_yearEnd[i], yearEnd[i]);
        m_yearEnd[i]->setVisible(m_sheet.yearEndShown);
    }
    for (QLabel *label : std::as_const(m_yearEndLabels))
        label->setVisible(m_sheet.yearEndShown);
    // The year-end boxes need the taller window, and the program name moves down 56 pixels, from
    // 384 to 440, with it.
    setClientSize(this, {Width, (m_sheet.yearEndShown ? TallHeight : ShortHeight) - CaptionHeight});
    m_programName->move(m_programName->x(), m_sheet.yearEndShown ? 440 : 384);

    m_transcript->setEnabled(m_sheet.transcriptEnabled);
    const int selected = int(m_sheet.mode);
    for (int i = 0; i < 3; ++i) {
        // Without the blocker setChecked() would run modeSelected() and so this function again.
        // After a year-end computation button 0 is checked silently; button 2 then goes off and
        // still signals, but its handler ignores off.
        const QSignalBlocker blocker(m_modes[i]);
        // The other buttons are not unchecked here: radio buttons of one group exclude each other,
        // and the checked one cannot be turned off directly.
        if (i == selected)
            m_modes[i]->setChecked(true);
    }
    setShown(m_kirk, m_sheet.midtermShare);
    setShown(m_atmis, m_sheet.finalShare);
}
