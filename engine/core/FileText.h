#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace eng {

// Reads a whole file into memory without throwing. A path that is missing or a folder, a
// file (or pipe) of more than `maxBytes` or one that fails while being read gives nothing,
// and `problem` says why ("it is a folder", ...).
class FileText {
public:
    static constexpr std::uintmax_t kNoLimit = std::numeric_limits<std::uintmax_t>::max();

    static std::optional<std::string> read(const std::filesystem::path& file, std::string& problem,
                                           std::uintmax_t maxBytes = kNoLimit);
};

} // namespace eng
