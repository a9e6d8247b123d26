// The kit's drawing on real pixels and in feedback: the clear of each display
// turn, the screen projection, drawCircle's vertices filled and outlined and
// its smoothing, setColor's clamp and the drawing defaults.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "glFeedback.h"
#include "hookApp.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLoop.h"
#include "pixels.h"
#include "realWindow.h"

namespace {

// Checks the kit's drawing against a real window, reading either the back buffer or GL feedback
// from inside the application's draw. Each test gets a fresh HookApp from the fixture, and frame
// runs one display turn with a test body as that draw. Drawing state set between frames carries
// over to later turns. That is why many tests call setBackground and then run an empty frame: the
// new clear colour shows only on the turn after it is set. levelsIn sorts read-back pixels by grey
// level, and the circle tables feed the feedback checks on drawCircle's vertices.
const Rgb grey{200, 200, 200}, black{0, 0, 0}, white{255, 255, 255};

// SetUp starts a new HookApp on the fixture's own window before each test, so app is set in every
// test body.
class KitGraphics : public ::testing::Test {
protected:
    void SetUp() override { app = window.start(new HookApp); }

    // One display turn with body as the application's draw; the back
    // buffer as body left it.
    Pixels frame(std::function<void()> body = nullptr) {
        // Filled by reference inside the draw, so the pixels are read before anything the turn
        // does after the application's draw.
        Pixels drawn;
        app->onDraw = [&] {
            if (body) body();
            drawn = Pixels::readBack();
        };
        displayTurn();
        // Cleared so that no later turn calls a lambda whose captured body and drawn have gone out
        // of scope.
        app->onDraw = nullptr;
        return drawn;
    }

    RealWindow window;
    HookApp* app = nullptr;
};

// How many pixels of a box are black, white, grey between the two, or not
// grey at all.
struct Levels {
    int black = 0, white = 0, between = 0, coloured = 0;
};
// The box is half open, from left to right and top to bottom. A pixel counts as coloured when any
// two channels differ, else by its shared level: (128, 128, 128) is between, while (255, 255, 254)
// is coloured, not white.
Levels levelsIn(const Pixels& p, int left, int top, int right, int bottom) {
    Levels l;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) {
            Rgb c = p.at(column, row);
            if (c.r != c.g || c.g != c.b) ++l.coloured;
            else if (c.r == 0) ++l.black;
            else if (c.r == 255) ++l.white;
            else ++l.between;
        }
    return l;
}

TEST_F(KitGraphics, FirstTurnClearsGreyLaterOnesTheBackgroundSet) {
    // The first turn's clear was grey (200) before the body ran, so the colour set here first
    // shows on the second turn. The black set there shows on the third.
    Pixels first = frame([] { setBackground(10, 20, 30); });
    EXPECT_EQ(first.width(), 1024);
    EXPECT_EQ(first.height(), 768);
    // setBackground does not clear at once.
    EXPECT_EQ(first.count(grey), 1024 * 768);

    Pixels second = frame([] { setBackground(0, 0, 0); });
    EXPECT_EQ(second.count(Rgb{10, 20, 30}), 1024 * 768);
    Pixels third = frame();
    EXPECT_EQ(third.count(black), 1024 * 768);
}

TEST_F(KitGraphics, EachTurnClearsTheDepthBufferToo) {
    frame([] {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glBegin(GL_QUADS);
            glVertex3f(0, 0, 0.5f);
            glVertex3f(100, 0, 0.5f);
            glVertex3f(100, 100, 0.5f);
            glVertex3f(0, 100, 0.5f);
        glEnd();
        float depth = 1;
        // Row 768 - 50 because GL counts rows from the bottom. The quad's depth of 0.5 went in
        // under GL_ALWAYS, so a reading below 1 shows the depth buffer was written.
        glReadPixels(50, 768 - 50, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        EXPECT_LT(depth, 1.0f);
        // Depth state is put back so the next turn draws as usual.
        glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    });
    frame([] {
        float depth = 0;
        glReadPixels(50, 768 - 50, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        // 1 is the cleared depth, so the 0.5 written on the last turn is gone.
        EXPECT_EQ(depth, 1.0f);
    });
}

struct Spot { int column, row; };
const Spot spots[] = {{0, 0}, {1023, 0}, {0, 767}, {1023, 767}, {512, 384}, {3, 700}, {1000, 5}};

TEST_F(KitGraphics, AVertexAtAPixelCentreLightsThatColumnAndRowFromTheTop) {
    // Set, then an empty frame, so the next turn clears black and only the points are white.
    setBackground(0, 0, 0);
    frame();
    Pixels p = frame([] {
        glBegin(GL_POINTS);
        // Adding 0.5 puts each vertex on its pixel's centre, so exactly one pixel lights per spot.
        // The count check after the loop shows no other pixel lit.
        for (const Spot& s : spots) glVertex3f(s.column + 0.5f, s.row + 0.5f, 0.0f);
        glEnd();
    });
    for (const Spot& s : spots) EXPECT_EQ(p.at(s.column, s.row), white) << s.column << "," << s.row;
    EXPECT_EQ(p.count(white), static_cast<int>(sizeof spots / sizeof spots[0]));
}

TEST_F(KitGraphics, ThePlaneZeroMapsOneUnitToOnePixelFromTheTopLeft) {
    frame([] {
        GLdouble model[16], projection[16];
        GLint viewport[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], 0);
        EXPECT_EQ(viewport[1], 0);
        EXPECT_EQ(viewport[2], 1024);
        EXPECT_EQ(viewport[3], 768);
        // gluProject works from the matrices alone, so fractional and off-window points test the
        // mapping too.
        const double points[][2] = {{0, 0}, {1024, 768}, {512, 384}, {100.25, 700.75}, {-50, 2000}};
        for (const auto& pt : points) {
            double wx, wy, wz;
            ASSERT_TRUE(gluProject(pt[0], pt[1], 0, model, projection, viewport, &wx, &wy, &wz));
            EXPECT_NEAR(wx, pt[0], 1e-3);
            EXPECT_NEAR(768 - wy, pt[1], 1e-3);  // GL counts rows from the bottom
        }
    });
}

// Circles wholly inside the window, where feedback reports every vertex
// unclipped.
const Circle circles[] = {
    {200.0, 300.0, 50.0},
    {30.0, 738.0, 30.0},  // the sketch's button, touching the left and bottom edges
    {512.5, 384.25, 100.7},
    {700.25, 90.75, 2.5},
};

// drawCircle takes floats, so the table's doubles are narrowed here.
void drawCircleAt(const Circle& c) { drawCircle(float(c.x), float(c.y), float(c.radius)); }

TEST_F(KitGraphics, FilledCircleIsOneFanOf22VerticesFromAngleZero) {
    for (const Circle& c : circles) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " r " << c.radius);
        std::vector<FeedbackItem> items;
        frame([&] { items = captureFeedback([&] { drawCircleAt(c); }); });
        std::vector<std::vector<ScreenVertex>> found = polygons(items);
        // 22 fan vertices give 22 - 2 = 20 triangles. Equal item and polygon counts mean feedback
        // reported nothing but polygons.
        EXPECT_EQ(items.size(), 20u);
        EXPECT_EQ(found.size(), 20u);
        EXPECT_TRUE(isCircleFan(found, 0, c));
    }
}

TEST_F(KitGraphics, OutlinedCircleIsOneClosedLoopOf22VerticesSmoothedOrNot) {
    // Stays off for both passes, since drawing state carries across frames. Smoothing is switched
    // on only for the second pass.
    disableFill();
    for (bool smoothed : {false, true}) {
        if (smoothed) enableSmoothing();
        for (const Circle& c : circles) {
            SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " r " << c.radius
                                              << (smoothed ? " smoothed" : ""));
            std::vector<FeedbackItem> items;
            frame([&] { items = captureFeedback([&] { drawCircleAt(c); }); });
            std::vector<Segment> found = segments(items);
            // A closed loop of 22 vertices gives 22 segments, the closing one included.
            EXPECT_EQ(items.size(), 22u);
            EXPECT_EQ(found.size(), 22u);
            EXPECT_TRUE(isCircleLoop(found, 0, c));
        }
    }
}

// Vertices worked out in python3 (math.cos and math.sin of k pi / 11).
struct VertexCase {
    Circle circle;
    int k;
    double x, y;
};
const VertexCase vertexCases[] = {
    {{200, 300, 50}, 0, 250.0, 300.0},
    {{200, 300, 50}, 1, 247.97464868072487, 314.0866278420715},  // below the start: clockwise
    {{200, 300, 50}, 6, 192.88425808633576, 349.4910720940467},
    {{200, 300, 50}, 11, 150.0, 300.0},
    {{200, 300, 50}, 16, 192.88425808633573, 250.50892790595336},
    {{30, 738, 30}, 0, 60.0, 738.0},
    {{30, 738, 30}, 5, 34.26944514819856, 767.694643256428},  // nearest the bottom edge
    {{30, 738, 30}, 11, 0.0, 738.0},
    {{512.5, 384.25, 100.7}, 21, 609.1209424429799, 355.87953152606804},
};

TEST_F(KitGraphics, CircleVerticesLandWhereWorkedOutByHand) {
    for (const VertexCase& v : vertexCases) {
        SCOPED_TRACE(::testing::Message() << "vertex " << v.k << " of " << v.circle.x << "," << v.circle.y);
        enableFill();
        std::vector<FeedbackItem> fan, loop;
        frame([&] { fan = captureFeedback([&] { drawCircleAt(v.circle); }); });
        disableFill();
        frame([&] { loop = captureFeedback([&] { drawCircleAt(v.circle); }); });
        std::vector<Segment> found = segments(loop);
        ASSERT_EQ(found.size(), 22u);
        ASSERT_EQ(fan.size(), 20u);
        // Vertex k starts segment k; in the fan, 0 and 1 open the first
        // triangle and every later one closes triangle k - 2.
        const ScreenVertex& fromLoop = found[v.k].from;
        // For example, k = 0 and 1 read fan[0].vertices[0] and [1]; k = 6 reads
        // fan[4].vertices[2]; k = 21 reads fan[19].vertices[2], the last triangle.
        const ScreenVertex& fromFan = v.k < 2 ? fan[0].vertices[v.k] : fan[v.k - 2].vertices[2];
        for (const ScreenVertex& got : {fromLoop, fromFan}) {
            EXPECT_NEAR(got.x, v.x, feedbackTolerance);
            EXPECT_NEAR(got.y, v.y, feedbackTolerance);
        }
    }
}

// The same 22-gon by hand with one thing changed, to see that the checks
// tell it apart.
void wrongCircle(GLenum primitive, const Circle& c, int vertices, double start, double turn) {
    glBegin(primitive);
    for (int k = 0; k < vertices; ++k) {
        // start turns the whole polygon, and turn = -1 walks it the other way round. With y
        // growing downward, vertex 1 then lies above vertex 0.
        double t = start + turn * k * 2.0 * M_PI / vertices;
        glVertex2d(c.x + c.radius * std::cos(t), c.y + c.radius * std::sin(t));
    }
    glEnd();
}

TEST_F(KitGraphics, TheCircleChecksRejectOtherPolygons) {
    const Circle c{512, 384, 300};
    struct Wrong { int vertices; double start, turn; };
    // Each differs from drawCircle's 22-gon in one thing: one vertex more or fewer, a start half a
    // step later, or the opposite direction.
    const Wrong wrongs[] = {{23, 0, 1}, {21, 0, 1}, {22, M_PI / 22, 1}, {22, 0, -1}};
    for (const Wrong& w : wrongs) {
        SCOPED_TRACE(::testing::Message() << w.vertices << " from " << w.start << " turning " << w.turn);
        std::vector<FeedbackItem> fan, loop;
        frame([&] {
            fan = captureFeedback([&] { wrongCircle(GL_TRIANGLE_FAN, c, w.vertices, w.start, w.turn); });
            loop = captureFeedback([&] { wrongCircle(GL_LINE_LOOP, c, w.vertices, w.start, w.turn); });
        });
        // A wrong polygon must fail at least one part. A 21-gon, for instance, yields 19
        // triangles, so the size part alone rejects it.
        EXPECT_FALSE(isCircleFan(polygons(fan), 0, c) && polygons(fan).size() == 20);
        EXPECT_FALSE(isCircleLoop(segments(loop), 0, c) && segments(loop).size() == 22);
    }
    std::vector<FeedbackItem> strip, polygon;
    frame([&] {
        strip = captureFeedback([&] { wrongCircle(GL_LINE_STRIP, c, 22, 0, 1); });
        polygon = captureFeedback([&] { wrongCircle(GL_POLYGON, c, 22, 0, 1); });
    });
    // A strip has no closing segment, so it yields 21 segments, not a loop.
    EXPECT_FALSE(isCircleLoop(segments(strip), 0, c));
    // Mesa cuts a polygon into the same triangles as the fan, but with the
    // shared vertex last in each.
    EXPECT_FALSE(isCircleFan(polygons(polygon), 0, c));
}

TEST_F(KitGraphics, FilledCircleSitsAtItsCentreWithItsRadius) {
    setBackground(0, 0, 0);
    frame();
    const float x = 400, y = 300, r = 100;
    // The test radii 97 and 102 bracket the 22-gon's inscribed radius (98.98) and its
    // circumscribed radius (100). For k = 0 that means pixel (497, 300) must be white and (502,
    // 300) black; for k = 2, pixel (400, 397) must be white.
    Pixels p = frame([&] { drawCircle(x, y, r); });
    // Inside the 22-gon's inscribed circle (r cos(pi / 22) = 98.98) and
    // outside its circumscribed one, in eight directions.
    for (int k = 0; k < 8; ++k) {
        double t = k * M_PI / 4;
        int inC = int(std::floor(x + 97 * std::cos(t))), inR = int(std::floor(y + 97 * std::sin(t)));
        int outC = int(std::floor(x + 102 * std::cos(t))), outR = int(std::floor(y + 102 * std::sin(t)));
        EXPECT_EQ(p.at(inC, inR), white) << k;
        EXPECT_EQ(p.at(outC, outR), black) << k;
    }
    EXPECT_EQ(p.at(400, 300), white);
}

TEST_F(KitGraphics, UnsmoothedOutlineIsHardEdgedAndLeavesTheCentreClear) {
    setBackground(0, 0, 0);
    frame();
    // Fill stays off for every frame of the loop below. The last circle reaches x = 1060 and y =
    // -40, so it is clipped.
    disableFill();
    // The last one lies partly off the window.
    const Circle outlines[] = {{200, 300, 50}, {30, 738, 30}, {512.5, 384.25, 100.7}, {1000, 20, 60}};
    for (const Circle& c : outlines) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " r " << c.radius);
        Pixels p = frame([&] { drawCircleAt(c); });
        Levels l = levelsIn(p, 0, 0, 1024, 768);
        EXPECT_EQ(l.between, 0);
        EXPECT_EQ(l.coloured, 0);
        // A closed outline crosses more than a diameter's worth of pixels, so fewer white pixels
        // than 2 r would mean most of it was not drawn.
        EXPECT_GT(l.white, int(2 * c.radius));
        EXPECT_EQ(p.at(int(c.x), int(c.y)), black);
    }
    // With fill back on, the same circle now covers its centre.
    enableFill();
    Pixels filled = frame([] { drawCircle(200, 300, 50); });
    EXPECT_EQ(filled.at(200, 300), white);
}

TEST_F(KitGraphics, OutlinePassesThroughTheVertexAtAngleZero) {
    setBackground(0, 0, 0);
    frame();
    disableFill();
    // The half-pixel centre puts the angle-zero vertex at (250.5, 300.5), the centre of pixel
    // (250, 300). Pixel (252, 300) lies two pixels outside a one-pixel line.
    Pixels p = frame([] { drawCircle(200.5f, 300.5f, 50.0f); });
    EXPECT_EQ(p.at(250, 300), white);
    EXPECT_EQ(p.at(252, 300), black);
    EXPECT_EQ(p.at(200, 300), black);
}

TEST_F(KitGraphics, SmoothedOutlineBlendsAndRestoresTheState) {
    setBackground(0, 0, 0);
    frame();
    disableFill();
    setColor(255, 255, 255);
    Pixels plain = frame([] { drawCircle(300, 300, 80); });
    enableSmoothing();
    // The hint is set to FASTEST first, so reading NICEST inside the draw shows drawCircle asked
    // for it itself.
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    Pixels smooth = frame([] {
        drawCircle(300, 300, 80);
        EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        // The hint is no enable or colour-buffer state: it stays asked for.
        GLint hint = 0;
        glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
        EXPECT_EQ(hint, GL_NICEST);
    });
    EXPECT_GT(smooth.differences(plain), 0);
    // Partly covered pixels: levels between the background and white.
    Levels l = levelsIn(smooth, 200, 200, 400, 400);
    EXPECT_GT(l.between, 100);
    EXPECT_EQ(l.coloured, 0);

    // The same outline over grey 100: white at coverage a over a background
    // b blends to 255 a + b (1 - a), so each pixel is the black frame's level
    // L plus 100 (1 - L / 255), to within the rounding of 8-bit levels.
    setBackground(100, 100, 100);
    frame();
    Pixels overGrey = frame([] { drawCircle(300, 300, 80); });
    int partly = 0;
    for (int row = 200; row < 400; ++row)
        for (int column = 200; column < 400; ++column) {
            int onBlack = smooth.at(column, row).r, onGrey = overGrey.at(column, row).r;
            double expected = onBlack + 100.0 * (1.0 - onBlack / 255.0);
            ASSERT_NEAR(onGrey, expected, 1.0) << "(" << column << ", " << row << ") over black " << onBlack;
            partly += onBlack > 0 && onBlack < 255;
        }
    EXPECT_GT(partly, 100);
}

TEST_F(KitGraphics, SmoothedOutlineKeepsBlendingThatWasOn) {
    disableFill();
    enableSmoothing();
    enableAlphaBlending();
    // An unusual function, so a match afterwards shows drawCircle kept the caller's blend function
    // as well as leaving blending enabled.
    glBlendFunc(GL_ONE, GL_ZERO);
    frame([] {
        drawCircle(300, 300, 80);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
        GLint src = 0, dst = 0;
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        EXPECT_EQ(src, GL_ONE);
        EXPECT_EQ(dst, GL_ZERO);
    });
}

TEST_F(KitGraphics, FilledCircleIsNotSmoothed) {
    setBackground(0, 0, 0);
    frame();
    Pixels plain = frame([] { drawCircle(300, 300, 80); });
    enableSmoothing();
    Pixels smoothing = frame([] {
        drawCircle(300, 300, 80);
        // llvmpipe draws no smoothed polygons, so the pixels alone would not
        // show it asked for.
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_SMOOTH));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    });
    EXPECT_EQ(plain.differences(smoothing), 0);
    Levels l = levelsIn(smoothing, 200, 200, 400, 400);
    EXPECT_EQ(l.between, 0);
    // For r = 80: 11 × 6400 × sin(pi / 11) ≈ 70400 × 0.2817 = 19834. The 200 to 400 box holds the
    // whole circle, which spans 220 to 380.
    EXPECT_GT(l.white, 19000);  // the 22-gon's area, 11 r^2 sin(pi / 11): 19834
}

TEST_F(KitGraphics, SetColorDividesBy255AndClamps) {
    struct Case { int r, g, b; float expected[3]; };
    // The expected values show each channel is clamped to 0 to 255 and then divided by 255: 300
    // and 100000 become 1, while -20 and -1 become 0.
    const Case cases[] = {
        {255, 255, 255, {1.0f, 1.0f, 1.0f}},
        {0, 0, 0, {0.0f, 0.0f, 0.0f}},
        {300, -20, 128, {1.0f, 0.0f, 128 / 255.0f}},
        {-1, 256, 254, {0.0f, 1.0f, 254 / 255.0f}},
        {1, 127, 100000, {1 / 255.0f, 127 / 255.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        setColor(c.r, c.g, c.b);
        float current[4];
        glGetFloatv(GL_CURRENT_COLOR, current);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(current[i], c.expected[i]) << c.r << "," << c.g << "," << c.b;
        // Alpha is 1 in every case, whatever the channels.
        EXPECT_EQ(current[3], 1.0f);
    }
}

TEST_F(KitGraphics, ClampedColourReachesThePixels) {
    Pixels p = frame([] {
        setColor(300, -20, 128);
        drawCircle(100, 100, 40);
    });
    // 128 / 255 as a colour writes back as level 128, and the clamped channels become 255 and 0.
    EXPECT_EQ(p.at(100, 100), (Rgb{255, 0, 128}));
}

TEST_F(KitGraphics, OpenWindowRestoresTheDrawingDefaults) {
    setBackground(1, 2, 3);
    setColor(10, 20, 30);
    disableFill();
    enableSmoothing();
    enableAlphaBlending();
    glEnable(GL_LINE_SMOOTH);
    // Every piece of state set just above differs from its default, so each check below shows
    // openWindow reset it.
    openWindow(1024, 768, 0);

    float current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0], 1.0f);
    EXPECT_EQ(current[1], 1.0f);
    EXPECT_EQ(current[2], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    Pixels p = frame([] { drawCircle(100, 100, 40); });
    // Grey here matches what the first turn shows in the first test, and the filled disc shows
    // fill is back on.
    EXPECT_EQ(p.at(5, 5), grey);
    EXPECT_EQ(p.at(100, 100), white);  // filled, in white
    disableFill();
    Pixels outline = frame([] { drawCircle(300, 300, 80); });
    // Not smoothed: white or the grey background, nothing between.
    int whiteOnes = 0, others = 0;
    for (int row = 200; row < 400; ++row)
        for (int column = 200; column < 400; ++column) {
            Rgb c = outline.at(column, row);
            whiteOnes += c == white;
            others += c != white && c != grey;
        }
    EXPECT_GT(whiteOnes, 400);
    EXPECT_EQ(others, 0);
}

TEST_F(KitGraphics, AlphaBlendingUsesSourceAlpha) {
    enableAlphaBlending();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
}

// The hint, line smoothing and blending all stay as they were, so smoothing takes effect only when
// drawCircle draws, as SmoothedOutlineBlendsAndRestoresTheState shows.
TEST_F(KitGraphics, EnableSmoothingMakesNoGlCall) {
    GLint hint = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
    enableSmoothing();
    GLint after = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &after);
    EXPECT_EQ(after, hint);
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

}  // namespace
