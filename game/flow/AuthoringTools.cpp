/*
 * Command-line tools that edit scene files and build a contact sheet. run() picks a tool by the
 * first argument and passes it the rest. The two scene tools read the whole JSON file, change its
 * components in memory through eachComponentOfScene() and write once at the end, so a failure
 * during the changes leaves the file as it was. Failures are thrown, and run() turns them into an
 * error line and the result 2.
 */
#include "game/flow/AuthoringTools.h"

#include "engine/core/UserPaths.h"
#include "engine/render/PictureSheet.h"
#include "game/flow/Misc.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace game {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A failure whose text is meant for the person at the console; run() catches it along with the
// other standard exceptions.
struct ToolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

fs::path sceneFile(const char* name) { return eng::UserPaths::contentDir() / "scenes" / (std::string(name) + ".json"); }

json readScene(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw ToolError("cannot read " + file.string());
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        // Adds the path, which the parser does not know.
        throw ToolError(file.string() + ": " + e.what());
    }
}

void writeScene(const fs::path& file, const json& scene) {
    const fs::path temporary = file.string() + ".new";
    {
        // The inner block ends the stream's life, and so closes the file, before the rename.
        std::ofstream out(temporary);
        // Indented by one space. A json object keeps its members sorted by key, so a rewritten
        // scene has its keys in alphabetical order.
        out << scene.dump(1) << "\n";
        if (!out) throw ToolError("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);  // the old file stays whole until the new one is
}

// Calls `visit` on every component of every object, parents before children, in order.
template <class Visit>
void eachComponent(json& object, Visit&& visit) {
    // contains() comes first because operator[] with a missing key would add a null member to the
    // scene.
    if (object.contains("components") && object["components"].is_array())
        for (json& component : object["components"]) visit(object, component);
    if (object.contains("children") && object["children"].is_array())
        for (json& child : object["children"]) eachComponent(child, visit);
}

template <class Visit>
void eachComponentOfScene(json& scene, Visit&& visit) {
    if (!scene.contains("objects") || !scene["objects"].is_array()) throw ToolError("a scene is {\"objects\": [...]}");
    for (json& root : scene["objects"]) eachComponent(root, visit);
}

int levelNumber(const std::string& word) {
    int n = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    // The number must fill the whole word: "12a" and an empty word are both refused.
    if (error != std::errc() || end != word.data() + word.size()) throw ToolError("'" + word + "' is not a level number");
    return n;
}

int arrangeLevels(const std::vector<std::string>& numbers) {
    if (numbers.empty()) throw ToolError("arrange-levels needs the level numbers to put first");
    std::vector<int> wanted;
    for (const auto& word : numbers) wanted.push_back(levelNumber(word));
    const fs::path file = sceneFile("GamePlay");
    json scene = readScene(file);
    bool found = false;
    eachComponentOfScene(scene, [&](json&, json& component) {
        if (component.value("type", "") != "GameManager" || !component.contains("_levels")) return;
        found = true;
        auto levels = component["_levels"].get<std::vector<std::string>>();
        bool bad = false;
        // The callback only notes a bad number, so more than one can be reported before the throw
        // below. That throw comes before writeScene(), so the file is untouched.
        levels = Misc::withLevelsInFront(levels, wanted, [&](int number, int place) {
            std::cerr << "error: there is no level " << number << " for place " << place << "\n";
            bad = true;
        });
        if (bad) throw ToolError("nothing was changed");
        component["_levels"] = levels;
    });
    // Without this check a scene that has no level list would be written back and reported as a
    // success.
    if (!found) throw ToolError(file.string() + " has no GameManager with _levels");
    writeScene(file, scene);
    std::cout << "moved " << wanted.size() << " levels to the front in " << file.string() << "\n";
    return 0;
}

int numberLevelButtons() {
    const fs::path file = sceneFile("MainMenu");
    json scene = readScene(file);
    // Counts the buttons in visiting order, so their order in the scene file decides their
    // numbers.
    int k = 0;
    eachComponentOfScene(scene, [&](json& object, json& component) {
        if (component.value("type", "") != "LevelSelectionButton") return;
        component["levelIndex"] = k;
        // The label belongs to the button's first child and counts from one: levelIndex 0 shows
        // "1".
        if (object.contains("children") && !object["children"].empty())
            for (json& part : object["children"][0]["components"])
                if (part.value("type", "") == "Text") part["text"] = std::to_string(k + 1);
        ++k;
    });
    writeScene(file, scene);
    std::cout << "numbered " << k << " level buttons in " << file.string() << "\n";
    return 0;
}

// Ten numbered thumbnails a row, for looking at every level at once.
int contactSheet(const std::vector<std::string>& args) {
    if (args.size() < 2) throw ToolError("contact-sheet needs the sheet to write and the pictures to put on it");
    // args[0] is the sheet to write, so the pictures start at the second argument.
    std::vector<fs::path> pictures(args.begin() + 1, args.end());
    std::string error;
    if (!eng::PictureSheet::compose(pictures, eng::PictureSheet::Layout{}, args[0], error)) throw ToolError(error);
    std::cout << "wrote " << pictures.size() << " pictures to " << args[0] << "\n";
    return 0;
}

} // namespace

int AuthoringTools::run(const std::vector<std::string>& args) {
    try {
        if (args.empty()) throw ToolError("name a tool: arrange-levels N... | level-buttons | contact-sheet OUT PNG...");
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (args[0] == "arrange-levels") return arrangeLevels(rest);
        if (args[0] == "level-buttons") {
            if (!rest.empty()) throw ToolError("level-buttons takes no arguments");
            return numberLevelButtons();
        }
        if (args[0] == "contact-sheet") return contactSheet(rest);
        throw ToolError("no tool named '" + args[0] + "' (arrange-levels, level-buttons, contact-sheet)");
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 2;
    }
}

} // namespace game
