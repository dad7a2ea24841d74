/*
 * Checks a component that sets the hint text of the level on its own object from a key and the
 * player's language. The lookup runs each time the object is activated, so the test changes the
 * key and the language first and then switches the object off and on. Without a level beside it,
 * the component logs one error instead.
 */
#include "game/levels/chapter1/SceneHint.h"

#include "engine/core/Log.h"
#include "game/levels/chapter1/Level86.h"
#include "tests/game/levels/chapter1/ChapterOneLevel.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// A level with a hint of its own written in the scene, and a table row for it in
// English and French only.
class OwnHint : public ChapterOneLevel<Level86> {
protected:
    static constexpr const char* kEnglish = "Turn the bed.";

    OwnHint() {
        // The empty fields keep the French text in the fr column. The English text differs from
        // kEnglish, which shows whether the table or the scene supplied the hint.
        scene.services().localisation().table().parse(
            "key,en,es,pt,fr,de,it,nl,ru,pl,tr,ar,zh,ja\n"
            "OwnHint,Turn the whole bed.,,,Tourne tout le lit.,,,,,,,,,\n",
            "test");
        level->hintText = kEnglish;
    }
    SceneHint* hintFrom(const std::string& key) {
        auto* hint = levelObject->addComponent<SceneHint>();
        hint->key = key;
        return hint;
    }
    void showAgain() {
        levelObject->setActive(false);
        levelObject->setActive(true);
    }
};

struct HintCase {
    const char* key;
    eng::Language language;
    const char* shown;
};

// The rows share one level, so the last one also proves that an unknown key brings back the
// scene's text; merely leaving the hint alone would keep "Turn the whole bed."
TEST_F(OwnHint, TheScenesHintInThePlayersLanguageAskedAgainEachTimeTheLevelShows) {
    const HintCase cases[] = {
        {"OwnHint", eng::Language::English, "Turn the whole bed."},
        {"OwnHint", eng::Language::French, "Tourne tout le lit."},
        {"OwnHint", eng::Language::English, "Turn the whole bed."},
        {"NoSuchHint", eng::Language::French, kEnglish},
    };
    SceneHint* hint = hintFrom("OwnHint");
    start();
    for (const HintCase& c : cases) {
        hint->key = c.key;
        scene.services().systemLanguage().set(c.language);
        showAgain();
        EXPECT_EQ(level->hintText, c.shown) << c.key;
    }
}

TEST(SceneHintAlone, WithoutALevelOnItsObjectItSaysWhere) {
    ChapterOneScene scene;
    std::vector<std::string> errors;
    eng::ScopedLogSink sink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    eng::GameObject* o = scene.world.createObject("NotALevel", nullptr, true);
    // The object stays off until the key is set, so the component first wakes with its key in
    // place.
    o->setActive(false);
    o->addComponent<SceneHint>()->key = "Chapter1H1";
    o->setActive(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NotALevel"), std::string::npos) << errors[0];
}

} // namespace
} // namespace game::testing
