// The positions Qt's AT-SPI bridge answers, in the screen's pixels. The bridge registers
// one D-Bus object for the whole tree of accessible objects
// (/org/a11y/atspi/accessible/<id>, on the accessibility bus connection it names "a11y").
// That object is put behind one of ours: the questions about positions are answered here
// from the same accessible objects, as the bridge does but converted with the window's
// screen scale, and every other message goes on to the bridge untouched. (At 100 % too:
// the bridge's extents in window coordinates move the left and top edges and keep the
// right and bottom ones, so its widths and heights there are wrong.)
#include "base/AccessiblePositions.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString TreePath = u"/org/a11y/atspi/accessible"_s;
const QString RootPath = u"/org/a11y/atspi/accessible/root"_s;
const QString NullPath = u"/org/a11y/atspi/null"_s;
const QString ComponentInterface = u"org.a11y.atspi.Component"_s;
const QString TextInterface = u"org.a11y.atspi.Text"_s;
// AT-SPI's coordinate types: the screen's corner; anything else is the window's (or the
// parent's, which the bridge also answers with the window's).
constexpr uint ScreenCoordinates = 0;

// An accessible object as AT-SPI names it: the bus name it lives on and its path.
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

QAccessibleInterface *interfaceAt(const QString &path)
{
    if (path == RootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    if (!path.startsWith(TreePath + u'/'))
        return nullptr;
    bool number = false;
    const QAccessible::Id id = path.mid(TreePath.size() + 1).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

QString pathOf(QAccessibleInterface *object)
{
    if (!object || !object->isValid())
        return NullPath;
    if (object->role() == QAccessible::Application)
        return RootPath;
    return TreePath + u'/' + QString::number(QAccessible::uniqueId(object));
}

// The window the object is drawn in: its own, or its nearest ancestor's (list lines and
// table cells have none of their own).
QWindow *windowOf(QAccessibleInterface *object)
{
    for (QAccessibleInterface *at = object; at; at = at->parent()) {
        if (QWindow *window = at->window())
            return window;
        if (at->role() == QAccessible::Application)
            break;
    }
    return nullptr;
}

// The top-level window or dialog the object is in, as the bridge counts window
// coordinates from it.
QAccessibleInterface *topLevelOf(QAccessibleInterface *object)
{
    QAccessibleInterface *at = object->parent();
    while (at && at->role() != QAccessible::Dialog && at->role() != QAccessible::Window)
        at = at->parent();
    return at;
}

AccessiblePositions::ScreenScale scaleOf(QAccessibleInterface *object)
{
    QScreen *screen = nullptr;
    if (QWindow *window = windowOf(object))
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(object->rect().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

class ScreenPixelAnswers final : public QDBusVirtualObject
{
public:
    ScreenPixelAnswers(QDBusVirtualObject *bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    QString introspect(const QString &path) const override
    {
        return bridge_ ? bridge_->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!bridge_)
            return false;
        QAccessibleInterface *object = interfaceAt(message.path());
        if (object && object->isValid() && message.type() == QDBusMessage::MethodCallMessage) {
            const QList<QVariant> reply = answer(object, scaleOf(object), message, connection);
            if (!reply.isEmpty())
                return connection.send(message.createReply(reply));
        }
        return bridge_->handleMessage(message, connection);
    }

private:
    // The answer to a question about positions, empty for every other message.
    static QList<QVariant> answer(QAccessibleInterface *object, const AccessiblePositions::ScreenScale &scale,
                                  const QDBusMessage &message, const QDBusConnection &connection)
    {
        const QList<QVariant> in = message.arguments();
        const QString &method = message.member();
        const auto argument = [&in](int i) { return i < in.size() ? in.at(i) : QVariant(); };
        const auto rectReply = [](const QRect &rect) {
            return QList<QVariant>{rect.x(), rect.y(), rect.width(), rect.height()};
        };
        if (message.interface() == ComponentInterface) {
            if (method == "GetExtents"_L1 && in.size() == 1)
                return {QVariant::fromValue(onScreen(object, object->rect(), argument(0).toUInt(), scale))};
            if (method == "GetPosition"_L1 && in.size() == 1) {
                const QRect rect = onScreen(object, object->rect(), argument(0).toUInt(), scale);
                return {rect.x(), rect.y()};
            }
            if (method == "GetSize"_L1 && in.isEmpty()) {
                const QRect rect = scale.toScreen(object->rect());
                return {rect.width(), rect.height()};
            }
            if (method == "Contains"_L1 && in.size() == 3) {
                const QPoint point(argument(0).toInt(), argument(1).toInt());
                return {onScreen(object, object->rect(), argument(2).toUInt(), scale).contains(point)};
            }
            if (method == "GetAccessibleAtPoint"_L1 && in.size() == 3) {
                const QPoint point = independent(object, {argument(0).toInt(), argument(1).toInt()},
                                                 argument(2).toUInt(), scale);
                // The deepest object under the point, as the bridge walks the tree.
                QAccessibleInterface *found = nullptr;
                for (QAccessibleInterface *child = object->childAt(point.x(), point.y()); child;
                     child = child->childAt(point.x(), point.y()))
                    found = child;
                const ObjectReference reference{connection.baseService(), QDBusObjectPath(pathOf(found))};
                return {QVariant::fromValue(reference)};
            }
        } else if (message.interface() == TextInterface && object->textInterface()) {
            QAccessibleTextInterface *text = object->textInterface();
            if (method == "GetCharacterExtents"_L1 && in.size() == 2)
                return rectReply(onScreen(object, text->characterRect(argument(0).toInt()),
                                          argument(1).toUInt(), scale));
            if (method == "GetRangeExtents"_L1 && in.size() == 3) {
                const int start = argument(0).toInt();
                int end = argument(1).toInt();
                if (end == -1)
                    end = text->characterCount();
                if (end <= start)
                    return {-1, -1, 0, 0};
                QRect range = text->characterRect(start);
                for (int i = start + 1; i <= end; ++i)
                    range |= text->characterRect(i);
                return rectReply(onScreen(object, range, argument(2).toUInt(), scale));
            }
            if (method == "GetOffsetAtPoint"_L1 && in.size() == 3)
                return {text->offsetAtPoint(independent(object, {argument(0).toInt(), argument(1).toInt()},
                                                        argument(2).toUInt(), scale))};
        }
        return {};
    }

    // A rectangle in device-independent pixels, in the screen's pixels from the screen's
    // corner or from the corner of the object's top-level window.
    static QRect onScreen(QAccessibleInterface *object, const QRect &rect, uint coordinates,
                          const AccessiblePositions::ScreenScale &scale)
    {
        QRect shown = scale.toScreen(rect);
        if (coordinates != ScreenCoordinates)
            if (QAccessibleInterface *window = topLevelOf(object))
                shown.translate(-scale.toScreen(window->rect().topLeft()));
        return shown;
    }

    // A point in the screen's pixels, from the screen's corner or from the object's window's,
    // as the device-independent point on the screen.
    static QPoint independent(QAccessibleInterface *object, QPoint point, uint coordinates,
                              const AccessiblePositions::ScreenScale &scale)
    {
        if (coordinates != ScreenCoordinates)
            if (QWindow *window = object->window())
                point += scale.toScreen(window->position());
        return scale.fromScreen(point);
    }

    QPointer<QDBusVirtualObject> bridge_;
};

// Puts the answers in front of the bridge's object once the bridge has registered it; again
// should the bridge register a new one.
void standInFrontOfTheBridge()
{
    QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(TreePath));
    if (!bridge || dynamic_cast<ScreenPixelAnswers *>(bridge))
        return;
    auto *answers = new ScreenPixelAnswers(bridge);
    bus.unregisterObject(TreePath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(TreePath, answers, QDBusConnection::SubPath)) {
        // The bridge's own object goes back: unconverted positions beat none.
        delete answers;
        bus.registerVirtualObject(TreePath, bridge, QDBusConnection::SubPath);
    }
}

// The bridge comes up when a screen reader asks for it, and registers its object right
// after it switches accessibility on: the answers stand in once the event loop runs again.
class BridgeWatch final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
    }
};

} // namespace

namespace AccessiblePositions {

void keepInScreenPixels()
{
    // Only X11 has positions on one screen in pixels; on Wayland a program does not know
    // where its windows are, and the bridge's answers are left as they are.
    if (QGuiApplication::platformName() != "xcb"_L1)
        return;
    qDBusRegisterMetaType<ObjectReference>();
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
}

} // namespace AccessiblePositions
