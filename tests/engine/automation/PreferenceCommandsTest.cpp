/*
 * Checks that the preference commands and the game's own Preferences calls work on the same store,
 * in both directions. Scripts set and check values, and the tests compare the runner's result,
 * read the values back in C++, or look at the failure message. The stage has to exist before
 * Preferences is used, as its constructor installs the in-memory store.
 */
#include "AutomationStage.h"

#include <gtest/gtest.h>

#include <string>

namespace automation_test {
namespace {

struct PrefCase {
    const char* script;
    int code;
};

// Floats have a small default tolerance: 1.50009 is 0.00009 off and passes, 1.5002 is 0.0002 off
// and fails until the line allows 0.001. A stored 0 still counts as present, so it is not
// "absent".
TEST(PreferenceCommands, WhatIsSetIsCheckedByTypeWithinTheTolerance) {
    const PrefCase cases[] = {
        {"pref-set coins int 5\nexpect-pref coins 5", eng::ScriptRunner::kPassed},
        {"pref-set coins int 5\nexpect-pref coins 6", eng::ScriptRunner::kFailed},
        {"pref-set coins int 5\nexpect-pref coins 5.0", eng::ScriptRunner::kFailed},  // ints are exact
        {"pref-set coins int -7\nexpect-pref coins -7", eng::ScriptRunner::kPassed},
        {"pref-set speed float 1.5\nexpect-pref speed 1.50009", eng::ScriptRunner::kPassed},
        {"pref-set speed float 1.5\nexpect-pref speed 1.5002", eng::ScriptRunner::kFailed},
        {"pref-set speed float 1.5\nexpect-pref speed 1.5002 0.001", eng::ScriptRunner::kPassed},
        {"pref-set speed float 1.5\nexpect-pref speed 1.6 0.001", eng::ScriptRunner::kFailed},
        {"pref-set name string \"Ann Lee\"\nexpect-pref name \"Ann Lee\"", eng::ScriptRunner::kPassed},
        {"pref-set name string 5\nexpect-pref name 5", eng::ScriptRunner::kPassed},
        {"pref-set name string 5\nexpect-pref name 5.0", eng::ScriptRunner::kFailed},  // texts are exact
        {"expect-pref never absent", eng::ScriptRunner::kPassed},
        {"pref-set coins int 0\nexpect-pref coins absent", eng::ScriptRunner::kFailed},
        {"expect-pref never 0", eng::ScriptRunner::kFailed},  // absent is not the default
    };
    for (const auto& c : cases) {
        // A new stage for each case starts with an empty store, so a value set by one case cannot
        // decide the next.
        AutomationStage stage;
        EXPECT_EQ(stage.run(c.script), c.code) << c.script << "\n" << stage.errors.str();
    }
}

TEST(PreferenceCommands, ASetValueIsWhatTheGameReads) {
    AutomationStage stage;
    ASSERT_EQ(stage.run("pref-set lives int 3\npref-set volume float 0.25\npref-set lang string es"),
              eng::ScriptRunner::kPassed);
    EXPECT_EQ(eng::Preferences::getInt("lives"), 3);
    EXPECT_FLOAT_EQ(eng::Preferences::getFloat("volume"), 0.25f);
    EXPECT_EQ(eng::Preferences::getString("lang"), "es");
}

TEST(PreferenceCommands, AFailedCheckShowsTheStoredValueAndItsType) {
    AutomationStage stage;
    // Set from C++ after the stage is made, so it lands in the stage's store where the script
    // looks.
    eng::Preferences::setFloat("volume", 0.5f);
    EXPECT_EQ(stage.run("expect-pref volume 0.25"), eng::ScriptRunner::kFailed);
    EXPECT_NE(stage.errors.str().find("seen:     volume = 0.5 (float)"), std::string::npos) << stage.errors.str();
}

} // namespace
} // namespace automation_test
