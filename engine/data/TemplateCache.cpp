#include "engine/data/TemplateCache.h"

#include "engine/data/SceneError.h"

#include <fstream>
#include <iterator>

namespace eng {
namespace {

bool allowedName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == ' ' || c == '.'))
            return false;
    for (auto& part : std::filesystem::path(name))
        if (part == ".." || part == ".") return false;
    return true;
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
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::ifstream in(file);
    if (!in) throw SceneError(key, "", "", "no template '" + name + "'");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return cache_[key] = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        cache_.erase(key);
        throw SceneError(key, "", "", std::string("not valid JSON: ") + e.what());
    }
}

} // namespace eng
