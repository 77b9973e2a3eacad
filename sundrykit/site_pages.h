#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The service's web sites and the addresses of their pages. Each site's host is a setting of
// the product key ("BridgeSite", "SpadesSite", "PrizesSite") with a default.
namespace sundrykit {

enum class Site { Bridge, Spades, Prizes };

// The host of the site: the setting when it holds a host name, the default otherwise.
std::string SiteHost(Site site);

// `text` with every byte outside the unreserved set (letters, digits, "-", ".", "_", "~")
// written as %XX.
std::string PercentEncode(std::string_view text);

// "https://<host>/<path>?name=value&..." with each name and value percent-encoded in
// Windows-1252, as the service knows its users' names from the wire; `path` is the program's own
// and is taken as it is.
std::string PageAddress(Site site, std::string_view path,
                        const std::vector<std::pair<std::string, std::string>>& query);

}  // namespace sundrykit
