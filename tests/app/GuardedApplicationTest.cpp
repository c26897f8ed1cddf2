#include "app/GuardedApplication.h"
#include "base/Errors.h"
#include "base/MessageBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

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
};

std::vector<Case> cases()
{
    return {
        {"bad_alloc", [] { throw std::bad_alloc(); }, OutOfMemory},
        {"runtime_error", [] { throw std::runtime_error("x"); }, Unexpected},
        {"program error", [] { throw FileOpenError(u"C:/a.ntk"_s); }, u"Cannot open file C:/a.ntk"_s},
    };
}

class GuardedApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override { MessageBoxes::setRecording(true); }
    void TearDown() override { MessageBoxes::setRecording(false); }
};

} // namespace

// A command that runs out of memory or meets any other exception ends with an error box in
// Turkish, like one of the program's own errors.
TEST_F(GuardedApplicationTest, ACommandEndsWithAMessageWhateverItThrows)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(MessageBoxes::run(nullptr, c.thrower));
        const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].kind, MessageBoxes::Kind::Error);
        EXPECT_EQ(shown[0].text, c.shown);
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
        EXPECT_EQ(MessageBoxes::takeShownTexts(), QStringList{c.shown});

        int delivered = 0;
        object.thrower = [&] { ++delivered; };
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        EXPECT_EQ(delivered, 1);
    }
}
