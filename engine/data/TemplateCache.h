#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace eng {

// Parsed template files, read once. A template name is a relative path inside the
// templates folder without its ".json" ("ui/Button"); anything else is refused.
class TemplateCache {
public:
    static TemplateCache& instance();
    // Throws SceneError when the name is not allowed, the file is missing or not JSON.
    const nlohmann::json& get(const std::filesystem::path& dir, const std::string& name);
    void clear() { cache_.clear(); }

private:
    std::map<std::string, nlohmann::json> cache_;
};

} // namespace eng
