/*
 * Checks the command-line tools that rewrite scene files, and the list function that puts chosen
 * levels in front. The fixture gives each of its tests a temporary content folder; a test writes a
 * small scene, runs a tool by its arguments and reads the JSON back. The tools return 0 on success
 * and 2 when they refuse, and a refused level order must leave the scene as it was.
 */
#include "engine/core/UserPaths.h"
#include "game/flow/AuthoringTools.h"
#include "game/flow/Misc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The wanted levels overwrite the first places; nothing is moved or swapped. With {4, 2} the first
// place becomes L4 while the fourth keeps its own L4, so a level can appear twice and L1 is gone.
TEST(LevelsInFront, WantedLevelsTakeTheFirstPlacesAndABadNumberIsReported) {
    const std::vector<std::string> levels = {"L1", "L2", "L3", "L4", "L5"};
    std::vector<std::pair<int, int>> bad;
    auto report = [&](int number, int place) { bad.emplace_back(number, place); };
    EXPECT_EQ(Misc::withLevelsInFront(levels, {4, 2}, report),
              (std::vector<std::string>{"L4", "L2", "L3", "L4", "L5"}));
    EXPECT_EQ(Misc::withLevelsInFront(levels, {}, report), levels);
    EXPECT_TRUE(bad.empty());
    // A number without a level leaves its place unchanged: 9 is wanted at place 2, which keeps L2,
    // and 0 at place 3, which keeps L3. Levels and places both count from 1 in the report.
    EXPECT_EQ(Misc::withLevelsInFront(levels, {3, 9, 0}, report),
              (std::vector<std::string>{"L3", "L2", "L3", "L4", "L5"}));
    EXPECT_EQ(bad, (std::vector<std::pair<int, int>>{{9, 2}, {0, 3}}));
}

// The tools rewrite the scene files of a content folder of their own.
class SceneTools : public ::testing::Test {
protected:
    // The process ID in the folder name keeps test processes that run at the same time out of each
    // other's files.
    SceneTools() : content_(fs::temp_directory_path() / ("scene-tools-" + std::to_string(::getpid()))) {
        fs::create_directories(content_ / "scenes");
        eng::UserPaths::setContentDir(content_);
    }
    ~SceneTools() override {
        // The content folder is a setting of the whole process, so it is reset here; otherwise
        // later tests would look into a deleted folder.
        eng::UserPaths::setContentDir({});
        fs::remove_all(content_);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // tool opens it.
    void write(const char* scene, const json& body) { std::ofstream(content_ / "scenes" / scene) << body.dump(); }
    json read(const char* scene) { return json::parse(std::ifstream(content_ / "scenes" / scene)); }

    fs::path content_;
};

TEST_F(SceneTools, ArrangeLevelsRewritesThePlayOrderOrNothing) {
    json manager = {{"type", "GameManager"}, {"_levels", {"/L/1", "/L/2", "/L/3"}}};
    write("GamePlay.json", {{"objects", {{{"name", "GameManager"}, {"components", {manager}}}}}});
    EXPECT_EQ(AuthoringTools::run({"arrange-levels", "3"}), 0);
    EXPECT_EQ(read("GamePlay.json")["objects"][0]["components"][0]["_levels"], json({"/L/3", "/L/2", "/L/3"}));

    // The good number 1 comes before the bad 7, so this would catch a tool that writes the places
    // one by one before it has checked them all.
    const json before = read("GamePlay.json");
    EXPECT_EQ(AuthoringTools::run({"arrange-levels", "1", "7"}), 2) << "level 7 does not exist";
    EXPECT_EQ(AuthoringTools::run({"arrange-levels", "two"}), 2);
    EXPECT_EQ(AuthoringTools::run({"arrange-levels"}), 2);
    EXPECT_EQ(read("GamePlay.json"), before);
}

// The buttons start with the indices 7, 7 and 0, which shows that the old values play no part.
// Position k gets levelIndex k and the label k + 1, so the first button stores 0 and shows 1.
TEST_F(SceneTools, LevelButtonsAreNumberedInTheirOrder) {
    auto button = [](int index) {
        return json{{"name", "B"},
                    {"components", {{{"type", "LevelSelectionButton"}, {"levelIndex", index}}}},
                    {"children", {{{"name", "Label"}, {"components", {{{"type", "Text"}, {"text", "?"}}}}}}}};
    };
    write("MainMenu.json", {{"objects", {{{"name", "Grid"}, {"children", {button(7), button(7), button(0)}}}}}});
    EXPECT_EQ(AuthoringTools::run({"level-buttons"}), 0);
    const json grid = read("MainMenu.json")["objects"][0]["children"];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(grid[k]["components"][0]["levelIndex"], k);
        EXPECT_EQ(grid[k]["children"][0]["components"][0]["text"], std::to_string(k + 1));
    }
}

TEST_F(SceneTools, BadToolsAndUnreadableScenesAreRefused) {
    EXPECT_EQ(AuthoringTools::run({}), 2);
    EXPECT_EQ(AuthoringTools::run({"paint-levels"}), 2);
    // The folder is new for this test, so the scene is really absent. A missing file and a broken
    // one both end in status 2 and not in an exception.
    EXPECT_EQ(AuthoringTools::run({"level-buttons"}), 2) << "no MainMenu.json";
    std::ofstream(content_ / "scenes" / "GamePlay.json") << "{ not json";
    EXPECT_EQ(AuthoringTools::run({"arrange-levels", "1"}), 2);
}

} // namespace
} // namespace game
