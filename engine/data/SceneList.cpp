/*
 * Reads the scene list file into two groups, scenes and demos, and answers lookups by name or
 * build index. load parses and checks the file, readEntries turns each group into entries, and
 * fromEntries numbers the scenes. An entry's place in the list is its build index, so reordering
 * the file changes the indexes.
 */
#include "engine/data/SceneList.h"

#include "engine/core/FileText.h"
#include "engine/data/SceneError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace eng {
namespace {

// Judges the normalised path, so "a/../b.json" passes as "b.json" while "demos/../../x.json"
// becomes "../x.json" and is refused.
bool staysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    for (auto& part : relative.lexically_normal())
        if (part == "..") return false;
    return true;
}

} // namespace

SceneList SceneList::load(const std::filesystem::path& listFile) {
    std::string file = listFile.string();
    std::string problem;
    auto text = FileText::read(listFile, problem);
    if (!text) throw SceneError(file, "", "", "cannot open the scene list: " + problem);
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        throw SceneError(file, "", "", std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        throw SceneError(file, "", "scenes", "expected {\"scenes\": [...]}");
    for (auto& [key, value] : j.items())
        if (key != "scenes" && key != "demos") throw SceneError(file, "", key, "unknown key");
    SceneList list = fromEntries(readEntries(file, listFile.parent_path(), &j, "scenes"));
    list.demos_ = readEntries(file, listFile.parent_path(), &j, "demos");
    std::set<std::string> names;
    // One set spans both groups, because find searches them by name together and a shared name
    // would hide the demo.
    for (auto* group : {&list.entries_, &list.demos_})
        for (auto& e : *group)
            if (!names.insert(e.name).second) throw SceneError(file, "", "scenes", "scene name '" + e.name + "' appears twice");
    // readEntries numbered the demos from 0, which would clash with the scenes' indexes.
    for (auto& d : list.demos_) d.buildIndex = -1;
    return list;
}

// The list comes as a void pointer so the header needs no JSON include; it must point to a
// nlohmann::json. A missing key gives an empty list.
std::vector<SceneEntry> SceneList::readEntries(const std::string& file, const std::filesystem::path& folder,
                                               const void* list, const char* key) {
    const auto& j = *static_cast<const nlohmann::json*>(list);
    std::vector<SceneEntry> entries;
    if (!j.contains(key)) return entries;
    if (!j[key].is_array()) throw SceneError(file, "", key, "expected a list");
    for (auto& e : j[key]) {
        // entries.size() is the index of the entry being read, so a fault in the third scene is
        // reported as "scenes[2]".
        std::string where = std::string(key) + "[" + std::to_string(entries.size()) + "]";
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") || !e["file"].is_string())
            throw SceneError(file, "", where, "expected {\"name\": text, \"file\": text}");
        std::filesystem::path relative = e["file"].get<std::string>();
        if (!staysInside(relative)) throw SceneError(file, "", where, "scene file must be inside the scenes folder");
        entries.push_back({e["name"].get<std::string>(), folder / relative, static_cast<int>(entries.size())});
    }
    return entries;
}

// Overwrites whatever buildIndex the caller set, keeping it equal to the position that at uses.
// Names are not checked for duplicates here.
SceneList SceneList::fromEntries(std::vector<SceneEntry> entries) {
    SceneList list;
    for (size_t i = 0; i < entries.size(); ++i) entries[i].buildIndex = static_cast<int>(i);
    list.entries_ = std::move(entries);
    return list;
}

// The pointer refers into this list and is valid only while the list lives unchanged.
const SceneEntry* SceneList::find(std::string_view name) const {
    for (auto* group : {&entries_, &demos_})
        for (auto& e : *group)
            if (e.name == name) return &e;
    return nullptr;
}

const SceneEntry* SceneList::at(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<size_t>(buildIndex)];
}

} // namespace eng
