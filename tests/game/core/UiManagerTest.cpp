/*
 * Checks what the HUD writes and shows: the hint picture, the level label, a panel title, the
 * question text, the answer field and the message on the hint ad panel. The tests fill in scene
 * objects, level settings or the language before start, then read the widgets after start, after
 * some frames or after a button call. Table rows use zero-based level indexes, while the label
 * shows the number one higher.
 */
#include "game/core/UiManager.h"

#include "engine/ui/Image.h"
#include "tests/game/core/ChapterOneScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

// The image is an index into hintImages and is compared only when the picture is shown. The list
// of children needs three entries, one for each part the test creates.
struct PictureCase {
    int levelIndex;
    bool shown;
    int image;
    std::vector<bool> childrenShown;
};

class HintPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(HintPicture, LevelsWithAPictureShowItWithTheirChildren) {
    const PictureCase& c = GetParam();
    ChapterOneScene scene;
    eng::GameObject* picture = scene.world.createObject("HintPicture", &scene.hudObject->transform(), true);
    // The picture and its parts begin inactive, so whatever is active later was switched on by
    // start.
    picture->setActive(false);
    auto* image = picture->addComponent<eng::Image>();
    for (int i = 0; i < 3; ++i) scene.world.createObject("Part", &picture->transform(), true)->setActive(false);
    // Gives each slot its own letter, index 0 an a and index 11 an l, so a wrong index yields a
    // different glyph.
    for (int i = 0; i < UiManager::kHintImageCount; ++i)
        scene.hud->hintImages[i] = eng::Sprite::emojiGlyph(std::string(1, static_cast<char>('a' + i)));
    scene.hud->hintTextImg = picture;

    scene.start(c.levelIndex);
    EXPECT_EQ(picture->activeSelf(), c.shown);
    if (c.shown) {
        EXPECT_EQ(image->sprite, scene.hud->hintImages[c.image]);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(picture->transform().children()[i]->gameObject().activeSelf(), c.childrenShown[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Table, HintPicture,
                         ::testing::Values(PictureCase{0, true, 0, {true, true, false}},
                                           PictureCase{6, true, 1, {false, false, true}},
                                           PictureCase{20, true, 11, {false, false, false}},
                                           PictureCase{5, false, 0, {false, false, false}}));

struct LevelLabelCase {
    eng::Language language;
    int levelIndex;
    const char* expected;
};

class LevelNumberLabel : public ::testing::TestWithParam<LevelLabelCase> {};

TEST_P(LevelNumberLabel, WordAndTwoDigitNumber) {
    ChapterOneScene scene;
    scene.services().systemLanguage().set(GetParam().language);
    scene.start(GetParam().levelIndex);
    EXPECT_EQ(scene.hud->LevelText->text, GetParam().expected);
}

// The number is the index plus one, padded to two digits but not cut: 0 gives 01 and 99 gives 100.
// Korean shows the number without a word.
INSTANTIATE_TEST_SUITE_P(Table, LevelNumberLabel,
                         ::testing::Values(LevelLabelCase{eng::Language::English, 0, "Level01"},
                                           LevelLabelCase{eng::Language::English, 99, "Level100"},
                                           LevelLabelCase{eng::Language::German, 0, "Niveau01"},
                                           LevelLabelCase{eng::Language::Korean, 3, "04"}));

TEST(PanelTitles, FollowTheSystemLanguage) {
    ChapterOneScene scene;
    scene.services().systemLanguage().set(eng::Language::German);
    scene.hud->TitleFailText = scene.world.createObject("FailTitle", nullptr, true)->addComponent<eng::Text>();
    scene.start(0);
    EXPECT_EQ(scene.hud->TitleFailText->text, "livello fallito");
}

TEST(QuestionText, AppearsAfterTheDelayOneCharacterAFrame) {
    ChapterOneScene scene;
    // The literal is split before the b because a hex escape takes in all hex digits that follow,
    // and b is one.
    scene.levels[0]->mainAreaText = "a\xE2\x82\xAC" "b";  // a, the euro sign (three bytes), b
    scene.levels[0]->textWriteDelay = 1;
    scene.start(0);
    eng::Text& question = *scene.hud->mainAreaText;
    scene.seconds(0.9f);
    EXPECT_EQ(question.text, "");
    // The frame on which the delay ends is not fixed, so the loop looks for the first character,
    // giving up after 20 frames.
    int frames = 0;
    while (question.text.empty() && frames++ < 20) scene.frames(1);
    EXPECT_EQ(question.text, "a");
    scene.frames(1);
    // The three bytes of the euro sign arrive in one frame; adding single bytes would show broken
    // UTF-8 in between.
    EXPECT_EQ(question.text, "a\xE2\x82\xAC");
    scene.frames(1);
    EXPECT_EQ(question.text, "a\xE2\x82\xAC" "b");
    // Extra frames after the last character must not add anything.
    scene.frames(3);
    EXPECT_EQ(question.text, "a\xE2\x82\xAC" "b");
}

TEST(AnswerKeys, DigitsAppendAndBackSpaceRemovesTheLast) {
    ChapterOneScene scene;
    scene.start(0);
    // Deleting from an empty field must leave it empty.
    scene.hud->OnBackSpace();
    EXPECT_EQ(scene.hud->inputField->text(), "");
    scene.hud->OnClickDigitButton(1);
    scene.hud->OnClickDigitButton(2);
    EXPECT_EQ(scene.hud->inputField->text(), "12");
    scene.hud->OnBackSpace();
    EXPECT_EQ(scene.hud->inputField->text(), "1");
}

TEST(HintAdMessage, OnlyTheThreeChoicesWriteIt) {
    ChapterOneScene scene;
    scene.start(0);
    scene.hud->ShowHintAdText(0);
    EXPECT_EQ(scene.hud->hintAdText->text, "No ads available.");
    // 7 is not one of the choices, so the message written by choice 0 has to stay; this is why 0
    // comes first.
    scene.hud->ShowHintAdText(7);
    EXPECT_EQ(scene.hud->hintAdText->text, "No ads available.");
    scene.hud->ShowHintAdText(1);
    EXPECT_EQ(scene.hud->hintAdText->text, "Watch FULL ad to get your reward.");
}

} // namespace
} // namespace game::testing
