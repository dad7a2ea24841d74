#pragma once
#include "engine/core/LaunchOptions.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace eng::test {

// Launch options of a headless run in a fresh profile folder of its own under the
// temporary folder (named from `prefix`); the caller removes the folder.
inline LaunchOptions headlessInFreshProfile(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    LaunchOptions options;
    options.headless = true;
    options.profile = mkdtemp(pattern.data());
    return options;
}

} // namespace eng::test
