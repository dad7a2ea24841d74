/*
 * Checks the translation screen as its template file describes it: the references between
 * controller and widgets, the close button, and a translation with and without a server. The
 * fixture instantiates the template under a canvas and runs a frame, after which tests find
 * widgets by path, press buttons directly and wait for labels to change. A renamed object or a
 * lost reference in the template therefore shows up here.
 */
#include "TranslationTestSupport.h"

#include "engine/data/SceneLoader.h"
#include "engine/ui/Canvas.h"

namespace game::testing {
namespace {

using eng::LogLevel;

// The shipped translation screen, built under a canvas as the main menu builds it.
class TranslationScreenTemplate : public TranslationWorld {
protected:
    TranslationScreenTemplate() {
        // The directory has to be set before instantiate looks for the template. It is static and
        // outlives the fixture, so the destructor clears it again.
        eng::SceneLoader::setTemplateDir(eng::UserPaths::contentDir() / "templates");
        eng::GameObject* canvas = world.createObject("Canvas", nullptr, true);
        canvas->addComponent<eng::Canvas>();
        screen = eng::SceneLoader::instantiate(world, "menu/TranslationScreen", &canvas->transform());
        frames(1);
    }
    ~TranslationScreenTemplate() override { eng::SceneLoader::setTemplateDir({}); }

    // Finds a widget by its path below the screen; a missing object and a missing component both
    // give null.
    template <class T>
    T* at(const std::string& path) {
        eng::GameObject* o = world.findByPath("Canvas/TranslationScreen/" + path);
        return o ? o->getComponent<T>() : nullptr;
    }
    GoogleTransDemo& controller() { return *screen->getComponent<GoogleTransDemo>(); }
    void typeAndTranslate(const std::string& text) {
        at<eng::InputField>("Input")->setText(text);
        at<eng::Button>("Translate")->Press();
    }

    eng::GameObject* screen = nullptr;
};

TEST_F(TranslationScreenTemplate, ControllerIsWiredToTheScreensOwnWidgets) {
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getComponent<GoogleTransDemo>(), nullptr);
    GoogleTransDemo& c = controller();
    // Comparing addresses proves that the controller holds this screen's widget and not another of
    // the same type.
    EXPECT_EQ(c.toLanguage.get(), at<eng::Dropdown>("Language"));
    EXPECT_EQ(c.freeTrans.get(), at<eng::Button>("Translate"));
    EXPECT_EQ(c.formInput.get(), at<eng::InputField>("Input"));
    EXPECT_EQ(c.currentText.get(), at<eng::Text>("Result"));
    EXPECT_EQ(c.statusLine.get(), at<eng::Text>("Status"));
    // Two nulls would compare equal above, so the drop-down is shown to exist before its options
    // are read.
    EXPECT_NE(c.toLanguage.get(), nullptr);
    // One leading option and the 13 languages of the map.
    EXPECT_EQ(c.toLanguage->options.size(), 14u);
    EXPECT_EQ(c.toLanguage->captionText.get(), at<eng::Text>("Language/Label"));
    EXPECT_EQ(at<eng::Text>("Language/Label")->text, "LocalLanguage");
}

TEST_F(TranslationScreenTemplate, CloseButtonHidesTheScreen) {
    ASSERT_NE(at<eng::Button>("Close"), nullptr);
    at<eng::Button>("Close")->Press();
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(TranslationScreenTemplate, WithoutAServerTheStatusLineSaysSoAndTheScreenStaysUsable) {
    // Both change after the screen was built, so the press has to work with the settings and
    // language of that moment.
    useServices("", "");
    systemLanguageIs(eng::Language::Spanish);
    typeAndTranslate("Hello");
    // The status line speaks the player's language too.
    ASSERT_TRUE(framesUntil([&] { return at<eng::Text>("Status")->text != "Traduciendo..."; }));
    EXPECT_EQ(at<eng::Text>("Status")->text,
              "No hay ningún servidor de traducción. Añade translation.endpoint a tu settings.json.");
    EXPECT_EQ(at<eng::Text>("Result")->text, "");
    EXPECT_EQ(log.countContaining(LogLevel::Error, "no translation endpoint"), 1);
    // A failed request must not leave the screen stuck, so closing it still has to work.
    at<eng::Button>("Close")->Press();
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(TranslationScreenTemplate, TranslatesTheTypedTextIntoTheChosenLanguage) {
    server.respondWith(200, R"({"translatedText": "Bonjour"})");
    // Chosen before the press, since the request takes its target from the drop-down; French must
    // arrive as fr.
    choose(*at<eng::Dropdown>("Language"), "French");
    typeAndTranslate("Hello");
    ASSERT_TRUE(textBecomes(*at<eng::Text>("Result"), "Bonjour"));
    EXPECT_EQ(requestBody(0)["target"], "fr");
    EXPECT_EQ(requestBody(0)["q"], "Hello");
}

} // namespace
} // namespace game::testing
