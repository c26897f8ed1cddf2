#pragma once

#include <QDialog>

// "Detaylı Program Kullanımı!!": six pages of help on the program's menus and rules.
class UsageHelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit UsageHelpWindow(QWidget *parent);
};
