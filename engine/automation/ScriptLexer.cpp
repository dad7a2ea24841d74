/*
 * Cuts one line into words in a single left-to-right pass. split gathers plain characters itself
 * and hands each quoted part to readQuoted, which appends to the same word and says where to go
 * on. An error inside quotes drops the words found so far, so a result holds words or an error and
 * not both.
 */
#include "engine/automation/ScriptLexer.h"

namespace eng {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted part starting after the opening quote; returns the index after the
// closing quote, or nothing (with `error` set) when the quote is never closed.
std::optional<size_t> readQuoted(std::string_view line, size_t i, std::string& word, std::string& error) {
    for (; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return i + 1;
        if (c != '\\') {
            word += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so it ends up as an
        // unterminated quote.
        if (i + 1 >= line.size()) break;
        char next = line[++i];
        if (next == 'n') word += '\n';
        else if (next == '"') word += '"';
        else if (next == '\\') word += '\\';
        else {
            error = "unknown escape \\";
            error.push_back(next);
            error += " inside quotes (use \\n, \\\" or \\\\)";
            return std::nullopt;
        }
    }
    error = "unterminated quote";
    return std::nullopt;
}

} // namespace

LexedLine ScriptLexer::split(std::string_view line) {
    LexedLine result;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        // Tested only where a word would start, so a#b stays one word while a #b drops the rest.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        // Quotes may open in the middle of a word: ab"c d"e becomes the single word abc de. A bare
        // pair of quotes gives an empty word, which still counts as an argument.
        while (i < line.size() && !isBlank(line[i])) {
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            std::string error;
            auto next = readQuoted(line, i + 1, word, error);
            if (!next) {
                result.error = error;
                result.words.clear();
                return result;
            }
            i = *next;
        }
        result.words.push_back(std::move(word));
    }
    return result;
}

} // namespace eng
