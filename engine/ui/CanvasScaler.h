#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace eng {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How big a canvas's units are on the screen. With ScaleWithScreenSize the factor
// blends (in log space) between screen width / reference width (match 0) and screen
// height / reference height (match 1). The screen is the 1080 x 1920 reference.
class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution = {1080, 1920};
    float matchWidthOrHeight = 0;
    float constantScaleFactor = 1;  // ConstantPixelSize

    float scaleFactor() const;
    static float scaleFactorFor(Vec2 screen, Vec2 reference, float match);
};

} // namespace eng

#include "engine/core/FieldCodec.h"
ENGINE_ENUM_NAMES(eng::ScaleMode, {"ConstantPixelSize", eng::ScaleMode::ConstantPixelSize},
                  {"ScaleWithScreenSize", eng::ScaleMode::ScaleWithScreenSize});
