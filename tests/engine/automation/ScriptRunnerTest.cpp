/*
 * Tests the runner's commands against the stage's small scenes: checks, calls, gestures and
 * refusals. Each script goes through AutomationStage::run, and the test then looks at the result
 * code, the error text, the recorded device changes or the world itself. Tables give each case a
 * new stage, so that frame counts and logs start from zero.
 */
#include "AutomationStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace automation_test {
namespace {

// The message repeats the source line as written, double space and comment included, whereas the
// expected value is printed in a form of its own. A dropped space in the echo would break this
// test.
TEST(ScriptRunner, AFailedCheckPrintsTheLineWhatWasExpectedAndSeenThenStops) {
    AutomationStage stage;
    int code = stage.run(
        "frames 2\n"
        "expect-value AutomationProbe.score 3\n"
        "expect-value  AutomationProbe.score 4   # a comment\n"
        "pref-set after int 1\n");
    EXPECT_EQ(code, eng::ScriptRunner::kFailed);
    EXPECT_EQ(stage.errors.str(),
              "test.txt:3: expect-value  AutomationProbe.score 4   # a comment\n"
              "  expected: AutomationProbe.score = 4\n"
              "  seen:     3\n");
    // The line after the failed check must not have run.
    EXPECT_FALSE(eng::Preferences::hasKey("after"));
    // Both frames come from the first line, as checks look at the current state without advancing
    // the world.
    EXPECT_EQ(stage.world.clock().frameCount, 2);
}

TEST(ScriptRunner, ChecksPassOnTheStateTheyDescribe) {
    AutomationStage stage;
    eng::Log::info("the menu is up");
    // The indentation and blank first line are harmless. The scene checks directly after "scene
    // Level" also show that the command does not return before the new scene is in place.
    int code = stage.run(R"(
        expect-scene Menu
        expect-scene-index 0
        expect-active @Canvas/Panel/Play true
        expect-active @Canvas/Panel/Hidden false
        expect-text @Canvas/Panel/Play Play
        expect-text AutomationProbe Hello
        expect-interactable AutomationProbe true
        expect-value AutomationProbe.speed 1.50004
        expect-value AutomationProbe.target @Canvas/Panel/Play
        expect-value AutomationProbe.items[1] null
        expect-value AutomationProbe.enabled true
        scene Level
        expect-scene Level
        expect-scene-index 1
        expect-active @Level true
    )");
    EXPECT_EQ(code, eng::ScriptRunner::kPassed) << stage.errors.str();
}

// A missing object is not taken for an inactive one, and a value that is no number fails the check
// without making the script invalid. Texts must match as a whole.
TEST(ScriptRunner, ChecksFailOnAnyOtherState) {
    const std::pair<const char*, const char*> cases[] = {
        {"expect-scene Level", "seen:     scene Menu"},
        {"expect-scene-index 1", "seen:     scene index 0 (Menu)"},
        {"expect-active @Canvas/Panel/Hidden true", "seen:     inactive"},
        {"expect-active @Canvas/Gone false", "seen:     no object at @Canvas/Gone"},
        {"expect-text AutomationProbe Hello!", R"(seen:     "Hello")"},
        {"expect-text AutomationProbe.score 3", "holds"},
        {"expect-interactable @Canvas/Panel/Play true", "no component with a bool field 'interactable'"},
        {"expect-value AutomationProbe.speed 1.5002", "seen:     1.5"},
        {"expect-value AutomationProbe.speed fast", "seen:     1.5"},
        {"expect-value AutomationProbe.target @Game", R"(seen:     "Canvas/Panel/Play")"},
        {"expect-log \"never written\"", "expected: a log line containing \"never written\""},
    };
    for (const auto& [line, seen] : cases) {
        AutomationStage stage;
        EXPECT_EQ(stage.run(line), eng::ScriptRunner::kFailed) << line;
        EXPECT_NE(stage.errors.str().find(seen), std::string::npos) << line << "\n" << stage.errors.str();
    }
}

TEST(ScriptRunner, ExpectLogSeesOnlyLinesWrittenSinceTheRunBegan) {
    eng::Log::info("written before");
    // The stage builds the script context, and the log is followed from that moment. The next line
    // is therefore seen although run() has not been called yet, while the one logged above is not.
    AutomationStage stage;
    eng::Log::info("written during");
    EXPECT_EQ(stage.run("expect-log during"), eng::ScriptRunner::kPassed) << stage.errors.str();
    EXPECT_EQ(stage.run("expect-log before"), eng::ScriptRunner::kFailed);
}

// A target may be a component type, an object path, a list entry or a binding. items[2] is Game,
// so that call reaches the same probe; the bound target is the button that calls AddScore, so Hide
// switches off Play and not the probe. 12x is no number and is passed on as text.
TEST(ScriptRunner, CallPicksTheOverloadTheArgumentFits) {
    AutomationStage stage;
    int code = stage.run(R"(
        call AutomationProbe AddScore 4
        call AutomationProbe SetSpeed 2
        call @Game Rename "New name"
        call AutomationProbe Rename 12x
        call AutomationProbe Lock true
        call AutomationProbe Follow @Canvas
        call AutomationProbe.items[2] AddScore 1
        call bound:AutomationProbe.AddScore Hide
        call @Canvas/Panel/Hidden SetActive true
        expect-active @Canvas/Panel/Hidden true
        expect-active @Canvas/Panel/Play false
    )");
    ASSERT_EQ(code, eng::ScriptRunner::kPassed) << stage.errors.str();
    AutomationProbe& probe = stage.probe();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"AddScore(4)", "SetSpeed", "Rename(New name)", "Rename(12x)",
                                                     "Lock(true)", "Follow", "AddScore(1)"}));
    // The scene starts the score at 3, and the two calls add 4 and 1.
    EXPECT_EQ(probe.score, 8);
    EXPECT_FLOAT_EQ(probe.speed, 2.f);
    EXPECT_FALSE(probe.interactable);
    EXPECT_EQ(probe.target.get(), stage.world.findByPath("Canvas"));
}

// These lines are well formed, and the targets are looked up only when the line runs, so the
// result is a failure and not a bad script.
TEST(ScriptRunner, CallFailsWhenTheLiveTargetCannotTakeIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"call AutomationProbe Follow @Nowhere", "no object at @Nowhere"},
        {"call @Game Jump", "'Game' has no operation Jump"},
        {"call @Game AddScore lots", "'lots' fits none of AddScore(int)"},
        {"call AutomationProbe.score Reset", "holds a value, not an object"},
    };
    for (const auto& [line, seen] : cases) {
        AutomationStage stage;
        EXPECT_EQ(stage.run(line), eng::ScriptRunner::kFailed) << line;
        EXPECT_NE(stage.errors.str().find(seen), std::string::npos) << line << "\n" << stage.errors.str();
    }
}

struct GestureCase {
    const char* script;
    std::vector<std::string> device;  // "@frame change": the frame count when the change was made
    long frames;
};

// A press, each move and a release take one frame apiece, so a drag of n steps takes n + 2. Two
// steps from y = 660 to 1060 move 200 each. A pinch from 100 to 300 puts the fingers 50, 100 and
// then 150 pixels from the centre x = 540. Sensor commands take no frame, so the one counted in
// their case comes from "frames 1".
TEST(ScriptRunner, GesturesReachTheDeviceOnTheirDocumentedFrames) {
    const GestureCase cases[] = {
        {"tap 100 200", {"@0 press 0 100,200", "@1 release 0"}, 2},
        {"click @Canvas/Panel/Play", {"@0 press 0 540,660", "@1 release 0"}, 2},
        {"tap bound:AutomationProbe.AddScore", {"@0 press 0 540,660", "@1 release 0"}, 2},
        {"press 5 6\nmove 7 8\nrelease", {"@0 press 0 5,6", "@1 move 0 7,8", "@2 release 0"}, 3},
        {"press @Canvas", {"@0 press 0 540,960"}, 1},
        {"drag @Canvas/Panel/Play 540 1060 2",
         {"@0 press 0 540,660", "@1 move 0 540,860", "@2 move 0 540,1060", "@3 release 0"}, 4},
        {"drag @Canvas/Panel/Play @Canvas 1", {"@0 press 0 540,660", "@1 move 0 540,960", "@2 release 0"}, 3},
        {"pinch 540 960 100 300 2",
         {"@0 press 0 490,960", "@0 press 1 590,960", "@1 move 0 440,960", "@1 move 1 640,960", "@2 move 0 390,960",
          "@2 move 1 690,960", "@3 release 0", "@3 release 1"},
         4},
        {"touch2 100 200 300 400 3", {"@0 press 0 100,200", "@0 press 1 300,400", "@3 release 0", "@3 release 1"}, 4},
        {"acceleration 0 -1 0.5\nframes 1\norientation face-down\nrotation-rate 2 0 0\nattitude 0 0 0 2",
         {"@0 acceleration 0,-1 0.5", "@1 orientation face-down", "@1 rotation-rate 2", "@1 attitude 0 1"}, 1},
        {"shake", {"@0 shake"}, 3},
        {R"(type "hi\n")", {"@0 type hi\n"}, 1},
        {"seconds 0.5", {}, 30},
    };
    for (const auto& c : cases) {
        AutomationStage stage;
        EXPECT_EQ(stage.run(c.script), eng::ScriptRunner::kPassed) << c.script << "\n" << stage.errors.str();
        EXPECT_EQ(stage.input.log, c.device) << c.script;
        // The log cannot show frames that pass after the last change, such as the one that follows
        // a release, so the total is checked separately.
        EXPECT_EQ(stage.world.clock().frameCount, c.frames) << c.script;
    }
}

// The click command wants an active object with a rect transform, while tap accepts a world object
// but needs a camera to give it a place on the screen, and Menu has none.
TEST(ScriptRunner, ClickRefusesWhatAPlayerCouldNotClick) {
    const std::pair<const char*, const char*> cases[] = {
        {"click @Game", "'Game' has no rect transform"},
        {"click @Canvas/Panel/Hidden", "inactive"},
        {"click @Canvas/Panel/Gone", "no object at @Canvas/Panel/Gone"},
        {"tap @Game", "expected: a point on screen for @Game"},  // no camera shows it
    };
    for (const auto& [line, seen] : cases) {
        AutomationStage stage;
        EXPECT_EQ(stage.run(line), eng::ScriptRunner::kFailed) << line;
        EXPECT_NE(stage.errors.str().find(seen), std::string::npos) << line << "\n" << stage.errors.str();
        // The refusal has to come before the press, or a finger would be left down on the device.
        EXPECT_TRUE(stage.input.log.empty()) << line;
    }
}

} // namespace
} // namespace automation_test
