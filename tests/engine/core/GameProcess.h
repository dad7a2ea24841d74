#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine_test {

struct GameRun {
    int exitCode = -1;
    std::string errors;
};

// Runs the game program with `arguments` (shell words) and `environment` (NAME=VALUE
// words) on the dummy video and audio drivers; its stderr is kept in `errorsFile`.
inline GameRun runGame(const std::string& arguments, const std::filesystem::path& errorsFile,
                       const std::string& environment = "") {
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " '" + GAME_BINARY + "' "
                          + arguments + " 2> '" + errorsFile.string() + "' > /dev/null";
    int status = std::system(command.c_str());
    std::ifstream in(errorsFile);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

} // namespace engine_test
