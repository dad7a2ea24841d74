/*
 * Lays out a fixed list of labels from the shipped scenes in each game language and checks their
 * size, their box and their wrapping. For each entry of the list the test sets the language, loads
 * the scene afresh, opens the entry's panel if it names one, and only then measures the labels.
 * Bad labels are gathered into one report that is compared at the end, so a single run shows them
 * together. A scene, panel or label that cannot be found stops the test at once.
 */
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/UserPaths.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "tests/game/content/ShippedScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

// The smallest text a player reads on a phone without effort, in pixels of the
// 1080 x 1920 screen.
constexpr int kReadableSize = 40;

// One load of a scene and the labels to measure after it. A scene may have several entries, each
// opening another panel, because every entry starts from a fresh load.
struct SceneLabels {
    const char* scene;
    const char* panel;  // shown first (its labels are written when it opens); null: none
    std::vector<const char*> labels;
};

// Paths run from the root object down to the label. An object renamed or moved in a scene must be
// changed here too, or the look-up in the test finds nothing and stops it.
const std::vector<SceneLabels>& labelsToFit() {
    static const std::vector<SceneLabels> all{
        {"GamePlay", nullptr,
         {"Canvas/OutOfHeartsPanel/Card/Title", "Canvas/OutOfHeartsPanel/Card/Message",
          "Canvas/OutOfHeartsPanel/Card/Watch/Label", "Canvas/OutOfHeartsPanel/Card/NoThanks/Label",
          "Canvas/OutOfHeartsPanel/Card/CloseApp/Label", "Canvas/HintAdPanel/Card/Title",
          "Canvas/HintAdPanel/Card/Message", "Canvas/HintAdPanel/Card/Watch/Label",
          "Canvas/HintAdPanel/Card/Decline/Label", "Canvas/WinPanel/Card/Title", "Canvas/FailPanel/Card/Title",
          "Canvas/LoadingPanel/Label"}},
        {"MainMenu", "Canvas/SettingsPanel",
         {"Canvas/SettingsPanel/Card/Title", "Canvas/SettingsPanel/Card/Sound/Label",
          "Canvas/SettingsPanel/Card/Music/Label", "Canvas/SettingsPanel/Card/Vibration/Label",
          "Canvas/SettingsPanel/Card/Translate/Label"}},
        {"MainMenu", "Canvas/TranslationScreen",
         {"Canvas/Title", "Canvas/TranslationScreen/Title", "Canvas/TranslationScreen/TextCaption",
          "Canvas/TranslationScreen/Input/Placeholder", "Canvas/TranslationScreen/LanguageCaption",
          "Canvas/TranslationScreen/Translate/Label", "Canvas/TranslationScreen/ResultCaption",
          "Canvas/TranslationScreen/Status"}},
    };
    return all;
}

// Counts the characters other than spaces by skipping UTF-8 continuation bytes (binary 10xxxxxx).
// "é a" is the bytes C3 A9 20 61: A9 and the space are skipped, so the count is 2.
int codePoints(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 && c != ' ';
    return count;
}

// Strips spaces only, from both ends; a text of nothing but spaces gives "". For " o " both
// searches find index 1, so the length is 1 - 1 + 1 = 1.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A line of one character that the wrapping made (a line the text itself gives, such
// as the "o" before a line break, is the text's own).
bool wrappedToALoneCharacter(const eng::LaidOutText& laid, const std::string& text) {
    // A text on a single line was not wrapped, so a text of one character passes.
    if (laid.lines.size() < 2) return false;
    for (const eng::TextLine& line : laid.lines) {
        if (codePoints(line.text) != 1) continue;
        bool ownLine = false;
        std::size_t start = 0;
        // Compares the laid-out line with each line of the text itself. For "o\nab" the pieces are
        // 0 to 1 and 2 to 4, then start becomes 5 and the loop ends.
        while (start <= text.size()) {
            // The last piece has no line break after it; std::min turns npos into the end of the
            // text, which also keeps end + 1 from wrapping round to 0.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ownLine |= trimmed(text.substr(start, end - start)) == trimmed(line.text);
            start = end + 1;
        }
        if (!ownLine) return true;
    }
    return false;
}

// Every label of our panels and menus, in each of the thirteen languages, fits its box
// at a readable size; a wrapped text leaves no character alone on a line.
TEST(OwnLabels, FitTheirBoxesAtAReadableSizeInEveryLanguage) {
    testing::ShippedScenes shipped;
    testing::ServicedRun& run = shipped.run;
    std::string faults;
    for (eng::Language language : eng::gameLanguages) {
        run.services().systemLanguage().set(language);
        for (const SceneLabels& scene : labelsToFit()) {
            ASSERT_TRUE(run.world.loadSceneNow(scene.scene));
            run.frames(2);
            if (scene.panel) {
                eng::GameObject* panel = run.world.findByPath(scene.panel);
                ASSERT_NE(panel, nullptr) << scene.panel;
                panel->setActive(true);
                // The panel's labels are written when it opens, so a frame must pass before they
                // are measured.
                run.frames(1);
            }
            for (const char* path : scene.labels) {
                eng::GameObject* object = run.world.findByPath(path);
                ASSERT_NE(object, nullptr) << path;
                const eng::Text* label = object->getComponent<eng::Text>();
                ASSERT_NE(label, nullptr) << path;
                const eng::RectTransform* rect = label->rectTransformOrNull();
                ASSERT_NE(rect, nullptr) << path;
                // Laid out at one pixel per unit, so the box size needs no scaling and the pixel
                // size compares directly with kReadableSize.
                const eng::LaidOutText laid = label->layoutAt(1);
                const bool loneCharacter = wrappedToALoneCharacter(laid, label->text);
                const bool fits = eng::TextLayout::fits(laid, rect->size());
                // Any one of the three faults reports the label. A size of 40 passes and 39 does
                // not.
                if (!fits || laid.pixelSize < kReadableSize || loneCharacter)
                    faults += std::string(eng::languageName(language)) + " " + path + ": " +
                              std::to_string(laid.pixelSize) + " px, " + std::to_string(laid.lines.size()) +
                              " lines" + (fits ? "" : ", does not fit") + (loneCharacter ? ", a lone character" : "") +
                              "\n";
            }
        }
    }
    EXPECT_EQ(faults, "");
}

} // namespace
} // namespace game
