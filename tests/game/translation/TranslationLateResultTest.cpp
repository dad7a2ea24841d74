#include "TranslationTestSupport.h"

#include "game/localisation/TranslateToNative.h"

namespace game::testing {
namespace {

using eng::Language;
using eng::LogLevel;

constexpr const char* kArabic = "مرحبا";

// Answers that arrive after the screen or the label they were asked for is gone, and
// answers to several labels at once. The run-long controller stays for the whole run.
class LateTranslation : public TranslationWorld {
protected:
    LateTranslation() {
        server.respondWith(200, std::string(R"({"translatedText": ")") + kArabic + "\"}");
        systemLanguageIs(Language::English);
        canvas = world.createObject("Canvas", nullptr, true);
    }

    // Runs the work inside a frame's Update, so nothing it asks for can be answered
    // before the objects it destroys are gone at the end of that frame.
    void duringOneFrame(std::function<void()> work) {
        world.createObject("Actor")->addComponent<RunInUpdate>()->work = std::move(work);
        frames(1);
    }
    // The client answers in order, so once this label is translated every earlier
    // request has been answered too.
    void waitBehindABarrier() {
        eng::Text* barrier = label("Barrier", "barrier");
        GoogleTransDemo::Instance()->TranslateFromEnglish("barrier", barrier);
        ASSERT_TRUE(textBecomes(*barrier, kArabic));
    }

    eng::GameObject* canvas = nullptr;
};

TEST_F(LateTranslation, AScreenDestroyedBeforeItsAnswerIgnoresIt) {
    ScreenParts s = buildScreen(&canvas->transform());
    ASSERT_NE(GoogleTransDemo::Instance(), s.controller);
    s.input->setText("Hello");
    choose(*s.to, "Arabic");
    duringOneFrame([&] {
        s.freeButton->Press();
        world.destroy(s.root);
    });
    ASSERT_EQ(world.findByPath("Canvas/Screen"), nullptr);
    waitBehindABarrier();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(log.count(LogLevel::Info, "0"), 1);  // the barrier's answer only
}

TEST_F(LateTranslation, ALabelDestroyedBeforeItsAnswerIsLeftAlone) {
    buildScreen(&canvas->transform());
    eng::Text* gone = label("Gone", "Hello");
    duringOneFrame([&] {
        GoogleTransDemo::Instance()->TranslateFromEnglish(gone->text, gone);
        world.destroy(&gone->gameObject());
    });
    ASSERT_EQ(world.findByPath("Gone"), nullptr);
    waitBehindABarrier();
    EXPECT_EQ(log.count(LogLevel::Info, "0"), 2);
}

TEST_F(LateTranslation, EachAnswerGoesToTheLabelItWasAskedFor) {
    buildScreen(&canvas->transform());
    eng::Text* first = label("First", "one");
    eng::Text* second = label("Second", "two");
    GoogleTransDemo::Instance()->TranslateFromEnglish(first->text, first);
    GoogleTransDemo::Instance()->TranslateFromEnglish(second->text, second);
    ASSERT_TRUE(framesUntil([&] { return log.count(LogLevel::Info, "0") == 2; }));
    EXPECT_EQ(first->text, kArabic);
    EXPECT_EQ(second->text, kArabic);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(requestBody(0)["q"], "one");
    EXPECT_EQ(requestBody(0)["source"], "en");
    EXPECT_EQ(requestBody(0)["target"], "ar");
    EXPECT_EQ(requestBody(1)["q"], "two");
}

TEST_F(LateTranslation, FromEnglishDoesNothingWhenTheSystemLanguageIsNotInTheMap) {
    systemLanguageIs(Language::Korean);
    ScreenParts s = buildScreen(&canvas->transform());
    eng::Text* kept = label("Kept", "Hello");
    GoogleTransDemo::Instance()->TranslateFromEnglish(kept->text, kept);
    // The screen still translates into a chosen language; its answer is the barrier.
    translate(s, "barrier", "AnyLanaguage", "Arabic");
    ASSERT_TRUE(textBecomes(*s.result, kArabic));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(requestBody(0)["q"], "barrier");
    EXPECT_EQ(kept->text, "Hello");
}

TEST_F(LateTranslation, LabelsCarryingTranslateToNativeKeepTheirText) {
    buildScreen(&canvas->transform());
    eng::Text* onCreation = label("OnCreation", "Play");
    eng::Text* onFirstFrame = label("OnFirstFrame", "Quit");
    onCreation->gameObject().addComponent<TranslateToNative>()->inStart = false;
    onFirstFrame->gameObject().addComponent<TranslateToNative>()->inStart = true;
    frames(5);
    waitBehindABarrier();
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(onCreation->text, "Play");
    EXPECT_EQ(onFirstFrame->text, "Quit");
}

} // namespace
} // namespace game::testing
