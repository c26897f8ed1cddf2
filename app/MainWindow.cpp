#include "app/MainWindow.h"

#include "app/CourseRowsPanel.h"
#include "app/HelpPanel.h"
#include "app/MainActions.h"
#include "app/StartupShutdown.h"
#include "base/Errors.h"
#include "base/Version.h"
#include "grading/WorkingLines.h"
#include "pools/PoolCommands.h"
#include "state/ProgramState.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int ResultLinePitch = 24; // result lines stand 24 pixels apart, level with the rows

// What a screen reader calls the controls whose captions do not name them.
QList<ScreenReader::Name> screenReaderNames()
{
    return ScreenReader::rowNames(CourseFieldNames)
           + QList<ScreenReader::Name>{{u"ListBox2"_s, u"Sonuçlar listesi"_s},
                                       {u"RadioButton1"_s, u"I. Dönem"_s},
                                       {u"RadioButton2"_s, u"II. Dönem"_s},
                                       {u"Memo1"_s, u"Açıklamalar"_s},
                                       // Its name is its hint's first line; the rest is read as its description.
                                       {u"SpeedButton1"_s, u"Yazdırım Bilgilerini Temizler"_s}};
}

} // namespace

MainWindow::MainWindow(ProgramState &state, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_commands(this), m_windows(state, *this, this)
{
    setObjectName(u"TForm1"_s);
    setWindowTitle(Version::mainWindowTitle());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *central = new QWidget(this);
    central->setObjectName(u"ClientArea"_s);
    central->setFixedSize(706, 408);
    setCentralWidget(central);

    m_rows = std::make_unique<CourseRowsPanel>(central, m_commands);
    buildSide(central);
    m_help = new HelpPanel(central);
    buildCommands(central); // the windows the menus open are made when first needed

    auto *bar = new QStatusBar(this);
    bar->setObjectName(u"StatusBar1"_s);
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);
    // Which pool the rows belong to; a permanent widget, so that the hints shown in the bar
    // do not hide it.
    m_poolName = new QLabel(bar);
    m_poolName->setObjectName(u"PoolNameLabel"_s);
    bar->addPermanentWidget(m_poolName, 1);
    ScreenReader::nameControls(this, screenReaderNames());

    setFixedSize(sizeHint());
    WindowKit::fitToScreen(this); // with larger text on a small screen the rows scroll
    m_rows->field(Column::Credit, 1)->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildSide(QWidget *central)
{
    m_results = new QListWidget(central);
    m_results->setObjectName(u"ListBox2"_s);
    m_results->setToolTip(u"Notakar Sonuçları"_s);
    m_results->setStatusTip(m_results->toolTip());
    m_results->setGeometry(298, 4 + 40 - 2, 302, RowCount * ResultLinePitch + 4);
    m_results->setUniformItemSizes(true);
    m_results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WindowKit::paint(m_results, QPalette::Base, WindowKit::MoneyGreen);
    QFont bold = m_results->font();
    bold.setBold(true);
    m_results->setFont(bold);
    m_results->viewport()->installEventFilter(this);
    ScreenReader::currentLineOnlyWithFocus(m_results);
    for (int row = 1; row <= RowCount; ++row) {
        auto *item = new QListWidgetItem(m_results);
        item->setSizeHint(QSize(0, ResultLinePitch));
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
    m_first->setChecked(true);
    WindowKit::arrowKeysChoose({m_first, m_second});
    connect(m_first, &QRadioButton::toggled, this, [this](bool on) { if (on) switchSemester(Semester::First); });
    connect(m_second, &QRadioButton::toggled, this, [this](bool on) { if (on) switchSemester(Semester::Second); });

    // Hidden fields that keep the shares of the last row evaluated (base/CourseRows.h).
    m_kirk = WindowKit::hiddenField(central, u"kirk"_s);
    m_atmis = WindowKit::hiddenField(central, u"atmis"_s);
}

void MainWindow::buildCommands(QWidget *central)
{
    auto *tools = new QFrame(central);
    tools->setObjectName(u"Panel1"_s);
    tools->setGeometry(606, 80, 94, 90);
    auto *quit = new QPushButton(u"&Çıkış"_s, central);
    quit->setObjectName(u"BitBtn1"_s);
    quit->setGeometry(600, 304, 97, 65);
    quit->setCursor(Qt::PointingHandCursor);

    MainActions::build({m_state, *this, m_commands, m_windows}, *m_results, *tools, *quit);

    // Tab walks the window as the student reads it: the rows, the results, the semester, the
    // tools, "Çıkış".
    QList<QWidget *> readingOrder = m_rows->readingOrder();
    readingOrder << m_results << m_first << m_second;
    for (QToolButton *tool : tools->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        readingOrder << tool;
    readingOrder << quit;
    WindowKit::tabOrder(readingOrder);
    // The arrow keys walk the course rows as a grid, in the columns' order on the screen.
    QList<QList<QWidget *>> grid;
    for (int row = 1; row <= RowCount; ++row) {
        grid.append({m_rows->field(Column::Credit, row), m_rows->field(Column::Name, row),
                     m_rows->field(Column::Midterm, row), m_rows->field(Column::Final, row)});
    }
    WindowKit::arrowKeysWalkGrid(grid);
}

// --- the rows as commands see them ---------------------------------------------------------

QString MainWindow::text(Column column, int row) const
{
    return m_rows->field(column, row)->text();
}

void MainWindow::setText(Column column, int row, const QString &text)
{
    QLineEdit *field = m_rows->field(column, row);
    // A name field's filter is for what the student types or pastes; Qt runs it on every
    // text set as well, which would take a tab or a control byte out of a line of the pool
    // that the student never touched, and the save would write it back changed.
    const QValidator *filter = field->validator();
    field->setValidator(nullptr);
    field->setText(text);
    field->setValidator(filter);
    field->home(false); // a long name shows its beginning
}

Semester MainWindow::shownSemester() const
{
    return m_first->isChecked() ? Semester::First : Semester::Second;
}

void MainWindow::markSemester(Semester semester)
{
    m_markingSemester = true;
    (semester == Semester::First ? m_first : m_second)->setChecked(true);
    m_markingSemester = false;
}

QString MainWindow::result(int row) const
{
    return m_results->item(row - 1)->text();
}

void MainWindow::setResult(int row, const QString &text)
{
    QListWidgetItem *line = m_results->item(row - 1);
    line->setText(text);
    line->setToolTip(text); // a long line is cut at the list's edge
    // A screen reader hears the course with its result ("Fizik: Finalden 50 almanız
    // yeterli"); the working of the line before is forgotten.
    const QString course = m_rows->field(Column::Name, row)->text().trimmed();
    line->setData(Qt::AccessibleTextRole, text.isEmpty() || course.isEmpty() ? QVariant() : QVariant(course + u": "_s + text));
    line->setData(Qt::AccessibleDescriptionRole, QVariant());
    ScreenReader::announceLines(m_results);
}

void MainWindow::setResultWorking(int row, const QString &working)
{
    // Hovering a line shows it whole, then how it was reached.
    QListWidgetItem *line = m_results->item(row - 1);
    line->setToolTip(working.isEmpty() ? line->text() : line->text() + u"\n\n"_s + working);
    // A screen reader reads it after the line, in words where the screen shows symbols.
    line->setData(Qt::AccessibleDescriptionRole, WorkingLines::spoken(working));
}

void MainWindow::noteShare(Share share, const QString &text)
{
    (share == Share::Midterm ? m_kirk : m_atmis)->setText(text);
}

// --- handlers --------------------------------------------------------------------------------

void MainWindow::switchSemester(Semester semester)
{
    // The student's own switch; one the program makes runs its steps itself.
    if (!m_markingSemester)
        m_commands.run([&] { PoolCommands::showSemester(m_state, *this, semester, true, m_commands.notifier()); });
}

void MainWindow::showPoolInUse()
{
    const QString path = m_state.currentPoolPath;
    if (path.isEmpty()) {
        m_poolName->clear();
        return;
    }
    // The name without the folder and ".ntk"; the whole path in the hint.
    QString name = path.mid(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
    if (name.endsWith(u".ntk"_s, Qt::CaseInsensitive))
        name.chop(4);
    bool pending = false;
    try {
        pending = m_state.newPoolPending();
    } catch (const NotakarError &) {
        // Settings without a pool line: nothing to compare with.
    }
    m_poolName->setText(u"Ders Havuzu: "_s + name + (pending ? u" (henüz kaydedilmedi)"_s : QString()));
    m_poolName->setToolTip(path);
}

void MainWindow::startUp()
{
    m_commands.run([&] { StartupShutdown::startUp(m_state, *this, m_commands.notifier()); });
    showPoolInUse(); // also when the start stopped at an error
    m_rows->cover()->setVisible(m_state.system.asksPassword());
}

void MainWindow::enableAfterStart()
{
    setEnabled(true);
    m_help->start();
    show();
    raise();
    activateWindow();
    m_rows->cover()->hide();
    // Disabling the window took the focus away; the student starts in the first credit field.
    m_rows->field(Column::Credit, 1)->setFocus();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The right button opens the results' menu; on an empty line it leaves the selection
    // as it is rather than selecting a line that holds nothing.
    if (watched == m_results->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QListWidgetItem *line = m_results->itemAt(mouse->position().toPoint());
        if (mouse->button() == Qt::RightButton && (!line || line->text().isEmpty()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (StartupShutdown::closeDown(m_state, *this, m_commands.notifier())) {
        event->accept();
        emit programEnds();
    } else {
        event->ignore();
    }
}
