#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tabula1/engine/rules/direction.h"

namespace dialogs {

// A choice of an options dialog: the value shown when it opens and the one it closes with, and
// whether the user clicked it (a box clicked twice is changed and holds its old value).
struct OptionChoice {
    bool value = false;
    bool changed = false;
};

// What the kibitzer's options dialog (CKibitzOptionsDlg) opens with and answers.
struct KibitzerOptions {
    // The seated players' names by direction, North to West; empty for an empty seat.
    std::array<std::string, 4> names;
    OptionChoice sounds;
    OptionChoice large_cards;
    // After OK with a choice: 1 to 4 to watch North to West, 5 all four; else -1.
    int kibitz_mode = -1;
    bool kibitz_flag = false;
};

// What a seated player's options dialog opens with and answers: CPlayerOptionsDlg at bridge
// tables, CSpadesPlayerOptionsDlg (no When-Dummy and pop-up items) at spades and hearts tables.
struct PlayerOptions {
    bool spades_form = false;
    std::array<std::string, 4> names;
    // When dummy: show all four hands (true) or the partner's hand only.
    OptionChoice show_all_hands;
    bool show_all_forbidden = false;
    OptionChoice sounds;
    OptionChoice large_cards;
    OptionChoice popups_disabled;
    OptionChoice ban_kibitzers;
    bool ban_forbidden = false;
    bool ok = false;
};

// A seat or a kibitzer in the removal list of the host's or the director's dialog. The list
// shows `text`; the choice is known by `direction` or, for a kibitzer (no seat), by `kibitzer`,
// never by the text.
struct RemovalEntry {
    std::string text;
    Direction direction = engine::kNoSeat;
    std::string kibitzer;
};

// What the host's options dialog opens with and answers: CServerOptionsDlg at bridge tables,
// CSpadesServerOptionsDlg (no When-Dummy and pop-up items) at spades and hearts tables.
struct HostOptions {
    bool spades_form = false;
    std::vector<RemovalEntry> removable;
    OptionChoice show_all_hands;
    bool show_all_forbidden = false;
    OptionChoice sounds;
    OptionChoice large_cards;
    OptionChoice prohibit_chat;
    OptionChoice ban_kibitzers;
    OptionChoice popups_disabled;
    bool skip_hand_disabled = false;
    // OK or Skip hand pressed; Skip hand pressed.
    bool ok = false;
    bool skip_hand = false;
    // The entry selected for removal at OK with the remove box checked.
    std::optional<RemovalEntry> remove;
};

// What the tournament director's options dialog (CTournamentDirectorDlg) opens with and
// answers. Its removal list shows the seated players and stays disabled.
struct DirectorOptions {
    std::vector<RemovalEntry> players;
    bool show_all_hands = false;
    OptionChoice sounds;
    bool skip_hand = false;
    // A seat chosen for removal, if any.
    Direction eject_direction = engine::kNoSeat;
};

// The options dialogs of the Options button, each run modally over the table window; the
// dialog fills in the answers of its options.
class OptionsDialogs {
  public:
    virtual ~OptionsDialogs() = default;
    virtual void RunKibitzer(KibitzerOptions& options) = 0;
    virtual void RunPlayer(PlayerOptions& options) = 0;
    virtual void RunHost(HostOptions& options) = 0;
    virtual void RunDirector(DirectorOptions& options) = 0;
};

}  // namespace dialogs
