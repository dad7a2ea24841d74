#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <array>
#include <optional>
#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Level 111: the farmer rows a wolf, a goat and a cabbage across the river, one at a
// time. A tap on one of them on the boat's bank takes it aboard (the boat holds one), a
// tap on the one aboard puts it ashore, a tap on the boat rows it over. Left alone, the
// wolf eats the goat and the goat eats the cabbage: that costs a heart. All three
// ashore on the far bank win a second later.
class Logic111 : public eng::Behaviour {
public:
    enum class Place { Near, Far, Boat };
    enum class Who { Wolf, Goat, Cabbage };
    static constexpr int kPassengers = 3;
    using Places = std::array<Place, kPassengers>;  // by Who

    static constexpr float kCrossingSeconds = 0.8f;
    static constexpr float kWinDelay = 1;

    eng::Ref<eng::GameObject> Boat;
    eng::Ref<eng::GameObject> Wolf;
    eng::Ref<eng::GameObject> Goat;
    eng::Ref<eng::GameObject> Cabbage;
    float nearX = -2;        // where the passengers stand on the near bank
    float farX = 2;
    float boatNearX = -0.6f; // where the boat lies at each bank
    float boatFarX = 0.6f;
    std::vector<float> rows{1.2f, 0, -1.2f};  // the heights of the wolf, the goat and the cabbage on a bank
    eng::Vec2 seat{0.3f, 0.2f};                            // of the passenger, from the boat's middle

    // Who is eaten on the bank the boat has just left, if anyone.
    static std::optional<Who> eatenOn(const Places& places, Place bank);

    void Start() override;
    void Update() override;
    void Win();

    const Places& places() const { return places_; }
    bool boatAtFar() const { return boatSide_ == Place::Far; }

private:
    eng::GameObject* passenger(int who) const;
    void tapped(const eng::GameObject& picked);
    void setOff();
    void arrive();
    void winIfAllOver();
    void standAll();

    Places places_{Place::Near, Place::Near, Place::Near};
    Place boatSide_ = Place::Near;
    float crossing_ = -1;  // seconds into a crossing, or below 0 while moored
    bool over_ = false;
};

} // namespace game
