#include "engine/core/Application.h"
#include "game/core/GameInfo.h"

int main(int argc, char** argv) {
    eng::AppConfig config;
    config.applicationId = game::kApplicationId;
    config.title = game::kTitle;
    return eng::Application(config).run(argc, argv);
}
