/*
 * Adds a system that throws on every draw and runs five frames. The exception must stay inside
 * runFrames, drawing must be tried in all five, and the repeated error must be logged once.
 */
#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A system whose drawing fails every frame, as a fault in a module would.
class FailingSystem : public eng::EngineSystem {
public:
    void draw(eng::World&) override {
        ++calls;
        throw std::runtime_error("the drawing went wrong");
    }
    int calls = 0;
};

TEST(FrameGuard, AnExceptionEndsTheFrameNotTheGameAndIsLoggedOnce) {
    eng::Application app({});
    FailingSystem failing;
    app.world().addSystem(&failing);
    std::vector<std::string> errors;
    eng::ScopedLogSink sink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_NO_THROW(app.runFrames(5));
    // The world was given a pointer to a local that is destroyed before `app`, so it is taken out
    // first.
    app.world().removeSystem(&failing);
    EXPECT_EQ(5, failing.calls);
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("the drawing went wrong"));
}

} // namespace
