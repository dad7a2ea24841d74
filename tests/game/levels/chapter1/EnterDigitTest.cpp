/*
 * Checks that EnterDigit can be created by its type name with the fields and operations of a
 * level, and that a typed answer submitted through the manager either wins or costs a try.
 */
#include "game/levels/chapter1/EnterDigit.h"

#include "engine/core/TypeRegistry.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

TEST(EnterDigit, ScenesCreateItAsALevelWithTheLevelsFields) {
    const eng::TypeInfo* type = eng::TypeRegistry::instance().find("EnterDigit");
    ASSERT_TRUE(type);
    auto made = type->create();
    EXPECT_TRUE(dynamic_cast<EnterDigit*>(made.get()));
    EXPECT_TRUE(type->findField("correctAnswer"));
    EXPECT_TRUE(type->findOperation("ReduceHeart", eng::ArgKind::None));
}

TEST(EnterDigit, TypedAnswerWinsOrCostsATry) {
    // A new scene per answer keeps the try lost on "12" from showing up in the count for "7".
    for (const char* typed : {"12", "7"}) {
        ChapterOneScene scene;
        eng::GameObject* o = scene.world.createObject("Digits", &scene.levels[0]->transform().parent()->transform(), true);
        // The level is switched off and put into slot 0 before start(0), so the manager plays this
        // object in place of the scene's own first level; the assertion below confirms it.
        o->setActive(false);
        auto* digits = o->addComponent<EnterDigit>();
        digits->correctAnswer = 7;
        scene.manager->_levels[0] = digits;
        scene.start(0);
        ASSERT_EQ(&scene.playedLevel(), digits);
        scene.hud->inputField->setText(typed);
        scene.manager->OnSubmitAnswer();
        const bool right = std::string(typed) == "7";
        EXPECT_EQ(scene.shown(scene.hud->winPanel), right) << typed;
        EXPECT_EQ(digits->triesRemaining(), right ? 5 : 4) << typed;
    }
}

} // namespace
} // namespace game::testing
