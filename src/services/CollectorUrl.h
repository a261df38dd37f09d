#pragma once
// Checks the web address events are posted to.
#include <string>
#include <string_view>

// True for a well-formed http:// or https:// address with a host. Otherwise
// false, with the reason in `why` (when given).
bool IsAcceptedCollectorUrl(std::string_view url, std::string* why = nullptr);
