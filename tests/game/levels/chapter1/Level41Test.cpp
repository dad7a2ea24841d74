/*
 * Checks switches that flip between two states, each with its picture, and the check that compares
 * them with a wanted list. The Switches fixture makes three buttons and pairs them by index with
 * buttonType41s. Tests start the level, click, then call CheckLevelWin and look at the panels and
 * the hearts left.
 */
#include "game/levels/chapter1/Level41.h"

#include "engine/ui/Image.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

const eng::Sprite kNo = eng::Sprite::emojiGlyph("✖️");
const eng::Sprite kYes = eng::Sprite::emojiGlyph("✔️");

class Switches : public ChapterOneLevel<Level41> {
protected:
    Switches() {
        for (int k = 0; k < 3; ++k) {
            eng::GameObject* o = part("Switch" + std::to_string(k));
            images.push_back(o->addComponent<eng::Image>());
            auto* sw = o->addComponent<Button41>();
            sw->sp1 = kNo;
            sw->sp2 = kYes;
            level->button41s.push_back(sw);
        }
        // A switch starts on its first picture, which goes with type_01, so switches 0 and 2 need
        // one click each and switch 1 none.
        level->buttonType41s = {ButtonType41::type_02, ButtonType41::type_01, ButtonType41::type_02};
    }
    Button41& sw(int k) { return *level->button41s[static_cast<std::size_t>(k)]; }
    std::vector<eng::Image*> images;
};

TEST_F(Switches, EachClickFlipsTheStateAndItsPictureStartingFromTheFirst) {
    // Neither of the two pictures, so finding kNo afterwards shows that the start put it there.
    images[0]->sprite = eng::Sprite::emojiGlyph("❔");
    start();
    EXPECT_EQ(images[0]->sprite, kNo) << "the first picture shows at start";
    const std::vector<std::pair<ButtonType41, eng::Sprite>> expected{
        {ButtonType41::type_02, kYes}, {ButtonType41::type_01, kNo}, {ButtonType41::type_02, kYes}};
    for (const auto& [state, picture] : expected) {
        sw(0).OnClick();
        EXPECT_EQ(sw(0).type, state);
        EXPECT_EQ(images[0]->sprite, picture);
    }
}

TEST_F(Switches, AWrongCheckCostsATryAndTheLevelGoesOn) {
    start(3);
    sw(0).OnClick();  // the first right, the third still wrong
    // One switch is still wrong, which costs one of the three hearts but leaves the level open.
    level->CheckLevelWin();
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 2);
    EXPECT_FALSE(failed());
    EXPECT_FALSE(won());
}

TEST_F(Switches, AllStatesRightWin) {
    start();
    sw(0).OnClick();
    sw(2).OnClick();
    level->CheckLevelWin();
    EXPECT_TRUE(won());
    // A check that wins spends no heart.
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5);
}

} // namespace
} // namespace game::testing
