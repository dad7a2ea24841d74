/*
 * Turns script text into command lines with typed arguments, and collects an error for each line
 * that does not fit. parse cuts the source at line breaks; parseLine then splits the words, finds
 * the command, matches its forms and runs its validator, stopping at the first problem in that
 * line. A bad line does not stop the lines after it, so one pass reports them all.
 */
#include "engine/automation/ScriptParser.h"

#include "engine/automation/ScriptLexer.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace eng {
namespace {

// The whole word must be used up, so 12abc is refused, as are +5 and numbers too large for an int.
std::optional<int> wholeNumber(const std::string& word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<float> finiteNumber(const std::string& word) {
    float value = 0;
    // from_chars accepts no plus sign, so it is stepped over: +0.5 reads as 0.5.
    const char* begin = word.data() + (word.starts_with('+') ? 1 : 0);
    auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
    // from_chars also reads words such as inf and nan, so the finite test keeps them out of the
    // commands.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quoted(const std::string& word) { return "'" + word + "'"; }

// Converts one word to its argument type, or returns the error.
std::optional<std::string> convert(const ArgSpec& argSpec, const std::string& word, ArgValue& out) {
    switch (argSpec.type) {
    case ArgType::Int:
    // Both types are stored as int; Count only adds the rule that the number is not negative.
    case ArgType::Count: {
        auto n = wholeNumber(word);
        if (!n) return argSpec.name + " must be a whole number, got " + quoted(word);
        if (argSpec.type == ArgType::Count && *n < 0) return argSpec.name + " must not be negative, got " + quoted(word);
        out = *n;
        return std::nullopt;
    }
    case ArgType::Float: {
        auto f = finiteNumber(word);
        if (!f) return argSpec.name + " must be a number, got " + quoted(word);
        out = *f;
        return std::nullopt;
    }
    case ArgType::Text: out = word; return std::nullopt;
    case ArgType::Target: {
        std::string error;
        auto target = Target::parse(word, error);
        if (!target) return error;
        out = std::move(*target);
        return std::nullopt;
    }
    case ArgType::Bool:
        if (word != "true" && word != "false") return argSpec.name + " must be true or false, got " + quoted(word);
        out = word == "true";
        return std::nullopt;
    case ArgType::Choice:
        for (auto& c : argSpec.choices)
            if (c == word) {
                out = word;
                return std::nullopt;
            }
        // Borrows the usage text of a form with just this argument, without its first character,
        // so the message and the usage line word the choices alike.
        return argSpec.name + " must be one of " + CommandForm{{argSpec}, {}}.usage("").substr(1) + ", got " + quoted(word);
    }
    return "unknown argument type";
}

// Word 0 is the command, so argument a comes from word a + 1. Required arguments are filled first:
// with two required, word 3 is a = 2 and takes optional[0]. The caller must have checked the
// count, since the indexing here does not.
std::optional<std::string> convertAll(const CommandForm& form, const std::vector<std::string>& words, CommandArgs& out) {
    // matchForm tries several forms on the same output, and a failed one may have left values
    // behind.
    out.values.clear();
    for (size_t i = 1; i < words.size(); ++i) {
        size_t a = i - 1;
        const ArgSpec& argSpec = a < form.required.size() ? form.required[a] : form.optional[a - form.required.size()];
        ArgValue value;
        if (auto error = convert(argSpec, words[i], value)) return error;
        out.values.push_back(std::move(value));
    }
    return std::nullopt;
}

// The first form the words fit; the error of the first form with the right count otherwise.
std::optional<std::string> matchForm(const CommandSpec& command, const std::vector<std::string>& words, CommandArgs& out) {
    std::optional<std::string> firstError;
    size_t count = words.size() - 1;
    for (size_t f = 0; f < command.forms.size(); ++f) {
        if (!command.forms[f].takes(count)) continue;
        auto error = convertAll(command.forms[f], words, out);
        if (!error) {
            // Records which form matched, as its index in the command's list.
            out.form = static_cast<int>(f);
            return std::nullopt;
        }
        if (!firstError) firstError = error;
    }
    // A conversion error means some form took this many arguments, so it says more than the count
    // message below.
    if (firstError) return firstError;
    return "wrong number of arguments (" + std::to_string(count) + "); usage: " + command.usage();
}

} // namespace

ParsedScript ScriptParser::parse(std::string_view source, const ScriptContext& context) const {
    ParsedScript out;
    int number = 0;
    while (!source.empty() || number == 0) {
        ++number;
        size_t end = source.find('\n');
        std::string_view text = source.substr(0, end);
        // Drops the carriage return of Windows line endings, so that it does not show up in the
        // text kept for messages.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        parseLine(number, text, context, out);
        if (end == std::string_view::npos) break;
        source.remove_prefix(end + 1);
    }
    return out;
}

void ScriptParser::parseLine(int number, std::string_view text, const ScriptContext& context, ParsedScript& out) const {
    auto fail = [&](std::string message) { out.errors.push_back({number, std::string(text), std::move(message)}); };
    LexedLine lexed = ScriptLexer::split(text);
    if (lexed.error) return fail(*lexed.error);
    // Blank and comment-only lines leave no entry, yet they were counted, so later line numbers
    // still match the file.
    if (lexed.words.empty()) return;
    const CommandSpec* command = commands_.find(lexed.words.front());
    if (!command) return fail("unknown command '" + lexed.words.front() + "'");
    // The line keeps a pointer into the command set, which must therefore outlive the parsed
    // script.
    ScriptLine line{number, std::string(text), command, {}};
    if (auto error = matchForm(*command, lexed.words, line.args)) return fail(command->name + ": " + *error);
    // Runs only after the arguments are converted, so a validator can read them by position and
    // type.
    if (command->validate)
        if (auto error = command->validate(line.args, context)) return fail(command->name + ": " + *error);
    out.lines.push_back(std::move(line));
}

} // namespace eng
