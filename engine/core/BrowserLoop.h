#pragma once

namespace eng {

class Application;

// The frame loop of the browser build: the page calls a frame on each animation frame
// and must never be blocked, so the loop cannot wait as the desktop loop does.
class BrowserLoop {
public:
    // Hands the application to the browser's frame callback. It does not return: the
    // page keeps the application alive until the tab closes.
    [[noreturn]] static void run(Application& app);
};

} // namespace eng
