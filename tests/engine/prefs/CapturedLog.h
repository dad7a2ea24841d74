/*
 * A log sink registered for the lifetime of the object copies error lines into a list that tests
 * can search.
 */
#pragma once
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace prefs_test {

// Collects the error lines written to the log while it lives.
class CapturedLog {
public:
    CapturedLog()
        : sink_([this](eng::LogLevel level, std::string_view line) {
              if (level == eng::LogLevel::Error) errors_.emplace_back(line);
          }) {}

    const std::vector<std::string>& errors() const { return errors_; }

    // Both texts must occur in the same line; with b left out, a alone decides.
    bool hasErrorMentioning(const std::string& a, const std::string& b = {}) const {
        for (const auto& line : errors_)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos)
                return true;
        return false;
    }

private:
    // Declared before sink_, so the list exists before the callback can run and outlives it on
    // destruction.
    std::vector<std::string> errors_;
    eng::ScopedLogSink sink_;
};

} // namespace prefs_test
