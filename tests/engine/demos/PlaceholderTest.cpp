/*
 * Checks fillPlaceholder against a table of formats, with repeated, adjacent, absent and cut-off
 * placeholders and with empty inputs.
 */
#include "engine/demos/Placeholder.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* format;
    const char* placeholder;
    const char* value;
    const char* expected;
};

// An empty placeholder has to be a case of its own, since a plain search for empty text matches at
// every position; the format comes back unchanged.
TEST(PlaceholderTest, ReplacesEveryPlaceholderAndLeavesTheRest) {
    const Case cases[] = {
        {"In: {count}", "{count}", "3", "In: 3"},
        {"{count}", "{count}", "12", "12"},
        {"{count} of {count}", "{count}", "2", "2 of 2"},
        {"{count}{count}", "{count}", "7", "77"},
        {"no count here", "{count}", "1", "no count here"},
        {"{coun} {count", "{count}", "1", "{coun} {count"},
        {"state: {state}", "{state}", "", "state: "},
        {"value {v} is {v}", "{v}", "{v}", "value {v} is {v}"},  // a value holding the placeholder is not replaced again
        {"left as it is", "", "x", "left as it is"},
        {"", "{count}", "1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::fillPlaceholder(c.format, c.placeholder, c.value), c.expected) << c.format;
}

} // namespace
