#include "services/CollectorUrl.h"

#include <algorithm>
#include <memory>

#include "engine/platform/CurlLibrary.h"

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { engine::CurlLibrary::Get()->url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { engine::CurlLibrary::Get()->free(part); }
};

bool Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

}  // namespace

bool IsAcceptedCollectorUrl(std::string_view url, std::string* why) {
    if (url.empty()) return Refuse(why, "empty address");
    // curl would quietly strip or encode these; an address with them is a typo or an attack.
    const bool hasControlOrSpace =
        std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
    if (hasControlOrSpace) return Refuse(why, "spaces or control characters in the address");

    // curl forgives "http:/host" and "http:///host"; a collector address should be written out plainly.
    const auto separator = url.find("://");
    if (separator == std::string_view::npos) return Refuse(why, "no scheme");
    if (url.substr(separator + 3).starts_with('/')) return Refuse(why, "no host");

    // Checking an address is the first use of the network library: loaded now.
    const engine::CurlLibrary* api = engine::CurlLibrary::Get();
    if (!api) return Refuse(why, "no network library");
    std::unique_ptr<CURLU, UrlDeleter> parsed(api->url());
    if (!parsed) return Refuse(why, "out of memory");
    const std::string text(url);
    // Without a default scheme: "example.com/collect" must not pass as http.
    if (api->url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return Refuse(why, "not a well-formed address");

    char* rawScheme = nullptr;
    if (api->url_get(parsed.get(), CURLUPART_SCHEME, &rawScheme, 0) != CURLUE_OK)
        return Refuse(why, "no scheme");
    std::unique_ptr<char, PartDeleter> scheme(rawScheme);
    const std::string_view schemeText(scheme.get());
    if (schemeText != "http" && schemeText != "https") return Refuse(why, "only http and https are accepted");

    char* rawHost = nullptr;
    if (api->url_get(parsed.get(), CURLUPART_HOST, &rawHost, 0) != CURLUE_OK) return Refuse(why, "no host");
    std::unique_ptr<char, PartDeleter> host(rawHost);
    if (std::string_view(host.get()).empty()) return Refuse(why, "no host");
    return true;
}
