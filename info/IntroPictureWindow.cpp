#include "info/IntroPictureWindow.h"

#include "base/Version.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include "info/Pictures.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

IntroPictureWindow::IntroPictureWindow(QWidget *parent) : QDialog(parent)
{
    WindowKit::fixedWindow(this, u"TForm14"_s, {}, {491, 429});
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    auto *picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setGeometry(rect());
    picture->setScaledContents(true);
    picture->setPixmap(Pictures::intro(size()));

    auto *ok = new QPushButton(u"Tamam"_s, this);
    ok->setObjectName(u"SpeedButton1"_s);
    ok->setGeometry(176, 344, 129, 30);
    ok->setFlat(true);
    ok->setCursor(Qt::PointingHandCursor);
    QFont font = ok->font();
    font.setPixelSize(19);
    font.setBold(true);
    ok->setFont(font);
    ok->setStyleSheet(u"QPushButton { color: red; background: rgba(255, 255, 255, 90); border: none; }"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The window has no caption; the picture says what is written on it. A screen reader
    // reads a window's texts as it opens, but not its pictures: the window tells the words
    // of its picture as its description too.
    ScreenReader::nameControls(this, {{u"TForm14"_s, Version::programName()},
                                      {u"Image1"_s, Version::programName() + u". Vize %40 · Final %60 · Geçme notu 50"_s}});
    setAccessibleDescription(u"Vize %40, Final %60, Geçme notu 50"_s); // commas: Orca reads "·" as a word
}
