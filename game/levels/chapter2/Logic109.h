#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 109: put the elephant in the fridge. A tap on the door opens or closes it. The
// fridge already holds a giraffe: the elephant or the giraffe dropped into the open
// fridge while the other is in it costs a heart and goes back where it was taken from; let go on
// the closed door, it only goes back.
// With the giraffe taken out and the elephant in, closing the door wins a second later.
class Logic109 : public eng::Behaviour {
public:
    static constexpr float kWinDelay = 1;

    eng::Ref<eng::GameObject> Door;      // the closed door: a tap opens it
    eng::Ref<eng::GameObject> OpenDoor;  // the door swung open: a tap closes it
    eng::Ref<eng::GameObject> Inside;    // the lit shelves behind the door
    eng::Ref<eng::GameObject> Elephant;
    eng::Ref<eng::GameObject> Giraffe;
    eng::Vec2 fridgeCentre;
    eng::Vec2 fridgeHalfSize;
    eng::Vec2 shelfSpot;  // where a thing let go in the fridge stands
    bool doorOpen = false;
    bool elephantIn = false;
    bool giraffeIn = true;

    // A world point lies inside the fridge's outline.
    static bool within(eng::Vec2 point, eng::Vec2 centre, eng::Vec2 halfSize);

    void Start() override;
    void Update() override;
    void Win();

private:
    void press();
    void letGo();
    void setDoor(bool open);

    eng::Ref<eng::GameObject> carried;
    eng::Vec3 takenFrom;
};

} // namespace game
