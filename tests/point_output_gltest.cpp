// Trivec's OpenGL output on a real context: projectToScreen under identity
// matrices and under the kit's screen set-up, emitVertex and
// applyTranslation on pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "bits.h"
#include "Trivec.h"
#include "hookApp.h"
#include "ofLoop.h"
#include "ofMain.h"
#include "pixels.h"
#include "realWindow.h"

namespace {

// Runs body inside the draw of one display turn of the kit, on the kit's
// screen set-up for a 1024 x 768 window.
void inDisplayTurn(std::function<void()> body) {
    RealWindow window;
    HookApp* app = window.start(new HookApp);
    app->onDraw = std::move(body);
    displayTurn();
}

// Where the kit's perspective shows (x, y, z) in a 1024 x 768 window: the
// offset from the centre line grows by eye / (eye - z).
void expectedScreen(float x, float y, float z, double& sx, double& sy) {
    const double eye = 384.0 / std::tan(M_PI / 6.0);
    double f = eye / (eye - z);
    sx = 512.0 + (x - 512.0) * f;
    sy = 384.0 + (y - 384.0) * f;
}

TEST(ProjectToScreen, IdentityMatricesMapTheCubeOntoTheWindow) {
    openRealWindow();
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ASSERT_EQ(windowHeight(), 768);

    const struct { Trivec in, out; } cases[] = {
        {Trivec(0.0f, 0.0f, 0.0f), Trivec(512.0f, 384.0f, 0.0f)},
        {Trivec(1.0f, 1.0f, 0.0f), Trivec(1024.0f, 0.0f, 0.0f)},
        {Trivec(-1.0f, -1.0f, 0.5f), Trivec(0.0f, 768.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        Trivec p = c.in;
        p.projectToScreen();
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        EXPECT_EQ(p.x, c.out.x);
        EXPECT_EQ(p.y, c.out.y);
        EXPECT_EQ(bitsOf(p.z), bitsOf(0.0f));  // a positive zero
    }
}

// gluProject writes nothing when w comes out 0; the point then lands on the
// window's bottom-left corner rather than on whatever the stack held.
TEST(ProjectToScreen, AFailedProjectionGivesTheBottomLeftCorner) {
    openRealWindow();
    glViewport(0, 0, 1024, 768);
    const GLdouble zero[16] = {};
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(zero);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Trivec p(3.0f, 4.0f, 5.0f);
    p.projectToScreen();
    EXPECT_EQ(bitsOf(p.x), bitsOf(0.0f));
    EXPECT_EQ(p.y, 768.0f);
    EXPECT_EQ(bitsOf(p.z), bitsOf(0.0f));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
}

TEST(ProjectToScreen, UnderTheKitsScreenThePlaneZ0StaysPut) {
    const Trivec points[] = {Trivec(0.0f, 0.0f), Trivec(512.0f, 384.0f), Trivec(100.5f, 200.25f),
                             Trivec(1023.0f, 767.0f), Trivec(-50.0f, 900.0f)};
    inDisplayTurn([&] {
        for (Trivec in : points) {
            SCOPED_TRACE(testing::Message() << in.x << ", " << in.y);
            Trivec once = in;
            once.projectToScreen();
            EXPECT_NEAR(once.x, in.x, 1e-3);
            EXPECT_NEAR(once.y, in.y, 1e-3);
            EXPECT_EQ(bitsOf(once.z), bitsOf(0.0f));
            Trivec twice = once;
            twice.projectToScreen();
            EXPECT_NEAR(twice.x, once.x, 1e-3);
            EXPECT_NEAR(twice.y, once.y, 1e-3);
            EXPECT_EQ(bitsOf(twice.z), bitsOf(0.0f));
        }
    });
}

TEST(ProjectToScreen, UnderTheKitsScreenDepthMovesThePointAndIsDropped) {
    const Trivec points[] = {Trivec(512.0f, 384.0f, 100.0f), Trivec(100.0f, 100.0f, 100.0f),
                             Trivec(900.0f, 700.0f, -300.0f)};
    inDisplayTurn([&] {
        for (Trivec in : points) {
            SCOPED_TRACE(testing::Message() << in.x << ", " << in.y << ", " << in.z);
            double sx, sy;
            expectedScreen(in.x, in.y, in.z, sx, sy);
            Trivec p = in;
            p.projectToScreen();
            EXPECT_NEAR(p.x, sx, 1e-2);
            EXPECT_NEAR(p.y, sy, 1e-2);
            EXPECT_EQ(bitsOf(p.z), bitsOf(0.0f));
        }
    });
}

// One white point on the first frame's grey, at the pixel that holds it.
struct PointCase {
    Trivec vertex, translation;
};

TEST(EmitVertex, LightsThePixelOfItsPointMovedByTheTranslation) {
    const PointCase cases[] = {
        {Trivec(100.5f, 200.5f, 0.0f), Trivec(0.0f)},
        {Trivec(100.5f, 200.5f, 0.0f), Trivec(50.0f, 20.0f, 0.0f)},
        // Depth counts: the same pixel through z in the vertex or in the
        // translation.
        {Trivec(612.5f, 384.5f, 300.0f), Trivec(0.0f)},
        {Trivec(612.5f, 384.5f, 0.0f), Trivec(0.0f, 0.0f, 300.0f)},
    };
    const Rgb white{255, 255, 255}, grey{200, 200, 200};
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertex.x << ", " << c.vertex.y << ", " << c.vertex.z << " moved by "
                                        << c.translation.x << ", " << c.translation.y << ", " << c.translation.z);
        double sx, sy;
        expectedScreen(c.vertex.x + c.translation.x, c.vertex.y + c.translation.y,
                       c.vertex.z + c.translation.z, sx, sy);
        int column = (int)std::floor(sx), row = (int)std::floor(sy);
        inDisplayTurn([&] {
            glPushMatrix();
            c.translation.applyTranslation();
            glBegin(GL_POINTS);
                c.vertex.emitVertex();
            glEnd();
            glPopMatrix();
            Pixels frame = Pixels::readBack();
            EXPECT_EQ(frame.at(column, row), white);
            EXPECT_EQ(frame.count(white), 1);
            EXPECT_EQ(frame.count(grey), frame.width() * frame.height() - 1);
        });
    }
}

}  // namespace
