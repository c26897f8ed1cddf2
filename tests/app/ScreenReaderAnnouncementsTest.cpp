// What a screen reader is told after an evaluation, a computation and a save. Qt hands out
// accessibility events only while assistive technology listens, so this program runs on a
// display with the AT-SPI bus up (tests/a11y/atspi_session.sh); its recorder takes the events
// before they go to the bus.

#include "support/ProgramFixture.h"

#include "grading/TargetAverageWindow.h"

#include <QAccessible>
#include <QDeadlineTimer>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Heard
{
    QAccessible::Event type;
    const QObject *object; // or, for a list's line, the list
    QString name;          // of the object or line the event is about
};

QList<Heard> &heardEvents()
{
    static QList<Heard> events;
    return events;
}

// Records what assistive technology hears while the object lives.
class Listening
{
public:
    Listening()
    {
        heardEvents().clear();
        m_previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            QAccessibleInterface *node = event->accessibleInterface();
            const QObject *object = event->object();
            if (!object && node && node->parent())
                object = node->parent()->object();
            heardEvents().append({event->type(), object, node ? node->text(QAccessible::Name) : QString()});
        });
    }
    ~Listening() { QAccessible::installUpdateHandler(m_previous); }

    // The events of that type, about that object when one is given.
    static QList<Heard> of(QAccessible::Event type, const QObject *object = nullptr)
    {
        QList<Heard> found;
        for (const Heard &event : std::as_const(heardEvents())) {
            if (event.type == type && (!object || event.object == object))
                found.append(event);
        }
        return found;
    }

private:
    QAccessible::UpdateHandler m_previous;
};

} // namespace

class ScreenReaderAnnouncementTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The bus switches accessibility on shortly after the application starts.
        const QDeadlineTimer deadline(10000);
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QTest::qWait(50);
        ASSERT_TRUE(QAccessible::isActive()) << "no assistive technology bus: run under tests/a11y/atspi_session.sh";
        start();
        handOver();
    }
};

// An evaluation tells that the results list changed, and each new line its name once; the
// keyboard focus stays in the field where the student was and no line gets selected.
TEST_F(ScreenReaderAnnouncementTest, AnEvaluationAnnouncesTheNewLinesWithoutMovingTheFocus)
{
    field(Column::Name, 1)->setText(u"Matematik"_s);
    field(Column::Midterm, 1)->setText(u"45"_s);
    field(Column::Name, 2)->setText(u"Fizik"_s);
    field(Column::Midterm, 2)->setText(u"80"_s);
    QApplication::setActiveWindow(&main());
    field(Column::Midterm, 2)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field(Column::Midterm, 2));

    const Listening listening;
    mainAction(MainCommand::EvaluateMidterms)->trigger();
    QCoreApplication::processEvents();

    const QStringList lines = results();
    ASSERT_FALSE(lines.at(0).isEmpty());
    ASSERT_FALSE(lines.at(1).isEmpty());
    EXPECT_FALSE(Listening::of(QAccessible::TableModelChanged, resultsList()).isEmpty());
    QStringList renamed;
    for (const Heard &event : Listening::of(QAccessible::NameChanged, resultsList()))
        renamed.append(event.name);
    EXPECT_EQ(renamed, lines.mid(0, 2));

    EXPECT_EQ(QApplication::focusWidget(), field(Column::Midterm, 2));
    EXPECT_TRUE(resultsList()->selectedItems().isEmpty());
}

// A computation's result reaches the screen reader from the field that shows it.
TEST_F(ScreenReaderAnnouncementTest, AComputationTellsItsResult)
{
    TargetAverageWindow &window = main().windows().targetAverageWindow();
    typeOver(WindowDriver::child<QLineEdit>(&window, u"Edit11"_s), u"45"_s);
    typeOver(WindowDriver::child<QLineEdit>(&window, u"Edit1"_s), u"50"_s);
    QLineEdit *needed = WindowDriver::child<QLineEdit>(&window, u"Edit2"_s);

    const Listening listening;
    WindowDriver::child<QAbstractButton>(&window, u"SpeedButton1"_s)->click();

    ASSERT_EQ(needed->text(), u"54"_s);
    EXPECT_FALSE((Listening::of(QAccessible::TextUpdated, needed) + Listening::of(QAccessible::TextInserted, needed))
                     .isEmpty());
    window.hide();
}

// The message after a save comes as an alert, which a screen reader speaks at once.
TEST_F(ScreenReaderAnnouncementTest, ASavesMessageIsAnAlert)
{
    const Listening listening;
    onMessageBox([this] { mainButton(MainCommand::SaveFromToolPanel)->click(); },
                 [](QMessageBox *box) {
                     EXPECT_EQ(box->text(), u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s);
                     EXPECT_EQ(Listening::of(QAccessible::Alert, box).size(), 1);
                 });
}
