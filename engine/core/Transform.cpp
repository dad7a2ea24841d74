/*
 * Converts between local and world space by walking the parent chain, and keeps the tree of
 * parents and children. The public point functions first call validatePlacements() once for the
 * whole chain, then recurse through the Placed variants, which rely on that. Changes to values or
 * hierarchy raise global counts, and worldFrame() compares these to know whether its cached points
 * still hold. An object without a parent is listed as a root by the world, so setParent() and the
 * sibling index calls go there for it.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/ChangeCount.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace eng {
namespace {

// A zero divisor gives 0 rather than infinity, so points and scales under a flattened axis stay
// finite.
Vec3 divide(Vec3 a, Vec3 b) {
    auto safe = [](float n, float d) { return d == 0 ? 0.f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

} // namespace

Transform::~Transform() = default;

void Transform::validatePlacements() const {
    for (const Transform* t = this; t;) {
        const RectTransform* rect = t->asRect();
        if (!rect) {
            t = t->parent_;
            continue;
        }
        rect->placed();  // checks the unbroken line of rect transforms above it too
        while (t && t->asRect()) t = t->parent_;
    }
}

// Scale first, then rotation, then offset: with scale 2, no rotation and position (5, 0, 0), local
// (1, 0, 0) becomes (7, 0, 0) in the parent.
Vec3 Transform::transformPointPlaced(Vec3 local) const {
    Vec3 inParent = placedLocalPosition() + localRotation_ * Vec3::scale(localScale_, local);
    return parent_ ? parent_->transformPointPlaced(inParent) : inParent;
}

// Undoes the steps in reverse, outermost parent first: (7, 0, 0) less 5, divided by 2, is 1 again
// on x.
Vec3 Transform::inverseTransformPointPlaced(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformPointPlaced(world) : world;
    return divide(localRotation_.inverse() * (inParent - placedLocalPosition()), localScale_);
}

const std::array<Vec3, 3>& Transform::worldFrame(float unitScale) const {
    validatePlacements();  // a rect above written directly is placed anew here, which counts as a change
    CachedFrame& f = frame_;
    // Both counts start above the 0 in a fresh cache or are compared with the unit scale too, so a
    // different unitScale also recomputes the points.
    if (f.transforms == TransformChanges::count() && f.hierarchy == HierarchyChanges::count() && f.unitScale == unitScale)
        return f.points;
    f.points = {transformPointPlaced({0, 0, 0}), transformPointPlaced({unitScale, 0, 0}),
                transformPointPlaced({0, unitScale, 0})};
    f.transforms = TransformChanges::count();
    f.hierarchy = HierarchyChanges::count();
    f.unitScale = unitScale;
    return f.points;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    validatePlacements();
    return transformPointPlaced(local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    validatePlacements();
    return inverseTransformPointPlaced(world);
}

Vec3 Transform::position() const {
    validatePlacements();
    return parent_ ? parent_->transformPointPlaced(placedLocalPosition()) : placedLocalPosition();
}

void Transform::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(Quaternion world) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

// A product per axis that leaves rotation out, so it is only approximate under a rotated parent
// with uneven scale.
Vec3 Transform::lossyScale() const { return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    bool wasActive = gameObject().activeInHierarchy();
    // The world values are read before detaching, while the old parent chain still defines them.
    Vec3 worldPos = position();
    Quaternion worldRot = rotation();
    Vec3 worldScale = lossyScale();
    World& w = world();
    if (!parent_) w.removeRoot(gameObject());
    detachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    else w.addRoot(gameObject());
    HierarchyChanges::note();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 6 under a parent of scale 2 gives local scale 3.
        setLocalScale(parent_ ? divide(worldScale, parent_->lossyScale()) : worldScale);
    }
    w.hierarchyActivityChanged(gameObject(), wasActive);
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    HierarchyChanges::note();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Takes one path part per level: "Panel/Button" finds the first child named Panel, then Button
// directly under it. It does not go back to try a second Panel. An empty path gives null, not this
// transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::siblingIndex() const {
    if (!parent_) return world().rootIndex(gameObject());
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        world().setRootIndex(gameObject(), index);
        return;
    }
    auto& s = parent_->children_;
    // Removed before inserting, so the index counts places among the other siblings: moving A to 1
    // in A, B, C gives B, A, C.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    HierarchyChanges::note();
}

// For a child, the huge index is clamped to the end of the list.
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

} // namespace eng
