#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work posted from any thread (an SDK callback, a network reply) that must run on the
// main thread. The frame loop drains it once per frame, in the order things were posted.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next drain.
    // Returns how many items ran.
    int drain();
    bool empty() const;
    // Called after each post, on the posting thread: the window loop's rest ends.
    void setWakeHook(std::function<void()> wake);

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::function<void()> wake_;
};

} // namespace eng
