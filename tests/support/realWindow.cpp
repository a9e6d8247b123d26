// Opening the kit's GLUT window for a pixel test and closing its application.
#include "realWindow.h"

void openRealWindow() { openWindow(realWindowWidth, realWindowHeight, 0); }

RealWindow::RealWindow() { openRealWindow(); }

RealWindow::~RealWindow() { closeApp(); }
