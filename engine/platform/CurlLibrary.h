#pragma once
// libcurl, opened the first time it is needed: the game links no network
// library, so a launch without an analytics collector never loads libcurl and
// its TLS, Kerberos and LDAP chain (a good part of the time before main).
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    const char* (*easy_strerror)(CURLcode code);
    void (*easy_cleanup)(CURL* handle);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
    CURLU* (*url)();
    void (*url_cleanup)(CURLU* handle);
    CURLUcode (*url_set)(CURLU* handle, CURLUPart what, const char* part, unsigned int flags);
    CURLUcode (*url_get)(const CURLU* handle, CURLUPart what, char** part, unsigned int flags);
    void (*free)(void* pointer);

    // The library, loaded and initialised once (from any thread); null, with
    // an error logged once, when it cannot be loaded or lacks a function.
    static const CurlLibrary* Get();
};

}  // namespace engine
