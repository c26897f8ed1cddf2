#pragma once

#include <QDialog>

// The intro picture shown from the about window: a borderless picture with "Tamam".
class IntroPictureWindow : public QDialog
{
    Q_OBJECT

public:
    explicit IntroPictureWindow(QWidget *parent);
};
