// OpenGL feedback mode read back into items: token, then its vertices as x,
// y, z in window coordinates (GL_3D), rows counted from the bottom.
#include "glFeedback.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Ample for the few hundred vertices of one frame of a test.
const int bufferFloats = 1 << 18;

}  // namespace

std::vector<FeedbackItem> captureFeedback(const std::function<void()>& draw) {
    GLint viewport[4];
    // Read before feedback mode, so vertices can be made relative to the viewport's corner.
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<GLfloat> buffer(bufferFloats);
    // The buffer must be set before GL_FEEDBACK is entered; GL_3D gives three floats per vertex.
    glFeedbackBuffer(bufferFloats, GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns how many floats were written, negative when the buffer
    // overflowed.
    GLint used = glRenderMode(GL_RENDER);
    std::vector<FeedbackItem> items;
    if (used < 0) {
        ADD_FAILURE() << "feedback buffer overflowed";
        return items;
    }
    const double height = viewport[3];
    GLint i = 0;
    auto vertex = [&] {
        // x is taken from the viewport's left, y flipped to count from the top: with height 768
        // and viewport y 0, a feedback y of 700 gives 68. z is skipped by the step of 3.
        ScreenVertex v{buffer[i] - viewport[0], height - (buffer[i + 1] - viewport[1])};
        i += 3;
        return v;
    };
    while (i < used) {
        // Tokens come back stored as floats in the same buffer.
        GLint token = static_cast<GLint>(buffer[i++]);
        FeedbackItem item{FeedbackItem::other, {}};
        switch (token) {
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            // Bitmap and pixel tokens carry one vertex too; they are kept as other.
            item.kind = token == GL_POINT_TOKEN ? FeedbackItem::point : FeedbackItem::other;
            item.vertices.push_back(vertex());
            break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            item.kind = token == GL_LINE_TOKEN ? FeedbackItem::line : FeedbackItem::lineReset;
            item.vertices.push_back(vertex());
            item.vertices.push_back(vertex());
            break;
        case GL_POLYGON_TOKEN: {
            item.kind = FeedbackItem::polygon;
            // A polygon's vertex count comes before its vertices.
            GLint n = static_cast<GLint>(buffer[i++]);
            for (GLint k = 0; k < n; ++k) item.vertices.push_back(vertex());
            break;
        }
        case GL_PASS_THROUGH_TOKEN:
            // A pass-through carries one float; it is skipped, and an item of kind other with no
            // vertices is still added.
            ++i;
            break;
        default:
            ADD_FAILURE() << "unknown feedback token " << token;
            // An unknown token's length cannot be known, so reading stops with what was read so
            // far.
            return items;
        }
        items.push_back(item);
    }
    return items;
}

std::vector<Segment> segments(const std::vector<FeedbackItem>& items) {
    std::vector<Segment> found;
    for (const FeedbackItem& item : items)
        if (item.kind == FeedbackItem::line || item.kind == FeedbackItem::lineReset)
            found.push_back(Segment{item.vertices[0], item.vertices[1]});
    return found;
}

std::vector<std::vector<ScreenVertex>> polygons(const std::vector<FeedbackItem>& items) {
    std::vector<std::vector<ScreenVertex>> found;
    for (const FeedbackItem& item : items)
        if (item.kind == FeedbackItem::polygon) found.push_back(item.vertices);
    return found;
}

::testing::AssertionResult isCircleVertex(const ScreenVertex& v, const Circle& c, int k) {
    // Read back as distance and direction, the inverse of how the kit lays
    // the vertex down; the direction's error counted along the rim.
    double dx = v.x - c.x, dy = v.y - c.y;
    double off = std::fabs(std::hypot(dx, dy) - c.radius);
    // remainder wraps the angle error into [-pi, pi], so that an angle just below 2 pi counts as
    // close to 0; times the radius it becomes a distance along the rim in pixels.
    double turn = std::fabs(std::remainder(std::atan2(dy, dx) - k * 2.0 * M_PI / circleVertexCount, 2.0 * M_PI));
    if (off <= feedbackTolerance && turn * c.radius <= feedbackTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "vertex " << k << " expected, found (" << v.x << ", " << v.y
                                         << "): " << off << " off the radius, " << turn * 180.0 / M_PI
                                         << " degrees off its direction";
}

::testing::AssertionResult isCircleFan(const std::vector<std::vector<ScreenVertex>>& found, size_t first,
                                       const Circle& c) {
    // A fan over 22 vertices makes 22 - 2 = 20 triangles.
    const size_t triangles = circleVertexCount - 2;
    if (found.size() < first + triangles)
        return ::testing::AssertionFailure() << found.size() - first << " polygons, not " << triangles;
    for (size_t t = 0; t < triangles; ++t) {
        const std::vector<ScreenVertex>& p = found[first + t];
        if (p.size() != 3)
            return ::testing::AssertionFailure() << "polygon " << t << " has " << p.size() << " vertices";
        // Triangle t uses vertices 0, t + 1 and t + 2: the last, t = 19, uses 0, 20 and 21.
        const int corners[3] = {0, int(t) + 1, int(t) + 2};
        for (int i = 0; i < 3; ++i) {
            ::testing::AssertionResult r = isCircleVertex(p[i], c, corners[i]);
            if (!r) return r << " (triangle " << t << ", corner " << i << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isCircleLoop(const std::vector<Segment>& found, size_t first, const Circle& c) {
    if (found.size() < first + circleVertexCount)
        return ::testing::AssertionFailure() << found.size() - first << " segments, not " << circleVertexCount;
    for (int k = 0; k < circleVertexCount; ++k) {
        const Segment& s = found[first + k];
        ::testing::AssertionResult r = isCircleVertex(s.from, c, k);
        // The modulo closes the loop: segment 21 must end at vertex 0.
        if (r) r = isCircleVertex(s.to, c, (k + 1) % circleVertexCount);
        if (!r) return r << " (segment " << k << ")";
    }
    return ::testing::AssertionSuccess();
}
