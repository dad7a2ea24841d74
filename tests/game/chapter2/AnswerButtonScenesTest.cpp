// The shipped chapter-2 answer-button levels, loaded from the real content: each plays
// its own script, every button reaches it, everything is readable and can be touched on
// a phone, and every text is there in all thirteen languages.
#include "engine/core/EventList.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/flow/PlaceholderPuzzle.h"
#include "game/localisation/LocalisedText.h"
#include "tests/game/flow/FrameStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::FrameStage;

constexpr const char* kLanguages[] = {"en", "es", "pt", "fr", "de", "it", "nl", "ru", "pl", "tr", "ar", "zh", "ja"};
constexpr int kLabels[] = {7, 14, 15, 18, 20, 21, 22, 24, 25, 35, 45, 78, 79, 90, 92, 96, 97, 100};
constexpr int kSmallestText = 40;
constexpr float kSmallestTouch = 120;
// Both limits are screen heights measured from the bottom, so a button must fit between 150 and
// 1760.
constexpr float kBannerTop = 150;
constexpr float kTopBarBottom = 1760;

// The texts are loaded before the level is entered. The caller must hold on to the returned stage,
// because the objects found in its world are used through plain pointers.
std::unique_ptr<FrameStage> enter(int label) {
    auto stage = FrameStage::content();
    stage->services().localisation().load(eng::Localisation::defaultFile());
    stage->enter(std::to_string(label), 2);
    return stage;
}

// Script names carry the label plus 100: level 7 has Logic107 and level 100 has Logic200.
std::string scriptOf(int label) { return "Logic" + std::to_string(100 + label); }

// The level's own objects: the puzzle on the scene's canvas and any canvas in the world.
bool inPuzzle(const eng::GameObject& o) {
    // A prefix test takes in everything below these roots, so Canvas/Puzzle/Keypad counts, while
    // buttons elsewhere on the canvas are left out of the checks.
    const std::string path = o.path();
    return path.starts_with("Canvas/Puzzle") || path.starts_with("Strip");
}

struct ScreenBox {
    float left, bottom, right, top;
};

// Starts as a point on the first corner and widens over all of them, so the result does not depend
// on the corners' order or on the graphic's rotation.
ScreenBox boxOf(const eng::Graphic& g) {
    const auto corners = g.screenCorners();
    ScreenBox b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

TEST(ChapterTwoAnswerButtonScenes, EachPlaysItsOwnScriptAndEveryButtonReachesIt) {
    for (int label : kLabels) {
        auto stage = enter(label);
        EXPECT_EQ(stage->world.findObjectOfType<PlaceholderPuzzle>(true), nullptr) << label << ": no stand-in left";
        bool scriptFound = false;
        // The script is recognised by its registered type name, since its class is not included
        // here. A behaviour without type information is passed over.
        for (auto* b : stage->world.findObjectsOfType<eng::Behaviour>(true))
            if (const eng::TypeInfo* type = b->typeInfo(); type && type->name() == scriptOf(label)) scriptFound = true;
        EXPECT_TRUE(scriptFound) << label;

        int answers = 0;
        for (auto* button : stage->world.findObjectsOfType<eng::Button>(true)) {
            if (!inPuzzle(button->gameObject())) continue;
            ++answers;
            const auto& calls = button->onClick.calls();
            // One call with a target and the level's script is enough; the button may make other
            // calls as well.
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const eng::EventCall& c) {
                return c.target && c.component == scriptOf(label);
            })) << label << ": " << button->gameObject().path();
        }
        // Also keeps the loop above from passing on a scene in which no puzzle button was found.
        EXPECT_GE(answers, 3) << label;
    }
}

// No text under 40 pixels, no button under 120 pixels on its short side, and every
// button between the frame's top bar and the banner.
TEST(ChapterTwoAnswerButtonScenes, EverythingCanBeReadAndTouchedOnAPhone) {
    for (int label : kLabels) {
        auto stage = enter(label);
        for (auto* t : stage->world.findObjectsOfType<eng::Text>(true)) {
            if (!inPuzzle(t->gameObject())) continue;
            // A best-fit text may shrink down to minSize, so that is the size that has to stay
            // readable. Otherwise fontSize is what the player sees.
            EXPECT_GE(t->bestFit ? t->minSize : t->fontSize, kSmallestText) << label << ": " << t->gameObject().path();
        }
        for (auto* button : stage->world.findObjectsOfType<eng::Button>(true)) {
            if (!inPuzzle(button->gameObject())) continue;
            auto* graphic = button->gameObject().getComponent<eng::Graphic>();
            // An assertion, not an expectation, because the graphic is dereferenced on the next
            // line.
            ASSERT_NE(graphic, nullptr) << label << ": " << button->gameObject().path();
            const ScreenBox b = boxOf(*graphic);
            const std::string where = std::to_string(label) + ": " + button->gameObject().path();
            // Half a pixel is allowed for rounding in the layout: a short side of 119.6 passes and
            // 119.4 fails.
            EXPECT_GE(std::min(b.right - b.left, b.top - b.bottom), kSmallestTouch - 0.5f) << where;
            EXPECT_GE(b.bottom, kBannerTop) << where;
            EXPECT_LE(b.top, kTopBarBottom) << where;
        }
    }
}

TEST(ChapterTwoAnswerButtonScenes, EveryTextAndTheHintAreWrittenInAllThirteenLanguages) {
    for (int label : kLabels) {
        auto stage = enter(label);
        // The list starts with the hint's key, such as LevelH7, which no label in the scene has to
        // carry. A size of at least two below therefore means that the puzzle itself holds a
        // localised text.
        std::vector<std::string> keys{"LevelH" + std::to_string(label)};
        for (auto* text : stage->world.findObjectsOfType<LocalisedText>(true))
            if (inPuzzle(text->gameObject())) keys.push_back(text->key);
        EXPECT_GE(keys.size(), 2u) << label << ": a question";
        for (const std::string& key : keys)
            for (const char* language : kLanguages) {
                const std::string* text = stage->services().localisation().table().text(key, language);
                ASSERT_NE(text, nullptr) << key << " " << language;
                EXPECT_FALSE(text->empty()) << key << " " << language;
                EXPECT_EQ(text->find("TODO"), std::string::npos) << key << " " << language;
            }
    }
}

} // namespace
} // namespace game
