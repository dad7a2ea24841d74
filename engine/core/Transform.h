#pragma once
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/ChangeCount.h"
#include "engine/core/Vector.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

class RectTransform;

// Position, rotation and scale of an object, relative to its parent, and the place of
// the object among its parent's children. Every object has exactly one.
class Transform : public Component {
public:
    ~Transform() override;

    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void setLocalPosition(Vec3 p) { changeLocal(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { changeLocal(localRotation_, q.normalized()); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { changeLocal(localRotation_, Quaternion::euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { changeLocal(localScale_, s); }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quaternion::euler(degrees)); }
    Vec3 lossyScale() const;

    void translate(Vec3 delta) { setPosition(position() + delta); }
    void rotate(Vec3 eulerDegrees) { setLocalRotation(localRotation_ * Quaternion::euler(eulerDegrees)); }

    Vec3 transformPoint(Vec3 local) const;
    // transformPoint of the origin, (unitScale, 0, 0) and (0, unitScale, 0): the local
    // plane in the world. Kept while no transform and no parent changed anywhere.
    const std::array<Vec3, 3>& worldFrame(float unitScale) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool isChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child path like "Panel/Button" (inactive children included); null if none.
    Transform* find(std::string_view path) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // Null for a plain transform: a type test without a cast.
    virtual const RectTransform* asRect() const { return nullptr; }
    RectTransform* rectOrNull() { return const_cast<RectTransform*>(asRect()); }

protected:
    template <class T>
    void changeLocal(T& field, const T& value) {
        if (field == value) return;
        field = value;
        TransformChanges::note();
    }
    // The local position as last placed, trusted: only after validatePlacements().
    virtual Vec3 placedLocalPosition() const { return localPosition_; }
    // Brings the cached placements of this transform and its parents up to date, once
    // for the whole chain (rect transforms cache where their anchors place them).
    void validatePlacements() const;
    Vec3 transformPointPlaced(Vec3 local) const;
    Vec3 inverseTransformPointPlaced(Vec3 world) const;

    Vec3 localPosition_;

private:
    friend class World;
    void detachFromParent();
    Quaternion localRotation_;
    Vec3 localScale_ = Vec3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    struct CachedFrame {
        std::uint64_t transforms = 0, hierarchy = 0;
        float unitScale = 0;
        std::array<Vec3, 3> points;
    };
    mutable CachedFrame frame_;
};

} // namespace eng
