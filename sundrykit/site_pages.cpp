/*
 * Builds the addresses of the service's pages. Each site's host is read as text from a named
 * setting under the product key in the user's hive. It is kept only if IsHostName accepts it, and
 * the site's built-in default is used otherwise. PageAddress joins that host, the path and a query
 * whose names and values are converted from UTF-8 to Windows-1252 bytes and then percent-encoded.
 */
#include "sundrykit/site_pages.h"

#include <algorithm>
#include <optional>

#include "platform/bytes/codepage.h"
#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"

namespace sundrykit {

namespace {

struct SiteSetting {
    const char* value_name;
    const char* default_host;
};

// Any value outside the three cases falls out of the switch and gets the Bridge setting, as Bridge
// itself does.
SiteSetting SettingOf(Site site) {
    switch (site) {
        case Site::Spades:
            return {"SpadesSite", "spades.quillory.example"};
        case Site::Prizes:
            return {"PrizesSite", "prizes.quillory.example"};
        case Site::Bridge:
            break;
    }
    return {"BridgeSite", "bridge.quillory.example"};
}

// A host name, with an optional port: nothing that could change the address's path or scheme.
bool IsHostName(const std::string& host) {
    // Only letters, digits, '-', '.' and ':' pass, up to 253 characters, so a setting holding "/",
    // "?" or "@" is refused and the default host is used.
    return !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == ':';
    });
}

}  // namespace

std::string SiteHost(Site site) {
    const SiteSetting setting = SettingOf(site);
    std::optional<std::string> host = registry::ReadText(
        registry::Hive::CurrentUser, RegistryKey::kProductKey, setting.value_name);
    if (host && IsHostName(*host)) {
        return *host;
    }
    return setting.default_host;
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            // The high nibble comes first, then the low one: a space (0x20) becomes "%20" and the
            // byte 0xE9 becomes "%E9".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string PageAddress(Site site, std::string_view path,
                        const std::vector<std::pair<std::string, std::string>>& query) {
    std::string address = "https://" + SiteHost(site) + "/" + std::string(path);
    char separator = '?';
    for (const auto& [name, value] : query) {
        address += separator;
        address += PercentEncode(bytes::Utf8ToCp1252(name)) + "=" +
                   PercentEncode(bytes::Utf8ToCp1252(value));
        separator = '&';
    }
    return address;
}

}  // namespace sundrykit
