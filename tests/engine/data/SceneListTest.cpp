/*
 * Loads scene lists from fixture files and checks the lookups on a good one and the error raised
 * by each bad one. Listed scenes are numbered from 0 in order, while demos can be found by name
 * only. The bad files run through one parameterized test that expects a SceneError.
 */
#include "engine/data/SceneError.h"
#include "engine/data/SceneList.h"

#include <gtest/gtest.h>

#include <string>

namespace coretest {
namespace {

const std::string kLists = std::string(TEST_FIXTURE_DIR) + "/scenes/core/lists/";

TEST(SceneList, BuildIndicesFollowTheListAndDemosHaveNone) {
    eng::SceneList list = eng::SceneList::load(kLists + "good.json");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1)->name, "Second");
    // File entries are taken relative to the folder of the list, not the working directory.
    EXPECT_EQ(list.at(1)->file, std::filesystem::path(kLists) / "sub/second.json");
    EXPECT_EQ(list.find("First")->buildIndex, 0);
    ASSERT_NE(list.find("Demo"), nullptr);
    EXPECT_EQ(list.find("Demo")->buildIndex, -1);
    EXPECT_EQ(list.at(2), nullptr) << "demos are not counted among the scenes";
    EXPECT_EQ(list.at(-1), nullptr);
    EXPECT_EQ(list.find("first.json"), nullptr) << "a file name is not a scene name";
}

struct BadList {
    const char* file;
    const char* message;
};

class SceneListErrors : public ::testing::TestWithParam<BadList> {};

// The file must match exactly, the message only in part, so the wording around it may change.
TEST_P(SceneListErrors, NameTheFileAndTheFault) {
    std::string file = kLists + GetParam().file;
    try {
        eng::SceneList::load(file);
        FAIL() << "loaded without an error";
    } catch (const eng::SceneError& e) {
        std::string text = e.what();
        EXPECT_EQ(e.file(), file);
        EXPECT_NE(text.find(GetParam().message), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SceneListErrors,
                         ::testing::Values(BadList{"duplicate.json", "'A' appears twice"},
                                           BadList{"duplicate_demo.json", "'A' appears twice"},
                                           BadList{"escapes.json", "inside the scenes folder"},
                                           BadList{"absolute.json", "inside the scenes folder"},
                                           BadList{"entry_without_file.json", "scenes[0]"},
                                           BadList{"unknown_key.json", "extra"},
                                           BadList{"bad_json.json", "not valid JSON"},
                                           BadList{"missing.json", "cannot open"}),
                         [](const auto& info) {
                             // gtest allows no dot in a test name and needs each name to be
                             // unique, so duplicate_demo.json becomes duplicateXdemo.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (ch == '_') ch = 'X';
                             return name;
                         });

} // namespace
} // namespace coretest
