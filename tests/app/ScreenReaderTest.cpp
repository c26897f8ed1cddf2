// What a screen reader finds in the program: a name for every control a student can reach or
// read in every window, the course fields named by row and column, and result lines read
// whole. What it is told after a command is in ScreenReaderAnnouncementsTest.cpp.

#include "support/EveryWindow.h"
#include "support/ProgramFixture.h"

#include "app/SplashWindow.h"
#include "base/Version.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "success/SuccessGradeWindow.h"
#include "timetable/TimetableWindow.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QMessageBox>
#include <QTabWidget>

#include <functional>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

// Roles a student reads or works even where the keyboard does not stop (a label's name is
// its text, so a label with text is never nameless and one without has nothing to read).
bool mustBeNamed(QAccessibleInterface *node)
{
    static const QList<QAccessible::Role> roles = {
        QAccessible::EditableText, QAccessible::PushButton, QAccessible::CheckBox, QAccessible::RadioButton,
        QAccessible::List,         QAccessible::ComboBox,   QAccessible::SpinBox,  QAccessible::ProgressBar,
        QAccessible::PageTab,      QAccessible::Tree,       QAccessible::Table,    QAccessible::Graphic,
        QAccessible::MenuItem,     QAccessible::ButtonMenu, QAccessible::Dialog,   QAccessible::Window,
        QAccessible::AlertMessage,
    };
    return node->state().focusable || roles.contains(node->role());
}

// The controls of the window, as its accessible tree holds them, that a student can reach or
// read and that have no name: "role objectName" each; or whose name ends in the dots of a
// caption ("Havuz Ekle..."), which a screen reader reads out ("nokta nokta nokta"):
// "dots objectName". A list's lines read their own text.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        const auto *widget = qobject_cast<const QWidget *>(node->object());
        if (widget && widget != window && !widget->isVisibleTo(window))
            return; // hidden: neither reachable nor readable
        if (mustBeNamed(node) && node->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(u"%1 %2"_s.arg(int(node->role()), 0, 16).arg(widget ? widget->objectName() : u"?"_s));
        const QString name = node->text(QAccessible::Name).trimmed();
        if (name.endsWith(u"..."_s) || name.endsWith(u'…'))
            unnamed.append(u"dots "_s + (widget ? widget->objectName() : name));
        if (node->tableInterface())
            return;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return unnamed;
}

// The same on every page of the window's tabbed notebooks.
QStringList unnamedOnEveryPage(QWidget *window)
{
    QStringList unnamed = unnamedControls(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            unnamed += unnamedControls(window);
        }
    }
    return unnamed;
}

QString nameOf(QObject *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

class ScreenReaderTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        start();
        handOver();
    }
};

// Every window, the message boxes among them, names each control a student can reach or read.
TEST_F(ScreenReaderTest, EveryControlOfEveryWindowHasAName)
{
    SecondaryWindows &windows = main().windows();
    windows.settingsDialog().showPasswordChange(); // the password fields show
    QList<QWidget *> all = {&main(), &program->splashWindow(), &program->passwordWindow()};
    for (QDialog *window : everyWindowOf(windows))
        all.append(window);
    for (QWidget *window : all) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_FALSE(nameOf(window).isEmpty());
        EXPECT_EQ(unnamedOnEveryPage(window), QStringList());
    }

    // Qt's message boxes, an error with its advice and a question.
    const std::function<void()> shows[] = {
        [this] { MessageBoxes::showError(&main(), u"Cannot open file C:/x.ntk"_s, u"Dosya açılamadı."_s); },
        [this] { MessageBoxes::askYesNo(&main(), ClosingQuestion); },
    };
    for (const auto &show : shows) {
        onMessageBox(show, [](QMessageBox *box) {
            EXPECT_EQ(nameOf(box), u"Notakar v"_s + Version::number());
            EXPECT_EQ(unnamedControls(box), QStringList());
        });
    }
}

// The fields say their row and column; the main controls and the password field say what
// they are, the results list and the semester buttons read their hints as descriptions.
TEST_F(ScreenReaderTest, ControlsHaveTheirNames)
{
    SuccessGradeWindow &success = main().windows().successGradeWindow();
    const struct
    {
        QWidget *window;
        QString control, name;
    } expected[] = {
        {&main(), u"kr1"_s, u"1. ders kredisi"_s},
        {&main(), u"Edit2"_s, u"2. ders adı"_s},
        {&main(), u"Edit13"_s, u"3. ders vize notu"_s},
        {&main(), u"Edit22"_s, u"2. ders final notu"_s},
        {&main(), u"kr10"_s, u"10. ders kredisi"_s},
        {&main(), u"Edit30"_s, u"10. ders final notu"_s},
        {&main(), u"ListBox2"_s, u"Sonuçlar listesi"_s},
        {&main(), u"RadioButton1"_s, u"I. Dönem"_s},
        {&main(), u"RadioButton2"_s, u"II. Dönem"_s},
        {&main(), u"SpeedButton3"_s, u"Vize Değerlendir"_s},
        {&main(), u"SpeedButton1"_s, u"Yazdırım Bilgilerini Temizler"_s},
        {&main(), u"BitBtn1"_s, u"Çıkış"_s},
        {&success, u"Edit13"_s, u"3. ders vize notu"_s},
        {&success, u"Edit33"_s, u"3. ders ortalaması"_s},
        {&success, u"Edit50"_s, u"10. ders ağırlıklı ortalaması"_s},
        {&success, u"LabeledEdit3"_s, u"Sonuç"_s},
        {&success, u"Edit56"_s, u"Yılsonu en yakın tamdeğer"_s},
        {&program->passwordWindow(), u"Edit32"_s, u"Şifre"_s},
        {&main().windows().settingsDialog(), u"Edit1"_s, u"Yüklemelerin Yapılacağı Klasör"_s},
        {&main().windows().settingsDialog(), u"SpeedButton3"_s, u"Kurulum Dosyasını Seçin"_s},
        {&main().windows().timetableWindow(), u"Edit10"_s, u"Salı 2. ders saati"_s},
        {&main().windows().timetableWindow(), u"Edit48"_s, u"8. ders saati zaman aralığı"_s},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.control.toStdString());
        EXPECT_EQ(nameOf(WindowDriver::child<QWidget>(e.window, e.control)), e.name);
    }
    EXPECT_EQ(nameOf(&main()), u"KiLoVa Corp. Notakar v"_s + Version::number());
    EXPECT_EQ(nameOf(&program->passwordWindow()), u"Giriş"_s);
    EXPECT_EQ(nameOf(&main().windows().targetAverageWindow()), u"Özel Hesaplama"_s);

    for (const auto &[control, hint] : {std::pair{u"ListBox2"_s, u"Notakar Sonuçları"_s},
                                        std::pair{u"RadioButton2"_s, u"2.Dönem Bilgileri"_s}}) {
        QWidget *shown = WindowDriver::child<QWidget>(&main(), control);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description), hint);
    }
}

// A result line is read with its course, whole where the screen cuts it, then how it was
// reached in words; the screen keeps the line and the symbols. The next evaluation that
// empties the line takes its name and its working away.
TEST_F(ScreenReaderTest, ResultLinesSayTheirCourseAndTheirWorkingInWords)
{
    field(Column::Name, 3)->setText(u"Öğrenme Psikolojisi"_s);
    const QString line = u"Finalden en az 73 almanız gerekiyor, bütünlemede 81 almanız gerekli"_s;
    const QString working = u"Vize 45 × %40 = 18; (50 − 18) / %60 = 53,33… → 53\nFinal 45 < 50, 18 + Final × %60 ≥ 50"_s;
    main().setResult(3, line);
    main().setResultWorking(3, working);
    ASSERT_GT(resultsList()->fontMetrics().horizontalAdvance(line), resultsList()->viewport()->width());

    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(resultsList())->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface *third = table->cellAt(2, 0);
    EXPECT_EQ(third->text(QAccessible::Name), u"Öğrenme Psikolojisi: "_s + line);
    EXPECT_EQ(third->text(QAccessible::Description),
              u"Vize 45 çarpı %40 eşittir 18; (50 eksi 18) bölü %60 eşittir 53,33 küsurat ise 53\n"
              u"Final 45 küçük 50, 18 + Final çarpı %60 büyük veya eşit 50"_s);
    EXPECT_EQ(resultsList()->item(2)->text(), line);
    EXPECT_EQ(resultsList()->item(2)->toolTip(), line + u"\n\n"_s + working);

    main().setResult(3, QString());
    third = table->cellAt(2, 0);
    EXPECT_EQ(third->text(QAccessible::Name), QString());
    EXPECT_EQ(third->text(QAccessible::Description), QString());
}

// Only the control with the focus says it is focused: a line of the results list is the
// focused one only while the list has the focus, and the list gives the same line back when
// the focus returns.
TEST_F(ScreenReaderTest, AResultLineIsFocusedOnlyWhileTheListIs)
{
    WindowDriver::showWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    field(Column::Name, 1)->setText(u"Fizik"_s);
    field(Column::Midterm, 1)->setText(u"45"_s);
    mainAction(MainCommand::EvaluateMidterms)->trigger();
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(resultsList())->tableInterface();
    auto focusedLines = [table] {
        int focused = 0;
        for (int row = 0; row < RowCount; ++row)
            focused += table->cellAt(row, 0)->state().focused ? 1 : 0;
        return focused;
    };

    resultsList()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(resultsList()->hasFocus());
    EXPECT_EQ(focusedLines(), 1);
    EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
    field(Column::Credit, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedLines(), 0);
    resultsList()->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(table->cellAt(0, 0)->state().focused);
}

// A label that works as a button or link is read as one, with an action that does what a
// click does; a link says its address. The long texts keep a caret that the arrows move.
TEST_F(ScreenReaderTest, ClickableLabelsAreButtonsAndLinksAndLongTextsHaveACaret)
{
    QAccessibleInterface *clear =
        QAccessible::queryAccessibleInterface(WindowDriver::child<QWidget>(&main().windows().successGradeWindow(), u"Label2"_s));
    EXPECT_EQ(clear->role(), QAccessible::Button);
    EXPECT_EQ(clear->text(QAccessible::Name), u"Temizle"_s);
    ASSERT_NE(clear->actionInterface(), nullptr);
    EXPECT_TRUE(clear->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    AboutWindow &about = main().windows().aboutWindow();
    for (const QString &name : {u"Label6"_s, u"Label7"_s, u"Label8"_s}) {
        auto *label = WindowDriver::child<QLabel>(&about, name);
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_FALSE(link->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(link->text(QAccessible::Name).contains(u'<'));
        EXPECT_TRUE(link->text(QAccessible::Description).startsWith(u"http"_s)) << link->text(QAccessible::Description).toStdString();
        QString opened;
        const auto connection = QObject::connect(label, &QLabel::linkActivated, [&](const QString &url) { opened = url; });
        label->disconnect(&about); // no browser in a test
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opened, link->text(QAccessible::Description));
        QObject::disconnect(connection);
    }

    QList<QWidget *> texts = WindowDriver::child<QWidget>(&main().windows().usageHelpWindow(), u"TabbedNotebook1"_s)
                                 ->findChildren<QWidget *>(QRegularExpression(u"^Memo\\d$"_s));
    texts.append(WindowDriver::child<QWidget>(&main().windows().printWindow(), u"RichEdit1"_s));
    ASSERT_EQ(texts.size(), 7);
    for (QWidget *text : texts) {
        SCOPED_TRACE(text->objectName().toStdString());
        EXPECT_TRUE(text->property("textInteractionFlags").value<Qt::TextInteractionFlags>() & Qt::TextSelectableByKeyboard);
        EXPECT_TRUE(text->property("readOnly").toBool());
    }
}
