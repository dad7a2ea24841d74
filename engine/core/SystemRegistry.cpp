/*
 * Collects named factories with priorities in one process-wide list and hands out sorted copies.
 */
#include "engine/core/SystemRegistry.h"

#include <algorithm>

namespace eng {

SystemRegistry& SystemRegistry::instance() {
    // Built on first use, so static initialisers can add entries in whatever order they run.
    static SystemRegistry registry;
    return registry;
}

bool SystemRegistry::add(std::string name, int priority, Factory factory) {
    entries_.push_back({std::move(name), priority, std::move(factory)});
    return true;
}

std::vector<SystemRegistry::Entry> SystemRegistry::ordered() const {
    auto sorted = entries_;
    // Stable, so equal priorities keep the order they were added in.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.priority < b.priority; });
    return sorted;
}

} // namespace eng
