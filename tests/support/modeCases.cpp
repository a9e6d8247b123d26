// Helpers of the update and motion-mode tests (see modeCases.h).
#include "modeCases.h"

void expectModeCase(const ModeCase& c) {
    SCOPED_TRACE(c.name);
    ofAppHeadlessWindow& window = openHeadless(c.width, c.height);
    TrivecQueue stroke(c.before.begin(), c.before.end());
    {
        ScriptedRandom random(c.randoms);
        runMode(c.mode, stroke, c.in);
        EXPECT_EQ(random.draws(), (int)c.randoms.size());
    }
    EXPECT_EQ(window.queryLog, c.queries);
    EXPECT_TRUE(samePoints(stroke, c.after));
}
