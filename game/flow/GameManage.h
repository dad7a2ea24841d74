#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace game {

class BackgroundBehaviour;

// Keeps a chapter-2 frame in every scene but "Menu" for the whole run, and shows the
// frame's out-of-health panel once the health is gone.
class GameManage : public eng::Behaviour {
public:
    // The template the frames are made from.
    std::string CanvasBackground = "chapter2/CanvasBackground";

    static GameManage* instance() { return instance_.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static eng::Ref<GameManage> instance_;

    bool inMenu() const;
    void keepFrame();
    void showOutOfHealth(BackgroundBehaviour& frame) const;
};

} // namespace game
