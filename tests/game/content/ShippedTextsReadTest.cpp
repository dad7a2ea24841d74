#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/BidiOrder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/LocalToScreen.h"
#include "engine/render/ScreenProjection.h"
#include "engine/render/ScriptSplitter.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/UiManager.h"
#include "game/flow/BackgroundBehaviour.h"
#include "game/localisation/LevelTextKeys.h"
#include "game/localisation/LocalisationMaintext.h"
#include "game/localisation/LocalisedText.h"
#include "game/toolkit/TypedText.h"
#include "tests/game/content/ShippedScenes.h"

#include <SDL_ttf.h>
#include <fribidi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

namespace game {
namespace {

// The smallest text a player reads on a phone without effort, in pixels of the
// 1080 x 1920 screen.
constexpr int kReadableSize = 40;
// Marks that close what comes before them: a line never starts with one.
bool startsWithClosingMark(std::string_view line) {
    for (const char* mark : {"。", "、", "，", "．", "！", "？", "：", "；", "」", "』", "）", "】", "〕", "》", "〉", "・",
                             "ー", "…", ")", "]", "}", ".", ",", "!", "?", ":", ";", "»", "،", "؟", "؛"})
        if (line.starts_with(mark)) return true;
    return false;
}

// Whether line `i` was begun by the wrapping (not by the text itself, at its start or
// after a line break).
bool wrappedHere(std::string_view text, const eng::LaidOutText& laid, std::size_t i) {
    if (i == 0) return false;
    const std::string& line = laid.lines[i].text;
    return line.empty() || text.find("\n" + line) == std::string_view::npos;
}

// Where the wrapping cut a word in two: the start of a wrapped line that the line-breaking
// rules give no opportunity for (a word longer than its line).
std::string cutWord(std::string_view text, const eng::LaidOutText& laid) {
    const std::vector<std::size_t> allowed =
        eng::LineBreaks::opportunities(text, eng::ScriptSplitter::hasKana(text) ? "ja" : "");
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const std::string& line = laid.lines[i].text;
        const std::size_t start = text.find(line, cursor);
        if (line.empty() || start == std::string_view::npos) continue;
        cursor = start + line.size();
        if (wrappedHere(text, laid, i) && !std::binary_search(allowed.begin(), allowed.end(), start))
            return std::string(text.substr(start > 12 ? start - 12 : 0, std::min<std::size_t>(start, 12))) + "|" + line;
    }
    return "";
}

bool drawsNothing(char32_t c) {
    return c == ' ' || c == 0x200D || c == 0x200C || (c >= 0xFE00 && c <= 0xFE0F) || c < 0x20 ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

bool isRightToLeftLetter(char32_t c) {
    FriBidiCharType type = fribidi_get_bidi_type(FriBidiChar(c));
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

// Arabic presentation forms: letters already shaped, as text copied from a page drawn
// in visual order comes.
bool isPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

// The faults of the characters of one line: missing glyphs (drawn as blank boxes),
// right-to-left letters drawn left to right, and pre-shaped letters.
std::string characterFaults(const eng::TextLine& line, int pixelSize) {
    std::string missing, reversed;
    bool preShaped = false;
    for (const eng::TextRun& run : line.runs) {
        TTF_Font* font = eng::FontLibrary::instance().font(run.face, pixelSize);
        for (std::size_t pos = 0; pos < run.text.size();) {
            std::size_t start = pos;
            char32_t c = eng::utf8::decode(run.text, pos);
            if (!drawsNothing(c) && (!font || !TTF_GlyphIsProvided32(font, Uint32(c))))
                missing += run.text.substr(start, pos - start);
            if (isRightToLeftLetter(c) && !run.rightToLeft) reversed += run.text.substr(start, pos - start);
            preShaped |= isPresentationForm(c);
        }
    }
    std::string faults;
    if (!missing.empty()) faults += " no glyph for '" + missing + "';";
    if (!reversed.empty()) faults += " right-to-left letters drawn left to right: '" + reversed + "';";
    if (preShaped) faults += " Arabic stored shaped, in drawing order: '" + line.text + "';";
    return faults;
}

bool holdsRightToLeftLetters(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (isRightToLeftLetter(eng::utf8::decode(text, pos))) return true;
    return false;
}

// Pixels of the 1080 x 1920 screen per unit of the label's canvas (a world-space canvas
// is seen through its camera). Scales between the canvas and the label are left out:
// there they belong to animations (a question popping in, a panel opening), which this
// world does not play, and labels are judged at the size they come to rest at.
float screenPixelsPerUnit(const eng::Text& label) {
    const eng::Canvas* canvas = label.canvas();
    if (!canvas) return 1;
    const eng::LocalToScreen map = eng::LocalToScreen::of(canvas->gameObject().transform(), 1, canvas->projection());
    return std::round(eng::Vec2::distance(map({0, 0}), map({0, 1})) * 1000) / 1000;
}

std::string layoutFaults(const eng::Text& label) {
    const eng::RectTransform* rect = label.rectTransformOrNull();
    if (!rect || label.text.empty()) return "";
    const float ppu = screenPixelsPerUnit(label);
    if (ppu <= 1e-4f) return "";  // not on the screen at all
    const eng::LaidOutText laid = label.layoutAt(ppu);
    const eng::Vec2 box = rect->size() * ppu;
    std::string faults;
    if (laid.pixelSize < kReadableSize) faults += " drawn at " + std::to_string(laid.pixelSize) + " px;";
    // One line may stand taller than a tight box (its line height leaves room above and
    // below the glyphs); more lines than the box holds spill out of it.
    if (laid.lines.size() > 1 && laid.height() > box.y + 0.5f)
        faults += " " + std::to_string(laid.lines.size()) + " lines taller than the box;";
    const bool rightToLeftLanguage = eng::BidiOrder::isRightToLeftLanguage(label.language);
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const eng::TextLine& line = laid.lines[i];
        if (line.width > box.x + 0.5f)
            faults += " overflows by " + std::to_string(int(std::ceil(line.width - box.x))) + " px with '" +
                      line.text + "';";
        if (wrappedHere(label.text, laid, i) && startsWithClosingMark(line.text))
            faults += " a line starts with '" + line.text + "';";
        if (rightToLeftLanguage && !line.rightToLeft && holdsRightToLeftLetters(line.text))
            faults += " laid out left to right: '" + line.text + "';";
        faults += characterFaults(line, laid.pixelSize);
    }
    if (std::string cut = cutWord(label.text, laid); !cut.empty()) faults += " a word cut in two: '" + cut + "';";
    return faults;
}

// The text the label shows once it is written in full: a typed text's whole text, not
// the characters typed so far.
std::string wholeTextOf(const eng::Text& label) {
    if (auto* typed = label.gameObject().getComponent<TypedText>()) return typed->wholeText();
    const UiManager* hud = UiManager::Instance();
    const Level* level = Level::Instance();
    if (hud && level && hud->mainAreaText.get() == &label && !level->mainAreaText.empty()) return level->mainAreaText;
    return label.text;
}

// Where the label's text comes from: the localisation key, or what else writes it.
// `chapter2Label` is the chapter-2 level label of the scene (0 outside chapter 2).
std::string sourceOf(const eng::Text& label, int chapter2Label) {
    if (const UiManager* hud = UiManager::Instance(); hud && hud->hintText.get() == &label)
        if (auto key = LevelTextKeys::hintKeyFor(GameManager::CurrentLevel())) return "key " + *key;
    if (const BackgroundBehaviour* frame = BackgroundBehaviour::instance(); frame && frame->HintsText.get() == &label)
        if (auto key = LevelTextKeys::chapter2HintKeyFor(chapter2Label)) return "key " + *key;
    if (auto* localised = label.gameObject().getComponent<LocalisedText>()) return "key " + localised->key;
    if (auto* levelText = label.gameObject().getComponent<LocalisationMaintext>()) {
        MainTextChoice choice = LevelTextKeys::mainTextFor(GameManager::CurrentLevel(), levelText->ID);
        if (choice.kind == MainTextChoice::Kind::LookUp) return "key " + choice.key;
    }
    return "a text of the scene or the code";
}

// The faults found so far, each told once (a label of the play scene's HUD shows in
// every level) with the first scene it was seen in.
struct Faults {
    std::set<std::string> seen;
    std::string report;

    void check(const eng::World& world, const std::string& language, const std::string& scene,
               int chapter2Label = 0) {
        for (eng::Text* label : world.findObjectsOfType<eng::Text>()) {
            const std::string shown = label->text;
            label->text = wholeTextOf(*label);
            const std::string found = layoutFaults(*label);
            const std::string source = sourceOf(*label, chapter2Label);
            const std::string what = language + ", label " + label->gameObject().path() + " (" + source + "):";
            if (!found.empty() && seen.insert(what + found).second)
                report += language + ", scene " + scene + ", label " + label->gameObject().path() + " (" + source +
                          "):" + found + "\n";
            label->text = shown;
        }
    }
};

// Every label shown by every scene and by every chapter-1 level, in each of the
// thirteen languages, with its whole text (typed questions included), and again with the
// level's hint (and in chapter 1 the win panel) open: it fits its box
// at a readable size, no wrapped line starts with a closing mark, the fonts have every
// character, and right-to-left text reads right to left.
TEST(ShippedTexts, ReadInEveryLanguageInsideTheirBoxes) {
    testing::ShippedScenes shipped;
    testing::ServicedRun& run = shipped.run;
    Faults faults;
    for (eng::Language language : eng::gameLanguages) {
        const std::string languageName(eng::languageName(language));
        run.services().systemLanguage().set(language);
        for (int index = 0; index < run.world.sceneCount(); ++index) {
            const std::string name = shipped.list.at(index)->name;
            ASSERT_TRUE(run.world.loadSceneNow(name)) << name;
            run.frames(2);
            const int chapter2Label = BackgroundBehaviour::levelLabelAt(index);
            faults.check(run.world, languageName, name, chapter2Label);
            if (BackgroundBehaviour* frame = BackgroundBehaviour::instance(); frame && chapter2Label != 0) {
                frame->Hints();
                run.frames(1);
                faults.check(run.world, languageName, name + " with its hint open", chapter2Label);
            }
        }
        for (int level = 0; level < LevelTextKeys::kChapter1LevelCount; ++level) {
            GameManager::setCurrentLevel(level);
            ASSERT_TRUE(run.world.loadSceneNow("GamePlay"));
            run.frames(2);
            const std::string scene = "GamePlay at level " + std::to_string(level + 1);
            faults.check(run.world, languageName, scene);
            UiManager* hud = UiManager::Instance();
            ASSERT_TRUE(hud && Level::Instance()) << scene;
            hud->ShowHint(Level::Instance()->getHintText());
            if (hud->winPanel) hud->winPanel->setActive(true);
            run.frames(1);
            faults.check(run.world, languageName, scene + " with its hint and win panel open");
        }
    }
    EXPECT_TRUE(faults.report.empty()) << faults.report;
}

} // namespace
} // namespace game
