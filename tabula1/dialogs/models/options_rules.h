#pragma once

#include <array>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/options_dialogs.h"

// The rules of the options dialogs of the Options button, without their windows. Each model
// works on the options its dialog was opened with and fills in the answers as the user clicks.
namespace dialogs {

// A check box clicked: its value flips and it counts as changed, even when a second click
// brings the old value back.
void Click(OptionChoice& choice);

// The order of a sorted list box: letters without regard to case, then the texts as they are.
bool ListOrder(const std::string& first, const std::string& second);

// An entry of the kibitzer's list: the text shown and the kibitz mode it asks for.
struct KibitzEntry {
    std::string text;
    int mode = -1;
};

inline constexpr int kAllPlayersMode = 5;

// The kibitzer's dialog: "All players" and "<name> (<direction>)" for each seated player,
// sorted. OK with an entry selected asks for that entry's mode; nothing else does.
class KibitzerDialog {
  public:
    explicit KibitzerDialog(KibitzerOptions& options);

    const std::vector<KibitzEntry>& entries() const { return entries_; }
    void ClickSounds() { Click(options_.sounds); }
    void ClickLargeCards() { Click(options_.large_cards); }
    // `row`: the selected entry, -1 for none.
    void Ok(int row);

  private:
    KibitzerOptions& options_;
    std::vector<KibitzEntry> entries_;
};

// A seated player's dialog. When showing all four hands is forbidden the choice opens on the
// partner's hand and "Show all four hands" is disabled; when banning is forbidden the ban box
// opens unchecked and disabled.
class PlayerDialog {
  public:
    explicit PlayerDialog(PlayerOptions& options);

    bool show_all_enabled() const { return !options_.show_all_forbidden; }
    bool ban_enabled() const { return !options_.ban_forbidden; }
    // A click on "Show Partner's hand only" (false) or "Show all four hands" (true).
    void ChooseShowAll(bool all);
    void ClickSounds() { Click(options_.sounds); }
    void ClickLargeCards() { Click(options_.large_cards); }
    void ClickPopups() { Click(options_.popups_disabled); }
    void ClickBan();
    void Ok() { options_.ok = true; }

  private:
    PlayerOptions& options_;
};

// The host's dialog: its removal list, sorted, is enabled only while "Remove Player from table"
// is checked; OK or Skip hand then removes the selected entry, known by its data.
class HostDialog {
  public:
    explicit HostDialog(HostOptions& options);

    const std::vector<RemovalEntry>& entries() const { return entries_; }
    bool list_enabled() const { return remove_mode_; }
    bool show_all_enabled() const { return !options_.show_all_forbidden; }
    bool skip_hand_enabled() const { return !options_.skip_hand_disabled; }
    void ChooseShowAll(bool all);
    void ClickSounds() { Click(options_.sounds); }
    void ClickLargeCards() { Click(options_.large_cards); }
    void ClickProhibitChat() { Click(options_.prohibit_chat); }
    void ClickBan() { Click(options_.ban_kibitzers); }
    void ClickPopups() { Click(options_.popups_disabled); }
    void ClickRemove() { remove_mode_ = !remove_mode_; }
    // `row`: the selected entry, -1 for none.
    void Ok(int row);
    void SkipHand(int row);

  private:
    HostOptions& options_;
    std::vector<RemovalEntry> entries_;
    bool remove_mode_ = false;
};

// The tournament director's dialog: the seated players listed, sorted, in a list that stays
// disabled, with a remove box that does nothing, so no seat is ever chosen for removal.
class DirectorDialog {
  public:
    explicit DirectorDialog(DirectorOptions& options);

    const std::vector<RemovalEntry>& entries() const { return entries_; }
    void ClickSounds() { Click(options_.sounds); }
    void SkipHand() { options_.skip_hand = true; }

  private:
    DirectorOptions& options_;
    std::vector<RemovalEntry> entries_;
};

}  // namespace dialogs
