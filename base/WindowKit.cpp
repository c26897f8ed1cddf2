#include "base/WindowKit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace WindowKit {

void fixedWindow(QWidget *window, const QString &name, const QString &caption, QSize clientSize)
{
    window->setObjectName(name);
    if (!caption.isEmpty())
        window->setWindowTitle(caption);
    window->setFixedSize(clientSize);
}

QFrame *panel(QWidget *parent, const QString &name, int frameStyle, const QRect &at, int lineWidth)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(frameStyle);
    frame->setLineWidth(lineWidth);
    frame->setGeometry(at);
    return frame;
}

void paint(QWidget *widget, QPalette::ColorRole role, const QColor &colour, QPalette::ColorGroup group)
{
    QPalette palette = widget->palette();
    const auto groups = group == QPalette::All
                            ? QList<QPalette::ColorGroup>{QPalette::Active, QPalette::Inactive, QPalette::Disabled}
                            : QList<QPalette::ColorGroup>{group};
    bool painted = true;
    for (const QPalette::ColorGroup each : groups)
        painted = painted && palette.color(each, role) == colour;
    if (painted)
        return;
    palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

LabelledEdit labelledEdit(QWidget *parent, const QString &name, const QString &caption,
                          const QRect &captionAt, const QRect &fieldAt)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(captionAt);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(fieldAt);
    label->setBuddy(edit);
    return {label, edit};
}

QPushButton *pictureButton(QWidget *parent, const QString &name, QStyle::StandardPixmap picture,
                           const QString &text, const QRect &at)
{
    auto *button = new QPushButton(parent->style()->standardIcon(picture), text, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    return button;
}

QLineEdit *hiddenField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->hide();
    return field;
}

void setShown(QLineEdit *field, const QString &text, bool showBeginning)
{
    if (field->text() == text)
        return;
    const QSignalBlocker blocker(field);
    field->setText(text);
    if (field->isReadOnly() || (showBeginning && !field->hasFocus()))
        field->setCursorPosition(0);
}

} // namespace WindowKit
