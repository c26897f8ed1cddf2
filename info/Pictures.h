#pragma once

#include <QPixmap>

// The information windows' pictures, drawn in code.
namespace Pictures {

// A small open grade book for the about window's heading.
QPixmap bookIcon(int size);
// The intro picture: the program's name over a sunrise of grade bars.
QPixmap intro(QSize size);
// The maker's picture: a stylised portrait at a desk.
QPixmap maker(QSize size);

} // namespace Pictures
