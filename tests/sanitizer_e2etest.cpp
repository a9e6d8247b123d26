// The sketch built with AddressSanitizer, UndefinedBehaviorSanitizer and
// LeakSanitizer, on an Xvfb server of its own, under random input of every
// kind (seeded: SKETCH_SANITIZER_SEED replays a run), then Escape. It must
// end with status 0 and no sanitizer report; the libraries' own leaks are
// suppressed by tests/sanitizer.supp.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "randomInput.h"
#include "sketchQuit.h"
#include "sketchScreen.h"
#include "xSession.h"

namespace {

const double randomSeconds = 40.0;
const double exitLimitSeconds = 30.0;

// The report with the table of suppressions used taken out: what is left is
// a finding (an error, a leak or a summary line).
std::string findings(const std::string& report) {
    std::istringstream in(report);
    std::string line, left;
    bool inTable = false;
    const std::string rule = "-----------------------------------------------------";
    while (std::getline(in, line)) {
        if (line == rule) {
            inTable = !inTable;
            continue;
        }
        if (!inTable && !line.empty()) left += line + "\n";
    }
    return left;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SketchUnderSanitizers, EndsCleanUnderRandomInput) {
    XSession x;
    std::string why;
    ASSERT_TRUE(x.connect(why)) << why;
    const std::string log = "/tmp/sketch-sanitizers-" + std::to_string(getpid());
    x.startSketch(SKETCH_BINARY, {},
                  // Mesa unloads its driver before the leak check at exit, which
                  // leaves the driver's leaks no module to be named by. Preloaded,
                  // it stays mapped; the preload comes before the sanitizers'
                  // runtime, which their link-order check would refuse.
                  {"LD_PRELOAD=" MESA_DRIVER,
                   "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:verify_asan_link_order=0:log_path=" + log,
                   "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=" + log,
                   "LSAN_OPTIONS=print_suppressions=1:suppressions=" SANITIZER_SUPPRESSIONS});
    ASSERT_TRUE(x.waitFullScreen(20.0, why)) << why;
    ASSERT_TRUE(waitFor([&] { return showsOutline(x.grabButton("sanitizers-outline"), x.height); }, 10.0))
        << "the button never showed";

    RandomInput input(x, inputSeed("sanitizers", "SKETCH_SANITIZER_SEED", freshSeed()), RandomInput::Everything);
    EXPECT_TRUE(input.actFor(randomSeconds)) << "the sketch ended during the random input";
    input.releaseAll();

    expectEscapeQuits(x, exitLimitSeconds);
    const std::string logFile = log + "." + std::to_string(x.sketch->pid);
    std::string report = fileText(logFile);
    std::printf("%s", report.c_str());
    std::remove(logFile.c_str());
    EXPECT_EQ(findings(report), "") << "the sanitizers reported (above)";
}

}  // namespace
