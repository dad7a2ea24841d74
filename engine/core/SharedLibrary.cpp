/*
 * Tries the file names in order with dlopen and keeps the first handle that opens, joining the
 * failure messages into error_ otherwise; symbol() opens the library on demand.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

SharedLibrary::SharedLibrary(std::vector<std::string> fileNames) : fileNames_(std::move(fileNames)) {}

SharedLibrary::~SharedLibrary() {
    // Left open: what it started (threads, handlers) may outlive this object at exit.
}

bool SharedLibrary::open() {
    // Returning from the lambda counts as done even when no name opened, so a failure is final and
    // later calls just report it.
    std::call_once(opened_, [this] {
        for (const std::string& name : fileNames_) {
            handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle_) return;
            const char* why = dlerror();
            error_ += (error_.empty() ? "" : "; ") + std::string(why ? why : name + ": cannot be opened");
        }
    });
    return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) {
    if (!open()) return nullptr;
    void* address = dlsym(handle_, name);
    if (!address) error_ = std::string(name) + " is missing from the library";
    return address;
}

} // namespace eng
