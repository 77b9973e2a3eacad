#include "sundrykit/registry_key.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/bytes/byte_writer.h"
#include "sundrykit/browser_command.h"
#include "sundrykit/process_start.h"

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

// What this process read of the store: the product key found, each sound event's file. It
// stands until the process changes the store or another store is named, so that a sound reads
// nothing.
class StoreReads {
  public:
    // The text kept under `name`, or else what `read` gives, kept unless it is nothing.
    template <class Read>
    std::optional<std::string> Get(const std::string& name, Read read) {
        const uint64_t changes = registry::ChangesWritten();
        std::filesystem::path folder = registry::StoreFolder();
        std::lock_guard lock(mutex_);
        if (changes != changes_ || folder != folder_) {
            texts_.clear();
            changes_ = changes;
            folder_ = std::move(folder);
        }
        if (const auto found = texts_.find(name); found != texts_.end()) {
            return found->second;
        }
        std::optional<std::string> text = read();
        if (text) {
            texts_.emplace(name, *text);
        }
        return text;
    }

  private:
    std::mutex mutex_;
    uint64_t changes_ = 0;
    std::filesystem::path folder_;
    std::map<std::string, std::string> texts_;
};

StoreReads& Reads() {
    static auto* reads = new StoreReads;  // keys may be made in other statics' destructors
    return *reads;
}

// xdg-open takes an address without a scheme for a file name.
std::string WithScheme(const std::string& address) {
    return address.find("://") == std::string::npos ? "http://" + address : address;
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
    const bool exists = Reads()
                            .Get("product key",
                                 []() -> std::optional<std::string> {
                                     const std::string_view key = KeyPath(kProductKey);
                                     if (registry::KeyExists(registry::Hive::CurrentUser, key) ||
                                         registry::CreateKey(registry::Hive::CurrentUser, key)) {
                                         return "";
                                     }
                                     return std::nullopt;
                                 })
                            .has_value();
    return exists ? S_OK : kWriteFailed;
}

HRESULT RegistryKey::ReadValue(std::string_view name, void* buffer, uint32_t& size) {
    const std::optional<registry::ValueData> value = registry::ReadValue(root_, key_path_, name);
    if (!value || !buffer) {
        return kReadFailed;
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
        return kReadFailed;
    }
    std::memcpy(buffer, data.data(), data.size());
    size = static_cast<uint32_t>(data.size());
    return S_OK;
}

HRESULT RegistryKey::WriteDword(std::string_view name, uint32_t value) {
    if (!registry::KeyExists(root_, key_path_)) {
        return kKeyNotOpened;
    }
    return registry::WriteValue(root_, key_path_, name, value) ? S_OK : kWriteFailed;
}

HRESULT RegistryKey::ReadDefaultValue(registry::Hive root, std::string_view sub_key,
                                      std::string& out) {
    const std::string_view key = KeyPath(sub_key);
    if (!registry::KeyExists(root, key)) {
        return kReadFailed;
    }
    std::optional<std::string> text = registry::ReadText(root, key, "");
    // Cut short, a command or class name would name something else.
    if (text && text->size() > sundrykit::kOpenCommandLimit) {
        return kReadFailed;
    }
    out = std::move(text).value_or(std::string());
    return S_OK;
}

std::string RegistryKey::GetSoundFile(const std::string& event_name) {
    const std::string key = std::string(kSoundSchemeKey) + event_name + "\\.current";
    const std::string name = std::to_string(static_cast<int>(root_)) + ':' + key;
    return *Reads().Get(name, [&]() -> std::optional<std::string> {
        std::optional<std::string> text = registry::ReadText(root_, key, "");
        // The file name and its NUL must fit the scheme's buffer.
        if (!text || text->size() + 1 > kSoundFileBufferSize) {
            return "";
        }
        return text;
    });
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
    if (arguments && !sundrykit::StartDetachedProcess(*arguments)) {
        log_.Add(DebugError, "OpenInBrowser - cannot start %s", arguments->front().c_str());
    }
}

std::optional<pid_t> RegistryKey::OpenInBrowserProcess(const std::string& address) {
    const std::optional<std::vector<std::string>> arguments = BrowserLaunch(address);
    if (!arguments) {
        return std::nullopt;
    }
    const std::optional<pid_t> pid = sundrykit::StartProcess(*arguments);
    if (!pid) {
        log_.Add(DebugError, "OpenInBrowser - cannot start %s", arguments->front().c_str());
    }
    return pid;
}
