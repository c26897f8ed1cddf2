// Enter and Esc in the program's dialogs, and where they show.

#include "MainWindowFixture.h"
#include "support/EveryWindow.h"
#include "degree/DegreeWindow.h"
#include "degree/GradeProfileDialog.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "success/SuccessGradeWindow.h"
#include "timetable/TimetableWindow.h"

#include <QMap>
#include <QMessageBox>
#include <QPushButton>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

// Everything in a shown window that the keyboard can reach.
QList<QWidget *> focusable(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled()
            && widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy())
            found.append(widget);
    }
    return found;
}

} // namespace

// Esc closes a dialog from any of its fields and controls, number fields included.
TEST_F(MainWindowTest, EscClosesEveryDialogFromEveryField)
{
    // What only shows on the student's doing is shown first.
    const QMap<QDialog *, std::function<void()>> prepare = {
        {&form.windows().settingsDialog(), [this] { form.windows().settingsDialog().showPasswordChange(); }},
    };
    struct Opened
    {
        QDialog *dialog;
        std::function<void()> prepare;
    };
    QList<Opened> dialogs;
    for (QDialog *dialog : everyWindowOf(form.windows()))
        dialogs.append({dialog, prepare.value(dialog)});
    int tried = 0;
    for (const auto &d : dialogs) {
        auto open = [&] {
            if (d.prepare)
                d.prepare();
            WindowDriver::showWindow(d.dialog);
        };
        open();
        const QList<QWidget *> controls = focusable(d.dialog);
        for (QWidget *control : controls) {
            SCOPED_TRACE(QString(d.dialog->objectName() + u" "_s + QString::fromLatin1(control->metaObject()->className())
                                 + u" "_s + control->objectName()).toStdString());
            if (!d.dialog->isVisible())
                open();
            if (!control->isVisible())
                continue; // a password field that the dialog's closing hid again
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Escape);
            EXPECT_FALSE(d.dialog->isVisible());
            ++tried;
        }
        d.dialog->hide();
    }
    EXPECT_GT(tried, 100);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// Enter in "Özel Hesaplama" computes, from either input.
TEST_F(MainWindowTest, EnterInTheTargetAverageWindowComputes)
{
    TargetAverageWindow &window = form.windows().targetAverageWindow();
    for (const QString &name : {u"Edit11"_s, u"Edit1"_s}) {
        SCOPED_TRACE(name.toStdString());
        WindowDriver::showWindow(&window);
        typeOver(WindowDriver::child<QLineEdit>(&window, u"Edit11"_s), u"45"_s);
        typeOver(WindowDriver::child<QLineEdit>(&window, u"Edit1"_s), u"50"_s);
        WindowDriver::child<QLineEdit>(&window, u"Edit2"_s)->clear();
        QLineEdit *input = WindowDriver::child<QLineEdit>(&window, name);
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(WindowDriver::child<QLineEdit>(&window, u"Edit2"_s)->text(), u"54"_s);
        EXPECT_TRUE(window.isVisible());
    }
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// No button of the success-grade window is a default: Enter in a field after "Hesapla"
// presses none of them (it used to open the transcript).
TEST_F(MainWindowTest, EnterInTheSuccessGradeWindowPressesNoButton)
{
    setRow(1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
    SuccessGradeWindow &window = form.windows().successGradeWindow();
    int printShown = 0;
    const auto opened = onModal(u"TForm10"_s, [&](QDialog *) {
        WindowDriver::child<QAbstractButton>(&window, u"BitBtn1"_s)->click();
        ASSERT_TRUE(WindowDriver::child<QAbstractButton>(&window, u"BitBtn3"_s)->isEnabled());
        for (const Column column : Columns) {
            QLineEdit *field = WindowDriver::field(&window, column, 1);
            for (const auto &[key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                                 std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
                const auto print = onModal(u"TForm6"_s, [](QDialog *) {});
                field->setFocus();
                QTest::keyClick(field, key, modifiers);
                printShown += print->shown;
            }
        }
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(WindowDriver::field(&window, Column::Name, 1)->text(), u"Matematik"_s);
        EXPECT_EQ(WindowDriver::child<QLineEdit>(&window, u"LabeledEdit4"_s)->text(), u"66"_s);
        for (const QPushButton *button : window.findChildren<QPushButton *>())
            EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();
    });
    window.openFromMain();
    EXPECT_TRUE(opened->shown);
    EXPECT_EQ(printShown, 0);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
}

// Every dialog shows centred over the main window, at its first showing as at the later ones
// (it used to stand higher at its first, by the height the frame was guessed to have).
TEST_F(MainWindowTest, DialogsShowCentredOverTheMainWindow)
{
    QMessageBox box(QMessageBox::NoIcon, MessageBoxes::AppTitle, u"Değer 40 tan büyük olamaz"_s, QMessageBox::Ok, &form);
    // An error box, which sizes itself to its long text only as it shows.
    QMessageBox errorBox(QMessageBox::Critical, MessageBoxes::AppTitle,
                         u"\"C:/Belgelerim/Özel.ntk\" ders havuzu okunamadığı için üzerine yazılmadı; içindeki "
                         "notlar korunuyor. Çalışmanızı \"Farklı Kaydet\" ile başka bir adla kaydedebilirsiniz."_s,
                         QMessageBox::Ok, &form);
    errorBox.setInformativeText(u"Havuz dosyası yerinde ve sağlamsa programı yeniden açtığınızda okunur."_s);
    QDialog *dialogs[] = {&form.windows().settingsDialog(), &form.windows().successGradeWindow(), &form.windows().targetAverageWindow(),
                          &form.windows().printWindow(), &box, &errorBox};
    WindowDriver::showWindow(&form);
    for (const QPoint mainAt : {QPoint(20, 20), QPoint(90, 140)}) { // within the 800 x 600 test screen
        form.move(mainAt);
        for (QDialog *dialog : dialogs) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " with the main window at "
                         + std::to_string(mainAt.x()));
            dialog->show();
            const QPoint offset = dialog->geometry().center() - form.geometry().center();
            EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
            dialog->hide();
        }
    }
}
