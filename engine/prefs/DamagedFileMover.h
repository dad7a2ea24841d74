#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Sets a damaged database file aside under <file>.damaged-<YYYYmmdd-HHMMSS>, together with
// its -wal, -shm and -journal companions, so that nothing of it is lost and a fresh file can
// take its place. A name already taken gets a counter (-2, -3, ...) rather than overwritten.
class DamagedFileMover {
public:
    // Returns the new path of the file, or nothing (and the reason in `failure`).
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          std::string& failure);
    // Copies the file and its companions to such a name and leaves them in place, for a
    // file that stays in use while a damaged part of it is kept for a closer look.
    static std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file,
                                                          std::string& failure);

private:
    static std::filesystem::path freeAsideName(const std::filesystem::path& file);
    static bool copyOne(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& failure);
    static bool moveCompanions(const std::filesystem::path& file,
                               const std::filesystem::path& aside, std::string& failure);
};

} // namespace eng
