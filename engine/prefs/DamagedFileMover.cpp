/*
 * Sets a damaged file aside, by moving or copying it, under a free name stamped with the local
 * time. Companion files go along with the same suffixes, so that the set still belongs together.
 * Failures come back as an empty result with the reason in failure; steps already done are not
 * undone.
 */
#include "engine/prefs/DamagedFileMover.h"

#include <array>
#include <ctime>
#include <string_view>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Files SQLite keeps beside a database; it finds them by the database's name plus these endings.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::string localTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool pathTaken(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link still counts as taken, as does a
    // path whose status cannot be read.
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// The whole set must be free, because a POSIX rename silently replaces an existing target.
bool nameSetTaken(const fs::path& aside) {
    if (pathTaken(aside)) return true;
    for (auto suffix : kCompanionSuffixes)
        if (pathTaken(withSuffix(aside, suffix))) return true;
    return false;
}

bool moveOne(const fs::path& from, const fs::path& to, std::string& failure) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return true;
    failure = "cannot rename " + from.string() + " to " + to.string() + ": " + error.message();
    return false;
}

} // namespace

std::optional<fs::path> DamagedFileMover::moveAside(const fs::path& file, std::string& failure) {
    if (!pathTaken(file)) {
        failure = file.string() + " does not exist";
        return std::nullopt;
    }
    fs::path aside = freeAsideName(file);
    if (!moveOne(file, aside, failure)) return std::nullopt;
    if (!moveCompanions(file, aside, failure)) return std::nullopt;
    return aside;
}

std::optional<fs::path> DamagedFileMover::copyAside(const fs::path& file, std::string& failure) {
    if (!pathTaken(file)) {
        failure = file.string() + " does not exist";
        return std::nullopt;
    }
    fs::path aside = freeAsideName(file);
    if (!copyOne(file, aside, failure)) return std::nullopt;
    for (auto suffix : kCompanionSuffixes) {
        fs::path companion = withSuffix(file, suffix);
        if (pathTaken(companion) && !copyOne(companion, withSuffix(aside, suffix), failure)) return std::nullopt;
    }
    return aside;
}

bool DamagedFileMover::copyOne(const fs::path& from, const fs::path& to, std::string& failure) {
    std::error_code error;
    // Without an overwrite option, an existing target is an error and stays as it was.
    fs::copy_file(from, to, fs::copy_options::none, error);
    if (!error) return true;
    failure = "cannot copy " + from.string() + " to " + to.string() + ": " + error.message();
    return false;
}

fs::path DamagedFileMover::freeAsideName(const fs::path& file) {
    fs::path base = withSuffix(file, ".damaged-" + localTimestamp());
    fs::path candidate = base;
    // Setting the same file aside again within one second gives the same stamp; the second gets
    // -2, the next -3.
    for (int counter = 2; nameSetTaken(candidate); ++counter)
        candidate = withSuffix(base, "-" + std::to_string(counter));
    return candidate;
}

bool DamagedFileMover::moveCompanions(const fs::path& file, const fs::path& aside,
                                      std::string& failure) {
    for (auto suffix : kCompanionSuffixes) {
        fs::path companion = withSuffix(file, suffix);
        if (pathTaken(companion) && !moveOne(companion, withSuffix(aside, suffix), failure)) {
            // The main file has already moved, so the message says where it is now as well as
            // which companion failed.
            failure = "moved " + file.string() + " to " + aside.string() + " but " + failure;
            return false;
        }
    }
    return true;
}

} // namespace eng
