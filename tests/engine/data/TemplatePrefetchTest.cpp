/*
 * Checks that templates parsed ahead are served from the cache, that faults surface in get(), and
 * that the names of included templates are collected from the object tree. The first test works on
 * real files in a temporary directory; the cache is one shared instance, so the fixture empties it
 * before and after.
 */
#include "engine/data/SceneError.h"
#include "engine/data/TemplateCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace eng {
namespace {

using nlohmann::json;

class TemplatePrefetch : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs at the same time out of each other's directory.
        dir_ = std::filesystem::temp_directory_path() / ("template-prefetch-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "levels");
        TemplateCache::instance().clear();
    }
    void TearDown() override {
        TemplateCache::instance().clear();
        std::filesystem::remove_all(dir_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next step reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / (name + ".json")) << text; }

    std::filesystem::path dir_;
};

TEST_F(TemplatePrefetch, ParsesGoodFilesAndLeavesFaultsForTheLoadToReport) {
    write("levels/A", R"({"name": "A"})");
    write("levels/B", R"({"name": "B", "children": [{"name": "Inner"}]})");
    write("levels/Broken", R"({"name": )");
    // Three of the five names cannot load: cut-off JSON, a file that does not exist and a path
    // leading out of dir_. An exception from here would end the test before the good files are
    // looked at.
    TemplateCache::instance().prefetch(dir_, {"levels/A", "levels/B", "levels/Broken", "levels/Missing", "../outside"});
    // Once parsed, the files are not read again: changing them changes nothing.
    write("levels/A", R"({"name": "Changed"})");
    EXPECT_EQ(TemplateCache::instance().get(dir_, "levels/A")["name"], "A");
    EXPECT_EQ(TemplateCache::instance().get(dir_, "levels/B")["children"][0]["name"], "Inner");
    try {
        TemplateCache::instance().get(dir_, "levels/Broken");
        FAIL() << "a broken template must not load";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
    }
    EXPECT_THROW(TemplateCache::instance().get(dir_, "levels/Missing"), SceneError);
    EXPECT_THROW(TemplateCache::instance().get(dir_, "../outside"), SceneError);
}

TEST(TemplateIncludes, FollowTheObjectTreeNotTheComponentFields) {
    json scene = json::parse(R"({"objects": [
        {"template": "hud/Hud"},
        {"name": "Levels", "children": [{"template": "levels/L1"}, {"template": "levels/L2"},
                                        {"name": "Deep", "children": [{"template": "levels/L1"}]}]},
        {"name": "Text", "components": [{"type": "Text", "template": "not an include"}]}
    ]})");
    // levels/L1 stands in the tree twice, once a level deeper, but is listed once.
    EXPECT_EQ(TemplateCache::includedNames(scene), (std::vector<std::string>{"hud/Hud", "levels/L1", "levels/L2"}));
    json templateBody = json::parse(R"({"name": "Root", "children": [{"template": "parts/Key"}]})");
    EXPECT_EQ(TemplateCache::includedNames(templateBody), (std::vector<std::string>{"parts/Key"}));
}

} // namespace
} // namespace eng
