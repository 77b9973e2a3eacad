#pragma once

#include <array>
#include <string>
#include <string_view>

#include "logging/logging.h"
#include "tabula1/engine/rules/edition.h"

namespace table {

// The user's settings of the table, read from the product key, and the sound events.
struct TableSettings {
    bool large_cards = true;
    bool popups_disabled = false;
    bool sounds = true;

    // The room between two suits of a hand, in cards: less with the large cards.
    double SuitGap() const { return large_cards ? 0.2 : 0.8; }

    // "CardsSize", "PopUpDisabled", "SoundsEnabled": a readable value becomes (value != 0); a
    // missing one leaves the setting as it is.
    void Read();
};

// Writes a setting under the product key as 0 or 1. A failed write is logged on `log` and
// answered false; the caller keeps the setting it changed.
bool WriteTableSetting(Logging& log, std::string_view name, bool value);

// The sound events the table plays.
inline constexpr std::array<std::string_view, 9> kSoundEvents{
    "qlBid",           "qlAlert",  "qlPlayCard",    "qlExplain",   "qlJoinRequested",
    "qlSystemMessage", "qlFriend", "qlPrivateChat", "qlGameStarts"};

// Names the project's tone of every sound event in the sound scheme where the scheme has no
// value for it (an empty value silences the event and stays), writing the tone into `folder`
// when it is missing there.
void InstallSoundScheme(const std::string& folder);

// The caption of the table's message boxes for the edition.
const std::string& EditionCaption(engine::Edition::Game game);

}  // namespace table
