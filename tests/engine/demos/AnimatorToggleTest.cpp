/*
 * Runs a toggle, an animator and two text labels in a stepped world and checks that they stay in
 * agreement. A flip sets the animator's boolean, the following frames let the animator change
 * state, and the labels are then compared with both. The fixture wires everything before the first
 * frame, so a test can still change the toggle's settings before it has run.
 */
#include "DemoStage.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/demos/AnimatorToggle.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <vector>

namespace demos_test {
namespace {

// Idle <-> Run on the boolean "Run", and a toggle that flips it and tells the state.
class AnimatorToggleTest : public DemoStage {
protected:
    AnimatorToggleTest() {
        // Set up switched off, as a scene builds it: the animator starts once enabled.
        GameObject* hero = world.createObject("Hero");
        hero->setActive(false);
        animator = hero->addComponent<Animator>();
        animator->parameters = {{"Run", false}};
        animator->states = {state("Idle"), state("Run")};
        // Each entry reads from, to and conditions, so the one boolean decides the state: true
        // leads from Idle to Run, false leads back.
        animator->transitions = {{"Idle", "Run", {{"Run", true}}}, {"Run", "Idle", {{"Run", false}}}};
        hero->setActive(true);
        stateLabel = world.createObject("State", nullptr, true)->addComponent<Text>();
        caption = world.createObject("Caption", nullptr, true)->addComponent<Text>();
        toggle = world.createObject("Button")->addComponent<AnimatorToggle>();
        toggle->animator = animator;
        toggle->parameter = "Run";
        toggle->stateLabel = stateLabel;
        toggle->stateFormat = "is {state}";
        toggle->caption = caption;
        toggle->trueCaption = "Stop";
        toggle->falseCaption = "Go";
    }
    // The name is what the transitions refer to and what the label shows in place of {state}.
    static AnimatorState state(const std::string& name) {
        AnimatorState s;
        s.name = name;
        s.length = 1;
        s.loop = true;
        return s;
    }

    Animator* animator = nullptr;
    Text* stateLabel = nullptr;
    Text* caption = nullptr;
    AnimatorToggle* toggle = nullptr;
};

TEST_F(AnimatorToggleTest, EachFlipMovesTheAnimatorAndTheLabelsFollow) {
    frames(2);
    EXPECT_EQ(stateLabel->text, "is Idle");
    EXPECT_EQ(caption->text, "Go");

    // The parameter and the caption are checked straight after the call, the state only after two
    // more frames, because the animator moves on when the world is stepped.
    toggle->Toggle();
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_EQ(caption->text, "Stop") << "the caption changes with the click";
    frames(2);
    EXPECT_TRUE(animator->isInState("Run"));
    EXPECT_EQ(stateLabel->text, "is Run");

    toggle->Toggle();
    frames(2);
    EXPECT_FALSE(animator->GetBool("Run"));
    EXPECT_EQ(stateLabel->text, "is Idle");
    EXPECT_EQ(caption->text, "Go");

    // Set by someone else, the parameter still shows on the caption.
    animator->SetBool("Run", true);
    frames(2);
    EXPECT_EQ(caption->text, "Stop");
    EXPECT_EQ(stateLabel->text, "is Run");
}

TEST_F(AnimatorToggleTest, AParameterTheAnimatorLacksIsReportedOnceNotEveryFrame) {
    std::vector<std::string> errors;
    // The sink writes into `errors` by reference; declared after it, the sink is destroyed first.
    ScopedLogSink sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // Changed before the first frame, so the toggle never runs with a parameter the animator
    // knows.
    toggle->parameter = "Jump";
    frames(30);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Jump'"), std::string::npos);
    EXPECT_NE(errors[0].find("Button"), std::string::npos);
    // With no such parameter the caption shows its false text and the animator stays in its first
    // state.
    EXPECT_EQ(caption->text, "Go");
    EXPECT_TRUE(animator->isInState("Idle"));
}

} // namespace
} // namespace demos_test
