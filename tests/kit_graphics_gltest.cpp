// The kit's drawing on real pixels: the clear of each display turn, the
// screen projection, drawCircle filled and outlined, setColor's clamp and
// the drawing defaults.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "hookApp.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"
#include "ofLoop.h"
#include "pixels.h"
#include "realWindow.h"

namespace {

const Rgb grey{200, 200, 200}, black{0, 0, 0}, white{255, 255, 255};

class KitGraphics : public ::testing::Test {
protected:
    void SetUp() override { app = window.start(new HookApp); }

    // One display turn with body as the application's draw; the back
    // buffer as body left it.
    Pixels frame(std::function<void()> body = nullptr) {
        Pixels drawn;
        app->onDraw = [&] {
            if (body) body();
            drawn = Pixels::readBack();
        };
        displayTurn();
        app->onDraw = nullptr;
        return drawn;
    }

    RealWindow window;
    HookApp* app = nullptr;
};

// The polygon drawCircle is asked to make, drawn here by hand.
void handCircle(GLenum primitive, float x, float y, float radius, int vertices = 22,
                double startAngle = 0.0) {
    glBegin(primitive);
    for (int k = 0; k < vertices; ++k) {
        double t = startAngle + k * 2.0 * M_PI / vertices;
        glVertex2f(static_cast<float>(x + radius * std::cos(t)),
                   static_cast<float>(y + radius * std::sin(t)));
    }
    glEnd();
}

TEST_F(KitGraphics, FirstTurnClearsGreyLaterOnesTheBackgroundSet) {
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
        glReadPixels(50, 768 - 50, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        EXPECT_LT(depth, 1.0f);
        glDisable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    });
    frame([] {
        float depth = 0;
        glReadPixels(50, 768 - 50, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        EXPECT_EQ(depth, 1.0f);
    });
}

struct Spot { int column, row; };
const Spot spots[] = {{0, 0}, {1023, 0}, {0, 767}, {1023, 767}, {512, 384}, {3, 700}, {1000, 5}};

TEST_F(KitGraphics, AVertexAtAPixelCentreLightsThatColumnAndRowFromTheTop) {
    setBackground(0, 0, 0);
    frame();
    Pixels p = frame([] {
        glBegin(GL_POINTS);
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
        const double points[][2] = {{0, 0}, {1024, 768}, {512, 384}, {100.25, 700.75}, {-50, 2000}};
        for (const auto& pt : points) {
            double wx, wy, wz;
            ASSERT_TRUE(gluProject(pt[0], pt[1], 0, model, projection, viewport, &wx, &wy, &wz));
            EXPECT_NEAR(wx, pt[0], 1e-3);
            EXPECT_NEAR(768 - wy, pt[1], 1e-3);  // GL counts rows from the bottom
        }
    });
}

struct CircleCase { float x, y, radius; };
const CircleCase circles[] = {
    {200.0f, 300.0f, 50.0f},
    {30.0f, 738.0f, 30.0f},  // the sketch's button, touching the left and bottom edges
    {512.5f, 384.25f, 100.7f},
    {1000.0f, 20.0f, 60.0f},  // partly off the window
};

TEST_F(KitGraphics, FilledCircleIsTheFanOf22VerticesFromAngleZero) {
    setBackground(0, 0, 0);
    frame();
    for (const CircleCase& c : circles) {
        Pixels kit = frame([&] { drawCircle(c.x, c.y, c.radius); });
        Pixels hand = frame([&] { handCircle(GL_TRIANGLE_FAN, c.x, c.y, c.radius); });
        EXPECT_EQ(kit.differences(hand), 0) << c.x << "," << c.y << " r " << c.radius;
        EXPECT_GT(kit.count(white), 0);
    }
}

TEST_F(KitGraphics, FilledCircleSitsAtItsCentreWithItsRadius) {
    setBackground(0, 0, 0);
    frame();
    const float x = 400, y = 300, r = 100;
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

TEST_F(KitGraphics, FilledCircleDiffersFromOtherPolygons) {
    // The comparison above would catch a different vertex count or start.
    setBackground(0, 0, 0);
    frame();
    Pixels kit = frame([] { drawCircle(512, 384, 300); });
    Pixels more = frame([] { handCircle(GL_TRIANGLE_FAN, 512, 384, 300, 24); });
    Pixels turned = frame([] { handCircle(GL_TRIANGLE_FAN, 512, 384, 300, 22, M_PI / 22); });
    EXPECT_GT(kit.differences(more), 100);
    EXPECT_GT(kit.differences(turned), 100);
}

TEST_F(KitGraphics, OutlinedCircleIsTheLineLoopOf22Vertices) {
    setBackground(0, 0, 0);
    frame();
    disableFill();
    for (const CircleCase& c : circles) {
        Pixels kit = frame([&] { drawCircle(c.x, c.y, c.radius); });
        Pixels hand = frame([&] { handCircle(GL_LINE_LOOP, c.x, c.y, c.radius); });
        EXPECT_EQ(kit.differences(hand), 0) << c.x << "," << c.y << " r " << c.radius;
        // An outline: the centre stays clear.
        EXPECT_EQ(kit.at(int(c.x), int(c.y)), black);
    }
    enableFill();
    Pixels filled = frame([] { drawCircle(200, 300, 50); });
    EXPECT_EQ(filled.at(200, 300), white);
}

TEST_F(KitGraphics, OutlinePassesThroughTheVertexAtAngleZero) {
    setBackground(0, 0, 0);
    frame();
    disableFill();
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
    GLint hintBefore = 0;
    glGetIntegerv(GL_LINE_SMOOTH_HINT, &hintBefore);
    Pixels smooth = frame([] {
        drawCircle(300, 300, 80);
        EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    });
    Pixels hand = frame([] {
        glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glEnable(GL_LINE_SMOOTH);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        handCircle(GL_LINE_LOOP, 300, 300, 80);
        glPopAttrib();
    });
    EXPECT_EQ(smooth.differences(hand), 0);
    EXPECT_GT(smooth.differences(plain), 0);
    // Partly covered pixels: levels between the background and white.
    int between = 0;
    for (int row = 200; row < 400; ++row)
        for (int column = 200; column < 400; ++column) {
            Rgb c = smooth.at(column, row);
            between += c.r > 0 && c.r < 255;
        }
    EXPECT_GT(between, 0);
}

TEST_F(KitGraphics, SmoothedOutlineKeepsBlendingThatWasOn) {
    disableFill();
    enableSmoothing();
    enableAlphaBlending();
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
    Pixels smoothing = frame([] { drawCircle(300, 300, 80); });
    EXPECT_EQ(plain.differences(smoothing), 0);
}

TEST_F(KitGraphics, SetColorDividesBy255AndClamps) {
    struct Case { int r, g, b; float expected[3]; };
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
        EXPECT_EQ(current[3], 1.0f);
    }
}

TEST_F(KitGraphics, ClampedColourReachesThePixels) {
    Pixels p = frame([] {
        setColor(300, -20, 128);
        drawCircle(100, 100, 40);
    });
    EXPECT_EQ(p.at(100, 100), (Rgb{255, 0, 128}));
}

TEST_F(KitGraphics, OpenWindowRestoresTheDrawingDefaults) {
    setBackground(1, 2, 3);
    setColor(10, 20, 30);
    disableFill();
    enableSmoothing();
    enableAlphaBlending();
    glEnable(GL_LINE_SMOOTH);
    openWindow(1024, 768, 0);

    float current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_EQ(current[0], 1.0f);
    EXPECT_EQ(current[1], 1.0f);
    EXPECT_EQ(current[2], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    Pixels p = frame([] { drawCircle(100, 100, 40); });
    EXPECT_EQ(p.at(5, 5), grey);
    EXPECT_EQ(p.at(100, 100), white);  // filled, in white
    disableFill();
    Pixels outline = frame([] { drawCircle(300, 300, 80); });
    Pixels hand = frame([] { handCircle(GL_LINE_LOOP, 300, 300, 80); });
    EXPECT_EQ(outline.differences(hand), 0);  // not smoothed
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
