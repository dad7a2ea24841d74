#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisedText.h"
#include "tests/game/support/ServicedRun.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

struct LanguageCase {
    const char* name;
    eng::Language player;
    const char* key;
    const char* language;   // the label's, once written
    bool rightToLeft;       // of its first line
};

// A localised label takes the player's language, so an Arabic sentence that opens with
// a Latin name reads right to left, while the English text shown where a cell is empty,
// and every text on a device whose language the game lacks, reads left to right.
TEST(LabelLanguage, LocalisedLabelsTakeThePlayersLanguageAndItsDirection) {
    const char* texts = "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\n"
                        "Search,Search with Google.,,,,,,,,,,Google هو محرك بحث.,,\n"
                        "Sum,2 + 3 = ?,,,,,,,,,,2 + 3 = ?,,\n"
                        "Untranslated,Tap the answer.,,,,,,,,,,,,\n";
    const LanguageCase cases[] = {
        {"Arabic opening with a Latin name", eng::Language::Arabic, "Search", "ar", true},
        {"a sum in Arabic", eng::Language::Arabic, "Sum", "ar", true},
        {"the English text of an empty Arabic cell", eng::Language::Arabic, "Untranslated", "ar", false},
        {"the sum in English", eng::Language::English, "Sum", "en", false},
        {"a Hebrew device reads the English texts", eng::Language::Hebrew, "Sum", "en", false},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ServicedRun run(eng::Settings{}, texts);
        run.services().systemLanguage().set(c.player);
        eng::GameObject* object = run.world.createObject("Label", nullptr, true);
        object->setActive(false);
        static_cast<eng::RectTransform&>(object->transform()).setSize({900, 200});
        auto* label = object->addComponent<eng::Text>();
        object->addComponent<LocalisedText>()->key = c.key;
        object->setActive(true);
        EXPECT_EQ(label->language, c.language);
        const eng::LaidOutText laid = label->layoutAt(1);
        ASSERT_FALSE(laid.lines.empty());
        EXPECT_EQ(laid.lines[0].rightToLeft, c.rightToLeft) << label->text;
    }
}

} // namespace
} // namespace game
