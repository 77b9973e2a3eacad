#include <string>

#include "sundrykit/registry_key.h"
#include "sundrykit/site_pages.h"
#include "tabula1/table/c_table.h"

// The Robot and help buttons open the invite-robot page and the table's help page of the site;
// every page of the table opens in the browser the same way.

void CTable::OnRobot() {
    OpenSitePage("base/InviteRobot.asp");
}

void CTable::OnHelp() {
    OpenSitePage("help/table.asp");
}

void CTable::OpenSitePage(const std::string& page) {
    std::string address;
    if (edition_.spades()) {
        address = sundrykit::PageAddress(sundrykit::Site::Spades, "spades/" + page, {});
    } else if (edition_.money()) {
        address = sundrykit::PageAddress(sundrykit::Site::Prizes, "prizes/" + page, {});
    } else {
        address = sundrykit::PageAddress(sundrykit::Site::Bridge, page, {});
    }
    OpenInBrowser(address);
}

void CTable::OpenInBrowser(const std::string& address) {
    if (services_.open_page) {
        services_.open_page(address);
    } else {
        RegistryKey("client").OpenInBrowser(address);
    }
}
