#include "windowkit/AccessiblePositions.h"

// Windows' UI Automation bridge converts Qt's positions to the screen's pixels itself, finds
// a text's words and lines by itself, and tells a password field's changes without their
// characters; there is no AT-SPI bus to answer on.
void AccessiblePositions::standInForTheBridge() {}
