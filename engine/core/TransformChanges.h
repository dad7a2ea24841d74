#pragma once
#include <cstdint>

namespace eng {

// Counts the changes of any transform's own values: a local position, rotation or
// scale set to a new value, a rect transform placed anew because its inputs changed.
// A world frame cached at one count holds while the count (and the hierarchy's) stands.
class TransformChanges {
public:
    static std::uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    static inline std::uint64_t count_ = 1;
};

} // namespace eng
