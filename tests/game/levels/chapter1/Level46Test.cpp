/*
 * Checks a level where number tiles are dropped into input fields and compared with a list of
 * answers, leaving out the last three fields. The TilesInFields fixture builds as many fields as a
 * test asks for and starts the level. drop() then plays one move as two calls, and CheckToWin
 * judges the result.
 */
#include "game/levels/chapter1/Level46.h"

#include "engine/ui/InputField.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

class TilesInFields : public ChapterOneLevel<Level46> {
protected:
    void withFields(int count, std::vector<std::string> answers) {
        for (int k = 0; k < count; ++k) level->inputFields.push_back(part("Field" + std::to_string(k))->addComponent<eng::InputField>());
        level->answers = std::move(answers);
        start();
    }
    // The order counts: the first call remembers the tile and the second writes the remembered one
    // into the field.
    void drop(int tile, int field) {
        level->draggger(tile);
        level->Inputfieloveride(field);
    }
    std::string fieldText(int k) const { return level->inputFields[static_cast<std::size_t>(k)]->text(); }
};

struct DropCase {
    const char* what;
    std::vector<std::pair<int, int>> drops;  // tile, field
    bool won;
};

TEST_F(TilesInFields, OnlyTheFieldsBeforeTheLastThreeAreCompared) {
    // Five fields less three leaves fields 0 and 1 to compare, with 8 and 7. The answers 1, 2 and
    // 3 play no part, so a row may leave those fields empty or put 4 in them.
    withFields(5, {"8", "7", "1", "2", "3"});
    const DropCase cases[] = {
        {"both right, the last three empty", {{8, 0}, {7, 1}}, true},
        {"both right, the last three anything", {{8, 0}, {7, 1}, {4, 2}, {4, 3}, {4, 4}}, true},
        {"the second wrong", {{8, 0}, {9, 1}}, false},
        {"swapped", {{7, 0}, {8, 1}}, false},
        {"the first field empty", {{7, 1}}, false},
        {"a later drop replaces the first", {{9, 0}, {8, 0}, {7, 1}}, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one level, so the fields and both panels are cleared before each.
        for (auto& field : level->inputFields) field->Clear();
        scene.hud->winPanel->setActive(false);
        scene.hud->failPanel->setActive(false);
        for (auto [tile, field] : c.drops) drop(tile, field);
        level->CheckToWin();
        EXPECT_EQ(won(), c.won);
        EXPECT_EQ(failed(), !c.won);
    }
}

TEST_F(TilesInFields, ADropWritesTheTileLastPickedUp) {
    withFields(5, {"8", "7", "", "", ""});
    level->Inputfieloveride(1);
    EXPECT_EQ(fieldText(1), "0") << "no tile picked up yet: 0";
    // Two tiles are picked up with no drop between them, and only the later one, 6, may be
    // written.
    level->draggger(3);
    level->draggger(6);
    level->Inputfieloveride(0);
    EXPECT_EQ(fieldText(0), "6");
    level->Inputfieloveride(9);  // no such field: nothing
    EXPECT_EQ(fieldText(0), "6");
}

TEST_F(TilesInFields, WithThreeFieldsOrFewerNothingIsCompared) {
    // Three less three leaves nothing to compare, so the level is won although the fields are
    // empty and the answers are not.
    withFields(3, {"1", "2", "3"});
    level->CheckToWin();
    EXPECT_TRUE(won());
}

} // namespace
} // namespace game::testing
