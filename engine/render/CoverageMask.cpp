#include "engine/render/CoverageMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {
constexpr int kSubScanlines = 4;
constexpr float kEndOfSubScanline = -1e30f;
}

CoverageMask::CoverageMask(int width, int height) : CoverageMask(width, height, 0) {}

CoverageMask::CoverageMask(int width, int height, int firstRow, int firstColumn)
    : width_(std::max(1, width)), height_(std::max(1, height)), firstRow_(firstRow), firstColumn_(std::max(0, firstColumn)),
      cells_(new float[std::size_t(width_) * std::size_t(height_)]) {}

// Before the first fill the cells are not cleared: the first fill writes every one.
void CoverageMask::clearRows(int from, int to) {
    if (to >= from)
        std::fill(cells_.get() + std::size_t(from) * width_, cells_.get() + std::size_t(to + 1) * width_, 0.f);
}

void CoverageMask::addSpan(float* row, float* steps, float x0, float x1, float weight) const {
    const int c = firstColumn_;
    x0 = std::clamp(x0, float(c), float(c + width_));
    x1 = std::clamp(x1, float(c), float(c + width_));
    if (x1 <= x0) return;
    int first = int(x0), last = std::min(c + width_ - 1, int(x1));
    if (first == last) {
        row[first - c] += (x1 - x0) * weight;
        return;
    }
    row[first - c] += (float(first + 1) - x0) * weight;
    steps[first + 1 - c] += weight;
    steps[last - c] -= weight;
    row[last - c] += (x1 - float(last)) * weight;
}

void CoverageMask::fill(const std::vector<Path>& paths) {
    float top = float(firstRow_ + height_), bottom = float(firstRow_);
    for (auto& path : paths)
        for (Vec2 p : path) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    int firstRow = std::max(firstRow_, int(std::floor(top))),
        lastRow = std::min(firstRow_ + height_ - 1, int(std::ceil(bottom)));
    // A row whose sub-scanlines cross the paths where the row above did gets the same
    // coverage: the straight middle of a big shape is worked out once.
    std::vector<Edge> edges = edgesOf(paths);
    std::vector<const Edge*> active;
    std::size_t nextEdge = 0;
    std::vector<float> crossings, lastCrossings;
    std::vector<float> added(std::size_t(width_) + 1, 0.f), steps(std::size_t(width_) + 1, 0.f);
    int addedFrom = 0, addedTo = -1;
    if (blank_) {  // rows of this mask, counted from its first
        clearRows(0, std::min(firstRow - firstRow_, height_) - 1);
        clearRows(std::max(lastRow, firstRow - 1) + 1 - firstRow_, height_ - 1);
    }
    for (int y = firstRow; y <= lastRow; ++y) {
        rowCrossings(edges, nextEdge, active, y, crossings);
        if (y == firstRow || crossings != lastCrossings) {
            coverRow(crossings, added, steps, addedFrom, addedTo);
            std::swap(crossings, lastCrossings);
        }
        float* row = &cells_[std::size_t(y - firstRow_) * width_];
        if (blank_) {
            std::fill(row, row + width_, 0.f);
            if (addedTo >= addedFrom)
                std::memcpy(row + addedFrom, &added[std::size_t(addedFrom)],
                            std::size_t(addedTo - addedFrom + 1) * sizeof(float));
        } else
            for (int x = addedFrom; x <= addedTo; ++x) row[x] += added[std::size_t(x)];
    }
    blank_ = false;
}

// The paths' edges that are not level, top first.
std::vector<CoverageMask::Edge> CoverageMask::edgesOf(const std::vector<Path>& paths) {
    std::vector<Edge> edges;
    for (auto& path : paths)
        for (std::size_t i = 0, n = path.size(); i < n; ++i) {
            Vec2 a = path[i], b = path[(i + 1) % n];
            if (a.y != b.y) edges.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });
    return edges;
}

// Where each of the row's sub-scanlines crosses the edges, in order along it, each
// sub-scanline's list closed by a mark. Rows come top to bottom: `active` holds the
// edges reached so far that may still be crossed, `next` the first edge not reached.
void CoverageMask::rowCrossings(const std::vector<Edge>& edges, std::size_t& next, std::vector<const Edge*>& active,
                                int y, std::vector<float>& out) const {
    out.clear();
    for (int s = 0; s < kSubScanlines; ++s) {
        float sy = float(y) + (float(s) + 0.5f) / kSubScanlines;
        while (next < edges.size() && edges[next].top <= sy) active.push_back(&edges[next++]);
        std::erase_if(active, [sy](const Edge* e) { return e->bottom <= sy; });
        std::size_t begin = out.size();
        for (const Edge* e : active) {
            Vec2 a = e->a, b = e->b;
            if ((a.y <= sy) == (b.y <= sy)) continue;
            out.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(out.begin() + long(begin), out.end());
        out.push_back(kEndOfSubScanline);
    }
}

// The coverage one row gets from its crossings, into `added` between `from` and `to`.
void CoverageMask::coverRow(const std::vector<float>& crossings, std::vector<float>& added, std::vector<float>& steps,
                            int& from, int& to) const {
    for (int x = from; x <= to; ++x) added[std::size_t(x)] = 0;
    from = width_;
    to = -1;
    const float weight = 1.f / kSubScanlines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (crossings[i] != kEndOfSubScanline) continue;
        for (std::size_t j = begin; j + 1 < i; j += 2) {
            const int c = firstColumn_;
            float x0 = std::clamp(crossings[j], float(c), float(c + width_));
            float x1 = std::clamp(crossings[j + 1], float(c), float(c + width_));
            if (x1 <= x0) continue;
            from = std::min(from, int(x0) - c);
            to = std::max(to, std::min(width_ - 1, int(x1) - c));
            addSpan(added.data(), steps.data(), x0, x1, weight);
        }
        begin = i + 1;
    }
    float level = 0;
    for (int x = from; x <= to; ++x) {
        level += steps[std::size_t(x)];
        steps[std::size_t(x)] = 0;
        added[std::size_t(x)] += level;
    }
    if (to >= 0) steps[std::size_t(to) + 1] = 0;
}

SurfacePtr CoverageMask::toSurface() {
    if (blank_) clearRows(0, height_ - 1);
    blank_ = false;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return surface;
    const std::size_t rowBytes = std::size_t(width_) * sizeof(float);
    for (int y = 0; y < height_; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        const float* in = &cells_[std::size_t(y) * width_];
        if (y > 0 && std::memcmp(in, in - width_, rowBytes) == 0) {
            std::memcpy(out, reinterpret_cast<const std::uint8_t*>(out) - surface->pitch, std::size_t(width_) * 4);
            continue;
        }
        for (int x = 0; x < width_; ++x) {
            // Coverage is never negative: adding a half and truncating rounds it.
            auto alpha = std::uint32_t(std::min(1.f, in[x]) * 255.f + 0.5f);
            out[x] = (alpha << 24) | 0xFFFFFFu;
        }
    }
    return surface;
}

} // namespace eng
