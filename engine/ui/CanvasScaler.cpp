/*
 * Computes how many screen pixels one canvas unit covers, either as a fixed number or from the
 * screen size against a reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENGINE_REGISTER(CanvasScaler, Behaviour) {
    type.field("uiScaleMode", &CanvasScaler::uiScaleMode);
    type.field("referenceResolution", &CanvasScaler::referenceResolution);
    type.field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // The registered name differs from the member it sets.
    type.field("scaleFactor", &CanvasScaler::constantScaleFactor);
}

float CanvasScaler::scaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    match = std::clamp(match, 0.f, 1.f);
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // A 2160 x 1920 screen against 1080 x 1920 has logs 1 and 0; match 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::scaleFactor() const {
    // Zero or less falls back to 1, because Canvas divides by this factor.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    return scaleFactorFor(Camera::screenSize(), referenceResolution, matchWidthOrHeight);
}

} // namespace eng
