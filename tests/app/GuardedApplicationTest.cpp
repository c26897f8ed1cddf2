#include "app/GuardedApplication.h"
#include "base/Errors.h"
#include "windowkit/CommandRunner.h"
#include "windowkit/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString OutOfMemory = u"Bu işlem için bellek yetmedi; işlem yarıda bırakıldı."_s;
const QString Unexpected = u"Beklenmeyen bir hata oluştu; işlem yarıda bırakıldı."_s;

// An object whose handling of an event throws what it is given.
class ThrowingObject : public QObject
{
public:
    std::function<void()> thrower;
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            thrower();
        return QObject::event(event);
    }
};

struct Case
{
    const char *name;
    std::function<void()> thrower;
    QString shown;
    QString advice = {}; // the Turkish line beneath a program error
};

std::vector<Case> cases()
{
    return {
        {"bad_alloc", [] { throw std::bad_alloc(); }, OutOfMemory},
        {"runtime_error", [] { throw std::runtime_error("x"); }, Unexpected},
        {"not an exception", [] { throw 42; }, Unexpected},
        {"program error", [] { throw FileOpenError(u"C:/a.ntk"_s); }, u"Cannot open file C:/a.ntk"_s,
         FileOpenError(u"C:/a.ntk"_s).advice()},
    };
}

} // namespace

class GuardedApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override { MessageBoxes::setRecording(true); }
    void TearDown() override { MessageBoxes::setRecording(false); }
};

// A command that runs out of memory or meets any other exception ends with an error box in
// Turkish, like one of the program's own errors.
TEST_F(GuardedApplicationTest, ACommandEndsWithAMessageWhateverItThrows)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CommandRunner(nullptr).run(c.thrower));
        const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].kind, MessageBoxes::Kind::Error);
        EXPECT_EQ(shown[0].text, c.shown);
        EXPECT_EQ(shown[0].advice, c.advice);
    }
}

// An exception that leaves an event handler ends that event with an error box; the program's
// event loop goes on and delivers the next event.
TEST_F(GuardedApplicationTest, AnExceptionLeavingAnEventIsShownAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<GuardedApplication *>(QCoreApplication::instance()), nullptr);
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        ThrowingObject object;
        object.thrower = c.thrower;
        QEvent event(QEvent::User);
        EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
        const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, c.shown);
        EXPECT_EQ(shown[0].advice, c.advice);

        int delivered = 0;
        object.thrower = [&] { ++delivered; };
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, 1);
    }
}

// An error box shows the error's exact text and beneath it, as the box's informative text,
// its plain Turkish line; also for an error a command reports through its notifier and
// goes on. Real boxes, not the recording seam.
TEST_F(GuardedApplicationTest, AnErrorBoxShowsItsTurkishLineBeneathTheText)
{
    MessageBoxes::setRecording(false);
    QStringList seen;
    const auto noteNextBox = [&] {
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->text() << box->informativeText();
                box->button(QMessageBox::Ok)->click();
            }
        });
    };
    noteNextBox();
    CommandRunner(nullptr).run([] { throw FileOpenError(u"C:/Belgelerim/Özel.ntk"_s); });
    noteNextBox();
    MessageBoxNotifier(nullptr).error(FileCreateError(u"C:/Notakar.dll"_s));
    MessageBoxes::setRecording(true);

    EXPECT_EQ(seen, (QStringList{u"Cannot open file C:/Belgelerim/Özel.ntk"_s,
                                 FileOpenError(u"C:/Belgelerim/Özel.ntk"_s).advice(),
                                 u"Cannot create file C:/Notakar.dll"_s,
                                 FileCreateError(u"C:/Notakar.dll"_s).advice()}));
}
