#pragma once
#include <filesystem>

namespace eng {

// Something that can save the last drawn frame as a PNG (the renderer).
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // False (and a log line) when the frame cannot be written.
    virtual bool savePng(const std::filesystem::path& file) = 0;
};

} // namespace eng
