/*
 * Builds broken scene files one by one and checks that each fails with a SceneError that tells
 * where the fault is. Every row of the table becomes one test: the fixture sets the template
 * folder, buildScene must throw, and the error's file, object path, field and text are compared
 * with the row. The world has to be empty afterwards, as it was before the build.
 */
#include "engine/data/SceneProbe.h"

#include "engine/core/World.h"
#include "engine/data/SceneError.h"
#include "engine/data/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace coretest {
namespace {

const std::string kFixtures = TEST_FIXTURE_DIR;

// One broken file and the error it must cause. Object path and field are compared exactly,
// faultyFile and message as parts of a longer text.
struct BadScene {
    const char* file;        // in scenes/core/bad
    const char* faultyFile;  // the file the error names (a template's own file for faults inside it)
    const char* objectPath;
    const char* field;
    const char* message;     // a telling part of the message
};

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {
protected:
    SceneLoaderErrors() { eng::SceneLoader::setTemplateDir(kFixtures + "/templates"); }
    // The template folder is set on the loader class, not on an object, so it would otherwise stay
    // in force for tests that run later in the same process.
    ~SceneLoaderErrors() override { eng::SceneLoader::setTemplateDir({}); }
};

TEST_P(SceneLoaderErrors, NameTheFileTheObjectAndTheField) {
    const BadScene& c = GetParam();
    eng::World world;
    std::string file = kFixtures + "/scenes/core/bad/" + c.file;
    try {
        eng::SceneLoader::buildScene(world, file);
        // FAIL returns from the test at once, so the object count below is checked only when the
        // build threw.
        FAIL() << "loaded without an error";
    } catch (const eng::SceneError& e) {
        std::string text = e.what();
        EXPECT_NE(e.file().find(c.faultyFile), std::string::npos) << text;
        EXPECT_EQ(e.objectPath(), c.objectPath) << text;
        EXPECT_EQ(e.field(), c.field) << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // The accessors alone are not enough: the text a person reads has to carry the file too,
        // and the path and field where the row gives them.
        EXPECT_NE(text.find(e.file()), std::string::npos) << text;
        if (*c.objectPath) {
            EXPECT_NE(text.find(c.objectPath), std::string::npos) << text;
        }
        if (*c.field) {
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
    // Objects made before the fault was met must be gone again, even though the exception left
    // buildScene halfway.
    EXPECT_EQ(world.objectCount(), 0u) << "a failed build leaves nothing behind";
}

// A fault inside a template names the template's file, as with Loop.json and BrokenField.json, yet
// the object path still runs from the scene's root. A template that cannot be found, or a bad
// override, is blamed on the scene that asked for it. An object whose name cannot be read appears
// as '?' in its path.
const BadScene kBadScenes[] = {
    {"unknown_field.json", "unknown_field.json", "Root/Box", "SceneProbe.cuont", "unknown field"},
    {"string_for_int.json", "string_for_int.json", "Root/Box", "SceneProbe.count", "expected int"},
    {"float_for_int.json", "float_for_int.json", "Root/Box", "SceneProbe.count", "expected int"},
    {"int_too_big.json", "int_too_big.json", "Root/Box", "SceneProbe.count", "32-bit"},
    {"int_huge.json", "int_huge.json", "Root/Box", "SceneProbe.count", "32-bit"},
    {"ref_to_nothing.json", "ref_to_nothing.json", "Root/Box", "SceneProbe.target", "Root/Nobody"},
    {"ref_lacks_component.json", "ref_lacks_component.json", "Root/Box", "SceneProbe.peer", "has no SceneProbe"},
    {"list_ref_to_nothing.json", "list_ref_to_nothing.json", "Root/Box", "SceneProbe.items", "Root/Ghost"},
    {"unknown_component.json", "unknown_component.json", "Root/Box", "type", "NoSuchThing"},
    {"transform_component.json", "transform_component.json", "Root/Box", "type", "cannot be added"},
    {"event_unknown_operation.json", "event_unknown_operation.json", "Root/Box", "SceneProbe.onFire", "Explode"},
    {"event_wrong_argument.json", "event_wrong_argument.json", "Root/Box", "SceneProbe.onFire", "RecordInt(string)"},
    {"event_argument_out_of_range.json", "event_argument_out_of_range.json", "Root/Box", "SceneProbe.onFire", "32-bit"},
    {"event_unknown_component.json", "event_unknown_component.json", "Root/Box", "SceneProbe.onFire", "'Nope'"},
    {"event_target_lacks_component.json", "event_target_lacks_component.json", "Root/Box", "SceneProbe.onFire",
     "has no SceneProbe"},
    {"event_target_missing.json", "event_target_missing.json", "Root/Box", "SceneProbe.onFire", "Root/Ghost"},
    {"bad_json.json", "bad_json.json", "", "", "not valid JSON"},
    {"unknown_object_key.json", "unknown_object_key.json", "Root/Box", "colour", "unknown key"},
    {"name_not_string.json", "name_not_string.json", "Root/?", "name", "expected a string"},
    {"active_not_bool.json", "active_not_bool.json", "Root/Box", "active", "expected bool"},
    {"layer_out_of_range.json", "layer_out_of_range.json", "Root/Box", "layer", "0 to 31"},
    {"stretch_not_bool.json", "stretch_not_bool.json", "Root/Box", "rect.stretch", "expected bool"},
    {"enum_unknown_name.json", "enum_unknown_name.json", "Root/Box", "SceneProbe.mode", "Idle, Running, Done"},
    {"bad_colour.json", "bad_colour.json", "Root/Box", "SceneProbe.tint", "#12345"},
    {"template_includes_itself.json", "Loop.json", "Root/Loop/Again", "template", "includes itself"},
    {"missing_template.json", "missing_template.json", "Root/Thing", "template", "core/Nowhere"},
    {"template_bad_field.json", "BrokenField.json", "Root/Broken", "SceneProbe.speeed", "unknown field"},
    {"override_missing_child.json", "override_missing_child.json", "Root/Panel", "overrides", "'Nope'"},
    {"override_missing_component.json", "override_missing_component.json", "Root/Panel/Icon", "SceneProbe",
     "no such component"},
    {"override_wrong_type.json", "override_wrong_type.json", "Root/Panel/Label", "SceneProbe.count", "expected int"},
};

// The test name comes from the first column, so two rows may not share a file: gtest refuses
// duplicate names. int_too_big.json becomes intXtooXbig.
INSTANTIATE_TEST_SUITE_P(Files, SceneLoaderErrors, ::testing::ValuesIn(kBadScenes), [](const auto& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    for (char& ch : name)
        if (ch == '_') ch = 'X';
    return name;
});

} // namespace
} // namespace coretest
