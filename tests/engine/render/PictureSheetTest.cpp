/*
 * Tests composing pictures into one contact sheet by writing real PNG files and reading the result
 * back. The fixture gives each test a scratch directory, where picture() makes inputs of one
 * colour; read() and pixel() then sample the finished sheet. One test checks the grid's geometry
 * and contents, the other that a failed composition leaves no file behind.
 */
#include "engine/render/PictureSheet.h"
#include "engine/render/SurfacePtr.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

class PictureSheetTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's directory,
    // which the destructor deletes with everything in it.
    PictureSheetTest() : dir(fs::temp_directory_path() / ("sheet-test-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
    }
    ~PictureSheetTest() override { fs::remove_all(dir); }

    // A screenshot-shaped picture of one colour.
    fs::path picture(const std::string& name, std::uint32_t argb, int w = 108, int h = 192) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(s.get(), nullptr, argb);
        const fs::path file = dir / name;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used
        // in a function that returns a path.
        EXPECT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0);
        return file;
    }
    static std::uint32_t pixel(SDL_Surface* s, int x, int y) {
        // The pitch is in bytes, so it is divided by 4 to step in 32-bit pixels; read() converts
        // to ARGB8888 to make that hold and to let colours compare as 0xAARRGGBB.
        return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    }
    static SurfacePtr read(const fs::path& file) {
        SurfacePtr loaded(IMG_Load(file.string().c_str()));
        return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    fs::path dir;
};

TEST_F(PictureSheetTest, ThumbnailsGoRowByRowKeepingTheirProportionsOverTheirNumbers) {
    const std::vector<std::uint32_t> colours{0xffff0000, 0xff00ff00, 0xff0000ff};
    std::vector<fs::path> pictures;
    for (std::size_t i = 0; i < colours.size(); ++i) pictures.push_back(picture("p" + std::to_string(i) + ".png", colours[i]));
    PictureSheet::Layout layout;
    layout.columns = 2;
    layout.tileWidth = 54;  // half of 108: thumbnails 54 x 96
    layout.gap = 10;
    layout.captionHeight = 30;
    std::string error;
    const fs::path out = dir / "sheet.png";
    ASSERT_TRUE(PictureSheet::compose(pictures, layout, out, error)) << error;

    SurfacePtr sheet = read(out);
    ASSERT_TRUE(sheet);
    // Three pictures in two columns need two rows, with a gap before each cell and after the last:
    // 138 x 282 pixels.
    EXPECT_EQ(sheet->w, 2 * (54 + 10) + 10);
    EXPECT_EQ(sheet->h, 2 * (96 + 30 + 10) + 10);
    const int cellW = 64, cellH = 136;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Cells fill from the left, then down: picture 2 has column 0 and row 1, so its corner is
        // at (10, 146).
        const int x = 10 + static_cast<int>(i % 2) * cellW, y = 10 + static_cast<int>(i / 2) * cellH;
        EXPECT_EQ(pixel(sheet.get(), x + 27, y + 48), colours[i]) << "thumbnail " << i;
        EXPECT_EQ(pixel(sheet.get(), x + 1, y + 96 + 1), 0xffffffffu) << "caption strip " << i;
        bool inked = false;
        for (int dy = 0; dy < 30 && !inked; ++dy)
            for (int dx = 0; dx < 54 && !inked; ++dx) inked = pixel(sheet.get(), x + dx, y + 96 + dy) != 0xffffffffu;
        EXPECT_TRUE(inked) << "the number of thumbnail " << i << " is drawn";
    }
    // The empty fourth cell's middle, (101, 194), must match (2, 2), which lies in the margin and
    // shows the sheet's background.
    EXPECT_EQ(pixel(sheet.get(), 10 + cellW + 27, 10 + cellH + 48), pixel(sheet.get(), 2, 2)) << "no fourth thumbnail";
}

TEST_F(PictureSheetTest, AnUnreadablePictureWritesNothing) {
    const std::vector<fs::path> pictures{picture("good.png", 0xff123456), dir / "missing.png"};
    std::string error;
    const fs::path out = dir / "sheet.png";
    EXPECT_FALSE(PictureSheet::compose(pictures, PictureSheet::Layout{}, out, error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(PictureSheet::compose({}, PictureSheet::Layout{}, out, error));
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
} // namespace eng
