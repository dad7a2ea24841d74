#include "engine/core/Application.h"
#include "engine/input/InputHelpOverlay.h"
#include "game/core/GameInfo.h"
#include "game/flow/AuthoringTools.h"
#include "game/localisation/HelpTexts.h"

int main(int argc, char** argv) {
    eng::AppConfig config;
    config.applicationId = game::kApplicationId;
    config.title = game::kTitle;
    config.tool = &game::AuthoringTools::run;
    eng::InputHelpOverlay::setTextProvider(&game::HelpTexts::lines);
    return eng::Application(config).run(argc, argv);
}
