#pragma once
#include "engine/render/Renderer.h"

namespace eng {

// Keeps each finished frame in memory (for screenshots); shows nothing.
class HeadlessRenderer : public Renderer {};

} // namespace eng
