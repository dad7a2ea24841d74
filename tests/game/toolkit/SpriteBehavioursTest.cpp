/*
 * Checks small picture and event behaviours on a simulated screen: timed animation, pictures
 * changed by taps, and call lists run when an object is enabled, disabled or entered by a tagged
 * body. Tests build elements through ToolkitStage, attach the behaviour, then advance frames or
 * tap and compare the Image's sprite or a CallCounter's total. Frames matter throughout, since the
 * clock, the taps and the physics move on only when the stage runs them.
 */
#include "ToolkitStage.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/toolkit/ChangeSprite.h"
#include "game/toolkit/EnableDisableEvents.h"
#include "game/toolkit/SpriteAnimation.h"
#include "game/toolkit/ToggleSprite.h"
#include "game/toolkit/TriggerEvents2D.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

const eng::Sprite kApple = eng::Sprite::emojiGlyph("🍎");
const eng::Sprite kPear = eng::Sprite::emojiGlyph("🍐");
const eng::Sprite kPlum = eng::Sprite::emojiGlyph("🫐");

using SpriteBehaviours = ToolkitStage;

// The object must carry an Image, as everything from element() and buttonElement() does; the
// pointer is not checked.
eng::Sprite shown(eng::GameObject* o) { return o->getComponent<eng::Image>()->sprite; }

struct AnimationCase {
    const char* what;
    Loop_Type loop;
    std::vector<int> everyStep;  // the picture shown at the start and after each delay
};

TEST_F(SpriteBehaviours, SpriteAnimationStepsEveryDelayOnceOrRoundAndRound) {
    // With three pictures, Once runs 0, 1, 2 and holds 2, while Restart returns to 0 after 2. The
    // cast makes a value outside the named loop types, for which the index has to stay at 0.
    const AnimationCase cases[] = {
        {"once stops on the last picture", Loop_Type::Once, {0, 1, 2, 2, 2, 2}},
        {"restart goes round", Loop_Type::Restart, {0, 1, 2, 0, 1, 2}},
        {"an unknown loop value keeps the first picture", static_cast<Loop_Type>(7), {0, 0, 0, 0}},
    };
    for (const AnimationCase& c : cases) {
        eng::GameObject* o = element(c.what, {0, 0});
        // Set up while inactive, so that the component first becomes active with its pictures,
        // delay and loop type already in place.
        o->setActive(false);
        auto* animation = o->addComponent<SpriteAnimation>();
        animation->_sprites = {kApple, kPear, kPlum};
        animation->delay = 0.51f;
        animation->loopType = c.loop;
        o->setActive(true);
        // This one frame shows the first picture and also puts the later checks just past a
        // change: they fall after frames 32, 63 and 94, while changes are due at 31, 62 and 93.
        frames(1);
        std::vector<int> seen{animation->shownIndex()};
        EXPECT_EQ(shown(o), kApple) << c.what;
        // Each picture stays for the delay rounded up to whole frames: 31 at 60 a second.
        for (std::size_t i = 1; i < c.everyStep.size(); ++i) {
            frames(31);
            seen.push_back(animation->shownIndex());
        }
        EXPECT_EQ(seen, c.everyStep) << c.what;
        const std::vector<eng::Sprite> pictures{kApple, kPear, kPlum};
        // Ties the reported index to the Image: an index of 2 must mean that the plum is on
        // screen.
        EXPECT_EQ(shown(o), pictures[static_cast<std::size_t>(seen.back())]) << c.what;
        world.destroy(o);
    }
}

TEST_F(SpriteBehaviours, SpriteAnimationChangesPictureOnlyWhenTheDelayHasPassed) {
    eng::GameObject* o = element("Blink", {0, 0});
    auto* animation = o->addComponent<SpriteAnimation>();
    animation->_sprites = {kApple, kPear};
    animation->delay = 0.51f;
    animation->loopType = Loop_Type::Restart;
    // At 60 frames a second, 30 frames make 0.5 s, short of 0.51 s; the 31st brings it to about
    // 0.517 s and the picture changes.
    frames(30);  // half a second: not yet the delay
    EXPECT_EQ(shown(o), kApple);
    frames(1);
    EXPECT_EQ(shown(o), kPear);
}

TEST_F(SpriteBehaviours, ToggleSpriteFlipsOnEveryTapAndStartsFromAThirdPictureWithTheFirst) {
    eng::GameObject* o = buttonElement("Card", {100, -200});
    // The plum is neither sp1 nor sp2, so the first tap has to settle on sp1; from then on the two
    // alternate.
    o->getComponent<eng::Image>()->sprite = kPlum;
    auto* toggle = o->addComponent<ToggleSprite>();
    toggle->sp1 = kApple;
    toggle->sp2 = kPear;
    frames(1);
    EXPECT_EQ(shown(o), kPlum) << "nothing changes before a tap";
    const std::vector<eng::Sprite> expected{kApple, kPear, kApple, kPear};
    for (const eng::Sprite& face : expected) {
        tap(o);
        EXPECT_EQ(shown(o), face);
    }
}

TEST_F(SpriteBehaviours, ChangeSpriteShowsItsPictureUntintedOnEveryTap) {
    eng::GameObject* o = buttonElement("Lamp", {0, 300});
    o->getComponent<eng::Button>()->transition = eng::SelectableTransition::None;  // no press tint over the test
    auto* image = o->getComponent<eng::Image>();
    image->sprite = kApple;
    // A dark, half-transparent tint, so that the white expected after the tap can only come from a
    // change of colour.
    image->color = eng::Color{0.2f, 0.2f, 0.2f, 0.5f};
    o->addComponent<ChangeSprite>()->sprite = kPear;
    frames(1);
    EXPECT_EQ(shown(o), kApple);
    tap(o);
    EXPECT_EQ(shown(o), kPear);
    EXPECT_EQ(image->color, eng::Color::white());
    // Put back by hand, so the second tap has something to change and a behaviour that worked just
    // once would fail.
    image->sprite = kPlum;
    tap(o);
    EXPECT_EQ(shown(o), kPear) << "every tap shows the picture again";

    // Elements are 200 wide, so this one spans x from -400 to -200 and the lamp from -100 to 100:
    // a tap on the lamp's centre cannot land here.
    eng::GameObject* missed = buttonElement("Untouched", {-300, 300});
    missed->getComponent<eng::Image>()->sprite = kApple;
    missed->addComponent<ChangeSprite>()->sprite = kPear;
    frames(1);
    tap(o);
    EXPECT_EQ(shown(missed), kApple) << "a tap elsewhere changes nothing";
}

TEST_F(SpriteBehaviours, EnableDisableEventsRunEachListEveryTimeTheObjectIsShownOrHidden) {
    CallCounter* shownCalls = counter("Shown");
    CallCounter* hiddenCalls = counter("Hidden");
    eng::GameObject* panel = world.createObject("Panel");
    // Hidden before the lists are filled, so the first enable counted is that of round 1.
    panel->setActive(false);
    auto* events = panel->addComponent<EnableDisableEvents>();
    countInto(events->OnEnableEvents, shownCalls);
    countInto(events->OnDisableEvents, hiddenCalls);
    // The counts are read with no frame in between, so the lists must run inside setActive itself.
    // In round 2 the totals go from 1 shown and 1 hidden to 2 and 1, then to 2 and 2.
    for (int round = 1; round <= 2; ++round) {
        panel->setActive(true);
        EXPECT_EQ(shownCalls->calls, round);
        EXPECT_EQ(hiddenCalls->calls, round - 1);
        panel->setActive(false);
        EXPECT_EQ(hiddenCalls->calls, round);
    }
    eng::GameObject* plain = world.createObject("Plain");
    plain->addComponent<EnableDisableEvents>();
    plain->setActive(false);  // empty lists: nothing to call, nothing breaks
    EXPECT_EQ(shownCalls->calls, 2);
}

// One row: the tags the zone listens for, the tag of the falling box, and how many calls its entry
// should cause.
struct TriggerCase {
    const char* what;
    std::vector<std::string> tags;
    std::string fallerTag;
    int calls;
};

class Triggers : public ToolkitStage {
protected:
    // A trigger zone across the world's origin and a box that falls through it.
    int entriesHeard(const TriggerCase& c) {
        // Returns how often the zone's list ran while one box fell through. The zone reaches from
        // y -0.5 to 0.5 and the box starts with its lower edge at 1.75, so it begins outside and
        // has to enter.
        CallCounter* heard = counter("Heard");
        eng::GameObject* zone = world.createObject("Zone");
        zone->addComponent<eng::BoxCollider2D>()->setSize({6, 1});
        // As a trigger the zone reports the box without stopping it; a solid collider would hold
        // it up and the fall check below would fail.
        zone->getComponent<eng::BoxCollider2D>()->setIsTrigger(true);
        auto* trigger = zone->addComponent<TriggerEvents2D>();
        trigger->tags = c.tags;
        countInto(trigger->OnEnterEvents, heard);
        eng::GameObject* faller = world.createObject("Faller");
        faller->setTag(c.fallerTag);
        faller->transform().setPosition(eng::Vec3{0, 2, 0});
        faller->addComponent<eng::Rigidbody2D>();
        faller->addComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
        seconds(1.5f);
        // Below -1 the box's upper edge is under -0.75, clear of the zone, so a count of 0 means
        // an entry was ignored and not that it never happened.
        EXPECT_LT(faller->transform().position().y, -1) << c.what << ": the box fell through the zone";
        // Copied before the cleanup, because the counter lives on an object destroyed below.
        const int calls = heard->calls;
        world.destroy(zone);
        world.destroy(faller);
        world.destroy(&heard->gameObject());
        // Lets the destruction finish, so the next row does not meet this row's zone or box.
        frames(1);
        return calls;
    }
};

TEST_F(Triggers, TriggerEvents2DCallsOnceAnEntryOfAnObjectWithOneOfItsTags) {
    const TriggerCase cases[] = {
        {"the tag of the list", {"Player"}, "Player", 1},
        {"one of several tags", {"Enemy", "Player"}, "Player", 1},
        {"another tag", {"Player"}, "Enemy", 0},
        {"a tag differing in case", {"Player"}, "player", 0},
        {"an empty list", {}, "Player", 0},
        {"an untagged object", {"Player"}, "Untagged", 0},
    };
    for (const TriggerCase& c : cases) EXPECT_EQ(entriesHeard(c), c.calls) << c.what;
}

} // namespace
} // namespace game::testing
