// What OpenGL makes of a drawing once projected, caught in feedback mode: the
// points, segments and polygons with their vertices where they land on the
// window, addressed as the kit's screen space counts them (y from the top).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct ScreenVertex {
    double x, y;
};

struct FeedbackItem {
    enum Kind { point, line, lineReset, polygon, other } kind;
    std::vector<ScreenVertex> vertices;
};

// Runs draw in feedback mode over the current viewport (the window after the
// kit's display turn has set it up) and returns what it emitted, in order.
// Nothing reaches the pixels.
std::vector<FeedbackItem> captureFeedback(const std::function<void()>& draw);

// The segments of the line items (line and line-reset alike), in order.
// Where one primitive ends and the next begins does not show: Mesa marks no
// line-reset, and a closed loop reports the same segments as the strip that
// goes round and back to its first vertex.
struct Segment {
    ScreenVertex from, to;
};
std::vector<Segment> segments(const std::vector<FeedbackItem>& items);

// The vertices of each polygon item, in order.
std::vector<std::vector<ScreenVertex>> polygons(const std::vector<FeedbackItem>& items);

// The kit's circle as feedback shows it: 22 vertices, vertex k at radius
// from the centre in the direction k 2 pi / 22 from angle 0, so clockwise on
// the screen (whose y grows down). Positions hold to 2e-3 of a pixel: a
// float's step at 1024 is 1.2e-4, and the projection adds a few.
struct Circle {
    double x, y, radius;
};
const int circleVertexCount = 22;
const double feedbackTolerance = 2e-3;  // pixels

::testing::AssertionResult isCircleVertex(const ScreenVertex& v, const Circle& c, int k);
// polygons[first...] begins with the filled circle: 20 triangles (0, k + 1,
// k + 2) for k = 0 to 19, in this order. So Mesa reports a fan, the shared
// vertex first; it cuts a GL_POLYGON into the same triangles with it last.
::testing::AssertionResult isCircleFan(const std::vector<std::vector<ScreenVertex>>& found, size_t first,
                                       const Circle& c);
// segments[first...] begins with the outline: 22 segments, vertex k to
// vertex k + 1 and the last one back to vertex 0.
::testing::AssertionResult isCircleLoop(const std::vector<Segment>& found, size_t first, const Circle& c);
