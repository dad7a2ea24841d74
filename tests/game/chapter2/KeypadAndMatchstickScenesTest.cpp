// The shipped chapter-2 keypad and matchstick levels, loaded from the real content:
// the wiring of their keypads, the matchstick layouts as the game judges them, and the
// texts of their questions and hints in every language.
#include "engine/core/EventList.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/chapter2/KeypadLogic.h"
#include "game/levels/chapter2/Logic101.h"
#include "game/localisation/LocalisedText.h"
#include "game/toolkit/MatchStickBehaviour.h"
#include "tests/game/chapter2/ShippedLevel.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::FrameStage;
using testing::kLanguages;

// The script and check name the component and operation that the level's check button must call;
// code is the entry that the level accepts, typed digit by digit.
struct Keypad {
    int label;
    const char* script;
    const char* check;
    const char* code;
};

// Several levels share a script and differ in the check operation: Logic102 judges level 2 through
// Check and level 3 through Check103. A button wired to a sibling's operation would judge by
// another level's rule.
const Keypad kKeypads[] = {
    {1, "Logic101", "Check", "8113"},     {40, "Logic101", "Check140", "1024"}, {2, "Logic102", "Check", "13"},
    {3, "Logic102", "Check103", "4"},     {34, "Logic102", "Check134", "39"},   {60, "Logic102", "Check160", "12"},
    {61, "Logic102", "Check161", "67"},   {77, "Logic102", "Check177", "9"},    {38, "Logic138", "Check", "70773"},
};

const int kMatchstickLabels[] = {4, 5, 6, 33, 39, 50, 65, 86};

std::unique_ptr<FrameStage> enter(int label) { return testing::enterShippedLevel(label); }

// A missing object is reported here but does not stop the test, so the result can be null and
// callers have to check it.
eng::GameObject* object(const FrameStage& stage, const std::string& path) {
    eng::GameObject* found = stage.world.find(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
}

// Null stands for a missing object as well as for an object without a button.
eng::Button* button(const FrameStage& stage, const std::string& path) {
    eng::GameObject* o = object(stage, path);
    return o ? o->getComponent<eng::Button>() : nullptr;
}

bool calls(const eng::Button& b, const std::string& component, const std::string& operation) {
    const auto& all = b.onClick.calls();
    return std::any_of(all.begin(), all.end(), [&](const eng::EventCall& c) {
        return c.target && c.component == component && c.operation == operation;
    });
}

// The assertion leaves this helper and not the test that called it, so a missing key fails the
// test while the remaining steps still run.
void press(FrameStage& stage, const std::string& key) {
    eng::Button* b = button(stage, "Canvas/Puzzle/Keypad/" + key);
    ASSERT_NE(b, nullptr) << key;
    b->Press();
}

// Expects digits, each of which becomes a key name: "13" presses Key1 and then Key3. No frame runs
// between the presses.
void typeCode(FrameStage& stage, const std::string& digits) {
    for (char d : digits) press(stage, std::string("Key") + d);
}

// The English question of a scene, as its labels show it.
std::string questionText(const FrameStage& stage) {
    // Joins the shown text of all localised labels, with a space after each so that words of
    // neighbouring labels do not run together. Labels without a Text component are skipped.
    std::string all;
    for (auto* label : stage.world.findObjectsOfType<LocalisedText>(true))
        if (auto* t = label->gameObject().getComponent<eng::Text>()) all += t->text + " ";
    return all;
}

TEST(ChapterTwoKeypadScenes, EachKeyAndTheCheckButtonCallTheLevelsOwnOperations) {
    for (const Keypad& level : kKeypads) {
        SCOPED_TRACE("level " + std::to_string(level.label));
        auto stage = enter(level.label);
        auto* pad = stage->world.findObjectOfType<KeypadLogic>(true);
        ASSERT_NE(pad, nullptr);
        // The entry label must be linked, since its text is compared further down.
        ASSERT_TRUE(pad->Answer) << "the entry is shown";

        eng::Button* check = button(*stage, "Canvas/Puzzle/Keypad/Check");
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(calls(*check, level.script, level.check)) << level.script << "." << level.check;
        // Exactly one check may be wired. Level 40, for instance, must call Check140 without also
        // calling the Check that level 1 uses, or one press would judge the entry twice.
        EXPECT_EQ(std::count_if(check->onClick.calls().begin(), check->onClick.calls().end(),
                                [](const eng::EventCall& c) { return c.operation.starts_with("Check"); }),
                  1);

        // All ten keys once each, before the frame cuts the entry: every key adds its digit.
        typeCode(*stage, "1234567890");
        EXPECT_EQ(pad->cacheInput, "1234567890");
        // Delete empties the whole entry, not just its last digit. The code typed next therefore
        // starts from nothing.
        press(*stage, "Delete");
        EXPECT_EQ(pad->cacheInput, "");

        typeCode(*stage, level.code);
        stage->frames(1);
        // The label is compared after a frame has run, whereas cacheInput above is read straight
        // after the presses.
        EXPECT_EQ(pad->Answer->text, level.code);
        check->Press();
        stage->frames(1);
        EXPECT_TRUE(FrameStage::shown(stage->frame()->congrats)) << "the code " << level.code << " is accepted";
        // The right code costs no heart: the count is still at the five that the level starts
        // with.
        EXPECT_EQ(stage->health().Health, 5);
    }
}

TEST(ChapterTwoKeypadScenes, AnEntryOneDigitShortOfTheCodeCostsAHeart) {
    for (const Keypad& level : kKeypads) {
        SCOPED_TRACE("level " + std::to_string(level.label));
        auto stage = enter(level.label);
        const std::string code = level.code;
        // Drops the last digit, so 8113 is tried as 811. For the one-digit codes of levels 3 and
        // 77 nothing is typed at all, which makes this the check that an empty entry costs a heart
        // too.
        typeCode(*stage, code.substr(0, code.size() - 1));
        press(*stage, "Check");
        stage->frames(1);
        EXPECT_EQ(stage->health().Health, 4);
        EXPECT_FALSE(FrameStage::shown(stage->frame()->congrats));
        EXPECT_EQ(FrameStage::shown(stage->frame()->LevelChangeImage), level.label == 38) << "only the safe shows the overlay";
    }
}

TEST(ChapterTwoKeypadScenes, LevelOnesHintShowsTheSolutionOverTheDarkenedGrid) {
    auto stage = enter(1);
    auto* pad = stage->world.findObjectOfType<Logic101>(true);
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->answer && pad->questionM && pad->sign && pad->grid);
    EXPECT_EQ(pad->answer->transform().parent(), pad->questionM->transform().parent()) << "the answer takes the ?'s place";
    EXPECT_FALSE(pad->answer->activeInHierarchy());
    EXPECT_FALSE(pad->sign->activeInHierarchy());
    EXPECT_TRUE(pad->questionM->activeInHierarchy());
    // The image is fetched once and read again after the hint, so the colours compared before and
    // after belong to the same picture.
    auto* picture = pad->grid->getComponent<eng::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->color.r, 0.5f) << "a light grid until the hint";

    eng::Button* hint = button(*stage, "Canvas/Puzzle/Question/HintButton");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(calls(*hint, "Logic101", "Hint"));
    hint->Press();
    // The frame lets the hint take effect before the objects and the colour are looked at.
    stage->frames(1);
    EXPECT_TRUE(pad->answer->activeInHierarchy());
    EXPECT_TRUE(pad->sign->activeInHierarchy());
    EXPECT_FALSE(pad->questionM->activeInHierarchy());
    // The light grid has turned black at a quarter of full opacity, so the solution stands out
    // over it.
    EXPECT_FLOAT_EQ(picture->color.r, 0);
    EXPECT_FLOAT_EQ(picture->color.a, 0.25f);
    // The hint spells out the code that the keypad table holds for level 1, 8113, split into two
    // pairs.
    EXPECT_EQ(pad->answer->getComponent<eng::Text>()->text, "81 13");
}

// The sticks as shipped, and the answer markers under them.
struct Layout {
    // These are plain pointers into the stage's world, so a Layout must not be used after its
    // stage is gone.
    MatchStickBehaviour* puzzle = nullptr;
    std::vector<eng::Transform*> sticks, answer;
};

Layout layoutOf(const FrameStage& stage) {
    Layout l;
    l.puzzle = stage.world.findObjectOfType<MatchStickBehaviour>(true);
    // Without a puzzle, or with one of its two groups unset, both lists stay empty. Callers check
    // the puzzle before they go on.
    if (!l.puzzle || !l.puzzle->CurrentState || !l.puzzle->Answer) return l;
    l.sticks = l.puzzle->CurrentState->transform().children();
    l.answer = l.puzzle->Answer->transform().children();
    return l;
}

// The small tolerance lets positions that differ by rounding count as one place.
bool samePoint(eng::Vec3 a, eng::Vec3 b) { return eng::Vec3::distance(a, b) < 1e-4f; }

bool onAnyOf(const eng::Transform* stick, const std::vector<eng::Transform*>& markers) {
    // Compares positions alone; how the stick is turned does not matter here.
    return std::any_of(markers.begin(), markers.end(),
                       [&](const eng::Transform* m) { return samePoint(m->position(), stick->position()); });
}

// Lays every stick that is not on an answer marker onto a free one; returns how many moved.
int layOnTheAnswer(const Layout& l) {
    // The free markers are gathered before any stick moves, because moving one changes which
    // markers are covered.
    std::vector<eng::Transform*> free;
    for (eng::Transform* m : l.answer) {
        const bool covered = std::any_of(l.sticks.begin(), l.sticks.end(),
                                         [&](const eng::Transform* s) { return samePoint(m->position(), s->position()); });
        if (!covered) free.push_back(m);
    }
    int moved = 0;
    for (eng::Transform* stick : l.sticks) {
        // A stick that already lies on a marker stays put, so the count holds just the moves that
        // are needed. With six sticks, five of them on markers, one marker is free and the result
        // is 1.
        if (onAnyOf(stick, l.answer) || free.empty()) continue;
        stick->setPosition(free.back()->position());
        // The stick takes over the marker's rotation as well as its position, so one that lay flat
        // can end up standing.
        stick->setRotation(free.back()->rotation());
        free.pop_back();
        ++moved;
    }
    return moved;
}

TEST(ChapterTwoMatchstickScenes, TheAnswerLayoutIsJudgedSolvedAndTheShippedOneIsNot) {
    for (int label : kMatchstickLabels) {
        SCOPED_TRACE("level " + std::to_string(label));
        auto stage = enter(label);
        Layout l = layoutOf(*stage);
        ASSERT_NE(l.puzzle, nullptr);
        ASSERT_FALSE(l.sticks.empty());
        // Equal numbers mean that each stick can have a marker of its own, with none left over on
        // either side.
        EXPECT_EQ(l.sticks.size(), l.answer.size());
        EXPECT_FALSE(l.puzzle->solved()) << "the figure starts wrong";

        const int moved = layOnTheAnswer(l);
        // The shipped figure must need a move. The limit below then ties the number of moves to
        // what the player is allowed.
        EXPECT_GE(moved, 1);
        EXPECT_LE(moved, l.puzzle->allowedPicks) << "the answer is within the question's moves";
        EXPECT_TRUE(l.puzzle->solved());
    }
}

// Screen distance from a point to a stick's line (its collider's length).
float lineDistance(const eng::Camera& camera, const eng::Transform& stick, eng::Vec2 p) {
    // The collider's x size is the stick's length, so half of it on either side of the middle
    // gives the two ends.
    const float half = stick.gameObject().getComponent<eng::BoxCollider2D>()->size().x / 2;
    const eng::Vec3 a3 = camera.worldToScreenPoint(stick.position() - stick.rotation() * eng::Vec3{half, 0, 0});
    const eng::Vec3 b3 = camera.worldToScreenPoint(stick.position() + stick.rotation() * eng::Vec3{half, 0, 0});
    const eng::Vec2 a{a3.x, a3.y}, ab{b3.x - a3.x, b3.y - a3.y};
    // Finds how far along the line the nearest point lies, from 0 at one end to 1 at the other.
    // The clamp makes a point beyond an end measure to that end: for a line from (0,0) to (100,0)
    // and the point (130,40), 1.3 becomes 1 and the distance is 50. The two ends must not fall on
    // the same screen point, or this divides by zero.
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
    const eng::Vec2 d{p.x - (a.x + ab.x * t), p.y - (a.y + ab.y * t)};
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Tries the stick's middle, then twelve points around it: three places along the stick, each with
// two distances on both sides.
void expectTakenWithinReach(const MatchStickBehaviour& puzzle, const eng::Camera& camera, eng::Transform& stick) {
    SCOPED_TRACE(stick.gameObject().name());
    const eng::Vec3 centre = camera.worldToScreenPoint(stick.position());
    EXPECT_EQ(puzzle.stickNear({centre.x, centre.y}), &stick.gameObject());
    // The stick's own axes serve as screen directions, with offsets in pixels. For a stick turned
    // by a quarter, along points up the screen, so 40 along is 40 pixels higher.
    const eng::Vec3 along = stick.rotation() * eng::Vec3{1, 0, 0};
    const eng::Vec3 across = stick.rotation() * eng::Vec3{0, 1, 0};
    for (float a : {0.f, -40.f, 40.f})
        for (float off : {-55.f, -30.f, 30.f, 55.f}) {
            const eng::Vec2 p{centre.x + along.x * a + across.x * off, centre.y + along.y * a + across.y * off};
            eng::GameObject* taken = puzzle.stickNear(p);
            ASSERT_NE(taken, nullptr) << a << " along, " << off << " across";
            // Another stick may win when its line is nearer to the press. If this stick's line is
            // 30 pixels away, taking one at 12 passes and taking one at 31 fails; the half pixel
            // absorbs rounding.
            EXPECT_LE(lineDistance(camera, taken->transform(), p), lineDistance(camera, stick, p) + 0.5f)
                << taken->name() << " taken at " << a << " along, " << off << " across";
        }
}

// Sticks are world objects on stick places. A press within a finger's reach (55 pixels)
// of a stick's line, beside its middle or towards its ends, on either side, always takes
// a stick, and never one whose line lies farther than this stick's: no zone steals a
// nearer stick's presses. A press on a stick's middle takes that stick; far from every
// stick nothing is taken.
TEST(ChapterTwoMatchstickScenes, SticksAreWorldObjectsThePointerCanPickAndDrop) {
    for (int label : kMatchstickLabels) {
        SCOPED_TRACE("level " + std::to_string(label));
        auto stage = enter(label);
        Layout l = layoutOf(*stage);
        ASSERT_NE(l.puzzle, nullptr);
        eng::Camera* camera = eng::Camera::main();
        ASSERT_NE(camera, nullptr);
        // With the camera at minus kStickDepth and the sticks at z 0, the sticks lie exactly that
        // depth away from it.
        EXPECT_FLOAT_EQ(camera->transform().position().z, -MatchStickBehaviour::kStickDepth);
        for (eng::Transform* stick : l.sticks) {
            EXPECT_NE(stick->gameObject().getComponent<eng::BoxCollider2D>(), nullptr) << stick->gameObject().name();
            EXPECT_FLOAT_EQ(stick->position().z, 0);
            EXPECT_TRUE(onAnyOf(stick, l.puzzle->Parent->transform().children())) << "it lies on a stick place";
            expectTakenWithinReach(*l.puzzle, *camera, *stick);
        }
        EXPECT_EQ(l.puzzle->stickNear({1060, 1900}), nullptr);
        // The answer markers must lie on stick places too, so the solution uses places that the
        // puzzle really has.
        for (eng::Transform* m : l.answer) EXPECT_TRUE(onAnyOf(m, l.puzzle->Parent->transform().children()));
        // Half a segment or so: a finger's width on the phone, and less than the gap of
        // the equals sign, whose two places must stay apart.
        EXPECT_GT(l.puzzle->minDist, 0.4f);
        EXPECT_LT(l.puzzle->minDist, 0.75f);
    }
}

TEST(ChapterTwoMatchstickScenes, TheQuestionAsksForTheAllowedNumberOfMoves) {
    for (int label : kMatchstickLabels) {
        SCOPED_TRACE("level " + std::to_string(label));
        auto stage = enter(label);
        auto* puzzle = stage->world.findObjectOfType<MatchStickBehaviour>(true);
        ASSERT_NE(puzzle, nullptr);
        ASSERT_GT(puzzle->allowedPicks, 0);
        const std::string question = questionText(*stage);
        const auto digit = question.find_first_of("0123456789");
        ASSERT_NE(digit, std::string::npos) << question;
        // Reads the number that starts at the first digit, so "Move 2 sticks" would give 2. The
        // allowed moves must therefore be the first number in the question.
        EXPECT_EQ(std::stoi(question.substr(digit)), puzzle->allowedPicks) << question;
        EXPECT_NE(question.find("matchstick"), std::string::npos) << question;

        auto* label = stage->world.findObjectOfType<LocalisedText>(true);
        ASSERT_NE(label, nullptr);
        for (const char* language : kLanguages) {
            const std::string* text = stage->services().localisation().table().text(label->key, language);
            ASSERT_NE(text, nullptr) << language;
            // The count has to be written as a digit in each translation; a number spelled out as
            // a word fails.
            EXPECT_NE(text->find(std::to_string(puzzle->allowedPicks)), std::string::npos) << language << ": " << *text;
        }
    }
}

TEST(ChapterTwoPuzzleTexts, EveryQuestionAndHintIsWrittenInAllThirteenLanguages) {
    eng::LocalisationTable table;
    ASSERT_TRUE(table.load(eng::Localisation::defaultFile()));
    // Both groups go into one list, eight matchstick levels and nine keypad levels, so seventeen
    // scenes are entered.
    std::vector<int> labels(std::begin(kMatchstickLabels), std::end(kMatchstickLabels));
    for (const Keypad& k : kKeypads) labels.push_back(k.label);
    for (int label : labels) {
        SCOPED_TRACE("level " + std::to_string(label));
        auto stage = enter(label);
        // The hint's key comes first and the scene's keys are added to it, so a second key shows
        // that the level has a text of its own.
        std::vector<std::string> keys{"LevelH" + std::to_string(label)};
        for (auto* text : stage->world.findObjectsOfType<LocalisedText>(true)) keys.push_back(text->key);
        ASSERT_GE(keys.size(), 2u) << "the level has a question";
        for (const std::string& key : keys) {
            for (const char* language : kLanguages) {
                const std::string* text = table.text(key, language);
                ASSERT_NE(text, nullptr) << key << " " << language;
                // A key that is present can still hold an empty text or a placeholder, and neither
                // counts as written.
                EXPECT_FALSE(text->empty() || eng::LocalisationTable::isPlaceholder(*text)) << key << " " << language;
            }
        }
    }
}

// The numbers a question is built on stand as digits in every language: the keypad
// only has digits, and turning a 9 over only works for a written 9.
TEST(ChapterTwoPuzzleTexts, QuestionsKeepTheirDigitsInEveryLanguage) {
    eng::LocalisationTable table;
    ASSERT_TRUE(table.load(eng::Localisation::defaultFile()));
    // Pairs a text key with the digit strings that must appear somewhere in its text, whatever the
    // language does with the words around them.
    struct Digits {
        const char* key;
        std::vector<std::string> digits;
    };
    const Digits questions[] = {
        {"Chapter2Q34", {"6"}}, {"Chapter2Q34b", {"42"}}, {"Chapter2Q40b", {"11"}}, {"Chapter2Q77", {"3"}}};
    for (const Digits& q : questions)
        for (const char* language : kLanguages) {
            const std::string* text = table.text(q.key, language);
            ASSERT_NE(text, nullptr) << q.key << " " << language;
            for (const std::string& d : q.digits) EXPECT_NE(text->find(d), std::string::npos) << q.key << " " << language;
        }
}

} // namespace
} // namespace game
