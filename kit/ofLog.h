// The kit's console log: one line per message, prefixed by its level.
#pragma once

#include <string>

enum ofLogLevel { OF_LOG_VERBOSE, OF_LOG_NOTICE, OF_LOG_WARNING, OF_LOG_ERROR, OF_LOG_FATAL_ERROR };

// Messages below the threshold (OF_LOG_WARNING by default) are dropped.
void setLogThreshold(ofLogLevel level);
ofLogLevel logThreshold();
void logMessage(ofLogLevel level, const std::string& message);
