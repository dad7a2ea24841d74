#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A shared library opened the first time it is asked for (not at start-up, so the
// dynamic loader does not pay for it in runs that never use it): the first of its
// file names that opens. Safe to ask from several threads.
class SharedLibrary {
public:
    explicit SharedLibrary(std::vector<std::string> fileNames);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens it on the first call; false when none of the names opens (error() says why).
    bool open();
    const std::string& error() const { return error_; }
    // The address of a symbol of the opened library; null when absent (error() says so).
    void* symbol(const char* name);
    // Points `function` at the symbol; false when it is absent.
    template <class F>
    bool bind(F& function, const char* name) {
        function = reinterpret_cast<F>(symbol(name));
        return function != nullptr;
    }

    // The table of functions `load` fills, made once for the process on the first
    // call; null when loading failed.
    template <class Table>
    static const Table* loadedOnce(std::optional<Table> (*load)()) {
        static std::optional<Table> table;
        static std::once_flag once;
        std::call_once(once, [load] { table = load(); });
        return table ? &*table : nullptr;
    }

private:
    std::vector<std::string> fileNames_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace eng
