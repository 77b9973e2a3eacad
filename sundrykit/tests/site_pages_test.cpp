/*
 * Tests that each site's host comes from a setting in the registry store or else from its default,
 * and that page addresses escape the values of their query. The fixture points QUILLORY_REGISTRY
 * at a scratch folder, so every write lands in that test's own store.
 */
#include "sundrykit/site_pages.h"

#include <gtest/gtest.h>

#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace {

using sundrykit::PageAddress;
using sundrykit::Site;

// Each test has a store of its own: the test program's cases run as parallel processes.
class SitePagesTest : public testing::Test {
  protected:
    // Runs after both members are built, so the product key is made in the scratch store.
    void SetUp() override { RegistryKey::EnsureProductKey(); }
    static void SetHost(const char* name, const std::string& host) {
        registry::WriteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, name, host);
    }

  private:
    testing_support::ScratchFolder store_;
    // Declared after store_ so that the folder exists, with its path, when the variable is set.
    testing_support::ScopedEnvironment store_variable_{"QUILLORY_REGISTRY", store_.path().c_str()};
};

TEST_F(SitePagesTest, HostsComeFromTheSettingsOrTheirDefaults) {
    EXPECT_EQ(sundrykit::SiteHost(Site::Bridge), "bridge.quillory.example");
    EXPECT_EQ(sundrykit::SiteHost(Site::Spades), "spades.quillory.example");
    EXPECT_EQ(sundrykit::SiteHost(Site::Prizes), "prizes.quillory.example");
    SetHost("SpadesSite", "localhost:8080");
    EXPECT_EQ(sundrykit::SiteHost(Site::Spades), "localhost:8080");
    // A setting that would carry a path, a user or a scheme is not a host.
    for (const std::string bad : {"evil.example/x", "a@b", "javascript:x y", ""}) {
        SCOPED_TRACE(bad);
        SetHost("PrizesSite", bad);
        EXPECT_EQ(sundrykit::SiteHost(Site::Prizes), "prizes.quillory.example");
    }
}

TEST_F(SitePagesTest, HostileNamesStayInsideTheirValue) {
    struct Case {
        std::string value;
        std::string encoded;
    };
    const Case cases[] = {
        {"Bob", "Bob"},
        {"a&b=c", "a%26b%3Dc"},
        {"x y/../z?q#f", "x%20y%2F..%2Fz%3Fq%23f"},
        {"--help", "--help"},
        {"\"; rm -rf ~", "%22%3B%20rm%20-rf%20~"},
        {"\xc3\xa9t\xc3\xa9", "%E9t%E9"},
        {"\xe2\x82\xac\xc5\x81", "%80%3F"},
        {std::string("nul\0x", 5), "nul%00x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        // Only the value is escaped; the name "user" and the path stand as given.
        EXPECT_EQ(PageAddress(Site::Bridge, "help/table.htm", {{"user", c.value}}),
                  "https://bridge.quillory.example/help/table.htm?user=" + c.encoded);
    }
    // Several pairs keep their order and are joined by '&'.
    EXPECT_EQ(PageAddress(Site::Prizes, "exit.htm", {{"user", "a b"}, {"room", "R&1"}}),
              "https://prizes.quillory.example/exit.htm?user=a%20b&room=R%261");
    // With no pairs there is no '?' at all.
    EXPECT_EQ(PageAddress(Site::Spades, "index.htm", {}),
              "https://spades.quillory.example/index.htm");
}

}  // namespace
