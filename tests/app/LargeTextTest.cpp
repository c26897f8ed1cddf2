// Every window whole at the scale the test runs under (QT_SCALE_FACTOR, 1 when unset; the
// suite runs this program at 1, 1,5 and 2): every caption, label and number shows whole in
// its control, and no two controls lie over each other unless one holds the other.

#include "MainWindowFixture.h"
#include "app/SplashWindow.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "settings/PasswordDialog.h"
#include "success/SuccessGradeWindow.h"
#include "support/EveryWindow.h"
#include "support/WindowShots.h"
#include "timetable/TimetableWindow.h"
#include "windowkit/LabelFit.h"
#include "windowkit/WindowKit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

QString described(const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    return name + u" \""_s + (qobject_cast<const QLabel *>(widget) ? static_cast<const QLabel *>(widget)->text()
                              : qobject_cast<const QAbstractButton *>(widget)
                                  ? static_cast<const QAbstractButton *>(widget)->text()
                                  : QString()) + u'"';
}

int advance(const QWidget *widget, QString text)
{
    text.remove(QRegularExpression(u"&(?!&)"_s)); // the mnemonic's mark is not drawn
    return widget->fontMetrics().horizontalAdvance(text);
}

// The room a control gives its text, and what its text needs.
struct Fit
{
    QSize needed, room;
};

Fit buttonFit(const QAbstractButton *button)
{
    const int textHeight = button->fontMetrics().height();
    if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        // The caption stands within the button's frame, beneath the picture if it has one.
        const int frame = 2 * tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        const bool under = tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        return {{advance(tool, tool->text()), textHeight + (under ? tool->iconSize().height() : 0)},
                tool->size() - QSize(frame, frame)};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int picture = qobject_cast<const QPushButton *>(button) && !button->icon().isNull()
                            ? button->iconSize().width() + 4 : 0;
    return {{advance(button, button->text()) + picture, textHeight}, {room.width(), button->height()}};
}

// The control's text and its room; nothing for a control without a text of its own.
std::optional<Fit> textFit(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
        if (label->wordWrap())
            return Fit{{label->width(), label->heightForWidth(label->width())}, label->size()};
        return Fit{label->sizeHint(), label->size()};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty())
        return buttonFit(button);
    if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return Fit{{advance(box, box->title()), box->fontMetrics().height()}, title.intersected(box->rect()).size()};
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // Numbers (credits, grades, results) show whole; a name may scroll in its field.
        static const QRegularExpression number(u"^-?[0-9]+(,[0-9]+)?$"_s);
        const int frame = edit->hasFrame() ? 4 : 0;
        const int width = number.match(edit->text()).hasMatch() ? advance(edit, edit->text()) + 4 : 0;
        return Fit{{width, edit->fontMetrics().height()}, edit->size() - QSize(frame, frame)};
    }
    return std::nullopt;
}

QString sizeText(QSize size)
{
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

// The texts of the window that do not show whole: captions, labels, numbers, tab titles.
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (const std::optional<Fit> fit = textFit(widget);
            fit && (fit->needed.width() > fit->room.width() || fit->needed.height() > fit->room.height()))
            clipped.append(described(widget) + u" needs "_s + sizeText(fit->needed) + u", has "_s
                           + sizeText(fit->room));
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (advance(tabs, tabs->tabText(i)) > tabTextRect(tabs, i).width()
                    || !tabs->rect().contains(tabs->tabRect(i)))
                    clipped.append(described(tabs) + u" tab "_s + tabs->tabText(i));
            }
        }
    }
    return clipped;
}

// The window's own controls: not the parts of Qt's composite controls (a list's scroll
// bars, a combo box's button), nor the focus ring.
QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window || widget->objectName().startsWith(u"qt_"_s))
            continue;
        const bool control = qobject_cast<QFrame *>(widget) || qobject_cast<QAbstractButton *>(widget)
                             || qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
                             || qobject_cast<QGroupBox *>(widget) || qobject_cast<QTabWidget *>(widget)
                             || qobject_cast<QProgressBar *>(widget);
        // The scroll area that holds a window too large for its screen holds the window's
        // own controls: they are walked as if it were not there.
        const auto client = [](const QWidget *w) { return w->objectName() == WindowKit::ClientScrollName; };
        bool part = client(widget);
        for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
            const bool clientPart = client(up) || (up->parentWidget() && client(up->parentWidget()));
            part = part || (qobject_cast<QAbstractScrollArea *>(up) && !client(up))
                   || (up->objectName() == u"qt_scrollarea_viewport"_s && !clientPart) || qobject_cast<QComboBox *>(up);
        }
        if (control && !part)
            found.append(widget);
    }
    return found;
}

// Controls that lie over each other without one holding the other, or that reach out of
// the control or window they stand in.
QStringList overlaps(QWidget *window)
{
    QStringList found;
    const QList<QWidget *> shown = controls(window);
    // Where a control stands in the window; in a window that scrolls, the part of it in view.
    const auto *scroll = window->findChild<QAbstractScrollArea *>(WindowKit::ClientScrollName);
    const auto area = [window, scroll](const QWidget *widget) {
        const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!scroll || !scroll->viewport()->isAncestorOf(widget))
            return at;
        const QRect view(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
        return at.intersected(view);
    };
    for (QWidget *widget : shown) {
        const QWidget *holder = widget->parentWidget();
        if (!area(widget).isEmpty() && !area(holder).contains(area(widget)))
            found.append(described(widget) + u" reaches out of "_s + described(holder));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect a = area(shown[i]), b = area(shown[j]);
            if (a.intersects(b) && !a.contains(b) && !b.contains(a))
                found.append(described(shown[i]) + u" overlaps "_s + described(shown[j]));
        }
    }
    return found;
}

void expectWhole(QWidget *window, const QString &shot)
{
    SCOPED_TRACE(shot.toStdString());
    WindowDriver::showWindow(window);
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), scale);
    EXPECT_EQ(clippedTexts(window), QStringList());
    EXPECT_EQ(overlaps(window), QStringList());
    // The window, frame and all, fits the screen it opens on (the suite's is 1366 × 768);
    // what a fixed layout cannot shrink to scrolls.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width()) << "screen " << screen.width() << "×" << screen.height();
    EXPECT_LE(window->frameGeometry().height(), screen.height()) << "screen " << screen.width() << "×" << screen.height();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " size "
        << window->frameGeometry().width() << "×" << window->frameGeometry().height();
    WindowShots::save(window, shot + u"-"_s + QString::number(qRound(scale * 100)));
}

} // namespace

class LargeTextTest : public MainWindowTest
{
protected:
    // The windows are made in the program's own font.
    static void SetUpTestSuite() { WindowShots::useProgramFont(); }
};

TEST_F(LargeTextTest, EveryWindowShowsWhole)
{
    // The windows as a student sees them with a semester filled in and evaluated.
    const QStringList names = {u"Matematik I"_s, u"Fizik I"_s, u"Türk Dili I"_s, u"Çizim Tekniği"_s};
    for (int row = 1; row <= names.size(); ++row)
        setRow(row, names[row - 1], QString::number(40 + 9 * row), QString::number(55 + 8 * row), u"2,5"_s);
    action(MainCommand::EvaluateMidtermFinals)->trigger();
    expectWhole(&form, u"main"_s);

    SettingsDialog &settings = form.windows().settingsDialog();
    settings.prepare();
    expectWhole(&settings, u"TForm2"_s);
    settings.showPasswordChange();
    for (int tab : {1, 2}) {
        settings.findChild<QTabWidget *>()->setCurrentIndex(tab);
        expectWhole(&settings, u"TForm2-tab%1"_s.arg(tab));
    }
    settings.hide();

    // The others as they open; the settings above and the success-grade window below show
    // what only shows on the student's doing.
    SuccessGradeWindow &success = form.windows().successGradeWindow();
    for (QDialog *window : everyWindowOf(form.windows())) {
        if (window == &settings || window == &success)
            continue;
        expectWhole(window, window->objectName());
        window->hide();
    }
    PasswordDialog password(state.system);
    expectWhole(&password, password.objectName());
    SplashWindow splash;
    expectWhole(&splash, splash.objectName());

    // The success-grade window computed for semester I, then for the year with its totals.
    const auto shown = onModal(u"TForm10"_s, [](QDialog *window) {
        WindowDriver::child<QAbstractButton>(window, u"BitBtn1"_s)->click();
        expectWhole(window, u"TForm10"_s);
        WindowDriver::child<QAbstractButton>(window, u"RadioButton3"_s)->click();
        WindowDriver::child<QAbstractButton>(window, u"BitBtn1"_s)->click();
        expectWhole(window, u"TForm10-yearend"_s);
    });
    success.openFromMain();
    EXPECT_TRUE(shown->shown);
    takeShownBoxes();
}
