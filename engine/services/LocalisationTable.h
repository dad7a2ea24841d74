#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The table of the game's texts by key and language (content/localisation/strings.csv).
// Pure data: the language rule and the fallbacks are Localisation's.
class LocalisationTable {
public:
    // Texts still to be written start with this marker.
    static constexpr std::string_view placeholderMarker = "TODO:";

    // Reads the file; errors are logged with the file and line, and every good row is
    // kept. Returns true if the whole file was read without an error.
    bool load(const std::filesystem::path& file);
    bool parse(std::string_view csv, const std::string& sourceName);

    // The text of a key in a language column; nullptr when the key or the column is
    // absent. An empty cell is an empty text.
    const std::string* text(std::string_view key, std::string_view languageCode) const;
    bool contains(std::string_view key) const { return rowOfKey_.find(key) != rowOfKey_.end(); }

    const std::vector<std::string>& languages() const { return languages_; }
    // The keys in file order.
    std::vector<std::string> keys() const;
    // Keys with a placeholder in any language, in file order.
    std::vector<std::string> placeholderKeys() const;
    static bool isPlaceholder(std::string_view text) { return text.starts_with(placeholderMarker); }
    std::size_t size() const { return rows_.size(); }

private:
    struct Row {
        std::string key;
        std::vector<std::string> cells; // one per language column; missing cells are absent
        std::vector<bool> present;
    };

    bool readHeader(const std::vector<std::string>& fields, const std::string& where, bool& clean);
    bool addRow(std::vector<std::string> fields, const std::string& where);
    int columnOf(std::string_view code) const;

    std::vector<std::string> languages_;
    std::vector<Row> rows_;
    std::map<std::string, std::size_t, std::less<>> rowOfKey_;
};

} // namespace eng
