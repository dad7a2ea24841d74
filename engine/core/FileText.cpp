/*
 * Loads a file into a string in blocks and reports failure through an empty result plus a reason.
 * The path's kind and size are checked first, to refuse early; the limit is then enforced again on
 * the bytes that really arrive.
 */
#include "engine/core/FileText.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace eng {

std::optional<std::string> FileText::read(const std::filesystem::path& file, std::string& problem,
                                          std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    // The overloads taking an error code are used because the plain ones throw.
    std::error_code error;
    auto status = fs::status(file, error);
    if (!fs::exists(status)) {
        problem = "it does not exist";
        return std::nullopt;
    }
    if (fs::is_directory(status)) {
        problem = "it is a folder, not a file";
        return std::nullopt;
    }
    // Pipes and devices (a shell's <(...), /dev/stdin) are read too, up to the limit.
    std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(file, error) : 0;
    // If the size can't be had, or the file isn't a regular one, the limit in the loop decides.
    if (!error && size > maxBytes) {
        problem = "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
        return std::nullopt;
    }
    // Owns the handle, so each return below closes it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        problem = "it cannot be opened: " + std::generic_category().message(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        // The file may have grown since its size was read.
        if (text.size() + got > maxBytes) {
            problem = "it is more than the " + std::to_string(maxBytes) + " bytes allowed";
            return std::nullopt;
        }
        text.append(buffer, got);
    }
    // fread gives 0 both at the end and on an error; only this tells them apart.
    if (std::ferror(in.get())) {
        problem = "it cannot be read: " + std::generic_category().message(errno);
        return std::nullopt;
    }
    return text;
}

} // namespace eng
