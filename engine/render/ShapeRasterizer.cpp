/*
 * Turns a vector shape's geometry into a coverage mask. The padding decides how far the local
 * rectangle grows, maskSize turns the grown rectangle into pixels, and the mask functions send
 * ShapeMesh's points through a PixelMap before CoverageMask fills them. Width and height should be
 * those maskSize gave for the same shape and layout, or the drawing is scaled unevenly.
 */
#include "engine/render/ShapeRasterizer.h"

#include "engine/render/CoverageMask.h"
#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

using Path = CoverageMask::Path;

// Local units of the grown rectangle -> mask pixels (y down).
struct PixelMap {
    Rect grown;
    float sx, sy;
    Vec2 operator()(Vec2 p) const { return {(p.x - grown.x) * sx, (grown.y + grown.height - p.y) * sy}; }
    Path apply(const std::vector<Vec2>& path) const {
        Path out;
        out.reserve(path.size());
        for (Vec2 p : path) out.push_back((*this)(p));
        return out;
    }
};

// The scale comes from the whole pixel size, not from pixels per unit, so the grown rectangle
// fills the mask exactly even after maskSize has rounded up.
PixelMap pixelMap(const Sprite& shape, Vec2 localSize, int width, int height) {
    float pad = ShapeRasterizer::padding(shape);
    Rect grown{-pad, -pad, localSize.x + 2 * pad, localSize.y + 2 * pad};
    return {grown, float(width) / grown.width, float(height) / grown.height};
}

// Reads the stroke's indices six at a time and takes entries 0, 1, 2 and 5 as the corners of one
// quad, in order around it. This relies on the index order ShapeMesh::stroke emits, so the two
// must change together.
std::vector<Path> strokeQuads(const std::vector<Vec2>& path, float width, bool closed, const PixelMap& map) {
    Mesh m = ShapeMesh::stroke(path, width, closed);
    std::vector<Path> quads;
    for (std::size_t i = 0; i + 5 < m.indices.size(); i += 6) {
        int a = m.indices[i], a1 = m.indices[i + 1], b1 = m.indices[i + 2], b = m.indices[i + 5];
        quads.push_back(map.apply({m.points[a], m.points[a1], m.points[b1], m.points[b]}));
    }
    return quads;
}

void fillEach(CoverageMask& mask, const std::vector<Path>& quads) {
    for (const Path& q : quads) mask.fill(q);
}

} // namespace

float ShapeRasterizer::padding(const Sprite& shape) {
    float reach = 0;
    if (shape.shape == ShapeKind::Line) reach = shape.lineWidth * 2;  // mitred corners reach further
    if (shape.shape == ShapeKind::Polygon && shape.outline) reach = shape.outlineWidth * 2;
    return reach > 0 ? reach + 1 : 0;
}

Vec2 ShapeRasterizer::maskSize(const Sprite& shape, Vec2 localSize, Vec2 ppu) {
    float pad = padding(shape);
    return {std::ceil((localSize.x + 2 * pad) * ppu.x), std::ceil((localSize.y + 2 * pad) * ppu.y)};
}

SurfacePtr ShapeRasterizer::fillMask(const Sprite& shape, Vec2 localSize, int width, int height) {
    return fillMaskPart(shape, localSize, width, height, SDL_Rect{0, 0, width, height});
}

SurfacePtr ShapeRasterizer::fillMaskPart(const Sprite& shape, Vec2 localSize, int width, int height,
                                         const SDL_Rect& part) {
    PixelMap map = pixelMap(shape, localSize, width, height);
    Rect rect{0, 0, localSize.x, localSize.y};
    // The window's offset is passed as y before x, unlike its size.
    CoverageMask mask(part.w, part.h, part.y, part.x);
    if (shape.shape == ShapeKind::Line) {
        std::vector<Vec2> points;
        for (Vec2 f : shape.linePoints()) points.push_back({f.x * rect.width, f.y * rect.height});
        fillEach(mask, strokeQuads(points, shape.lineWidth, false, map));
    } else {
        // The fill ends under the middle of an inner outline, so no gap shows between them: an
        // outline 4 wide insets the fill by 2.
        float inset = shape.outline && shape.outlineWidth > 0 && shape.shape != ShapeKind::Polygon ? shape.outlineWidth * 0.5f : 0;
        mask.fill(map.apply(ShapeMesh::boundary(shape, rect, inset)));
    }
    return mask.toSurface();
}

SurfacePtr ShapeRasterizer::outlineMask(const Sprite& shape, Vec2 localSize, int width, int height) {
    if (!shape.outline || shape.outlineWidth <= 0 || shape.shape == ShapeKind::Line) return nullptr;
    PixelMap map = pixelMap(shape, localSize, width, height);
    Rect rect{0, 0, localSize.x, localSize.y};
    CoverageMask mask(width, height);
    if (shape.shape == ShapeKind::Polygon) {
        fillEach(mask, strokeQuads(ShapeMesh::boundary(shape, rect, 0), shape.outlineWidth, true, map));
    } else {
        // The ring between the boundary and the boundary moved in by the width.
        mask.fill({map.apply(ShapeMesh::boundary(shape, rect, 0)),
                   map.apply(ShapeMesh::boundary(shape, rect, shape.outlineWidth))});
    }
    return mask.toSurface();
}

} // namespace eng
