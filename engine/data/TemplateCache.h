#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace eng {

// Parsed template files, read once. A template name is a relative path inside the
// templates folder without its ".json" ("ui/Button"); anything else is refused.
class TemplateCache {
public:
    static TemplateCache& instance();
    // Throws SceneError when the name is not allowed, the file is missing or not JSON.
    const nlohmann::json& get(const std::filesystem::path& dir, const std::string& name);
    // Reads and parses the templates a scene is about to include, several at once, so
    // that a scene of many template files loads in the time of its largest. Names that
    // are not allowed, missing or bad files are left for get() to report.
    void prefetch(const std::filesystem::path& dir, const std::vector<std::string>& names);
    // Every template name a scene or template includes ("template" keys), in order.
    static std::vector<std::string> includedNames(const nlohmann::json& body);
    void clear() { cache_.clear(); }

private:
    std::map<std::string, nlohmann::json> cache_;
};

} // namespace eng
