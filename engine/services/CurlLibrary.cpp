#include "engine/services/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

#include <mutex>
#include <optional>

namespace eng {
namespace {

template <class F>
bool bind(SharedLibrary& library, F& function, const char* name) {
    function = reinterpret_cast<F>(library.symbol(name));
    return function != nullptr;
}

std::optional<CurlLibrary> load() {
    static SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    CurlLibrary c{};
    bool ok = library.open() && bind(library, c.url, "curl_url") && bind(library, c.url_set, "curl_url_set") &&
              bind(library, c.url_get, "curl_url_get") && bind(library, c.url_cleanup, "curl_url_cleanup") &&
              bind(library, c.free, "curl_free") && bind(library, c.multi_init, "curl_multi_init") &&
              bind(library, c.multi_wakeup, "curl_multi_wakeup") && bind(library, c.multi_cleanup, "curl_multi_cleanup") &&
              bind(library, c.multi_add_handle, "curl_multi_add_handle") &&
              bind(library, c.multi_remove_handle, "curl_multi_remove_handle") &&
              bind(library, c.multi_perform, "curl_multi_perform") &&
              bind(library, c.multi_info_read, "curl_multi_info_read") && bind(library, c.multi_poll, "curl_multi_poll") &&
              bind(library, c.easy_init, "curl_easy_init") && bind(library, c.easy_cleanup, "curl_easy_cleanup") &&
              bind(library, c.easy_setopt, "curl_easy_setopt") && bind(library, c.easy_getinfo, "curl_easy_getinfo") &&
              bind(library, c.easy_strerror, "curl_easy_strerror") && bind(library, c.slist_append, "curl_slist_append") &&
              bind(library, c.slist_free_all, "curl_slist_free_all");
    decltype(&curl_global_init) globalInit = nullptr;
    if (ok) ok = bind(library, globalInit, "curl_global_init") && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) {
        Log::error("translation: libcurl cannot be loaded: " + library.error());
        return std::nullopt;
    }
    return c;
}

} // namespace

const CurlLibrary* CurlLibrary::get() {
    static std::optional<CurlLibrary> loaded;
    static std::once_flag once;
    std::call_once(once, [] { loaded = load(); });
    return loaded ? &*loaded : nullptr;
}

} // namespace eng
