/*
 * Reads JSON templates by name and keeps each parsed file in a map under its path string, so one
 * directory and name are parsed once until clear(). prefetch fills that map ahead of time from
 * several threads, and get serves from it or reads the file itself. The map has no lock: worker
 * threads write only to slots of a local vector, and the calling thread moves the results into the
 * map after joining them.
 */
#include "engine/data/TemplateCache.h"

#include "engine/core/FileText.h"
#include "engine/data/SceneError.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

namespace eng {
namespace {

// The character test lets dots and slashes through, so the path parts are checked as well:
// "ui/../x" passes the loop but is refused for its ".." part, while "a..b" is accepted.
// Backslashes and colons fail the character test.
bool allowedName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == ' ' || c == '.'))
            return false;
    for (auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::string problem;
    return FileText::read(file, problem);
}

// Walks the object tree only ("objects" and "children"), not the components' fields.
void collectIncludes(const nlohmann::json& objects, std::vector<std::string>& names, std::set<std::string>& seen) {
    if (!objects.is_array()) return;
    for (auto& o : objects) {
        if (!o.is_object()) continue;
        // The set makes a repeated name count once, so names come out in order of first
        // appearance, a parent's before its children's.
        if (auto it = o.find("template"); it != o.end() && it->is_string() && seen.insert(it->get<std::string>()).second)
            names.push_back(it->get<std::string>());
        if (auto it = o.find("children"); it != o.end()) collectIncludes(*it, names, seen);
    }
}

} // namespace

TemplateCache& TemplateCache::instance() {
    static TemplateCache cache;
    return cache;
}

const nlohmann::json& TemplateCache::get(const std::filesystem::path& dir, const std::string& name) {
    if (!allowedName(name)) throw SceneError(name, "", "", "not a template name: '" + name + "'");
    std::filesystem::path file = dir / (name + ".json");
    std::string key = file.string();
    // The key holds the directory too, so the same name under another directory is a separate
    // entry. References into a std::map survive later insertions, so a returned body stays valid
    // until clear().
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto text = readFile(file);
    if (!text) throw SceneError(key, "", "", "no template '" + name + "'");
    try {
        return cache_[key] = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // No entry may remain under the key after a failed parse, or the next call would return it
        // instead of reading the file again.
        cache_.erase(key);
        throw SceneError(key, "", "", std::string("not valid JSON: ") + e.what());
    }
}

// A body without "objects" is treated as a single root object and wrapped in an array, so its own
// "template" key counts too. Templates named here are not opened, so their own includes are not
// listed.
std::vector<std::string> TemplateCache::includedNames(const nlohmann::json& body) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    if (body.is_object()) {
        if (auto it = body.find("objects"); it != body.end()) collectIncludes(*it, names, seen);
        else collectIncludes(nlohmann::json::array({body}), names, seen);
    }
    return names;
}

void TemplateCache::prefetch(const std::filesystem::path& dir, const std::vector<std::string>& names) {
    std::vector<std::filesystem::path> files;
    for (auto& name : names) {
        if (!allowedName(name)) continue;
        std::filesystem::path file = dir / (name + ".json");
        if (!cache_.count(file.string())) files.push_back(file);
    }
    // A single file gains nothing from threads; get() reads it when asked.
    if (files.size() < 2) return;
    std::vector<std::optional<nlohmann::json>> parsed(files.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter hands out each index once, so no two threads write the same slot, and
        // the vector is sized beforehand so its slots never move.
        for (size_t i = next++; i < files.size(); i = next++) {
            auto text = readFile(files[i]);
            if (!text) continue;
            // Parsing without exceptions matters here, since one escaping a thread would end the
            // program.
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (!j.is_discarded()) parsed[i] = std::move(j);
        }
    };
    // hardware_concurrency may return 0, hence the floor of 1. The caller works too: 5 files on 4
    // cores give 3 workers plus this thread.
    size_t threads = std::min<size_t>(files.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    // Where no thread can be started (the browser build), the calling thread reads them all.
    try {
        for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    for (auto& w : workers) w.join();
    for (size_t i = 0; i < files.size(); ++i)
        if (parsed[i]) cache_[files[i].string()] = std::move(*parsed[i]);
}

} // namespace eng
