#pragma once
#include "engine/core/Vector.h"
#include "engine/render/SurfacePtr.h"

#include <memory>
#include <vector>

namespace eng {

// An anti-aliased alpha mask filled with polygons (pixels, origin top left, y down):
// 4 sub-scanlines per pixel, exact coverage along each one.
class CoverageMask {
public:
    using Path = std::vector<Vec2>;

    CoverageMask(int width, int height);
    // Columns firstColumn .. + width - 1 of rows firstRow .. + height - 1 of a larger
    // mask whose left edge is column 0: paths are given in the larger mask's pixels. Each
    // pixel gets the coverage it gets there where the paths cross neither of the window's
    // edges inside the larger mask (they are placed so that they do not).
    CoverageMask(int width, int height, int firstRow, int firstColumn = 0);

    // Fills the inside of the closed paths together, by the even-odd rule (a path
    // inside another cuts a hole). Coverage adds up and is capped at full.
    void fill(const std::vector<Path>& paths);
    void fill(const Path& path) { fill(std::vector<Path>{path}); }

    // `y` counts from the first row of this mask.
    float coverage(int x, int y) const { return blank_ ? 0.f : cells_[std::size_t(y) * width_ + x]; }
    // White with the mask as alpha, for drawing with any colour.
    SurfacePtr toSurface();

private:
    // The partly covered end pixels go straight into `row`; the whole ones between as
    // a step up and down in `steps`, summed once the row's sub-scanlines are done.
    void addSpan(float* row, float* steps, float x0, float x1, float weight) const;
    struct Edge {
        Vec2 a, b;
        float top, bottom;
    };
    static std::vector<Edge> edgesOf(const std::vector<Path>& paths);
    void rowCrossings(const std::vector<Edge>& edges, std::size_t& next, std::vector<const Edge*>& active, int y,
                      std::vector<float>& out) const;
    void coverRow(const std::vector<float>& crossings, std::vector<float>& added, std::vector<float>& steps, int& from,
                  int& to) const;

    int width_, height_;
    int firstRow_ = 0, firstColumn_ = 0;
    void clearRows(int from, int to);

    std::unique_ptr<float[]> cells_;
    bool blank_ = true;  // nothing filled yet: a row's coverage is copied, not added
};

} // namespace eng
