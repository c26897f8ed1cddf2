#include "base/ScreenReader.h"

#include "base/CourseRows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace ScreenReader {

const QList<RowColumn> CourseColumns = {
    {u"kr"_s, 0, u"ders kredisi"_s},
    {u"Edit"_s, 0, u"ders adı"_s},
    {u"Edit"_s, 10, u"ders vize notu"_s},
    {u"Edit"_s, 20, u"ders final notu"_s},
};

namespace {

// A caption as a screen reader should say it: no & marker, one line, no closing colon.
QString spoken(QString caption)
{
    // "&&" shows one "&"; a single "&" only marks the letter that follows.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at < caption.size(); at = caption.indexOf(u'&', at + 1))
        caption.remove(at, 1);
    caption = caption.simplified();
    while (caption.endsWith(u':'))
        caption = caption.chopped(1).trimmed();
    return caption;
}

// The window's own widgets (not those of the dialogs it owns), the window first.
QList<QWidget *> widgetsOf(QWidget *window)
{
    QList<QWidget *> own{window};
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window)
            own.append(widget);
    }
    return own;
}

QString ruleName(QWidget *widget)
{
    if (widget->isWindow())
        return widget->windowTitle().trimmed();
    if (auto *tool = qobject_cast<QToolButton *>(widget))
        return spoken(tool->toolTip().isEmpty() ? tool->text() : tool->toolTip());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return spoken(button->text());
    return {};
}

} // namespace

QList<Name> rowNames(const QList<RowColumn> &columns)
{
    QList<Name> names;
    for (const RowColumn &column : columns) {
        for (int row = 1; row <= RowCount; ++row)
            names.append({column.prefix + QString::number(column.offset + row), u"%1. %2"_s.arg(row).arg(column.words)});
    }
    return names;
}

void nameControls(QWidget *window, const QList<Name> &table)
{
    const QList<QWidget *> widgets = widgetsOf(window);
    for (const Name &entry : table) {
        const auto named = std::find_if(widgets.begin(), widgets.end(),
                                        [&](const QWidget *widget) { return widget->objectName() == entry.control; });
        if (named == widgets.end())
            throw std::logic_error("no control to name " + entry.control.toStdString());
        (*named)->setAccessibleName(entry.name);
    }

    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy()
                                                          && label->buddy()->accessibleName().isEmpty())
            label->buddy()->setAccessibleName(spoken(label->text()));
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->accessibleName().isEmpty())
                    tabs->widget(i)->setAccessibleName(spoken(tabs->tabText(i)));
            }
        }
    }
    for (QWidget *widget : widgets) {
        if (widget->accessibleName().isEmpty())
            widget->setAccessibleName(ruleName(widget));
        // Qt reads a widget's hint as its description, but not a list's.
        if (widget->accessibleDescription().isEmpty() && widget->toolTip() != widget->accessibleName())
            widget->setAccessibleDescription(widget->toolTip());
    }
}

void announceNewLines(QAbstractItemView *list)
{
    // The first line written asks for the announcement; it goes out once the command is done.
    if (!QAccessible::isActive())
        return; // no assistive technology listens
    static const char *const Pending = "screenReaderAnnouncementPending";
    if (list->property(Pending).toBool())
        return;
    list->setProperty(Pending, true);
    QTimer::singleShot(0, list, [list] {
        list->setProperty(Pending, false);
        // Qt tells of each change of the list's model, which the AT-SPI bus does not pass
        // on; a line's new name it does.
        const QAbstractItemModel *model = list->model();
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
        QAccessibleTableInterface *table = view ? view->tableInterface() : nullptr;
        if (!table)
            return;
        for (int row = 0; row < model->rowCount(); ++row) {
            QAccessibleInterface *line = table->cellAt(row, 0);
            if (line && !line->text(QAccessible::Name).isEmpty()) {
                QAccessibleEvent renamed(line, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&renamed);
            }
        }
    });
}

} // namespace ScreenReader
