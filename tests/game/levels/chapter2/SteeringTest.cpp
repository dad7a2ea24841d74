// Level 175: the cat walked by held direction buttons, a push every fifth of a second.
#include "ChapterTwoStage.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic175.h"

#include <cmath>

namespace game {
namespace {

using testing::ChapterTwoStage;

// Plain pointers into the stage's world, which nothing here deletes. They are good only while the
// stage passed to room() is alive, so every case builds a new stage and a new Room together.
struct Room {
    Logic175* script = nullptr;
    eng::Rigidbody2D* cat = nullptr;
    eng::GameObject* mouse = nullptr;
    eng::GameObject* keys[5] = {};
};

// Case::key indexes this table and Room::keys alike, so the order must match the tables below: 0
// left, 1 right, 2 up, 3 down. Entry 4 is a button that must give no push.
const char* const kKeyNames[] = {"Button", "Button (1)", "Button (2)", "Button (3)", "Button (4)"};

// Without gravity or rotation the cat's velocity comes from the pushes alone. The default mouse
// place is far outside the winning distance, so steering cases don't end in a win.
Room room(ChapterTwoStage& stage, eng::Vec2 mouseAt = {4, 4}) {
    Room r;
    eng::GameObject* cat = stage.world.createObject("Cat");
    r.cat = cat->addComponent<eng::Rigidbody2D>();
    r.cat->setGravityScale(0);
    r.cat->setFreezeRotation(true);
    r.mouse = stage.world.createObject("Mouse");
    r.mouse->transform().setPosition({mouseAt.x, mouseAt.y, 0});
    for (int i = 0; i < 5; ++i) r.keys[i] = stage.world.createObject(kKeyNames[i]);
    r.script = stage.world.createObject("Level")->addComponent<Logic175>();
    r.script->Cat = r.cat;
    r.script->Mouse = r.mouse;
    return r;
}

// A null key leaves nothing selected.
void select(eng::GameObject* key) { eng::EventSystem::current()->setSelectedGameObject(key); }

// The speed one push gives a body of mass 1: the force acts for one physics step.
float onePush() { return Logic175::kPush * eng::Time::fixedDelta(); }

// Holds a finger on `key` (the UI selects what the finger went down on) for `seconds`,
// then lifts it and lets the last push act.
void hold(ChapterTwoStage& stage, eng::GameObject* key, float seconds) {
    // The press gets a frame of its own before the key is selected by hand, so the selection made
    // here is the one that stands while the finger is held.
    ChapterTwoStage::device().press({900, 300});
    stage.frames(1);
    select(key);
    stage.seconds(seconds);
    ChapterTwoStage::device().release();
    stage.frames(3);
}

TEST(Steering, EachButtonPushesTheCatItsWayAndTurnsItToFaceIt) {
    struct Case {
        int key;
        eng::Vec2 way;
        // The picture faces left unturned, so -90 degrees about z carries (-1, 0) to (0, 1), up,
        // and 90 carries it to (0, -1), down.
        float scaleX, turn;
    } const cases[] = {
        {0, {-1, 0}, 1, 0},    // "Button": left, as the picture faces
        {1, {1, 0}, -1, 0},    // right: mirrored
        {2, {0, 1}, 1, -90},   // up
        {3, {0, -1}, 1, 90},   // down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kKeyNames[c.key]);
        ChapterTwoStage stage;
        Room r = room(stage);
        // 0.3 s spans the push at 0.2 s but not the one at 0.4 s, so the speed below is that of a
        // single push.
        hold(stage, r.keys[c.key], 0.3f);
        const eng::Vec2 v = r.cat->velocity();
        EXPECT_NEAR(v.x, c.way.x * onePush(), 1e-4f);
        EXPECT_NEAR(v.y, c.way.y * onePush(), 1e-4f);
        const eng::Transform& t = r.cat->gameObject().transform();
        EXPECT_FLOAT_EQ(t.localScale().x, c.scaleX);
        // Angles are compared modulo a full turn: if -90 reads back as 270, remainder(270 + 90,
        // 360) is still 0.
        EXPECT_NEAR(std::remainder(t.localEulerAngles().z - c.turn, 360.f), 0, 0.01f);
    }
}

TEST(Steering, TheCatOnlyMovesWhileAFingerIsHeldWithADirectionChosen) {
    struct Case {
        const char* what;
        int key;  // -1: nothing selected
        float held;
        int pushes;
    } const cases[] = {
        {"a button chosen, no finger held", 0, 0, 0},
        {"a press shorter than a step", 0, 0.15f, 0},
        {"nothing chosen", -1, 1, 0},
        {"another button", 4, 1, 0},
        {"held 0.45 s: a push at each fifth of a second", 1, 0.45f, 2},
        {"held 0.65 s", 1, 0.65f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Room r = room(stage);
        eng::GameObject* key = c.key >= 0 ? r.keys[c.key] : nullptr;
        if (c.held > 0) {
            hold(stage, key, c.held);
        } else {
            select(key);
            stage.seconds(1);
        }
        // Pushes in one direction add up, so 0.65 s, with pushes at 0.2, 0.4 and 0.6, gives three
        // times the speed of one.
        EXPECT_NEAR(r.cat->velocity().length(), c.pushes * onePush(), 1e-4f);
    }
}

TEST(Steering, TheLevelIsWonOnceTheMouseIsWithinReach) {
    // The reach is a straight-line distance between 0.29 and 0.31, not a limit per axis: (0.2,
    // -0.2) is 0.283 away and wins, (0.25, 0.25) is 0.354 away and doesn't.
    struct Case {
        eng::Vec2 mouse;
        bool wins;
    } const cases[] = {{{0.29f, 0}, true}, {{0.2f, -0.2f}, true}, {{0.31f, 0}, false}, {{0.25f, 0.25f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mouse.x);
        ChapterTwoStage stage;
        room(stage, c.mouse);
        stage.frames(2);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.nextOpen(), c.wins);
    }
}

} // namespace
} // namespace game
