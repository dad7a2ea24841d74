/*
 * Binds the libcurl functions at run time into a table of typed pointers. get() passes load() to
 * SharedLibrary::loadedOnce and returns the table; load() opens the library, binds each function,
 * then initialises libcurl. It is all or nothing: one failed step gives no table.
 */
#include "engine/services/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

#include <optional>

namespace eng {
namespace {

std::optional<CurlLibrary> load() {
    // Static, so the library object outlives this call; the pointers in the returned table lead
    // into it.
    static SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    CurlLibrary c{};
    // The chain stops at the first name that cannot be bound, so a libcurl without
    // curl_multi_wakeup, for example, is refused as a whole.
    bool ok = library.open() && library.bind(c.url, "curl_url") && library.bind(c.url_set, "curl_url_set") &&
              library.bind(c.url_get, "curl_url_get") && library.bind(c.url_cleanup, "curl_url_cleanup") &&
              library.bind(c.free, "curl_free") && library.bind(c.multi_init, "curl_multi_init") &&
              library.bind(c.multi_wakeup, "curl_multi_wakeup") && library.bind(c.multi_cleanup, "curl_multi_cleanup") &&
              library.bind(c.multi_add_handle, "curl_multi_add_handle") &&
              library.bind(c.multi_remove_handle, "curl_multi_remove_handle") &&
              library.bind(c.multi_perform, "curl_multi_perform") &&
              library.bind(c.multi_info_read, "curl_multi_info_read") && library.bind(c.multi_poll, "curl_multi_poll") &&
              library.bind(c.easy_init, "curl_easy_init") && library.bind(c.easy_cleanup, "curl_easy_cleanup") &&
              library.bind(c.easy_setopt, "curl_easy_setopt") && library.bind(c.easy_getinfo, "curl_easy_getinfo") &&
              library.bind(c.easy_strerror, "curl_easy_strerror") && library.bind(c.slist_append, "curl_slist_append") &&
              library.bind(c.slist_free_all, "curl_slist_free_all");
    decltype(&curl_global_init) globalInit = nullptr;
    // Global initialisation comes last, once every function is bound, and before a caller can
    // create a handle. Its pointer stays local because callers do not need it.
    if (ok) ok = library.bind(globalInit, "curl_global_init") && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) {
        Log::error("translation: libcurl cannot be loaded: " + library.error());
        return std::nullopt;
    }
    return c;
}

} // namespace

const CurlLibrary* CurlLibrary::get() { return SharedLibrary::loadedOnce(&load); }

} // namespace eng
