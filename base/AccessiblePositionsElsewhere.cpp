#include "base/AccessiblePositions.h"

// Windows' UI Automation bridge converts Qt's positions to the screen's pixels itself, and
// there is no AT-SPI bus to answer on.
void AccessiblePositions::keepInScreenPixels() {}
