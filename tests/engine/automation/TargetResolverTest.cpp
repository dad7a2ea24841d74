/*
 * Parses target texts and resolves them against the world of an AutomationStage, checking which
 * object and which JSON value come back, or which reason is given when nothing is found. Both
 * steps go through the local resolve(), so a test body deals with the text and the result alone.
 * Later tests change the world first, by loading another scene or switching objects off, and then
 * check that the same texts follow the change.
 */
#include "AutomationStage.h"

#include "engine/automation/TargetResolver.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace automation_test {
namespace {

// A text that does not parse fails the test here but does not stop it: the caller gets an empty
// ResolvedTarget and its own checks go on.
eng::ResolvedTarget resolve(const eng::World& world, const std::string& text) {
    std::string error;
    auto target = eng::Target::parse(text, error);
    EXPECT_TRUE(target) << text << ": " << error;
    return target ? eng::TargetResolver::resolve(world, *target) : eng::ResolvedTarget{};
}

// `value` is compared with the text from dump(), so a string keeps its JSON quotes: 3 is a number,
// "Hello" is expected with quotes around it.
struct TargetCase {
    const char* target;
    const char* objectPath;  // "" when the target names no object
    const char* value;       // the value as JSON
};

TEST(TargetResolver, FindsObjectsComponentsAndValues) {
    AutomationStage stage;
    const TargetCase cases[] = {
        {"@Canvas/Panel/Play", "Canvas/Panel/Play", R"("Canvas/Panel/Play")"},
        {"@/Game", "Game", R"("Game")"},
        {"@Canvas/Panel/Hidden", "Canvas/Panel/Hidden", R"("Canvas/Panel/Hidden")"},
        // The inactive probe under Canvas comes first in the file; the active one wins.
        {"AutomationProbe", "Game", R"("Game")"},
        {"AutomationProbe.score", "", "3"},
        {"AutomationProbe.text", "", R"("Hello")"},
        {"AutomationProbe.target", "Canvas/Panel/Play", R"("Canvas/Panel/Play")"},
        {"AutomationProbe.items[0]", "Canvas", R"("Canvas")"},
        {"AutomationProbe.items[1]", "", "null"},
        {"AutomationProbe.items[2]", "Game", R"("Game")"},
        {"AutomationProbe.enabled", "", "true"},  // a field of the base type
        {"bound:AutomationProbe.AddScore", "Canvas/Panel/Play", R"("Canvas/Panel/Play")"},
    };
    for (const auto& c : cases) {
        eng::ResolvedTarget r = resolve(stage.world, c.target);
        ASSERT_TRUE(r.found()) << c.target << ": " << r.missing;
        // A missing object is compared as an empty path. AutomationProbe.score yields a plain 3
        // and no object, while AutomationProbe.target refers to an object and so yields both that
        // object and its path as the value.
        EXPECT_EQ(r.object ? r.object->path() : std::string(), c.objectPath) << c.target;
        ASSERT_TRUE(r.value) << c.target;
        EXPECT_EQ(r.value->dump(), c.value) << c.target;
    }
}

TEST(TargetResolver, SaysWhyNothingWasFound) {
    AutomationStage stage;
    // Each reason is a part of the full message. The list has 3 elements, so indexes 0 to 2 work,
    // as the test above shows, and 3 is the first one past the end.
    const std::pair<const char*, const char*> cases[] = {
        {"@Canvas/Nope", "no object at @Canvas/Nope"},
        {"AutomationProbe.items[3]", "the list has 3 elements"},
        {"AutomationProbe.score[0]", "the field is not a list"},
        {"AutomationButton.text[0]", "the field is not a list"},
        {"bound:AutomationProbe.Reset", "no button's onClick calls AutomationProbe.Reset"},
    };
    for (const auto& [text, why] : cases) {
        eng::ResolvedTarget r = resolve(stage.world, text);
        EXPECT_FALSE(r.found()) << text;
        EXPECT_NE(r.missing.find(why), std::string::npos) << text << ": " << r.missing;
    }
}

TEST(TargetResolver, KeepsFindingPersistentObjectsAfterASceneLoad) {
    AutomationStage stage;
    // Marked before the load, so Game outlives its scene while Canvas goes with the old one.
    stage.world.dontDestroyOnLoad(stage.world.findByPath("Game"));
    ASSERT_TRUE(stage.world.loadSceneNow("Level"));
    EXPECT_EQ(resolve(stage.world, "@Game").object, stage.world.findByPath("Game"));
    EXPECT_NE(resolve(stage.world, "@Level").object, nullptr);
    EXPECT_FALSE(resolve(stage.world, "@Canvas").found());
    // The probe on Game is still there, but the Play button that called AddScore was under Canvas,
    // so the bound target has nothing left to find.
    EXPECT_FALSE(resolve(stage.world, "bound:AutomationProbe.AddScore").found());
}

TEST(TargetResolver, TakesAnInactiveObjectWhenNoActiveOneHasTheComponent) {
    AutomationStage stage;
    stage.world.findByPath("Game")->setActive(false);
    stage.world.findByPath("Canvas/Panel/Play")->setActive(false);
    // With Game off, both probes are inactive, and the one under Canvas, which comes first in the
    // file, is taken.
    EXPECT_EQ(resolve(stage.world, "AutomationProbe").object->path(), "Canvas/Panel/Hidden");
    EXPECT_EQ(resolve(stage.world, "bound:AutomationProbe.AddScore").object->path(), "Canvas/Panel/Play");
}

} // namespace
} // namespace automation_test
