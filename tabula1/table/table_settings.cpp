/*
 * Reads and writes the table's boolean settings as DWORD values under the product key's "client"
 * subkey. It also installs a default tone for each sound event in the user's sound scheme without
 * overriding any existing choice. Each call opens its own RegistryKey, and nothing is cached
 * between calls.
 */
#include "tabula1/table/table_settings.h"

#include <filesystem>
#include <fstream>

#include "assets/sounds/tone_wav.h"
#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"

namespace table {

namespace {

constexpr std::string_view kSchemeKey = "AppEvents\\Schemes\\Apps\\Quillory\\";

void ReadSetting(RegistryKey& key, std::string_view name, bool& setting) {
    uint32_t value = 0;
    uint32_t size = sizeof(value);
    // Only a successful read of exactly a 32-bit value changes the setting, so a missing value or
    // a value of another size keeps the default.
    if (key.ReadValue(name, &value, size) == S_OK && size == sizeof(value)) {
        setting = value != 0;
    }
}

bool WriteTone(const std::filesystem::path& file, std::string_view event) {
    // An existing file is kept unchanged and counts as success.
    if (std::filesystem::exists(file)) {
        return true;
    }
    const std::vector<uint8_t> tone = art::ToneWav(event);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(tone.data()),
              static_cast<std::streamsize>(tone.size()));
    // The result is the stream state after the write, so a file that could not be opened or
    // written gives false.
    return static_cast<bool>(out);
}

}  // namespace

void TableSettings::Read() {
    RegistryKey key(RegistryKey::kProductKey, "client");
    ReadSetting(key, "CardsSize", large_cards);
    ReadSetting(key, "PopUpDisabled", popups_disabled);
    ReadSetting(key, "SoundsEnabled", sounds);
}

bool WriteTableSetting(Logging& log, std::string_view name, bool value) {
    RegistryKey key(RegistryKey::kProductKey, "client");
    const HRESULT result = key.WriteDword(name, value ? 1 : 0);
    if (result != S_OK) {
        const std::string text(name);
        log.Add(DebugError, "Tabula - the setting %s was not written (0x%08x)", text.c_str(),
                static_cast<unsigned int>(result));
        return false;
    }
    return true;
}

void InstallSoundScheme(const std::string& folder) {
    std::error_code error;
    // A failure to create the folder is not reported here; it shows up later as a failed tone
    // write, which skips that event.
    std::filesystem::create_directories(folder, error);
    for (const std::string_view event : kSoundEvents) {
        const std::string name(event);
        const std::string path = std::string(kSchemeKey) + name + "\\.current";
        // Any value, an empty one too, is the user's choice.
        if (registry::ReadValue(registry::Hive::CurrentUser, path, "")) {
            continue;
        }
        const std::filesystem::path file = std::filesystem::path(folder) / (name + ".wav");
        // The scheme key gets the file path only when the tone is on disk and the key could be
        // created. Otherwise the event stays without a value, and the next install tries it again.
        if (WriteTone(file, event) && registry::CreateKey(registry::Hive::CurrentUser, path)) {
            registry::WriteValue(registry::Hive::CurrentUser, path, "", file.string());
        }
    }
}

const std::string& EditionCaption(engine::Edition::Game game) {
    static const std::string kSpades = "Vantrel";
    static const std::string kHearts = "Morcaste";
    static const std::string kBridge = "Quillory";
    switch (game) {
        case engine::Edition::Game::kSpades:
            return kSpades;
        case engine::Edition::Game::kHearts:
            return kHearts;
        case engine::Edition::Game::kBridge:
            break;
    }
    // Any other enumerator value also falls through to the bridge caption. The strings are
    // function statics, so the returned reference stays valid.
    return kBridge;
}

}  // namespace table
