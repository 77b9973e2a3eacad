#include "sundrykit/registry_key.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include "platform/bytes/byte_writer.h"
#include "platform/bytes/utf8_text.h"
#include "sundrykit/browser_command.h"
#include "sundrykit/process_start.h"
#include "sundrykit/stand_ins.h"

namespace {

constexpr std::string_view kSoundSchemeKey = "AppEvents\\Schemes\\Apps\\Quillory\\";
constexpr size_t kSoundFileBufferSize = 256;
constexpr std::string_view kFallbackOpenCommand = "xdg-open";

registry::Hive HiveOfScope(std::string_view scope) {
    return scope == "server" ? registry::Hive::LocalMachine : registry::Hive::CurrentUser;
}

// The store's key paths carry no trailing separator.
std::string_view KeyPath(std::string_view path) {
    while (!path.empty() && path.back() == '\\') {
        path.remove_suffix(1);
    }
    return path;
}

// Whether this process found the product key. It stands until the process changes the store or
// another store is named.
class StoreReads {
  public:
    // Whether the product key is there, or else whether `find` finds or makes it, kept if so.
    template <class Find>
    bool ProductKey(Find find) {
        std::lock_guard lock(mutex_);
        Follow();
        product_key_ = product_key_ || find();
        return product_key_;
    }

  private:
    // Forgets what was found when the process changed the store or names another.
    void Follow() {
        const uint64_t changes = registry::ChangesWritten();
        const std::array<std::string_view, 3> source = registry::StoreFolderSource();
        if (changes == changes_ && std::equal(source.begin(), source.end(), source_.begin())) {
            return;
        }
        product_key_ = false;
        changes_ = changes;
        std::copy(source.begin(), source.end(), source_.begin());
    }

    std::mutex mutex_;
    uint64_t changes_ = 0;
    std::array<std::string, 3> source_;
    bool product_key_ = false;
};

StoreReads& Reads() {
    static auto* reads = new StoreReads;  // keys may be made in other statics' destructors
    return *reads;
}

// xdg-open takes an address without a scheme for a file name.
std::string WithScheme(const std::string& address) {
    return address.find("://") == std::string::npos ? "http://" + address : address;
}

// A stand-in for the browser takes the launch in its place: no process is started.
bool GivenToStandIn(const std::vector<std::string>& launch) {
    const sundrykit::BrowserStandIn stand_in = sundrykit::CurrentBrowserStandIn();
    if (!stand_in) {
        return false;
    }
    stand_in(launch);
    return true;
}

}  // namespace

RegistryKey::RegistryKey(std::string_view scope) : RegistryKey("", scope) {}

RegistryKey::RegistryKey(std::string_view key_path, std::string_view scope)
    : key_path_(KeyPath(key_path)), root_(HiveOfScope(scope)) {
    log_.SetClassName("RegistryKey");
    if (root_ == registry::Hive::CurrentUser) {
        EnsureProductKey();
    }
}

RegistryKey::~RegistryKey() = default;

HRESULT RegistryKey::EnsureProductKey() {
    const bool exists = Reads().ProductKey([] {
        const std::string_view key = KeyPath(kProductKey);
        return registry::KeyExists(registry::Hive::CurrentUser, key) ||
               registry::CreateKey(registry::Hive::CurrentUser, key);
    });
    return exists ? S_OK : com::kRegistryWriteFailed;
}

HRESULT RegistryKey::ReadValue(std::string_view name, void* buffer, uint32_t& size) {
    const std::optional<registry::ValueData> value = registry::ReadValue(root_, key_path_, name);
    if (!value || !buffer) {
        return com::kRegistryReadFailed;
    }
    std::vector<uint8_t> data;
    if (const uint32_t* number = std::get_if<uint32_t>(&*value)) {
        data = bytes::ByteWriter().WriteU32(*number).Take();
    } else if (const std::string* text = std::get_if<std::string>(&*value)) {
        data.assign(text->begin(), text->end());
        data.push_back(0);
    } else {
        data = std::get<std::vector<uint8_t>>(*value);
    }
    if (data.size() > size) {
        return com::kRegistryReadFailed;
    }
    std::memcpy(buffer, data.data(), data.size());
    size = static_cast<uint32_t>(data.size());
    return S_OK;
}

HRESULT RegistryKey::WriteDword(std::string_view name, uint32_t value) {
    if (!registry::KeyExists(root_, key_path_)) {
        return com::kRegistryKeyNotOpened;
    }
    return registry::WriteValue(root_, key_path_, name, value) ? S_OK : com::kRegistryWriteFailed;
}

HRESULT RegistryKey::ReadDefaultValue(registry::Hive root, std::string_view sub_key,
                                      std::string& out) {
    const std::string_view key = KeyPath(sub_key);
    if (!registry::KeyExists(root, key)) {
        return com::kRegistryReadFailed;
    }
    std::optional<std::string> text = registry::ReadText(root, key, "");
    // Cut short, a command or class name would name something else.
    if (text && bytes::CharacterCount(*text) > sundrykit::kOpenCommandLimit) {
        return com::kRegistryReadFailed;
    }
    out = std::move(text).value_or(std::string());
    return S_OK;
}

std::string RegistryKey::GetSoundFile(const std::string& event_name) {
    // Read at every sound, so that a file the user assigns elsewhere is heard at once; the store
    // parses a hive again only when its file changed.
    const std::string key = std::string(kSoundSchemeKey) + event_name + "\\.current";
    std::optional<std::string> text = registry::ReadText(root_, key, "");
    // The file name and its NUL must fit the scheme's buffer, a byte a character.
    if (!text || bytes::CharacterCount(*text) + 1 > kSoundFileBufferSize) {
        return std::string();
    }
    return std::move(*text);
}

std::optional<std::vector<std::string>> RegistryKey::BrowserLaunch(const std::string& address) {
    std::optional<std::vector<std::string>> arguments;
    std::string html_class;
    std::string open_command;
    const bool associated =
        ReadDefaultValue(registry::Hive::ClassesRoot, ".htm", html_class) == S_OK &&
        !html_class.empty() &&
        ReadDefaultValue(registry::Hive::ClassesRoot, html_class + "\\shell\\open\\command",
                         open_command) == S_OK &&
        !open_command.empty();
    if (associated) {
        arguments = sundrykit::BrowserArguments(open_command, address);
    } else {
        arguments = sundrykit::BrowserArguments(kFallbackOpenCommand, WithScheme(address));
    }
    if (!arguments) {
        log_.Add(DebugError,
                 "OpenInBrowser - no browser command can be made for the address, nothing started");
    }
    return arguments;
}

void RegistryKey::OpenInBrowser(const std::string& address) {
    const std::optional<std::vector<std::string>> arguments = BrowserLaunch(address);
    if (!arguments || GivenToStandIn(*arguments)) {
        return;
    }
    if (!sundrykit::StartDetachedProcess(*arguments)) {
        log_.Add(DebugError, "OpenInBrowser - cannot start %s", arguments->front().c_str());
    }
}

std::optional<pid_t> RegistryKey::OpenInBrowserProcess(const std::string& address) {
    const std::optional<std::vector<std::string>> arguments = BrowserLaunch(address);
    if (!arguments || GivenToStandIn(*arguments)) {
        return std::nullopt;
    }
    const std::optional<pid_t> pid = sundrykit::StartProcess(*arguments);
    if (!pid) {
        log_.Add(DebugError, "OpenInBrowser - cannot start %s", arguments->front().c_str());
    }
    return pid;
}
