/*
 * Copies the layout group's preferred size onto the rectangle of the same object, on the axes set
 * to PreferredSize; LateUpdate repeats this, so the rectangle follows its content.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Reflect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

void ContentSizeFitter::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    auto* group = getComponent<LayoutGroup>();
    if (!rect || !group) return;
    Vec2 wanted = group->preferredSize();
    // Starts from the current size, so an Unconstrained axis is written back unchanged.
    Vec2 size = rect->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = wanted.x;
    if (verticalFit == FitMode::PreferredSize) size.y = wanted.y;
    rect->setSize(size);
}

ENGINE_REGISTER(ContentSizeFitter, Behaviour) {
    type.field("horizontalFit", &ContentSizeFitter::horizontalFit);
    type.field("verticalFit", &ContentSizeFitter::verticalFit);
    type.op("Fit", &ContentSizeFitter::Fit);
}

} // namespace eng
