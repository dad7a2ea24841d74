#pragma once
#include <string>

namespace game {

// A level's variant index kept in the preference store under `key`, turning over
// 0, 1, ..., count - 1, 0, ... A stored index outside 0 to count - 1 (a damaged store,
// or one from a version with more variants) reads as variant 0 and is stored so.
class StoredVariant {
public:
    StoredVariant(std::string key, int count) : key_(std::move(key)), count_(count) {}

    // The raw stored index, 0 when absent.
    int stored() const;
    void store(int index) const;
    // The variant to show: the stored index when it is in range, else 0 (stored back).
    int current() const;
    // The next variant after the stored one.
    void saveNext() const;

private:
    std::string key_;
    int count_;
};

} // namespace game
