// Everything an application of the kit includes.
#pragma once

#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofCursor.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofRandom.h"
