// The console log behind logMessage.
#include "ofLog.h"

#include <cstdio>

namespace {

ofLogLevel threshold = OF_LOG_WARNING;

const char* prefix(ofLogLevel level) {
    switch (level) {
    case OF_LOG_VERBOSE: return "OF_VERBOSE: ";
    case OF_LOG_NOTICE: return "OF_NOTICE: ";
    case OF_LOG_WARNING: return "OF_WARNING: ";
    case OF_LOG_ERROR: return "OF_ERROR: ";
    case OF_LOG_FATAL_ERROR: return "OF_FATAL_ERROR: ";
    }
    return "";
}

}  // namespace

void setLogThreshold(ofLogLevel level) { threshold = level; }

ofLogLevel logThreshold() { return threshold; }

void logMessage(ofLogLevel level, const std::string& message) {
    if (level < threshold) return;
    // One write per line, flushed, so lines stay whole next to other output.
    std::printf("%s%s\n", prefix(level), message.c_str());
    std::fflush(stdout);
}
