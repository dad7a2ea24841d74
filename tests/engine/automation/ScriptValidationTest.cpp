/*
 * Feeds scripts that must be refused to AutomationStage and checks the refusal from three sides:
 * run() returns kBadScript, stage.errors holds a message with the file name and line number, and
 * the world is left as it was. A frame count still at 0 shows that even the good lines ahead of a
 * bad one did not run. The tests go from single faulty lines, to two faults at the end of a long
 * script, to lines that fail because the context has no input device.
 */
#include "AutomationStage.h"

#include <gtest/gtest.h>

#include <string>

namespace automation_test {
namespace {

// `message` is searched for anywhere in the error text, so a case can give just the part that
// identifies its fault, such as the start of a list of choices that ends in '|'.
struct BadLine {
    const char* line;
    const char* message;
};

// Every line here is wrong on its own; each must stop the script before it runs.
TEST(ScriptValidation, RejectsBadLinesWithTheirNumber) {
    const BadLine cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"frames", "wrong number of arguments (0); usage: frames N"},
        {"frames 1 2", "wrong number of arguments (2)"},
        {"frames -1", "N must not be negative"},
        {"frames 1.5", "N must be a whole number, got '1.5'"},
        {"seconds soon", "S must be a number, got 'soon'"},
        {"tap 10", "'10' is not a target"},
        {"tap 10 high", "Y must be a number, got 'high'"},
        {"tap @", "not an object path"},
        {"tap Canvas/Play", "is not a target"},
        {"expect-active NoSuchType true", "no component type named 'NoSuchType'"},
        {"expect-value AutomationProbe.scor 3", "AutomationProbe has no field 'scor'"},
        {"expect-value AutomationProbe.items[x] 3", "a list index must be a whole number"},
        {"click bound:AutomationProbe.Jump", "AutomationProbe has no operation 'Jump'"},
        {"click bound:AutomationProbe", "bound:Type.Operation"},
        {"expect-active @Game maybe", "ACTIVE must be true or false, got 'maybe'"},
        {"scene Missing", "no scene named 'Missing'"},
        {"scene-index 7", "no scene has build index 7 (there are 2)"},
        {"expect-scene Mneu", "no scene named 'Mneu'"},
        {"pref-set coins int lots", "VALUE must be a 32-bit whole number"},
        {"pref-set coins double 1", "TYPE must be one of int|float|string"},
        {"expect-pref speed 1 -0.1", "TOLERANCE must not be negative"},
        {"call AutomationProbe Jump", "AutomationProbe has no operation 'Jump'"},
        {"call AutomationProbe AddScore many", "'many' fits none of AddScore(int)"},
        {"call AutomationProbe Reset 1", "'1' fits none of Reset()"},
        {"clock tomorrow", "2026-12-22T18:30:00"},
        {"orientation sideways", "ORIENTATION must be one of portrait|"},
        {"drag @Game 1 2 0", "FRAMES must be at least 1"},
        {"attitude 0 0 0 0", "not a rotation"},
        {"screenshot shot.png", "nothing draws in this build"},
        {"screenshot shot.bmp", "FILE must end in .png"},
        {"type \"open", "unterminated quote"},
    };
    for (const auto& c : cases) {
        // A new stage for each case keeps the errors and the frame count of one line out of the
        // checks of the next.
        AutomationStage stage;
        // The bad line comes third, after a good line and an empty one, so the expected
        // "test.txt:3: " also proves that empty lines are counted.
        std::string script = "frames 1\n\n" + std::string(c.line) + "\n";
        EXPECT_EQ(stage.run(script), eng::ScriptRunner::kBadScript) << c.line;
        std::string errors = stage.errors.str();
        EXPECT_NE(errors.find("test.txt:3: "), std::string::npos) << c.line << "\n" << errors;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.line << "\n" << errors;
        EXPECT_EQ(stage.world.clock().frameCount, 0) << c.line << ": nothing may run before the script is checked";
    }
}

TEST(ScriptValidation, ChecksTheWholeScriptBeforeRunningAnyLine) {
    AutomationStage stage;
    std::string script = "pref-set started int 1\n";
    for (int i = 2; i < 80; ++i) script += "frames 1\n";
    script += "expect-scene Mneu\n";  // line 80
    script += "tap 1 2 3\n";          // line 81
    EXPECT_EQ(stage.run(script), eng::ScriptRunner::kBadScript);
    EXPECT_FALSE(eng::Preferences::hasKey("started"));
    EXPECT_EQ(stage.world.clock().frameCount, 0);
    std::string errors = stage.errors.str();
    EXPECT_NE(errors.find("test.txt:80: expect-scene: no scene named 'Mneu'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("test.txt:81: tap: wrong number of arguments (3)"), std::string::npos) << errors;
}

TEST(ScriptValidation, CommandsNeedingAMissingModuleSayWhich) {
    AutomationStage stage;
    // With the input device taken away, lines that are otherwise well formed must be refused, and
    // the message must name the module they need.
    stage.context->useInput(nullptr);
    for (const char* line : {"tap 1 2", "pinch 540 960 100 400", "shake", "type hello", "click @Canvas/Panel/Play"}) {
        EXPECT_EQ(stage.run(line), eng::ScriptRunner::kBadScript) << line;
        EXPECT_NE(stage.errors.str().find("needs the simulated input device (engine/input)"), std::string::npos)
            << stage.errors.str();
    }
}

} // namespace
} // namespace automation_test
