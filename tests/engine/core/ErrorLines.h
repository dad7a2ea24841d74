#pragma once
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace coretest {

// Collects the error lines written to the log while it lives.
class ErrorLines {
public:
    ErrorLines() : sink_([this](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) lines_.emplace_back(line);
    }) {}
    const std::vector<std::string>& lines() const { return lines_; }
    bool mention(std::string_view text) const {
        for (auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<std::string> lines_;
    eng::ScopedLogSink sink_;
};

} // namespace coretest
