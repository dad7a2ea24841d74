#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The words of one script line, or why the line cannot be split.
struct LexedLine {
    std::vector<std::string> words;
    std::optional<std::string> error;
};

// Splits a script line into words the way a shell does: blanks separate words, double
// quotes group (inside them \n is a line break, \" a quote and \\ a backslash), and a
// `#` that starts a word outside quotes comments out the rest of the line.
class ScriptLexer {
public:
    static LexedLine split(std::string_view line);
};

} // namespace eng
