// What Qt's AT-SPI bridge answers about positions and texts, answered here. The bridge
// registers one D-Bus object for the whole tree of accessible objects
// (/org/a11y/atspi/accessible/<id>, on the accessibility bus connection it names "a11y").
// That object is put behind one of ours, which answers from the same accessible objects:
// - the questions about positions, as the bridge does but converted with the window's screen
//   scale (on X11; at 100 % too: the bridge's extents in window coordinates move the left
//   and top edges and keep the right and bottom ones, so its widths and heights are wrong);
// - the pieces of a text (the character, word, sentence or line at, before or after an
//   offset), which the bridge asks of Qt's QAccessibleTextInterface, where a word or a
//   sentence at the end of a text never returns;
// - the attribute runs, which Qt tells as empty for a field;
// - a password field's text, as bullets (AccessibleText).
// Every other message goes on to the bridge untouched.
#include "windowkit/AccessiblePositions.h"

#include "base/TextUnits.h"
#include "windowkit/AccessibleText.h"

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

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString TreePath = u"/org/a11y/atspi/accessible"_s;
const QString RootPath = u"/org/a11y/atspi/accessible/root"_s;
const QString NullPath = u"/org/a11y/atspi/null"_s;
const QString ComponentInterface = u"org.a11y.atspi.Component"_s;
const QString TextInterface = u"org.a11y.atspi.Text"_s;
// AT-SPI's text boundaries (GetTextAtOffset and its siblings) in their order, and its
// granularities (GetStringAtOffset): a character, a word, a sentence, a line (each from its
// start to the next one's), a paragraph (a line between line breaks).
constexpr TextUnits::Unit Boundaries[] = {
    TextUnits::Unit::Character,     TextUnits::Unit::WordStart,   TextUnits::Unit::WordEnd,
    TextUnits::Unit::SentenceStart, TextUnits::Unit::SentenceEnd, TextUnits::Unit::LineStart,
    TextUnits::Unit::LineEnd,
};
constexpr TextUnits::Unit Granularities[] = {
    TextUnits::Unit::Character, TextUnits::Unit::WordStart, TextUnits::Unit::SentenceStart,
    TextUnits::Unit::LineStart,
};
constexpr uint ParagraphGranularity = 4;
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

// The answers of a text's pieces and attributes; empty for every other message.
QList<QVariant> textAnswer(QAccessibleInterface *object, const QDBusMessage &message)
{
    const QList<QVariant> in = message.arguments();
    const QString &method = message.member();
    if (message.interface() != TextInterface || !object->textInterface() || in.isEmpty())
        return {};
    const qsizetype offset = in.at(0).toInt();
    const auto pieceReply = [&](TextUnits::Piece (*which)(const QList<qsizetype> &, qsizetype, TextUnits::Unit),
                                TextUnits::Unit unit, bool shownLines) -> QList<QVariant> {
        const QString told = AccessibleText::told(object);
        const QList<qsizetype> cuts = shownLines ? AccessibleText::cuts(object, told, unit) : TextUnits::cuts(told, unit);
        const TextUnits::Piece piece = which(cuts, offset, unit);
        return {told.mid(piece.start, piece.end - piece.start), int(piece.start), int(piece.end)};
    };
    if (in.size() == 2 && (method == "GetTextAtOffset"_L1 || method == "GetTextBeforeOffset"_L1
                           || method == "GetTextAfterOffset"_L1)) {
        const uint boundary = in.at(1).toUInt();
        if (boundary >= std::size(Boundaries))
            return {};
        const auto which = method == "GetTextAtOffset"_L1       ? TextUnits::at
                           : method == "GetTextBeforeOffset"_L1 ? TextUnits::before
                                                                : TextUnits::after;
        return pieceReply(which, Boundaries[boundary], true);
    }
    if (method == "GetStringAtOffset"_L1 && in.size() == 2) {
        const uint granularity = in.at(1).toUInt();
        if (granularity == ParagraphGranularity)
            return pieceReply(TextUnits::at, TextUnits::Unit::LineStart, false);
        if (granularity >= std::size(Granularities))
            return {};
        return pieceReply(TextUnits::at, Granularities[granularity], true);
    }
    if ((method == "GetAttributeRun"_L1 && in.size() == 2) || (method == "GetAttributes"_L1 && in.size() == 1)) {
        // Qt's own runs (a text view's formats) go on to the bridge, which names their
        // attributes as AT-SPI does; a field's one run has none.
        const AccessibleText::AttributeRun run = AccessibleText::attributeRun(object, offset);
        if (run.ownRun || !run.attributes.isEmpty())
            return {};
        return {QVariant::fromValue(QMap<QString, QString>()), int(run.start), int(run.end)};
    }
    // Qt answers with the first byte of the character's local 8-bit text.
    if (method == "GetCharacterAtOffset"_L1 && in.size() == 1) {
        const QString told = AccessibleText::told(object);
        if (offset < 0 || offset >= told.size())
            return {0};
        const QChar first = told.at(offset);
        if (first.isHighSurrogate() && offset + 1 < told.size() && told.at(offset + 1).isLowSurrogate())
            return {int(QChar::surrogateToUcs4(first, told.at(offset + 1)))};
        return {int(first.unicode())};
    }
    if (!object->state().passwordEdit)
        return {};
    // A password field's characters, as bullets.
    if (method == "GetText"_L1 && in.size() == 2) {
        const QString told = AccessibleText::told(object);
        const qsizetype start = std::clamp<qsizetype>(offset, 0, told.size());
        const qsizetype end = in.at(1).toInt() == -1 ? told.size() : std::clamp<qsizetype>(in.at(1).toInt(), start, told.size());
        return {told.mid(start, end - start)};
    }
    return {};
}

class BridgeAnswers final : public QDBusVirtualObject
{
public:
    BridgeAnswers(QDBusVirtualObject *bridge, bool convertPositions)
        : QDBusVirtualObject(bridge), bridge_(bridge), convertPositions_(convertPositions)
    {
    }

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
            QList<QVariant> reply = textAnswer(object, message);
            if (reply.isEmpty() && convertPositions_)
                reply = answer(object, scaleOf(object), message, connection);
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
    bool convertPositions_;
};

// Puts the answers in front of the bridge's object once the bridge has registered it; again
// should the bridge register a new one.
void standInFrontOfTheBridge()
{
    // Only X11 has positions on one screen in pixels; on Wayland a program does not know
    // where its windows are, and the bridge's positions are left as they are.
    const bool convertPositions = QGuiApplication::platformName() == "xcb"_L1;
    QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(TreePath));
    if (!bridge || dynamic_cast<BridgeAnswers *>(bridge))
        return;
    auto *answers = new BridgeAnswers(bridge, convertPositions);
    bus.unregisterObject(TreePath, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(TreePath, answers, QDBusConnection::SubPath)) {
        // The bridge's own object goes back: its answers beat none.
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

void standInForTheBridge()
{
    qDBusRegisterMetaType<ObjectReference>();
    qDBusRegisterMetaType<QMap<QString, QString>>();
    AccessibleText::keepPasswordsSecret();
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    QTimer::singleShot(0, qApp, standInFrontOfTheBridge);
}

} // namespace AccessiblePositions
