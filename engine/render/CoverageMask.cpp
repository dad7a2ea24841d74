#include "engine/render/CoverageMask.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr int kSubScanlines = 4;
}

CoverageMask::CoverageMask(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), cells_(std::size_t(width_) * height_, 0.f) {}

void CoverageMask::addSpan(float* row, float* steps, float x0, float x1, float weight) const {
    x0 = std::clamp(x0, 0.f, float(width_));
    x1 = std::clamp(x1, 0.f, float(width_));
    if (x1 <= x0) return;
    int first = int(x0), last = std::min(width_ - 1, int(x1));
    if (first == last) {
        row[first] += (x1 - x0) * weight;
        return;
    }
    row[first] += (float(first + 1) - x0) * weight;
    steps[first + 1] += weight;
    steps[last] -= weight;
    row[last] += (x1 - float(last)) * weight;
}

void CoverageMask::fill(const std::vector<Path>& paths) {
    float top = float(height_), bottom = 0;
    for (auto& path : paths)
        for (Vec2 p : path) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    int firstRow = std::max(0, int(std::floor(top))), lastRow = std::min(height_ - 1, int(std::ceil(bottom)));
    std::vector<float> crossings;
    std::vector<float> steps(std::size_t(width_) + 1, 0.f);
    const float weight = 1.f / kSubScanlines;
    for (int y = firstRow; y <= lastRow; ++y) {
        float* row = &cells_[std::size_t(y) * width_];
        for (int s = 0; s < kSubScanlines; ++s) {
            float sy = float(y) + (float(s) + 0.5f) * weight;
            crossings.clear();
            for (auto& path : paths)
                for (std::size_t i = 0, n = path.size(); i < n; ++i) {
                    Vec2 a = path[i], b = path[(i + 1) % n];
                    if ((a.y <= sy) == (b.y <= sy)) continue;
                    crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
                addSpan(row, steps.data(), crossings[i], crossings[i + 1], weight);
        }
        float level = 0;
        for (int x = 0; x < width_; ++x) {
            level += steps[std::size_t(x)];
            steps[std::size_t(x)] = 0;
            row[x] += level;
        }
        steps[std::size_t(width_)] = 0;
    }
}

SurfacePtr CoverageMask::toSurface() const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return surface;
    for (int y = 0; y < height_; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        const float* in = &cells_[std::size_t(y) * width_];
        for (int x = 0; x < width_; ++x) {
            // Coverage is never negative: adding a half and truncating rounds it.
            auto alpha = std::uint32_t(std::min(1.f, in[x]) * 255.f + 0.5f);
            out[x] = (alpha << 24) | 0xFFFFFFu;
        }
    }
    return surface;
}

} // namespace eng
