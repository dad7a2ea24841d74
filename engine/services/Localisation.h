#pragma once
#include "engine/services/LocalisationTable.h"
#include "engine/services/SystemLanguage.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace eng {

// Looks texts up by key in the current language, which follows the system language:
// one of the game's thirteen, English for any other. A key the table lacks gives the
// key itself; a language cell that is missing or empty gives the English text. Each
// such miss is logged once. Main thread only.
class Localisation {
public:
    explicit Localisation(const SystemLanguage& systemLanguage)
        : systemLanguage_(systemLanguage) {}

    bool load(const std::filesystem::path& file) { return table_.load(file); }
    static std::filesystem::path defaultFile(); // content/localisation/strings.csv

    std::string lookup(std::string_view key) const;
    // Whether the table has a row for the key.
    bool has(std::string_view key) const { return table_.contains(key); }
    // The column the lookups read now: "en", "es", ... "ja".
    std::string_view currentLanguageCode() const { return textLanguageCode(systemLanguage_.current()); }

    LocalisationTable& table() { return table_; }
    const LocalisationTable& table() const { return table_; }

private:
    void warnOnce(const std::string& what, const std::string& message) const;

    const SystemLanguage& systemLanguage_;
    LocalisationTable table_;
    mutable std::set<std::string, std::less<>> warned_;
};

} // namespace eng
