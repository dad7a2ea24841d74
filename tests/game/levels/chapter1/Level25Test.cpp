/*
 * Checks how a level with several picture variants picks, shows and advances the stored one. The
 * first test drives StoredVariant alone over a table of stored indexes. The PictureSums fixture
 * then builds a level with three pictures, three answers and an input field, and its tests start
 * it from a chosen index, type digits and submit. The store and the tolerance are set before
 * start(), and the picture and the answer are read only after it.
 */
#include "game/levels/chapter1/Level25.h"

#include "engine/prefs/Preferences.h"
#include "engine/ui/InputField.h"
#include "game/levels/chapter1/StoredVariant.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// shown is what current() must give before the save, and next is what the store must hold after
// saveNext().
struct TurnOverCase {
    const char* what;
    int stored;  // -1: absent
    int count;
    int shown, next;
};

TEST(StoredVariantTurnOver, ComesInTurnAndAnIndexOutOfRangeShowsTheFirst) {
    ChapterOneScene scene;  // a store to write to
    const TurnOverCase cases[] = {
        {"absent", -1, 3, 0, 1},
        {"the middle one", 1, 3, 1, 2},
        {"the last one", 2, 3, 2, 0},
        {"two variants, the second", 1, 2, 1, 0},
        {"beyond the last (an older store)", 7, 3, 0, 1},
        {"exactly the count", 3, 3, 0, 1},
        {"negative (a damaged store)", -5, 3, 0, 1},
    };
    for (const TurnOverCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before saved, so a row with -1 really runs with the key absent
        // wherever it stands in the table.
        eng::Preferences::deleteKey("Variant");
        if (c.stored != -1) eng::Preferences::setInt("Variant", c.stored);
        const StoredVariant variant("Variant", c.count);
        EXPECT_EQ(variant.current(), c.shown);
        // The next index counts from the one shown, not from the raw stored number: 7 of 3 shows 0
        // and so saves 1, while 2 of 3 wraps round to 0.
        variant.saveNext();
        // No row expects -100, so a key left unwritten cannot pass for a saved index.
        EXPECT_EQ(eng::Preferences::getInt("Variant", -100), c.next);
    }
}

class PictureSums : public ChapterOneLevel<Level25> {
protected:
    // The pictures go in hidden, so one that is active later was shown by the level. Answers pair
    // with pictures by index: 0 has 42, 1 has 10 and 2 has 2.
    PictureSums() {
        for (int k = 0; k < 3; ++k) {
            eng::GameObject* picture = part("Variant" + std::to_string(k));
            picture->setActive(false);
            level->modifications.push_back(picture);
        }
        level->correctAnswers = {42, 10, 2};
        field = part("Answer")->addComponent<eng::InputField>();
        level->inputField = field;
    }
    // A negative index leaves the store as it is, which lets a test start with nothing stored.
    void startWith(int stored, int tolerance) {
        if (stored >= 0) Level25::setCurrentModification25(stored);
        level->tolernace = tolerance;
        start();
    }
    // Types through the level's digit handler after emptying the field. Only the characters 0 to 9
    // may be passed, since c - '0' turns '4' into 4.
    void enter(const std::string& digits) {
        field->Clear();
        for (char c : digits) level->OnClickDigitButton(c - '0');
    }
    // Gives -2 when no picture or more than one is active, so comparing with an index also checks
    // that exactly one shows.
    int shownVariant() const {
        int shown = -1, count = 0;
        for (std::size_t k = 0; k < level->modifications.size(); ++k)
            if (level->modifications[k]->activeSelf()) {
                shown = static_cast<int>(k);
                ++count;
            }
        return count == 1 ? shown : -2;
    }
    eng::InputField* field = nullptr;
};

struct ToleranceCase {
    int tolerance;
    const char* entry;  // against the answer 42
    bool won;
};

TEST_F(PictureSums, AnswersStrictlyCloserThanTheToleranceWin) {
    // The distance must be below the tolerance, not equal to it: with 3, the entry 40 is 2 away
    // and wins while 39 is 3 away and fails. With 1 only 42 itself wins.
    const ToleranceCase cases[] = {
        {1, "42", true}, {1, "41", false}, {1, "43", false},
        {3, "40", true}, {3, "44", true},  {3, "39", false}, {3, "45", false},
    };
    startWith(-1, 1);
    ASSERT_EQ(shownVariant(), 0);
    EXPECT_EQ(level->correctAnswer, 42);
    for (const ToleranceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tolerance) + ": " + c.entry);
        // The cases share one started level, and a failed one leaves index 1 stored and the fail
        // panel up, so both are put back first.
        Level25::setCurrentModification25(0);
        scene.hud->winPanel->setActive(false);
        scene.hud->failPanel->setActive(false);
        level->tolernace = c.tolerance;
        enter(c.entry);
        level->OnSubmitAnswer();
        EXPECT_EQ(won(), c.won);
        EXPECT_EQ(failed(), !c.won);
        EXPECT_EQ(Level25::CurrentModification25(), c.won ? 0 : 1) << "a wrong answer moves to the next variant";
    }
}

TEST_F(PictureSums, AnEmptyOrTooLongEntryChangesNothing) {
    startWith(2, 1);
    EXPECT_EQ(shownVariant(), 2);
    EXPECT_EQ(level->correctAnswer, 2);
    // Neither entry can be read as a 32-bit int: one has no digits and the other is too large.
    // Neither may cost a variant.
    for (const char* entry : {"", "99999999999"}) {
        field->setText(entry);
        level->OnSubmitAnswer();
        EXPECT_FALSE(won() || failed()) << entry;
        EXPECT_EQ(Level25::CurrentModification25(), 2) << entry;
    }
    level->OnBackSpace();
    // 21 without its last digit is 2, the answer of variant 2.
    enter("21");
    level->OnBackSpace();
    EXPECT_EQ(field->text(), "2");
    level->OnSubmitAnswer();
    EXPECT_TRUE(won());
}

TEST_F(PictureSums, AStoredVariantTheLevelDoesNotHaveShowsTheFirstPicture) {
    startWith(9, 1);
    EXPECT_EQ(shownVariant(), 0);
    EXPECT_EQ(level->correctAnswer, 42);
    // The index read back is 0 and not the stored 9, so it agrees with the picture shown.
    EXPECT_EQ(Level25::CurrentModification25(), 0);
}

} // namespace
} // namespace game::testing
