// Level 163: the phone held upside down makes the objects fall upward; the answer is
// set with plus and minus, and only 16 wins.
#include "ChapterTwoStage.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/Logic163.h"

#include <string>
#include <vector>

namespace game {
namespace {

using testing::ChapterTwoStage;

// Level 163 is tested by the sum of the attitude's four components x, y, z and w. Upright is about
// (0.71, 0, 0, 0.71), which adds up to 1.41, far from the zero that starts the fall.
const eng::Quaternion kUpright = eng::Quaternion::angleAxis(90, {1, 0, 0});
// The half turn about z is applied on the right of the upright attitude and gives about (0, -0.71,
// 0.71, 0), so the components cancel to a sum of about 0.
const eng::Quaternion kUpsideDown = kUpright * eng::Quaternion::angleAxis(180, {0, 0, 1});

struct Tree {
    Logic163* script = nullptr;
    eng::GameObject* parent = nullptr;
    std::vector<eng::Rigidbody2D*> apples;
    eng::Text* answer = nullptr;
};

// Three hanging apples (bodies without weight) and a leaf without a body.
Tree tree(ChapterTwoStage& stage) {
    Tree t;
    t.script = stage.world.createObject("Level")->addComponent<Logic163>();
    t.parent = stage.world.createObject("Apples");
    // The apples hang at x -1, 0 and 1 with a radius of 0.3, which leaves gaps of 0.4, so they
    // start without touching and pushing one another.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* apple = stage.world.createObject("Apple", &t.parent->transform());
        apple->transform().setPosition({i - 1.f, 0, 0});
        apple->addComponent<eng::CircleCollider2D>()->setRadius(0.3f);
        auto* body = apple->addComponent<eng::Rigidbody2D>();
        body->setGravityScale(0);
        t.apples.push_back(body);
    }
    // The script has to cope with a child that has no Rigidbody2D. The leaf is not put in apples,
    // so the helpers below look at the three bodies alone.
    stage.world.createObject("Leaf", &t.parent->transform());
    t.answer = stage.world.createObject("Answer")->addComponent<eng::Text>();
    t.answer->text = "0";
    // Both references are set before the caller runs a frame, so the script already has them in
    // its first one.
    t.script->Parent = t.parent;
    t.script->answerText = t.answer;
    return t;
}

float highestApple(const Tree& t) {
    float y = -1e9f;
    for (auto* a : t.apples) y = std::max(y, a->transform().position().y);
    return y;
}

// One apple with any other gravity scale makes this false. Untouched apples have the scale 0 and
// so count as not falling.
bool allFallUpward(const Tree& t) {
    for (auto* a : t.apples)
        if (a->gravityScale() != -1) return false;
    return true;
}

TEST(FallUpward, HeldUpsideDownAfterTheFirstSecondTheApplesFallUpForGood) {
    struct Case {
        const char* what;
        eng::Quaternion attitude;
        bool falls;
    } const cases[] = {
        {"upside down in portrait", kUpsideDown, true},
        {"a sum of 0.05", {0.5f, -0.5f, 0.525f, -0.475f}, true},
        {"a sum of 0.2", {0.55f, -0.45f, 0.55f, -0.45f}, false},
        {"upright", kUpright, false},
        {"face up", eng::Quaternion::identity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        ChapterTwoStage::device().setAttitude(c.attitude);
        Tree t = tree(stage);
        // The waits of 0.9 and 0.3 seconds put the two checks at 0.9 and 1.2, on either side of
        // the one-second mark.
        stage.seconds(0.9f);
        EXPECT_FALSE(allFallUpward(t)) << "nothing reacts in the first second";
        stage.seconds(0.3f);
        EXPECT_EQ(allFallUpward(t), c.falls);
        // Upright does not start a fall, so an apple that still has the scale -1 a second later
        // shows that the change is kept and does not follow the sensor.
        ChapterTwoStage::device().setAttitude(kUpright);
        stage.seconds(1);
        EXPECT_EQ(allFallUpward(t), c.falls) << "turned back, they keep falling up";
        // The apples start at y 0, so a height above 1 proves that they really moved and did not
        // just get a new gravity scale.
        EXPECT_EQ(highestApple(t) > 1, c.falls);
        EXPECT_FALSE(stage.congratulated()) << "falling is no answer";
    }
}

TEST(FallUpward, TheAnswerGoesUpAndDownWithoutBoundsAndOnlySixteenWins) {
    struct Case {
        const char* what;
        int plus, minus;
        const char* shown;
        bool wins;
    } const cases[] = {
        {"sixteen", 16, 0, "16", true},
        {"seventeen back to sixteen", 17, 1, "16", true},
        {"fifteen", 15, 0, "15", false},
        {"seventeen", 17, 0, "17", false},
        {"below zero", 0, 2, "-2", false},
        {"nothing pressed", 0, 0, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Tree t = tree(stage);
        stage.frames(1);
        // The presses go straight to the script. 17 up and 1 down end at 16 and win, so the way
        // there does not matter; 2 down from 0 end at -2, so there is no floor.
        for (int i = 0; i < c.plus; ++i) t.script->Plus();
        for (int i = 0; i < c.minus; ++i) t.script->Minus();
        EXPECT_EQ(t.answer->text, c.shown);
        t.script->Check();
        EXPECT_EQ(stage.health->Health, c.wins ? 5 : 4);
        EXPECT_EQ(stage.overlay(), !c.wins) << "a wrong number shows the overlay at once";
        // Stopping 0.1 seconds before the delay and going on for 0.2 brackets the moment of the
        // win without depending on an exact frame.
        stage.seconds(Logic163::kWinDelay - 0.1f);
        EXPECT_FALSE(stage.congratulated());
        EXPECT_TRUE(t.parent->activeSelf());
        stage.seconds(0.2f);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(t.parent->activeSelf(), !c.wins) << "the apples go with the win";
        EXPECT_EQ(t.script->answer, c.plus - c.minus) << "the answer stays as it was";
    }
}

} // namespace
} // namespace game
