#pragma once
#include <cstdint>

namespace eng {

// A count that goes up with every change of one kind, for the process (a change in
// any world renews every cache, which is never wrong). Lookups keep the count they
// were made at and are reused while it stands.
template <class Kind>
class ChangeCount {
public:
    static std::uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    static inline std::uint64_t count_ = 1;
};

// What can give an object another canvas, another list of masks or another place in
// what is drawn: a parent or sibling order changed, an object made, destroyed, switched
// on or off or moved to another layer, a component added, destroyed, enabled or disabled.
using HierarchyChanges = ChangeCount<struct HierarchyChangeKind>;
// A transform's own values: a local position, rotation or scale set to a new value, a
// rect transform placed anew because its inputs changed.
using TransformChanges = ChangeCount<struct TransformChangeKind>;

} // namespace eng
