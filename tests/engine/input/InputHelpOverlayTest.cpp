/*
 * Checks the desktop controls help through what it leaves in the world: the root object it
 * creates, the text under that root and the hits a raycast finds. Each test switches the overlay
 * with show() and then looks at root() and the Text below it. The text provider is set through a
 * static function and not on one overlay, so the second test clears it again before it ends.
 */
#include "engine/core/World.h"
#include "engine/input/DesktopControls.h"
#include "engine/input/InputHelpOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace input_test {
namespace {

TEST(InputHelpOverlayTest, ListsEveryControlOnTopAndCoversTheScreenBehind) {
    eng::World world;
    eng::Canvas* game = world.createObject("Game UI", nullptr, true)->addComponent<eng::Canvas>();
    // A high order on the game's own canvas gives the draw-order check below its meaning: the help
    // must still come last.
    game->sortingOrder = 100;
    eng::InputHelpOverlay help(eng::DesktopControls::helpLines());
    help.show(world, false);
    EXPECT_EQ(help.root(), nullptr);  // nothing made until asked for

    help.show(world, true);
    ASSERT_NE(help.root(), nullptr);
    EXPECT_TRUE(help.root()->isPersistent());
    auto canvases = eng::Canvas::rootCanvasesInDrawOrder(world);
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(&canvases.back()->gameObject(), help.root());
    auto* text = help.root()->getComponentInChildren<eng::Text>();
    ASSERT_NE(text, nullptr);
    for (const std::string& line : eng::DesktopControls::helpLines())
        EXPECT_NE(text->text.find(line), std::string::npos) << line;
    auto hits = eng::Graphic::raycastAll(world, {540, 960});
    ASSERT_FALSE(hits.empty()) << "a tap lands on the help, not on the game behind it";

    help.show(world, false);
    EXPECT_FALSE(help.root()->activeSelf());
}

// The game gives the title and lines in the player's language each time the help opens.
TEST(InputHelpOverlayTest, ShowsTheProvidersTextEachTimeItOpens) {
    eng::World world;
    std::string title = "Steuerung";
    eng::InputHelpOverlay::setTextProvider([&](const std::vector<std::string>& english) {
        return std::vector<std::string>{title, "Zeile 1", english.back()};
    });
    eng::InputHelpOverlay help({"line one", "line two"});
    help.show(world, true);
    // Fetched once and read again after later show() calls, so the overlay has to reuse its
    // objects and refill the text instead of rebuilding them.
    auto* text = help.root()->getComponentInChildren<eng::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Steuerung\n\nZeile 1\nline two\n");
    help.show(world, false);
    title = "Commandes";
    help.show(world, true);
    EXPECT_EQ(text->text.substr(0, 9), "Commandes");
    // An empty function brings the default title and lines back. The provider holds a reference to
    // the local title, so it must not stay set once this test returns.
    eng::InputHelpOverlay::setTextProvider({});
    help.show(world, false);
    help.show(world, true);
    EXPECT_EQ(text->text, "Desktop controls\n\nline one\nline two\n");
}

} // namespace
} // namespace input_test
