#include "windowkit/AccessibleText.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace AccessibleText {

namespace {

bool isPassword(QAccessibleInterface *object)
{
    return object->state().passwordEdit;
}

QString bullets(qsizetype count)
{
    return QString(count, QChar(Bullet));
}

const QTextDocument *documentOf(QAccessibleInterface *object)
{
    if (auto *edit = qobject_cast<QTextEdit *>(object->object()))
        return edit->document();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(object->object()))
        return plain->document();
    return nullptr;
}

// The lines a text view shows, as cuts at their starts or their ends; a paragraph not laid
// out yet (its window never shown) is one line.
QList<qsizetype> shownLines(const QTextDocument &document, qsizetype size, bool atStarts)
{
    QList<qsizetype> cuts{0, size};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int lines = layout ? layout->lineCount() : 0;
        if (lines == 0) {
            cuts.append(atStarts ? block.position() : block.position() + block.length() - 1);
            continue;
        }
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = layout->lineAt(i);
            cuts.append(block.position() + line.textStart() + (atStarts ? 0 : line.textLength()));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    cuts.erase(std::remove_if(cuts.begin(), cuts.end(), [&](qsizetype at) { return at < 0 || at > size; }),
               cuts.end());
    return cuts;
}

// Qt's run holds the offset (the text's end in the last run).
bool isRun(const AttributeRun &run, qsizetype offset, qsizetype size)
{
    return 0 <= run.start && run.start <= offset && run.end <= size
           && (offset < run.end || (offset == size && run.start < run.end));
}

QAccessible::UpdateHandler earlierHandler = nullptr;

// Hands an event on to the handler that was there before, or to the platform's bridge.
void passOn(QAccessibleEvent *event);

// The event as it goes to the bridge: a password field's text as bullets. A table's change
// of model has already been applied to its cells and the bridges pass over it: handed on
// again it would be applied twice.
void tellWithoutSecrets(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if (type == QAccessible::TableModelChanged && !earlierHandler)
        return;
    QAccessibleInterface *object = nullptr;
    if (type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated)
        object = event->accessibleInterface();
    if (!object || !isPassword(object)) {
        passOn(event);
        return;
    }
    if (type == QAccessible::TextInserted) {
        const auto *typed = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent told(object, typed->changePosition(), bullets(typed->textInserted().size()));
        told.setCursorPosition(typed->cursorPosition());
        passOn(&told);
    } else if (type == QAccessible::TextRemoved) {
        const auto *deleted = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent told(object, deleted->changePosition(), bullets(deleted->textRemoved().size()));
        told.setCursorPosition(deleted->cursorPosition());
        passOn(&told);
    } else {
        const auto *set = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent told(object, set->changePosition(), bullets(set->textRemoved().size()),
                                        bullets(set->textInserted().size()));
        told.setCursorPosition(set->cursorPosition());
        passOn(&told);
    }
}

void passOn(QAccessibleEvent *event)
{
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    // Without a handler, Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellWithoutSecrets);
}

} // namespace

QString told(QAccessibleInterface *object)
{
    QAccessibleTextInterface *text = object->textInterface();
    if (!text)
        return {};
    const int count = text->characterCount();
    return isPassword(object) ? bullets(count) : text->text(0, count);
}

QList<qsizetype> cuts(QAccessibleInterface *object, const QString &told, TextUnits::Unit unit)
{
    using TextUnits::Unit;
    if (unit == Unit::LineStart || unit == Unit::LineEnd) {
        if (const QTextDocument *document = documentOf(object))
            return shownLines(*document, told.size(), unit == Unit::LineStart);
    }
    return TextUnits::cuts(told, unit);
}

AttributeRun attributeRun(QAccessibleInterface *object, qsizetype offset)
{
    QAccessibleTextInterface *text = object->textInterface();
    if (!text)
        return {};
    const int size = text->characterCount();
    offset = std::clamp<qsizetype>(offset, 0, size);
    AttributeRun run;
    int start = 0;
    int end = 0;
    run.attributes = text->attributes(int(offset), &start, &end);
    run.start = start;
    run.end = end;
    run.ownRun = isRun(run, offset, size);
    if (!run.ownRun) {
        // Qt keeps no runs for this text: it is one.
        run.start = 0;
        run.end = size;
    }
    return run;
}

void keepPasswordsSecret()
{
    earlierHandler = QAccessible::installUpdateHandler(tellWithoutSecrets);
}

} // namespace AccessibleText
