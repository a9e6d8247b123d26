// The sketch built with AddressSanitizer, UndefinedBehaviorSanitizer and
// LeakSanitizer, on an Xvfb server of its own, under random input of every
// kind (seeded: SKETCH_SANITIZER_SEED replays a run), then Escape. It must
// end with status 0 and no sanitizer report; the libraries' own leaks are
// suppressed by tests/sanitizer.supp.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "childProcess.h"
#include "randomInput.h"
#include "sketchQuit.h"
#include "sketchScreen.h"
#include "xSession.h"

namespace {

const double randomSeconds = 40.0;
// From the last frame to the end of the leak check.
const double exitLimitSeconds = 60.0;
// Mesa's driver leaves a handful of blocks of its one context at exit (up to
// 6 seen). A leak through our calls into the driver, suppressed with it since
// the driver's frames end the stack, would add some every frame or stroke.
const long driverBlockLimit = 64;

// The sanitizers' report, split: the table of suppressions used (blocks per
// pattern) and everything else, each line of which is a finding (an error,
// a leak or a summary).
struct Report {
    std::map<std::string, long> suppressed;
    std::string findings;
};

Report readReport(const std::string& text) {
    Report report;
    std::istringstream in(text);
    std::string line;
    bool inTable = false;
    const std::string rule = "-----------------------------------------------------";
    while (std::getline(in, line)) {
        if (line == rule) {
            inTable = !inTable;
            continue;
        }
        long count = 0, bytes = 0;
        char pattern[256];
        if (inTable && std::sscanf(line.c_str(), "%ld %ld %255s", &count, &bytes, pattern) == 3) {
            report.suppressed[pattern] = count;
        } else if (!inTable && !line.empty()) {
            report.findings += line + "\n";
        }
    }
    return report;
}

TEST(SketchUnderSanitizers, EndsCleanUnderRandomInput) {
    XSession x;
    std::string why;
    ASSERT_TRUE(x.connect(why)) << why;
    const std::string log = "/tmp/sketch-sanitizers-" + std::to_string(getpid());
    // The runtime names its report after the sketch's pid.
    std::unique_ptr<ScratchFile> logFile;
    x.startSketch(SKETCH_BINARY, {},
                  // Mesa unloads its driver before the leak check at exit, which
                  // leaves the driver's leaks no module to be named by. Preloaded,
                  // it stays mapped; the preload comes before the sanitizers'
                  // runtime, which their link-order check would refuse.
                  {"LD_PRELOAD=" MESA_DRIVER,
                   "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:verify_asan_link_order=0:log_path=" + log,
                   "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=" + log,
                   "LSAN_OPTIONS=print_suppressions=1:suppressions=" SANITIZER_SUPPRESSIONS});
    logFile.reset(new ScratchFile(log + "." + std::to_string(x.sketch->pid)));
    ASSERT_TRUE(x.waitFullScreen(why)) << why;
    ASSERT_TRUE(x.waitFrames([&] { return showsOutline(x.grabButton("sanitizers-outline"), x.height); }))
        << "the button never showed";

    RandomInput input(x, inputSeed("sanitizers", "SKETCH_SANITIZER_SEED", freshSeed()), RandomInput::Everything);
    EXPECT_TRUE(input.actFor(randomSeconds)) << "the sketch ended during the random input";
    input.releaseAll();

    expectEscapeQuits(x, exitLimitSeconds);
    std::string text = fileText(logFile->path);
    std::printf("%s", text.c_str());
    Report report = readReport(text);
    EXPECT_EQ(report.findings, "") << "the sanitizers reported (above)";
    EXPECT_LE(report.suppressed["swrast_dri.so"], driverBlockLimit) << "the driver's leaks grew with the run";
}

}  // namespace
