/*
 * Drives the side tab: it works out which page the selected tab stands for, hides the windows of
 * the other pages and shows those of the chosen one. It also fills the last-trick card places and
 * the board winners list. ShowSidePage() maps the selected caption to a page index, and
 * ShowSidePage(int) hides every window PageWindows does not name, shows the page's own and ends by
 * giving the chat edit the focus. The hearts "Sum" caption and the last-trick request flag change
 * which tab and which window page 0 uses.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

namespace {

// The caption of page 0 at hearts tables, where the page holds the running scores.
constexpr const char* kHeartsBids = "Sum";

}  // namespace

namespace table {

void ResultsPart::ShowSidePage() {
    // The tabs keep this order; a money table outside tournaments has no "Kibitzers" tab, so
    // its later tabs take lower indexes.
    static const char* const kCaptions[] = {"Bids",    "Last Trick", "Kibitzers",
                                            "Results", "Rank",       "Board winners"};
    const std::string selected = table_.View().SelectedItem(table::kSideTab);
    int index = 0;
    // The index counts only tabs the tab control holds. At a money table outside tournaments, with
    // no Kibitzers tab, selecting Results passes Bids (0) and Last Trick (1), skips Kibitzers
    // without counting and shows page 2. A caption that matches no tab shows nothing.
    for (const char* page : kCaptions) {
        const std::string caption = SideTabCaption(page);
        if (selected == caption) {
            ShowSidePage(index);
            return;
        }
        if (table_.View().HasItem(table::kSideTab, caption)) {
            ++index;
        }
    }
}

std::string ResultsPart::SideTabCaption(const std::string& page) {
    // Only a tab already captioned "Sum" is found, which is why ShowHeartsSumPage renames tab 0
    // before selecting it.
    if (page == "Bids" && table_.View().HasItem(table::kSideTab, kHeartsBids)) {
        return kHeartsBids;
    }
    return page;
}

void ResultsPart::SelectSidePage(const std::string& page) {
    const std::string caption = SideTabCaption(page);
    // The page is shown whether or not the tab was already selected.
    if (table_.View().SelectedItem(table::kSideTab) != caption) {
        table_.View().SelectItem(table::kSideTab, caption);
    }
    ShowSidePage();
}

void ResultsPart::ShowHeartsSumPage() {
    // Renaming comes first so that SideTabCaption turns "Bids" into "Sum" and the selection finds
    // the tab.
    table_.View().SetTabText(table::kSideTab, 0, kHeartsBids);
    SelectSidePage("Bids");
}

void ResultsPart::ShowSidePage(int page) {
    const bool cards_game = !table_.Edition().bridge();
    // Hiding a window the page shows again would lay it out anew for nothing.
    const std::vector<int> kept = PageWindows(page);
    // Spades and hearts add the second last-trick window and the button that asks for it, which
    // bridge pages do not use.
    std::vector<int> windows{kKibitzersWindow, kLastTrickWindow, kRubberScoreSheet,
                             kBiddingHistory,  kResults,         kRank,
                             kBoardWinners};
    if (cards_game) {
        windows.insert(windows.end(), {kSecondLastTrickWindow, kShowLastTrickDialog});
    }
    for (const int id : windows) {
        if (std::find(kept.begin(), kept.end(), id) == kept.end()) {
            table_.View().Show(id, false);
        }
    }
    const bool money_table = table_.Edition().money() && !table_.Edition().tournament();
    switch (page) {
        case 0:
            table_.View().Show(kBiddingHistory, true);
            if (cards_game) {
                // Without a complete trick the places keep what they showed; ClearLastTrick
                // empties them.
                if (const Trick* trick = LastCompleteTrick()) {
                    ShowTrickAt(kSecondLastTrickCards, trick);
                }
                // The button gives way to the trick window once the player has asked for the last
                // trick.
                table_.View().Show(
                    last_trick_requested_ ? kSecondLastTrickWindow : kShowLastTrickDialog, true);
            }
            break;
        case 1:
            if (const Trick* trick = LastCompleteTrick()) {
                ShowTrickAt(kLastTrickCards, trick);
            }
            table_.View().Show(kLastTrickWindow, true);
            break;
        case 2:
            if (money_table) {
                ShowResultsPage();
            } else {
                table_.View().Show(kKibitzersWindow, true);
            }
            break;
        case 3:
            if (money_table) {
                ShowBoardWinners();
            } else {
                ShowResultsPage();
            }
            break;
        case 4:
            if (money_table) {
                ShowBoardWinners();
            } else {
                table_.View().Show(kRank, true);
            }
            break;
        case 5:
            ShowBoardWinners();
            break;
        default:
            break;
    }
    table_.View().Focus(kChatEdit);
}

std::vector<int> ResultsPart::PageWindows(int page) {
    const bool money_table = table_.Edition().money() && !table_.Edition().tournament();
    // Rubber bridge lists its results on the score sheet, while a rubber spades table uses the
    // ordinary results window, as ShowResultsPage does. These lists must match what
    // ShowSidePage(int) shows, or a shown window is first hidden and laid out again.
    const int results =
        table_.Edition().rubber() && !table_.Edition().spades() ? kRubberScoreSheet : kResults;
    switch (page) {
        case 0:
            if (table_.Edition().bridge()) {
                return {kBiddingHistory};
            }
            return {kBiddingHistory,
                    last_trick_requested_ ? kSecondLastTrickWindow : kShowLastTrickDialog};
        case 1:
            return {kLastTrickWindow};
        case 2:
            return {money_table ? results : kKibitzersWindow};
        case 3:
            return {money_table ? kBoardWinners : results};
        case 4:
            return {money_table ? kBoardWinners : kRank};
        case 5:
            return {kBoardWinners};
        default:
            return {};
    }
}

void ResultsPart::ShowResultsPage() {
    if (table_.Edition().rubber() && !table_.Edition().spades()) {
        table_.View().Show(table::kRubberScoreSheet, true);
        return;
    }
    table_.View().Show(table::kResults, true);
    // Checks the money flag alone, so tournament money tables also turn the replay off.
    if (table_.Edition().money()) {
        WithResults("ShowSidePage", [&] { table_.results_control().SetReplayOff(); });
    }
}

void ResultsPart::ShowBoardWinners() {
    table_.View().ClearItems(table::kBoardWinners);
    std::optional<std::vector<std::string>> kept = MoneyWinnersLines();
    std::vector<std::string> lines;
    if (kept.has_value()) {
        lines = std::move(*kept);
    } else {
        // There is no block for the selected board: eight empty lines push the two-line notice
        // down the list.
        lines.assign(8, "");
        lines.emplace_back("  The winner for this board has not been  ");
        lines.emplace_back("                 determined yet.");
    }
    for (const std::string& line : lines) {
        table_.View().AddItem(table::kBoardWinners, line);
    }
    table_.View().Show(table::kBoardWinners, true);
}

const Trick* ResultsPart::LastCompleteTrick() {
    GameC* game = table_.Game();
    if (game == nullptr) {
        return nullptr;
    }
    const Playing& play = game->GetPlaying();
    // The trick before the current trick number is the last one finished.
    return play.GetTrick(play.GetTrickNumber() - 1);
}

void ResultsPart::ShowTrickAt(const int (&places)[4], const Trick* trick) {
    for (const Direction direction : {North, East, South, West}) {
        const int position = table_.seat_map().PositionOf(direction);
        if (position < 0) {
            continue;
        }
        // Card value 0 is drawn for every seat when no trick is given, emptying the places.
        const int card = trick != nullptr ? trick->GetCard(direction).GetValue() : 0;
        table_.View().SetCardPicture(places[position], card);
    }
}

void ResultsPart::ClearLastTrick() {
    ShowTrickAt(table::kLastTrickCards, nullptr);
    ShowTrickAt(table::kSecondLastTrickCards, nullptr);
}

void ResultsPart::UpdateLastTrick() {
    // Without a session game there is nothing to show, and the places are left as they are.
    if (table_.Session() == nullptr || table_.Session()->GetGame() == nullptr) {
        return;
    }
    const Trick* trick = LastCompleteTrick();
    ShowTrickAt(table::kLastTrickCards, trick);
    if (!table_.Edition().bridge()) {
        ShowTrickAt(table::kSecondLastTrickCards, trick);
    }
}

void ResultsPart::ShowLastTrick() {
    // The flag is set before the page is shown so that page 0 picks the trick window. The tab's
    // selection is not changed.
    last_trick_requested_ = true;
    ShowSidePage(0);
}

}  // namespace table
