// Values read from the settings store, whatever it holds: the sites' hosts, the browser's open
// command, a sound of the sound scheme, a font, and a component made by its ProgID. The input is
// the values in the order of Field, each its length (two bytes, little-endian) and its bytes; a
// value opening with \x01 is a number (the next four bytes), one opening with \x02 binary data,
// any other a text.
#include <QFont>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/support/qt_application.h"
#include "fuzz/support/scratch_home.h"
#include "fuzz/support/seeds.h"
#include "platform/bytes/utf8_text.h"
#include "platform/com/com_ptr.h"
#include "platform/com/creation.h"
#include "platform/com/guid.h"
#include "platform/registry/registry_store.h"
#include "platform/registry/transaction.h"
#include "sundrykit/ql_font.h"
#include "sundrykit/registry_key.h"
#include "sundrykit/site_pages.h"
#include "testing/log_capture.h"

namespace {

using registry::Hive;
using registry::ValueData;

enum Field {
    kBridgeSite,
    kSpadesSite,
    kPrizesSite,
    kHtmlClass,
    kOpenCommand,
    kAddress,
    kSoundFile,
    kFontFace,
    kFontSize,
    kProgId,
    kClassId,
    kModule,
    kFields
};

constexpr char kSoundEvent[] = "qlGameStarts";
constexpr char kSeatcardClass[] = "{A451DDDE-F5CB-11D3-A80D-0090272CFC5F}";

void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "settings check failed: %s\n", what);
        std::abort();
    }
}

std::vector<std::string> Split(const uint8_t* data, size_t size) {
    std::vector<std::string> fields(kFields);
    size_t at = 0;
    for (std::string& field : fields) {
        if (size - at < 2) {
            break;
        }
        const size_t length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
        field.assign(reinterpret_cast<const char*>(data) + at + 2, length);
        at += 2 + length;
    }
    return fields;
}

ValueData ValueOf(const std::string& field) {
    if (!field.empty() && field[0] == '\x01') {
        uint32_t number = 0;
        std::memcpy(&number, (field + std::string(4, '\0')).data() + 1, sizeof number);
        return number;
    }
    if (!field.empty() && field[0] == '\x02') {
        return std::vector<uint8_t>(field.begin() + 1, field.end());
    }
    return field;
}

const std::filesystem::path& NotAModule() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path file =
            std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "not-a-module.so";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "text, not a shared library\n";
        return file;
    }();
    return path;
}

// The module a class names: the built picture control, one that is missing, one that is no
// shared library, or none. Never a path from the input: that would load any library.
std::string ModulePath(const std::string& choice) {
    switch (choice.empty() ? 0 : static_cast<uint8_t>(choice[0]) % 4) {
        case 0:
            return SEATCARD_MODULE;
        case 1:
            return (NotAModule().parent_path() / "missing.so").string();
        case 2:
            return NotAModule().string();
        default:
            return "";
    }
}

// The store holds exactly the input's values: the keys of earlier inputs are gone.
void Store(const std::vector<std::string>& fields) {
    const bool stored = registry::Transaction::Run([&](registry::Transaction& store) {
        for (const Hive hive : {Hive::CurrentUser, Hive::ClassesRoot}) {
            for (const std::string& key : store.SubKeys(hive, "")) {
                store.DeleteKey(hive, key);
            }
        }
        const auto put = [&store](Hive hive, const std::string& key, const std::string& name,
                                  const ValueData& value) {
            store.CreateKey(hive, key);
            store.WriteValue(hive, key, name, value);
        };
        const std::string product(RegistryKey::kProductKey);
        put(Hive::CurrentUser, product, "BridgeSite", ValueOf(fields[kBridgeSite]));
        put(Hive::CurrentUser, product, "SpadesSite", ValueOf(fields[kSpadesSite]));
        put(Hive::CurrentUser, product, "PrizesSite", ValueOf(fields[kPrizesSite]));
        put(Hive::ClassesRoot, ".htm", "", ValueOf(fields[kHtmlClass]));
        put(Hive::ClassesRoot, fields[kHtmlClass] + "\\shell\\open\\command", "",
            ValueOf(fields[kOpenCommand]));
        put(Hive::CurrentUser,
            std::string("AppEvents\\Schemes\\Apps\\Quillory\\") + kSoundEvent + "\\.current", "",
            ValueOf(fields[kSoundFile]));
        put(Hive::ClassesRoot, fields[kProgId] + "\\CLSID", "", ValueOf(fields[kClassId]));
        put(Hive::ClassesRoot, "CLSID\\" + fields[kClassId] + "\\InprocServer32", "",
            ModulePath(fields[kModule]));
        return true;
    });
    Expect(stored, "the store was not written");
}

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == ':';
}

void CheckSites(const std::string& address) {
    for (const sundrykit::Site site :
         {sundrykit::Site::Bridge, sundrykit::Site::Spades, sundrykit::Site::Prizes}) {
        const std::string host = sundrykit::SiteHost(site);
        Expect(!host.empty() && host.size() <= 253, "a site host of no or too many characters");
        for (const char c : host) {
            Expect(IsHostCharacter(c), "a site host with a character that is no host's");
        }
        const std::string page = sundrykit::PageAddress(site, "help.htm", {{"user", address}});
        Expect(page.rfind("https://" + host + "/help.htm?user=", 0) == 0, "a page off its site");
        for (const char c : page) {
            Expect(c > ' ' && c < 0x7f, "a page address with a blank or control character");
        }
    }
}

void CheckBrowser(const std::string& address) {
    const auto launch = RegistryKey("client").BrowserLaunch(address);
    if (!launch) {
        return;
    }
    Expect(launch->size() >= 2 && !launch->front().empty(), "a launch without its program");
    Expect(launch->back().size() >= address.size() &&
               launch->back().compare(launch->back().size() - address.size(), address.size(),
                                      address) == 0,
           "a launch whose last argument is not the whole address");
    Expect(launch->back().empty() || launch->back()[0] != '-', "an address read as an option");
}

void CheckSound(const std::vector<std::string>& fields) {
    const std::string file = RegistryKey("client").GetSoundFile(kSoundEvent);
    Expect(bytes::CharacterCount(file) < 256, "a sound file longer than the scheme's buffer");
    Expect(file.empty() || file == fields[kSoundFile], "a sound file the scheme does not name");
}

void CheckFont(const std::vector<std::string>& fields) {
    int32_t numbers[2] = {0, 0};
    std::memcpy(numbers, (fields[kFontSize] + std::string(8, '\0')).data(), sizeof numbers);
    const QLfont font(numbers[0], numbers[1], QString::fromStdString(fields[kFontFace]));
    Expect(numbers[1] <= 0 || (font.GetFont().weight() >= 1 && font.GetFont().weight() <= 1000),
           "a font weight off Qt's scale");
}

void CheckCreation(const std::vector<std::string>& fields) {
    com::ComPtr<IUnknown> object;
    const HRESULT hr = CoCreateInstance(fields[kProgId], nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IUnknown, object.PutVoid());
    Expect(SUCCEEDED(hr) == (object != nullptr), "a creation's answer and its object disagree");
}

// Once: the scratch home and Qt. Each input writes the store, which syncs each hive it writes:
// the home is kept in memory where the machine has a folder for it.
void Prepare() {
    static const bool prepared = [] {
        if (std::filesystem::is_directory("/dev/shm")) {
            setenv("TMPDIR", "/dev/shm", 0);
        }
        fuzzing::UseScratchHome();
        fuzzing::EnsureQtApplication();
        return true;
    }();
    static_cast<void>(prepared);
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    const auto seed = [](const std::vector<std::string>& fields) {
        Seed joined;
        for (const std::string& field : fields) {
            joined.push_back(static_cast<uint8_t>(field.size()));
            joined.push_back(static_cast<uint8_t>(field.size() >> 8));
            joined.insert(joined.end(), field.begin(), field.end());
        }
        return joined;
    };
    return {
        seed({"bridge.example.org", "spades.example:8080", "prizes.example", "htmlfile",
              "\"/usr/bin/browser\" --new-window \"%1\"", "https://bridge.example/help.htm",
              "/home/ann/.local/share/quillory/sounds/qlGameStarts.wav", "Tahoma",
              std::string("\x0e\0\0\0\x90\x01\0\0", 8), "Seatcard.SeatcardCtl", kSeatcardClass,
              std::string(1, '\0')}),
        // A host with a path, a number for a host, a command without its placeholder, an
        // address that reads as an option, a class that is no GUID and a module that is none.
        seed({"evil.example/path?x", std::string("\x01\x05\0\0\0", 5), std::string("\x02\xff\0", 3),
              "", "browser", "--remote-debugging-port=1", std::string(300, 'w'), "",
              "\xff\xff\xff\x7f", "Seatcard.SeatcardCtl", "not a guid", "\x02"}),
        // An open command whose program is a quote the placeholder cuts off.
        seed({"bridge.example.org", "spades.example", "prizes.example", "htmlfile", "\"%1b",
              "https://bridge.example/help.htm"}),
        seed({"", "", "", "html", std::string(300, 'b') + " %1", "x", "", "DejaVu Sans",
              std::string("\0\0\0\x80\xff\xff\xff\xff", 8), "Missing.Class", kSeatcardClass,
              "\x01"}),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    testing_support::LogCapture capture;
    const std::vector<std::string> fields = Split(data, size);
    Store(fields);
    CheckSites(fields[kAddress]);
    CheckBrowser(fields[kAddress]);
    CheckSound(fields);
    CheckFont(fields);
    CheckCreation(fields);
    return 0;
}
