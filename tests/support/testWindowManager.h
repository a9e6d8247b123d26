// The test window manager (tests/support/windowManager) started on a display
// of the test's, for tests of what the sketch's window does under one.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "childProcess.h"

// Starts program with the policy ("refuse" or "shrink") on display ("" for
// the test's own DISPLAY) and waits until it holds the root's configure
// redirect, seen through dpy; null if it ended or never did.
std::unique_ptr<Child> startWindowManager(const std::string& program, const char* policy,
                                          const std::string& display, Display* dpy);
