// The kit's console log: one prefixed line per message, and the threshold
// below which messages are dropped (warning by default).
#include <gtest/gtest.h>

#include <string>

#include "ofLog.h"

namespace {

// Wraps one logMessage call in a stdout capture and returns all that was printed, so an empty
// result means the message was dropped and a shown one is its whole line with the newline.
std::string logged(ofLogLevel level, const std::string& message) {
    testing::internal::CaptureStdout();
    logMessage(level, message);
    return testing::internal::GetCapturedStdout();
}

class KitLog : public ::testing::Test {
protected:
    // The threshold is shared state that the tests below change, so resetting it keeps
    // DefaultThresholdIsWarning from depending on the order the tests run in.
    void TearDown() override { setLogThreshold(OF_LOG_WARNING); }
};

TEST_F(KitLog, DefaultThresholdIsWarning) { EXPECT_EQ(logThreshold(), OF_LOG_WARNING); }

TEST_F(KitLog, EachLevelHasItsPrefix) {
    setLogThreshold(OF_LOG_VERBOSE);
    struct Case { ofLogLevel level; const char* line; };
    const Case cases[] = {
        {OF_LOG_VERBOSE, "OF_VERBOSE: hello\n"},
        {OF_LOG_NOTICE, "OF_NOTICE: hello\n"},
        {OF_LOG_WARNING, "OF_WARNING: hello\n"},
        {OF_LOG_ERROR, "OF_ERROR: hello\n"},
        {OF_LOG_FATAL_ERROR, "OF_FATAL_ERROR: hello\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(logged(c.level, "hello"), c.line);
}

TEST_F(KitLog, MessagesBelowTheThresholdAreDropped) {
    const ofLogLevel levels[] = {OF_LOG_VERBOSE, OF_LOG_NOTICE, OF_LOG_WARNING, OF_LOG_ERROR,
                                 OF_LOG_FATAL_ERROR};
    for (ofLogLevel threshold : levels) {
        setLogThreshold(threshold);
        for (ofLogLevel level : levels) {
            // Every threshold is paired with every level: with threshold OF_LOG_ERROR, for
            // example, verbose, notice and warning print nothing while error and fatal error
            // print, which rests on the enum's order.
            bool shown = !logged(level, "x").empty();
            EXPECT_EQ(shown, level >= threshold) << "threshold " << threshold << " level " << level;
        }
    }
}

TEST_F(KitLog, TheTerminationMessageIsSilentByDefault) {
    EXPECT_EQ(logged(OF_LOG_VERBOSE, "GLUT OF app is being terminated!"), "");
}

TEST_F(KitLog, AnEmptyMessageIsStillOneLine) {
    EXPECT_EQ(logged(OF_LOG_ERROR, ""), "OF_ERROR: \n");
}

}  // namespace
