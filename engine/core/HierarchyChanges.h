#pragma once
#include <cstdint>

namespace eng {

// Counts the changes that can give an object another canvas, another list of masks or
// another place in what is drawn: a parent or sibling order changed, an object made,
// destroyed, switched on or off or moved to another layer, a component added, destroyed,
// enabled or disabled. Lookups that walk the hierarchy keep the count they were made
// at and are reused while it stands. One count for the process: a change in any world
// renews every cache, which is never wrong.
class HierarchyChanges {
public:
    static std::uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    static inline std::uint64_t count_ = 1;
};

} // namespace eng
