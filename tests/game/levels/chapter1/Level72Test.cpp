/*
 * Checks a picture-hunting level played grid by grid: a tapped right picture is marked as found,
 * the last one in a grid opens the next grid, and clearing the final grid wins, while a wrong
 * picture fails. The fixture sets the sprites and grids before start(), and taps are direct calls
 * that pass the tapped image.
 */
#include "game/levels/chapter1/Level72.h"

#include "engine/ui/Image.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

const eng::Sprite kCorrect = eng::Sprite::emojiGlyph("🐑");
const eng::Sprite kWrong = eng::Sprite::emojiGlyph("☁️");
const eng::Sprite kFound = eng::Sprite::emojiGlyph("✨");
const eng::Sprite kOther = eng::Sprite::emojiGlyph("🐐");

// Two grids of 16 pictures; the first has three right pictures, the second one, and a
// seventeenth right picture beyond the first 16 that the level does not look at.
class SheepGrids : public ChapterOneLevel<Level72> {
protected:
    SheepGrids() {
        level->correct = kCorrect;
        level->wrong = kWrong;
        level->simple = kFound;
        for (int g = 0; g < 2; ++g) {
            eng::GameObject* grid = part("Grid" + std::to_string(g));
            grid->setActive(g == 0);
            level->chunks.push_back(grid);
            std::vector<eng::Image*> pictures;
            for (int k = 0; k < 17; ++k) {
                auto* image = part("Cell" + std::to_string(k), grid)->addComponent<eng::Image>();
                // Each cell starts out wrong, and the right and neutral pictures are written over
                // some of them further down, before start().
                image->sprite = kWrong;
                pictures.push_back(image);
            }
            cells.push_back(pictures);
        }
        for (int k : {2, 7, 13}) cells[0][static_cast<std::size_t>(k)]->sprite = kCorrect;
        cells[1][5]->sprite = kCorrect;
        // Neither the right, the wrong nor the found sprite, so a tap on it must neither win nor
        // fail.
        cells[1][9]->sprite = kOther;
        // If the level counted this one, tapping cell 5 alone would not win the second grid.
        cells[1][16]->sprite = kCorrect;
        start();
    }
    void tap(int grid, int cell) { level->OnSubmitAnswer(cells[static_cast<std::size_t>(grid)][static_cast<std::size_t>(cell)]); }
    std::vector<std::vector<eng::Image*>> cells;
};

TEST_F(SheepGrids, TheThirdRightPictureOfAGridMovesOnAndTheLastGridWins) {
    tap(0, 2);
    tap(0, 7);
    EXPECT_EQ(level->currentGrid(), 0);
    EXPECT_EQ(cells[0][7]->sprite, kFound);
    // Were the repeat counted, it would be the third find and the grid would change before cell 13
    // is tapped.
    tap(0, 7);  // found already: nothing
    EXPECT_EQ(level->currentGrid(), 0);
    tap(0, 13);
    EXPECT_EQ(level->currentGrid(), 1);
    EXPECT_FALSE(level->chunks[0]->activeSelf());
    EXPECT_TRUE(level->chunks[1]->activeSelf());
    tap(1, 9);  // another picture: nothing
    EXPECT_FALSE(won() || failed());
    tap(1, 5);
    EXPECT_TRUE(won()) << "only the first 16 pictures of a grid are looked at";
    EXPECT_FALSE(failed());
}

TEST_F(SheepGrids, AWrongPictureFailsInAnyGrid) {
    tap(0, 0);
    EXPECT_TRUE(failed());
    EXPECT_EQ(level->currentGrid(), 0);
    EXPECT_FALSE(won());
}

} // namespace
} // namespace game::testing
