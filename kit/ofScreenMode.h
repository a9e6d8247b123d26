// The screen modes a kit window opens in and switches between.
#pragma once

// A fixed underlying type, so that any int a caller passes is a value of it.
enum ofScreenMode : int { OF_WINDOW = 0, OF_FULLSCREEN = 1, OF_GAME_MODE = 2 };
