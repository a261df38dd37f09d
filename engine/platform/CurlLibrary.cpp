/*
 * Loads libcurl at run time and fills a table of its functions, which callers reach through Get.
 * Loading opens the library, binds the symbols in turn and starts curl; a failure at any step is
 * logged and yields null. The outcome, good or bad, is kept for the process, so a failed load is
 * not retried.
 */
#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A missing symbol is logged and returns false, which stops the && chain in Load, so only the
// first missing name is reported.
template <typename Function>
bool Bind(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    if (!out) Log::Error(std::string("network: libcurl has no ") + name);
    return out != nullptr;
}

const CurlLibrary* Load() {
    static CurlLibrary api{};
    void* library = nullptr;
    for (const char* name : {"libcurl.so.4", "libcurl.so"})
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (!library) {
        // dlerror describes the latest failure, so the message concerns "libcurl.so", the last
        // name tried.
        const char* why = dlerror();
        Log::Error(std::string("network: cannot load libcurl: ") + (why ? why : "not found") +
                           "; nothing is sent");
        return nullptr;
    }
    // Kept open for the rest of the process: curl's own threads may still run at exit.
    const bool bound = Bind(library, "curl_global_init", api.global_init) &&
                       Bind(library, "curl_easy_init", api.easy_init) &&
                       Bind(library, "curl_easy_setopt", api.easy_setopt) &&
                       Bind(library, "curl_easy_perform", api.easy_perform) &&
                       Bind(library, "curl_easy_getinfo", api.easy_getinfo) &&
                       Bind(library, "curl_easy_strerror", api.easy_strerror) &&
                       Bind(library, "curl_easy_cleanup", api.easy_cleanup) &&
                       Bind(library, "curl_slist_append", api.slist_append) &&
                       Bind(library, "curl_slist_free_all", api.slist_free_all) && Bind(library, "curl_url", api.url) &&
                       Bind(library, "curl_url_cleanup", api.url_cleanup) &&
                       Bind(library, "curl_url_set", api.url_set) && Bind(library, "curl_url_get", api.url_get) &&
                       Bind(library, "curl_free", api.free);
    if (!bound) return nullptr;
    if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("network: libcurl would not start; nothing is sent");
        return nullptr;
    }
    return &api;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static std::once_flag once;
    static const CurlLibrary* loaded = nullptr;
    // Threads arriving during the first call wait here, so none reads loaded before it is set.
    std::call_once(once, [] { loaded = Load(); });
    return loaded;
}

}  // namespace engine
