#pragma once
#include <string>

namespace eng {

// The outcome of one script line: it passed, or it failed with what was expected and
// what was seen instead.
struct StepResult {
    bool passed = true;
    std::string expected;
    std::string seen;

    static StepResult ok() { return {}; }
    static StepResult fail(std::string expected, std::string seen) { return {false, std::move(expected), std::move(seen)}; }
    static StepResult check(bool passed, std::string expected, std::string seen) {
        return {passed, std::move(expected), std::move(seen)};
    }
};

} // namespace eng
