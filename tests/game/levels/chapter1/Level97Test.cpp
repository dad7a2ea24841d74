/*
 * Types entries key by key into a level that judges a sum: exactly 1000 wins, another sum fails,
 * and a badly formed entry does neither. Typing, erasing and judging share the one entry text,
 * which the tests read and clear directly. Nothing is judged until CheckToWin is called.
 */
#include "game/levels/chapter1/Level97.h"

#include "engine/ui/Text.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>

namespace game::testing {
namespace {

class SumToAThousand : public ChapterOneLevel<Level97> {
protected:
    SumToAThousand() {
        entry = part("Entry")->addComponent<eng::Text>();
        level->inputField = entry;
        start();
    }
    // Each character is a call of its own, so "999+1" presses five buttons.
    void typeKeys(const std::string& keys) {
        for (char c : keys) level->OnClickDigitButton(std::string(1, c));
    }
    eng::Text* entry = nullptr;
};

enum class Outcome { Won, Failed, Nothing };

struct EntryCase {
    const char* entry;
    Outcome outcome;
};

TEST_F(SumToAThousand, OnlyWholeNumbersJoinedBySinglePlusSignsAreJudged) {
    const EntryCase cases[] = {
        {"888+88+8+8+8", Outcome::Won},
        {"999+1", Outcome::Won},
        {"1000", Outcome::Won},
        {"0999+0001", Outcome::Won},
        {"500", Outcome::Failed},
        {"888+88+8", Outcome::Failed},
        {"2147483647+2147483647", Outcome::Failed},  // a sum beyond 32 bits is just wrong
        {"1000+", Outcome::Nothing},
        {"+1000", Outcome::Nothing},
        {"500++500", Outcome::Nothing},
        {"", Outcome::Nothing},
        {"+", Outcome::Nothing},
        {"2147483648+1", Outcome::Nothing},  // a piece beyond 32 bits
        {"10 00", Outcome::Nothing},
    };
    // One level serves all the rows, so both panels and the entry are reset first; otherwise the
    // win of one row would still show in the next.
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        scene.hud->winPanel->setActive(false);
        scene.hud->failPanel->setActive(false);
        entry->text.clear();
        typeKeys(c.entry);
        EXPECT_EQ(entry->text, c.entry);
        level->CheckToWin();
        EXPECT_EQ(won(), c.outcome == Outcome::Won);
        EXPECT_EQ(failed(), c.outcome == Outcome::Failed);
    }
}

TEST_F(SumToAThousand, TheEraseKeyTakesBackOneKeyAndNothingOnAnEmptyEntry) {
    typeKeys("88+");
    level->OnBackSpace();
    EXPECT_EQ(entry->text, "88");
    // The first two of these three calls empty the entry, and the last one finds nothing to take.
    level->OnBackSpace();
    level->OnBackSpace();
    level->OnBackSpace();
    EXPECT_EQ(entry->text, "");
    level->CheckToWin();
    EXPECT_FALSE(won() || failed());
    EXPECT_EQ(HeartsSystem::HeartsLeft(), 5) << "a wrong sum fails without spending a try first";
}

} // namespace
} // namespace game::testing
