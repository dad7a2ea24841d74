#pragma once
#include "engine/core/UserPaths.h"
#include "engine/data/SceneList.h"
#include "engine/data/SceneLoader.h"
#include "tests/game/support/ServicedRun.h"

namespace game::testing {

// The scenes, templates and texts the game ships, on a serviced run with the shipped
// settings and ads that nobody has to close; `list` is the scene list in build order.
class ShippedScenes {
public:
    ShippedScenes()
        : run(offlineSettings()),
          list(eng::SceneList::load(eng::UserPaths::contentDir() / "scenes" / "build.json")) {
        run.services().localisation().load(eng::Localisation::defaultFile());
        eng::SceneLoader::setTemplateDir(eng::UserPaths::contentDir() / "templates");
        run.world.setSceneList(list);
    }
    ~ShippedScenes() { eng::SceneLoader::setTemplateDir({}); }
    ShippedScenes(const ShippedScenes&) = delete;
    ShippedScenes& operator=(const ShippedScenes&) = delete;

    ServicedRun run;
    const eng::SceneList list;

private:
    static eng::Settings offlineSettings() {
        eng::Settings s = eng::Settings::load(eng::UserPaths::contentDir() / "settings.json", {});
        s.localAdPresenter = "headless";
        s.analyticsEnabled = false;
        return s;
    }
};

} // namespace game::testing
