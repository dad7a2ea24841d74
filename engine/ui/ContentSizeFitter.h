#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"

namespace eng {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its rectangle to what the layout group on the same object needs (the content
// of a scrolling list grows with its items).
class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
    void OnEnable() override { Fit(); }
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

} // namespace eng

ENGINE_ENUM_NAMES(eng::FitMode, {"Unconstrained", eng::FitMode::Unconstrained},
                  {"PreferredSize", eng::FitMode::PreferredSize});
