#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
class Rigidbody2D;
} // namespace eng

namespace game {

// A mover worked by two buttons. Each button, once pressed, switches on both ways of
// motion for good; every frame the object then steps towards the point its forward
// vector names, and then towards the point of the opposite vector.
class MoveForward : public eng::Behaviour {
public:
    float speed = 10;

    void Start() override;
    void Update() override;
    void Forward(bool state);
    void Backward(bool state);
    void moveForward();
    void moveBackward();

    bool movingForward() const { return forward; }
    bool movingBackward() const { return backward; }

private:
    void stepTowards(const eng::Vec3& point);

    eng::Ref<eng::RectTransform> rectTransform;
    eng::Ref<eng::Rigidbody2D> rigidbody2D;
    bool forward = false;
    bool backward = false;
};

} // namespace game
