// The kit's drawing state and shapes. Colours are 0-255 per channel.
#pragma once

// The colour of every later display turn's clear (not a clear now).
void setBackground(int r, int g, int b);
// The current OpenGL colour: each level / 255, clamped to [0, 1], alpha 1.
void setColor(int r, int g, int b);
void enableFill();
void disableFill();
// 22 vertices from angle 0 at (x + radius cos t, y + radius sin t): a
// triangle fan when filling, else a closed line loop, smoothed if enabled.
void drawCircle(float x, float y, float radius);
// GL_BLEND with source alpha and one minus source alpha.
void enableAlphaBlending();
// Smooths the outlines of later shapes; makes no OpenGL call itself.
void enableSmoothing();

// The kit's own, at window set-up and at each display turn:
// clear colour grey (200, 200, 200), drawing colour white, filling on,
// blending and smoothing off.
void resetDrawingDefaults();
// Clears colour and depth with the background colour.
void clearToBackground();
