#pragma once
#include <string>

namespace eng {

// One write to the preference store, as its write listeners see it.
struct PrefChange {
    enum class Kind { Int, Float, String, Deleted, DeletedAll };

    std::string key;    // empty for DeletedAll
    Kind kind = Kind::Int;
    std::string value;  // the value written, as text; empty for the two deletions
};

const char* prefChangeKindName(PrefChange::Kind kind);

} // namespace eng
