/*
 * Pins down how one script line becomes words. One table pairs lines with the words they must
 * give, the other pairs broken lines with a part of their error message. A result carries either
 * words or an error, and no context or world is needed.
 */
#include "engine/automation/ScriptLexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace automation_test {
namespace {

using Words = std::vector<std::string>;

struct LexCase {
    const char* line;
    Words words;
};

// Quoted and bare pieces that touch form one word, and empty quotes give an empty word. A # starts
// a comment only at the start of a word outside quotes, and a backslash is an escape only inside
// them.
TEST(ScriptLexer, SplitsLikeAShell) {
    const LexCase cases[] = {
        {"tap 540 960", {"tap", "540", "960"}},
        {"  frames\t 3  ", {"frames", "3"}},
        {R"(expect-text @Canvas/Title "Level 1")", {"expect-text", "@Canvas/Title", "Level 1"}},
        {R"(type "two\nlines")", {"type", "two\nlines"}},
        {R"(type "say \"hi\"")", {"type", "say \"hi\""}},
        {R"(type "back\\slash")", {"type", "back\\slash"}},
        {R"(type "")", {"type", ""}},
        {R"(type ab"c d"e)", {"type", "abc de"}},
        {R"(type "# not a comment")", {"type", "# not a comment"}},
        {"# a whole comment", {}},
        {"frames 2 # the rest is a comment", {"frames", "2"}},
        {"pref-set key string a#b", {"pref-set", "key", "string", "a#b"}},
        {R"(type C:\dir)", {"type", R"(C:\dir)"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        eng::LexedLine lexed = eng::ScriptLexer::split(c.line);
        EXPECT_FALSE(lexed.error) << c.line << ": " << lexed.error.value_or("");
        EXPECT_EQ(lexed.words, c.words) << c.line;
    }
}

TEST(ScriptLexer, RejectsBrokenQuotes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(type "open)", "unterminated quote"},
        {R"(type "ends in backslash\)", "unterminated quote"},
        {R"(type "tab\t")", "unknown escape \\t"},
    };
    for (const auto& [line, message] : cases) {
        eng::LexedLine lexed = eng::ScriptLexer::split(line);
        ASSERT_TRUE(lexed.error) << line;
        // Only a part of the message is compared, so its other wording may change.
        EXPECT_NE(lexed.error->find(message), std::string::npos) << line << ": " << *lexed.error;
        // A broken line yields no words at all, so the caller cannot run half a command.
        EXPECT_TRUE(lexed.words.empty()) << line;
    }
}

} // namespace
} // namespace automation_test
