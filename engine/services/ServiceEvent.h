#pragma once
#include "engine/core/Log.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// An event of an outside service (an ad loaded, a reward earned...). Handlers run in the
// order they subscribed; a handler that throws is logged and the others still run.
template <typename... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(Args...)>;

    int subscribe(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }

    void unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }

    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void emit(Args... args) const {
        // A handler may subscribe or unsubscribe while the event runs.
        auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& e) {
                Log::error(std::string("service event handler failed: ") + e.what());
            } catch (...) {
                Log::error("service event handler failed with an unknown exception");
            }
        }
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

} // namespace eng
