#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "tabula1/table/table_context.h"

namespace dialogs {
struct OptionChoice;
struct RemovalEntry;
}  // namespace dialogs

namespace table {

class ChatPart;
class HandsPart;
class PlayPart;
class PlayersPart;
class TeachingPart;

// The Options button: the dialog of the user's role at the table, filled from the table, and
// its choices applied once it closes: settings written, requests sent, hands laid out again.
// Also the card size, the dummy's view of the hands, and the pages of the table's site that the
// Robot and help buttons open.
class OptionsPart {
  public:
    OptionsPart(TableContext& table, ChatPart& chat, HandsPart& hands, PlayPart& play,
                TeachingPart& teaching, PlayersPart& players);

    void OnOptions();
    void OnRobot();
    void OnHelp();

    // Writes "CardsSize" and lays the top and bottom hands out for the card size.
    void ApplyCardSize();
    // The dummy's view: the declarer's hand and the own faced, the left and right hands faced
    // only with the show-all-hands option.
    void ShowHandsToDummy();

    bool ban_kibitzers() const { return ban_kibitzers_; }
    // A new table: the last table's ban on kibitzers is not this one's.
    void ForgetTable() { ban_kibitzers_ = false; }

    // The dummy's "show all four hands" choice (`DealState::show_all_hands`) and whether it was
    // on during the deal (`DealState::all_hands_seen`), written here only; a deal that starts
    // forgets the second.
    void ForgetAllHandsSeen();

  private:
    void RunKibitzerOptions();
    void RunPlayerOptions();
    void RunHostOptions();
    void RunDirectorOptions();
    // What is left once an options dialog has run: messages were delivered meanwhile.
    enum class AfterDialog { kTableGone, kSessionChanged, kSame };
    // Runs an options dialog; unless the table has gone, the chat edit then takes the focus.
    AfterDialog RunOptionsDialog(const std::function<void()>& run);
    std::array<std::string, 4> SeatedNames();
    // A sounds or pop-ups choice clicked to another value is kept and written.
    void ApplySounds(const dialogs::OptionChoice& choice);
    void ApplyPopups(const dialogs::OptionChoice& choice);
    void ApplyCardChoice(bool large_cards);
    void ApplyShowAllHands(bool chosen);
    void ApplyRemoval(const std::optional<dialogs::RemovalEntry>& entry);
    void ApplyBanKibitzers(bool chosen);
    // Opens a page of the table's site: the spades site at spades tables, the prizes site in
    // money rooms, the bridge site otherwise, each under its own folder.
    void OpenSitePage(const std::string& page);

    TableContext& table_;
    ChatPart& chat_;
    HandsPart& hands_;
    PlayPart& play_;
    TeachingPart& teaching_;
    PlayersPart& players_;
    bool ban_kibitzers_ = false;
};

}  // namespace table
