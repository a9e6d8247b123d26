// The X screen that every pixel and end-to-end test runs on. Its size is
// set once, in tests/CMakeLists.txt, which starts Xvfb with it too.
#pragma once

const int testScreenWidth = SKETCH_TEST_SCREEN_WIDTH, testScreenHeight = SKETCH_TEST_SCREEN_HEIGHT;
