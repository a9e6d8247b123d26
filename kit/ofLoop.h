// The kit's loop turns and input routing. Windows call these from their event
// callbacks; tests may call them directly on a window opened by openWindow.
#pragma once

// Back to before the first display turn (startApp calls it).
void resetLoopState();
// update, then the window's redisplay request.
void idleTurn();
// The pending screen-mode switch, viewport, clear to the background colour,
// the screen projection, the application's draw, the buffer swap.
void displayTurn();
// Mouse events are dropped until the first display turn has finished; each
// one that passes first stores x and y in mouseX and mouseY.
void mousePressedEvent(int x, int y, int button);
// mouseReleasedAt, then mouseReleased.
void mouseReleasedEvent(int x, int y, int button);
void mouseDraggedEvent(int x, int y);
void mouseMovedEvent(int x, int y);
// Keys are never dropped; special keys arrive as GLUT's code + 256. After
// keyPressed has seen Escape (27) the process ends with status 0.
void keyPressedEvent(int key);
void keyReleasedEvent(int key);
// A special key by GLUT's code, passed on as that code + 256.
void specialKeyPressedEvent(int glutKey);
void specialKeyReleasedEvent(int glutKey);
// The window's new size, reported to windowResized.
void windowReshapedEvent(int width, int height);
