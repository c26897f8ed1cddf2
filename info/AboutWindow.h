#pragma once

#include "windowkit/CommandRunner.h"

#include <QDialog>

class IntroPictureWindow;
class QPushButton;

// "Program Hakkında": what the program follows, the maker's contact lines, the version
// and three web links. Its "Tamam" passes through the intro picture before it closes.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OuterHeight = 420;
    static constexpr int ButtonTop = 360;

    AboutWindow(IntroPictureWindow &intro, QWidget *parent);

    // "Program": sets the height and the button's place again, then shows the window modally.
    void openAbout();
    // The opening's first part, without the modal loop.
    void prepare();

private:
    void closeThroughIntro(); // "Tamam": the intro picture, then the window closes

    IntroPictureWindow &m_intro;
    QPushButton *m_ok = nullptr;
    CommandRunner m_commands;
};
