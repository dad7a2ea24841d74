/*
 * Tests Level20 on nine pictures: starting the level gives each of them the right or the wrong
 * face at random, and WinStatus() wins as long as none shows the wrong one. The fixture hands the
 * level its two faces and its pictures before start(), and the second test then sets the faces by
 * hand to check one arrangement after another.
 */
#include "game/levels/chapter1/Level20.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

const eng::Sprite kRight = eng::Sprite::emojiGlyph("🟨");
const eng::Sprite kWrong = eng::Sprite::emojiGlyph("⬛");
const eng::Sprite kOther = eng::Sprite::emojiGlyph("🟦");

class NoWrongFace : public ChapterOneLevel<Level20> {
protected:
    NoWrongFace() {
        level->sp1 = kRight;
        level->sp2 = kWrong;
        for (int i = 0; i < 9; ++i) {
            auto* image = part("Picture" + std::to_string(i))->addComponent<eng::Image>();
            // The pictures begin with a face that is neither of the level's two, so one that the
            // start skipped would be noticed.
            image->sprite = kOther;
            pictures.push_back(image);
            level->images.push_back(image);
        }
    }
    std::vector<eng::Image*> pictures;
};

TEST_F(NoWrongFace, TheStartGivesEveryPictureOneOfTheTwoFacesAtRandom) {
    std::set<std::string> seen;
    // The seed must be set before start(), which makes the draws. Nine fair draws come out all
    // alike in 2 of 512 cases, and a fixed seed keeps the test from failing by such chance.
    eng::Random::shared().seed(20);
    start();
    for (eng::Image* p : pictures) {
        EXPECT_TRUE(p->sprite == kRight || p->sprite == kWrong);
        seen.insert(p->sprite.emoji);
    }
    EXPECT_EQ(seen.size(), 2u) << "nine fair draws with this seed give both faces";
    EXPECT_EQ(level->triesRemaining(), 5) << "the base start ran first";
}

struct FaceCase {
    const char* what;
    std::vector<int> wrongAt;  // pictures showing the wrong face; the rest show the right one
    int otherAt;               // a picture showing neither face, or -1
    bool won;
};

TEST_F(NoWrongFace, TheCheckWinsOnlyWithNoWrongFace) {
    const FaceCase cases[] = {
        {"all right", {}, -1, true},
        {"one wrong", {4}, -1, false},
        {"all wrong", {0, 1, 2, 3, 4, 5, 6, 7, 8}, -1, false},
        {"a third picture is not the wrong face", {}, 2, true},
    };
    start();
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one started level, so the panels of the row before are hidden first, and
        // hearts are compared with their count at the start of the row: the two losing rows take
        // them from 5 to 4 and then to 3.
        scene.hud->winPanel->setActive(false);
        scene.hud->failPanel->setActive(false);
        const int heartsBefore = HeartsSystem::HeartsLeft();
        for (eng::Image* p : pictures) p->sprite = kRight;
        for (int i : c.wrongAt) pictures[static_cast<std::size_t>(i)]->sprite = kWrong;
        // This comes after the other two assignments so that the third face replaces the right one
        // on that picture.
        if (c.otherAt >= 0) pictures[static_cast<std::size_t>(c.otherAt)]->sprite = kOther;
        level->WinStatus();
        EXPECT_EQ(won(), c.won);
        EXPECT_EQ(failed(), !c.won);
        // The cost is one heart per check and not per picture: the row with nine wrong faces also
        // loses one.
        EXPECT_EQ(HeartsSystem::HeartsLeft(), heartsBefore - (c.won ? 0 : 1)) << "a wrong check costs a heart";
    }
}

} // namespace
} // namespace game::testing
