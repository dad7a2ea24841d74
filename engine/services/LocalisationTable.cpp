/*
 * Reads the CSV of game texts into rows that are found by key and language code. CsvReader splits
 * the text into records; parse() gives the first one to readHeader(), which fixes the columns, and
 * the others to addRow(), which relies on those columns. Faults in single columns or rows are
 * logged and reading goes on, whereas a bad header or broken quoting stops it. The boolean result
 * therefore reports whether everything was in order, not whether the table holds anything.
 */
#include "engine/services/LocalisationTable.h"

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/services/Language.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace eng {
namespace {

// The file format: CSV as RFC 4180 writes it, in UTF-8 (a leading byte-order mark is
// skipped). The first record is the header: "key" followed by language codes, one per
// column (en es pt fr de it nl ru pl tr ar zh ja). Every further record is a key and its
// text in each column. A field holding a comma, a double quote or a line break is put
// in double quotes, and a double quote inside it is written twice. Line breaks may be
// LF or CRLF; a line break inside a quoted field is part of the text (as LF).
// Empty lines are skipped.
class CsvReader {
public:
    explicit CsvReader(std::string_view text)
        : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
    }

    // The next record, or nullopt at the end; `error` is set if the text is malformed.
    std::optional<std::vector<std::string>> next(std::string& error) {
        while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) skipLineBreak();
        if (pos_ >= text_.size()) return std::nullopt;
        // Kept before the fields are read, since a quoted field with line breaks moves line_ on
        // and messages should name the line where the record starts.
        recordLine_ = line_;
        std::vector<std::string> fields;
        while (true) {
            std::string field;
            // The end of the text also gives nullopt, so the caller has to look at error to tell
            // the two apart.
            if (!readField(field, error)) return std::nullopt;
            fields.push_back(std::move(field));
            if (pos_ >= text_.size()) break;
            char c = text_[pos_];
            if (c == ',') {
                ++pos_;
                // Goes round again even at the end of the text, so "a," gives two fields, the
                // second one empty.
                continue;
            }
            // Both field readers stop only at a comma, a line break or the end, so this character
            // is a line break.
            skipLineBreak();
            break;
        }
        return fields;
    }

    int recordLine() const { return recordLine_; }

private:
    bool readField(std::string& field, std::string& error) {
        // A quote matters only as the first character of a field; in a field such as 5" it is kept
        // as plain text.
        if (pos_ < text_.size() && text_[pos_] == '"') return readQuoted(field, error);
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r')
            field += text_[pos_++];
        return true;
    }

    // Starts on the opening quote and leaves pos_ just after the closing one. For example, "say
    // ""hi""" gives say "hi": each doubled quote adds one, and the single one at the end closes
    // the field.
    bool readQuoted(std::string& field, std::string& error) {
        const int startLine = line_;
        ++pos_;
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
                    error = "text after a closing quote on line " + std::to_string(line_);
                    return false;
                }
                return true;
            }
            // Steps over the CR of a CRLF while c still holds it, so the branch below adds one LF
            // and counts one line for the pair.
            if (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
            if (c == '\n' || c == '\r') {
                ++line_;
                field += '\n';
                ++pos_;
                continue;
            }
            field += c;
            ++pos_;
        }
        error = "a quote opened on line " + std::to_string(startLine) + " is never closed";
        return false;
    }

    void skipLineBreak() {
        // The two checks take LF, CRLF or a lone CR as one break, so line_ goes up by one in each
        // case.
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int recordLine_ = 1;
};

} // namespace

bool LocalisationTable::load(const std::filesystem::path& file) {
    std::string problem;
    // A file that cannot be read returns before parse() clears anything, so a table loaded earlier
    // stays in place.
    auto text = FileText::read(file, problem);
    if (!text) {
        Log::error("localisation table \"" + file.string() + "\" cannot be read: " + problem);
        return false;
    }
    return parse(*text, file.string());
}

bool LocalisationTable::parse(std::string_view csv, const std::string& sourceName) {
    // Emptied first, so a second parse does not mix with the first. The old texts are gone even if
    // the new source then fails.
    languages_.clear();
    rows_.clear();
    rowOfKey_.clear();
    CsvReader reader(csv);
    std::string error;
    bool clean = true;
    bool headerRead = false;
    while (auto fields = reader.next(error)) {
        const std::string where =
            "localisation table \"" + sourceName + "\" line " + std::to_string(reader.recordLine());
        if (!headerRead) {
            headerRead = true;
            if (!readHeader(*fields, where, clean)) return false;
            continue;
        }
        // addRow() stands on the left of &&, so rows are still added after an earlier one has made
        // clean false.
        clean = addRow(std::move(*fields), where) && clean;
    }
    // The loop ends in the same way for malformed text and for the end of the file. Rows added
    // before the fault stay in the table.
    if (!error.empty()) {
        Log::error("localisation table \"" + sourceName + "\": " + error + "; the rest of the file is not read");
        return false;
    }
    if (!headerRead) {
        Log::error("localisation table \"" + sourceName + "\" is empty");
        return false;
    }
    return clean;
}

// Returns false only if the table cannot be read at all; faults in the columns clear clean instead
// and let the rows be read.
bool LocalisationTable::readHeader(const std::vector<std::string>& fields, const std::string& where, bool& clean) {
    if (fields.empty() || fields[0] != "key") {
        Log::error(where + ": the header must start with \"key\"; the table is not read");
        return false;
    }
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const std::string& code = fields[i];
        Language language = languageFromCode(code);
        // Converting back to a code and comparing also refuses a spelling that maps to a language
        // but is not exactly its code.
        if (!isGameLanguage(language) || languageCode(language) != code) {
            Log::error(where + ": column \"" + code + "\" is not one of the game's language codes");
            clean = false;
        } else if (columnOf(code) >= 0) {
            Log::error(where + ": language \"" + code + "\" has two columns; the first is used");
            clean = false;
        }
        // Added even if the column is unknown or a duplicate, because column i belongs to field i
        // + 1 of each row. Leaving one out would shift the texts after it into the wrong language.
        languages_.push_back(code);
    }
    for (Language language : gameLanguages) {
        if (columnOf(languageCode(language)) >= 0) continue;
        Log::error(where + ": no column for language \"" + std::string(languageCode(language)) +
                   "\"; its texts fall back to English");
        clean = false;
    }
    return true;
}

int LocalisationTable::columnOf(std::string_view code) const {
    // Finds the first match, which is why the first of two columns for the same language is the
    // one used.
    auto it = std::find(languages_.begin(), languages_.end(), code);
    return it == languages_.end() ? -1 : static_cast<int>(it - languages_.begin());
}

bool LocalisationTable::addRow(std::vector<std::string> fields, const std::string& where) {
    const std::string key = fields[0];
    if (key.empty()) {
        Log::error(where + ": a row without a key is skipped");
        return false;
    }
    if (contains(key)) {
        Log::error(where + ": key \"" + key + "\" appears again; the first row is used");
        return false;
    }
    bool clean = true;
    const std::size_t columns = languages_.size();
    // A record from the reader has at least one field, so the subtraction cannot wrap around.
    if (fields.size() - 1 != columns) {
        Log::error(
            where + ": key \"" + key + "\" has " + std::to_string(fields.size() - 1) + " texts for " +
            std::to_string(columns) + " languages" +
            (fields.size() - 1 > columns ? "; the extra ones are dropped" : "; the missing ones fall back to English"));
        clean = false;
    }
    // present separates a cell the row lacks from one that is empty. With three languages, a row
    // of a key and one text gets one cell marked present and two absent ones.
    Row row{key, std::vector<std::string>(columns), std::vector<bool>(columns, false)};
    for (std::size_t i = 0; i < columns && i + 1 < fields.size(); ++i) {
        row.cells[i] = std::move(fields[i + 1]);
        row.present[i] = true;
    }
    // The size before the push is the index the new row will get, so this has to come before
    // push_back().
    rowOfKey_.emplace(key, rows_.size());
    rows_.push_back(std::move(row));
    return clean;
}

// The pointer refers to a cell inside the table and is no longer valid once parse() clears the
// rows.
const std::string* LocalisationTable::text(std::string_view key, std::string_view languageCode) const {
    auto found = rowOfKey_.find(key);
    int column = columnOf(languageCode);
    if (found == rowOfKey_.end() || column < 0) return nullptr;
    const Row& row = rows_[found->second];
    return row.present[column] ? &row.cells[column] : nullptr;
}

std::vector<std::string> LocalisationTable::keys() const {
    std::vector<std::string> out;
    out.reserve(rows_.size());
    for (const auto& row : rows_) out.push_back(row.key);
    return out;
}

std::vector<std::string> LocalisationTable::placeholderKeys() const {
    std::vector<std::string> out;
    // Looks at whole rows, so a key is listed once however many of its languages hold a
    // placeholder.
    for (const auto& row : rows_)
        if (std::any_of(row.cells.begin(), row.cells.end(), [](const std::string& t) { return isPlaceholder(t); }))
            out.push_back(row.key);
    return out;
}

} // namespace eng
