#include "engine/core/Application.h"
#include "game/core/GameInfo.h"
#include "game/flow/AuthoringTools.h"

int main(int argc, char** argv) {
    eng::AppConfig config;
    config.applicationId = game::kApplicationId;
    config.title = game::kTitle;
    config.tool = &game::AuthoringTools::run;
    return eng::Application(config).run(argc, argv);
}
