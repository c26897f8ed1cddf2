#pragma once

#include "base/TextUnits.h"

#include <QString>

class QAccessibleInterface;

// What a screen reader is told of an accessible object's text: the pieces it reads by and
// the runs of its attributes, answered here rather than by Qt 6.4, whose answers for a word
// or a sentence at the end of a text never return (QAccessibleTextInterface::textAtOffset
// waits there for a boundary after the last one) and whose fields tell every attribute run
// as empty, so that Orca reads their values one character short. A password field tells
// only how many characters it holds: its text is told as that many bullets.
namespace AccessibleText {

// The character a password field's characters are told as.
inline constexpr char16_t Bullet = u'\u25CF';

// The object's text as a screen reader is told it: a password field's as bullets.
QString told(QAccessibleInterface *object);

// The cuts of the told text for a unit; a text view's lines are the lines it shows.
QList<qsizetype> cuts(QAccessibleInterface *object, const QString &told, TextUnits::Unit unit);

// A run of characters with the same attributes, as Qt writes them ("name:value;...").
struct AttributeRun
{
    QString attributes;
    qsizetype start = 0;
    qsizetype end = 0;
    bool ownRun = false; // the run Qt itself answers at that offset
};

// The attribute run holding offset: Qt's own where it has one (a text view's formats), and
// the whole text where Qt keeps no runs (a field: its attributes are those of its font
// throughout).
AttributeRun attributeRun(QAccessibleInterface *object, qsizetype offset);

// From the call on, the events that tell what was typed into, deleted from or set in a
// password field carry bullets in place of its characters; every other event goes on as it
// was. Called once, before any window is made.
void keepPasswordsSecret();

} // namespace AccessibleText
