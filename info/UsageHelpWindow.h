#pragma once

#include <QDialog>

// "Detaylı Program Kullanımı!!": six pages of help on the program's menus and rules, the last
// one with a part for screen-reader users.
class UsageHelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit UsageHelpWindow(QWidget *parent);

    // Opens on the text of the page shown, not on the page tabs, so that the arrows read it.
    int exec() override;
};
