#include "engine/core/Application.h"
#include "engine/input/InputHelpOverlay.h"
#include "game/core/GameInfo.h"
#include "game/flow/AuthoringTools.h"
#include "game/localisation/HelpTexts.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    eng::AppConfig config;
    config.applicationId = game::kApplicationId;
    config.title = game::kTitle;
    config.tool = &game::AuthoringTools::run;
    eng::InputHelpOverlay::setTextProvider(&game::HelpTexts::lines);
    // Whatever escapes the frame loop's guard (setting up, loading the first scene) ends the
    // run with a clear line rather than an abort.
    try {
#ifdef __EMSCRIPTEN__
        // In the browser the frame loop outlives main: the application stays for the page's life.
        return (new eng::Application(config))->run(argc, argv);
#else
        return eng::Application(config).run(argc, argv);
#endif
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "error: the game stopped on an exception of unknown type\n";
    }
    return 2;
}
