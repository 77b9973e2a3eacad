#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logging.h"
#include "platform/com/hresult.h"
#include "platform/registry/registry_store.h"

// Values under one key of the registry store, in the machine's hive for the scope "server" and
// in the user's hive for any other scope; also the default browser and the sound scheme.
class RegistryKey {
  public:
    // The product's key in the user's hive, where its settings are kept.
    static constexpr std::string_view kProductKey = "Software\\Quillory\\";

    // A key object for the user's hive first makes sure the product key exists, so that
    // settings can be written into it.
    explicit RegistryKey(std::string_view scope);
    RegistryKey(std::string_view key_path, std::string_view scope);
    virtual ~RegistryKey();

    // Copies the value into the buffer (a number as 4 little-endian bytes, a text with its
    // terminating NUL, binary data as it is) and sets `size` to its byte length: 0, or
    // com::kRegistryReadFailed when the key or the value is missing or the value is larger than
    // `size`.
    HRESULT ReadValue(std::string_view name, void* buffer, uint32_t& size);
    // Writes a number into the existing key: 0, com::kRegistryKeyNotOpened when the key is
    // missing (it is never created here), com::kRegistryWriteFailed when the store cannot be
    // written.
    HRESULT WriteDword(std::string_view name, uint32_t value);

    // The default value of `sub_key` ("" when it has none): 0, or com::kRegistryReadFailed when
    // the key is missing or the value is longer than 259 characters (`out` is then left as it
    // was).
    static HRESULT ReadDefaultValue(registry::Hive root, std::string_view sub_key,
                                    std::string& out);

    // Opens the address in the user's browser, shown normally: the program of the ".htm" open
    // command, or xdg-open when there is none; a browser stand-in in place (sundrykit/stand_ins.h)
    // takes the launch instead. Nothing is reported to the caller.
    void OpenInBrowser(const std::string& address);
    // The same, started as a child process whose id comes back (the caller reaps it); nothing
    // when no browser was started (a stand-in's launch included).
    std::optional<pid_t> OpenInBrowserProcess(const std::string& address);
    // What both start for the address: the program, its options and the address; nothing when
    // the store's command and the address make no command.
    std::optional<std::vector<std::string>> BrowserLaunch(const std::string& address);

    // The sound file the sound scheme names for the event; "" when it names none or the name
    // is longer than 255 characters.
    std::string GetSoundFile(const std::string& event_name);

    // Creates the product key when it is missing: 0, or com::kRegistryWriteFailed. Once found,
    // it is not looked for again until this process changes the store.
    static HRESULT EnsureProductKey();

    registry::Hive root() const { return root_; }

  private:
    std::string key_path_;
    registry::Hive root_;
    Logging log_;
};
