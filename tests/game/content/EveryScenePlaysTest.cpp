#include "engine/core/Log.h"
#include "engine/core/UserPaths.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "tests/game/content/ShippedScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Every scene the game ships loads from its files and plays its first frames without an
// error: a scene or template that is broken, or a reference that finds nothing, shows here.
TEST(EveryScene, LoadsAndPlaysItsFirstFramesWithoutAnError) {
    testing::ShippedScenes shipped;
    testing::ServicedRun& run = shipped.run;
    const eng::SceneList& list = shipped.list;
    std::vector<std::string> errors;
    eng::ScopedLogSink sink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    ASSERT_EQ(run.world.sceneCount(), 104);
    for (int index = 0; index < run.world.sceneCount(); ++index) {
        const std::string name = list.at(index)->name;
        errors.clear();
        ASSERT_TRUE(run.world.loadSceneNow(name)) << name;
        run.frames(3);
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
    }
}

} // namespace
} // namespace game
