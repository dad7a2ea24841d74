#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// Values (textures and the like) by key, bounded by the bytes they hold: once over
// the bound, trim() drops the least recently used until it is under again. Trim only
// between frames: a frame's recorded drawing points at what it used.
template <class Key, class Value, class Hash = std::hash<Key>>
class TextureCache {
public:
    explicit TextureCache(std::size_t byteBound) : bound_(byteBound) {}

    // Null when absent; marks the value used in this round.
    Value* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.lastUsed = round_;
        return &it->second.value;
    }
    Value& put(const Key& key, Value value, std::size_t bytes) {
        auto [it, added] = entries_.try_emplace(key);
        if (!added) bytes_ -= it->second.bytes;
        it->second = Entry{std::move(value), bytes, round_};
        bytes_ += bytes;
        return it->second.value;
    }
    void trim() {
        ++round_;
        if (bytes_ <= bound_) return;
        std::vector<typename Map::iterator> byAge;
        byAge.reserve(entries_.size());
        for (auto it = entries_.begin(); it != entries_.end(); ++it) byAge.push_back(it);
        std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        for (auto it : byAge) {
            if (bytes_ <= bound_) break;
            bytes_ -= it->second.bytes;
            entries_.erase(it);
        }
    }
    void clear() {
        entries_.clear();
        bytes_ = 0;
    }
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t bound() const { return bound_; }

private:
    struct Entry {
        Value value;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    using Map = std::unordered_map<Key, Entry, Hash>;
    Map entries_;
    std::size_t bound_;
    std::size_t bytes_ = 0;
    std::uint64_t round_ = 0;
};

} // namespace eng
