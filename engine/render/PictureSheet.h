#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Lays PNG pictures out as numbered thumbnails on one sheet, row by row, and saves it
// as a PNG: a contact sheet of screenshots. The numbers run 1, 2, ... in the order given.
class PictureSheet {
public:
    struct Layout {
        int columns = 10;
        int tileWidth = 162;    // thumbnails keep each picture's proportions
        int gap = 12;
        int captionHeight = 44;  // the strip under each thumbnail holding its number
    };

    // False with `error` set when a picture cannot be read or the sheet cannot be
    // written; nothing is written then.
    static bool compose(const std::vector<std::filesystem::path>& pictures, const Layout& layout,
                        const std::filesystem::path& out, std::string& error);
};

} // namespace eng
