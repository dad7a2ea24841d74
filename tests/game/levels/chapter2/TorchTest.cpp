// Level 157: the torch carried by the finger sets alight what it touches; only the
// thing tagged "Everything" wins.
#include "ChapterTwoStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/chapter2/Logic157.h"

#include <string>

namespace game {
namespace {

using testing::ChapterTwoStage;

// Both the place the torch is put and the point where the finger must go down to take it.
constexpr eng::Vec2 kTorchHome{4, 2};
// Clear of every trigger, and so is the straight way to it from the torch's home.
constexpr eng::Vec2 kNothing{0, 0};

// Each flame belongs to one tag: fire to "Everything", fire1 to "Teddy", fire2 to "Sofa". "Lamp"
// has none.
struct Room {
    Logic157* script = nullptr;
    eng::GameObject* torch = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::GameObject *fire = nullptr, *fire1 = nullptr, *fire2 = nullptr;
};

// Starts inactive, so a later activeSelf() of true can only mean that it was lit during the test.
eng::GameObject* hidden(ChapterTwoStage& stage, const char* name) {
    eng::GameObject* o = stage.world.createObject(name);
    o->setActive(false);
    return o;
}

// The tag doubles as the object's name. Being a trigger, the box reports the torch without
// blocking it; it reaches 0.75 to each side of `at`.
void trigger(ChapterTwoStage& stage, const char* tag, eng::Vec2 at) {
    eng::GameObject* o = stage.world.createObject(tag);
    o->setTag(tag);
    o->transform().setPosition({at.x, at.y, 0});
    auto* box = o->addComponent<eng::BoxCollider2D>();
    box->setSize({1.5f, 1.5f});
    box->setIsTrigger(true);
}

// The torch hangs weightless on its bracket until it is taken; a floor catches it.
Room room(ChapterTwoStage& stage) {
    Room r;
    r.torch = stage.world.createObject("Torch");
    r.torch->setTag("Player");
    r.torch->transform().setPosition({kTorchHome.x, kTorchHome.y, 0});
    // Hung at a slant so that a test can see the torch being set upright when it is taken.
    r.torch->transform().setLocalEulerAngles({0, 0, 30});
    r.body = r.torch->addComponent<eng::Rigidbody2D>();
    r.body->setGravityScale(0);
    r.torch->addComponent<eng::BoxCollider2D>()->setSize({0.6f, 1.4f});
    r.script = r.torch->addComponent<Logic157>();
    r.script->Torch = r.torch;
    r.script->Fire = r.fire = hidden(stage, "Fire");
    r.script->Fire1 = r.fire1 = hidden(stage, "Fire1");
    r.script->Fire2 = r.fire2 = hidden(stage, "Fire2");
    trigger(stage, "Everything", {-3, 5});
    trigger(stage, "Teddy", {-3, -3});
    trigger(stage, "Sofa", {2, -3});
    trigger(stage, "Lamp", {-3, 1});
    // The floor's top is at y -5.5 and it runs from x -6 to 6, under all four triggers and the
    // torch's home.
    eng::GameObject* floor = stage.world.createObject("Floor");
    floor->transform().setPosition({0, -6, 0});
    floor->addComponent<eng::BoxCollider2D>()->setSize({12, 1});
    // The first frame runs only after the script's fields and the whole room are in place.
    stage.frames(1);
    return r;
}

TEST(Torch, OnlyTheThingTaggedEverythingWinsAndTheOthersJustBurn) {
    struct Case {
        const char* what;
        eng::Vec2 to;
        bool fire, fire1, fire2, wins;
    } const cases[] = {
        {"onto everything", {-3, 5}, true, false, false, true},
        {"onto the teddy", {-3, -3}, false, true, false, false},
        {"onto the sofa", {2, -3}, false, false, true, false},
        {"onto the lamp", {-3, 1}, false, false, false, false},
        {"into the empty room", kNothing, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterTwoStage stage;
        Room r = room(stage);
        stage.carry(kTorchHome, c.to, 20);
        // The flames are read before the wait on purpose. The lamp and the teddy share x -3, so a
        // torch let go at the lamp could fall on through the teddy's trigger and light fire1
        // during the next second.
        EXPECT_EQ(r.fire->activeSelf(), c.fire);
        EXPECT_EQ(r.fire1->activeSelf(), c.fire1);
        EXPECT_EQ(r.fire2->activeSelf(), c.fire2);
        stage.seconds(1.1f);
        EXPECT_EQ(stage.congratulated(), c.wins);
        EXPECT_EQ(stage.nextOpen(), c.wins);
        EXPECT_EQ(stage.health->Health, 5) << "the level cannot be lost";
    }
}

TEST(Torch, BurningTheTeddyAndTheSofaOnTheWayStillLetsEverythingWin) {
    ChapterTwoStage stage;
    Room r = room(stage);
    stage.carry(kTorchHome, {2, -3}, 20);
    stage.frames(30);
    // The torch has dropped since it was let go, and a carry takes hold only if the finger goes
    // down on it, so its place is read again before each new carry.
    eng::Vec2 lying{r.torch->transform().position().x, r.torch->transform().position().y};
    stage.carry(lying, {-3, -3}, 20);
    stage.frames(30);
    lying = {r.torch->transform().position().x, r.torch->transform().position().y};
    // The way up from the teddy leads past the lamp at (-3, 1), which must neither light anything
    // nor spoil the win.
    stage.carry(lying, {-3, 5}, 20);
    EXPECT_TRUE(r.fire1->activeSelf());
    EXPECT_TRUE(r.fire2->activeSelf());
    // Brackets the delay: no win 0.1 s before kWinDelay has run out, a win 0.1 s after it.
    stage.seconds(Logic157::kWinDelay - 0.1f);
    EXPECT_FALSE(stage.congratulated());
    stage.seconds(0.2f);
    EXPECT_TRUE(stage.congratulated());
}

TEST(Torch, CarriedUprightAndLetGoItFallsFreeToTurn) {
    ChapterTwoStage stage;
    Room r = room(stage);
    auto& device = ChapterTwoStage::device();
    device.press(ChapterTwoStage::screenOf(kTorchHome));
    stage.frames(2);
    EXPECT_TRUE(r.script->isMoving);
    EXPECT_NEAR(r.torch->transform().localEulerAngles().z, 0, 0.01f) << "set upright when taken";
    // While held, the torch can't turn but already has normal gravity; letting go lifts only the
    // constraint, and the fall follows.
    EXPECT_EQ(r.body->constraints(), eng::RigidbodyConstraints2D::FreezeRotation);
    EXPECT_FLOAT_EQ(r.body->gravityScale(), 1);
    // Only x changes, from 4 to 0, so the torch is still at about y 2 when it is let go.
    device.moveTo(ChapterTwoStage::screenOf({0, 2}));
    stage.frames(1);
    EXPECT_NEAR(r.torch->transform().position().x, 0, 0.01f) << "it follows the finger";
    device.release();
    stage.frames(1);
    EXPECT_FALSE(r.script->isMoving);
    EXPECT_EQ(r.body->constraints(), eng::RigidbodyConstraints2D::None);
    stage.seconds(0.5f);
    EXPECT_LT(r.torch->transform().position().y, 1) << "let go, it falls";
    stage.seconds(2);
    // -6 is the height of the floor's centre, so a torch that had gone through the floor would be
    // below it.
    EXPECT_GT(r.torch->transform().position().y, -6) << "and the floor catches it";
}

TEST(Torch, AFingerElsewhereLeavesTheTorchOnItsBracket) {
    ChapterTwoStage stage;
    Room r = room(stage);
    // The finger goes down away from the torch and ends on "Everything". Only a torch that was
    // taken may follow, and the unchanged y shows that its gravity is still off.
    stage.carry(kNothing, {-3, 5}, 20);
    stage.seconds(1.1f);
    EXPECT_FALSE(r.script->isMoving);
    EXPECT_NEAR(r.torch->transform().position().x, kTorchHome.x, 0.01f);
    EXPECT_NEAR(r.torch->transform().position().y, kTorchHome.y, 0.01f);
    EXPECT_FALSE(stage.congratulated());
}

} // namespace
} // namespace game
