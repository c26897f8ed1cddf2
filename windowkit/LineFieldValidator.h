#pragma once

#include <QValidator>

// The validator of every single-line text field whose text becomes a line of a file
// (course names, pool names, class-term labels, passwords): no line break or other control
// character, however the text arrives (typed, pasted, dropped, from an input method), so a
// field is always exactly one line. With the code-page check it also keeps out characters
// that code page 1254 cannot hold, so what the field shows is what a save writes.
//
// Nothing that arrives is refused whole: the lines of a pasted text are joined by a space
// (a tab counts as a break), and the characters the field cannot hold are left out with
// the system beep. A field's length limit has cut the text to its room before this.
class LineFieldValidator : public QValidator
{
public:
    enum class CodePage { Any, Cp1254Only };
    explicit LineFieldValidator(CodePage codePage, QObject *parent);

    State validate(QString &input, int &position) const override;

private:
    CodePage m_codePage;
};
