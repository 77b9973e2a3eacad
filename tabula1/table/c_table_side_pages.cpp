/*
 * Shows one page of the side tab at a time by hiding every page window and then showing the chosen
 * one. ShowSidePage() turns the selected caption into an index by counting only the captions the
 * tab really holds. ShowSidePage(int) maps that index onto windows, and money tables outside
 * tournaments read indexes 2 to 4 differently. The last-trick helpers draw a trick's cards into
 * four card places through the seat map, and a null trick blanks them.
 */
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

// The pages of the side tab: bidding history, last trick, kibitzers, results, rank list and
// board winners. Money tables outside tournaments fold their shorter tab list onto the same
// indexes.

namespace {

// The caption of page 0 at hearts tables, where the page holds the running scores.
constexpr const char* kHeartsBids = "Sum";

}  // namespace

void CTable::ShowSidePage() {
    // The tabs keep this order; a money table outside tournaments has no "Kibitzers" tab, so
    // its later tabs take lower indexes.
    static const char* const kCaptions[] = {"Bids",    "Last Trick", "Kibitzers",
                                            "Results", "Rank",       "Board winners"};
    // Index counts only the captions the tab holds. On a money table without "Kibitzers", "Bids"
    // is 0 and "Last Trick" is 1. "Kibitzers" is skipped without counting, so a selected "Results"
    // gives index 2, which the money branch of ShowSidePage(int) shows as results.
    const std::string selected = view_->SelectedItem(table_ids::kSideTab);
    int index = 0;
    for (const char* page : kCaptions) {
        const std::string caption = SideTabCaption(page);
        if (selected == caption) {
            ShowSidePage(index);
            return;
        }
        // The count goes up after the comparison, so an absent caption never shifts later indexes.
        // If no caption matches the selection, no page is shown.
        if (view_->HasItem(table_ids::kSideTab, caption)) {
            ++index;
        }
    }
}

std::string CTable::SideTabCaption(const std::string& page) {
    // Page 0 at hearts tables is captioned "Sum", so a lookup of "Bids" must match that caption
    // there.
    if (page == "Bids" && view_->HasItem(table_ids::kSideTab, kHeartsBids)) {
        return kHeartsBids;
    }
    return page;
}

void CTable::ShowHeartsSumPage() {
    // After the rename, SideTabCaption("Bids") resolves to "Sum", so the index walk still finds
    // page 0.
    view_->SetTabText(table_ids::kSideTab, 0, kHeartsBids);
    SelectSidePage("Bids");
}

void CTable::ShowSidePage(int page) {
    using namespace table_ids;
    const bool cards_game = !edition_.bridge();
    // Every page window is hidden first, so only the windows of the chosen page end up shown.
    for (const int id : {kKibitzersWindow, kLastTrickWindow, kRubberScoreSheet, kBiddingHistory,
                         kResults, kRank, kBoardWinners}) {
        view_->Show(id, false);
    }
    // Only games other than bridge have the second last-trick window and its dialog on page 0.
    if (cards_game) {
        view_->Show(kSecondLastTrickWindow, false);
        view_->Show(kShowLastTrickDialog, false);
    }
    // On these tables index 2 is results, and both 3 and 4 are board winners.
    const bool money_table = edition_.money() && !IsTournament();
    switch (page) {
        case 0:
            view_->Show(kBiddingHistory, true);
            if (cards_game) {
                if (const Trick* trick = LastCompleteTrick()) {
                    ShowTrickAt(kSecondLastTrickCards, trick);
                }
                // After ShowLastTrick has set the flag, page 0 shows the second last-trick window;
                // otherwise it shows the dialog.
                view_->Show(last_trick_requested_ ? kSecondLastTrickWindow : kShowLastTrickDialog,
                            true);
            }
            break;
        case 1:
            if (const Trick* trick = LastCompleteTrick()) {
                ShowTrickAt(kLastTrickCards, trick);
            }
            view_->Show(kLastTrickWindow, true);
            break;
        case 2:
            if (money_table) {
                ShowResultsPage();
            } else {
                view_->Show(kKibitzersWindow, true);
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
                view_->Show(kRank, true);
            }
            break;
        case 5:
            ShowBoardWinners();
            break;
        default:
            break;
    }
    // The chat edit gets the focus back after any page change, including an unknown index.
    view_->Focus(kChatEdit);
}

void CTable::ShowResultsPage() {
    // Rubber tables, except at spades, show the rubber score sheet in place of the results list.
    if (edition_.rubber() && !edition_.spades()) {
        view_->Show(table_ids::kRubberScoreSheet, true);
        return;
    }
    view_->Show(table_ids::kResults, true);
    if (edition_.money()) {
        WithResults("ShowSidePage", [&] { results_.SetReplayOff(); });
    }
}

void CTable::ShowBoardWinners() {
    view_->ClearItems(table_ids::kBoardWinners);
    std::vector<std::string> lines = MoneyWinnersLines();
    if (lines.empty()) {
        // Eight empty lines before the two-line notice push it down the list.
        lines.assign(8, "");
        lines.emplace_back("  The winner for this board has not been  ");
        lines.emplace_back("                 determined yet.");
    }
    for (const std::string& line : lines) {
        view_->AddItem(table_ids::kBoardWinners, line);
    }
    view_->Show(table_ids::kBoardWinners, true);
}

const Trick* CTable::LastCompleteTrick() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return nullptr;
    }
    const Playing& play = game->GetPlaying();
    // The trick one below the current trick number is taken as the last one completed.
    return play.GetTrick(play.GetTrickNumber() - 1);
}

// Places are indexed by screen position from the seat map, and directions without a position are
// skipped. A null trick sets card 0 in every place, which ClearLastTrick relies on.
void CTable::ShowTrickAt(const int (&places)[4], const Trick* trick) {
    for (int direction = North; direction <= West; ++direction) {
        const int position = seat_map_.PositionOf(direction);
        if (position < 0) {
            continue;
        }
        const int card =
            trick != nullptr ? trick->GetCard(static_cast<Direction>(direction)).GetValue() : 0;
        view_->SetCardPicture(places[position], card);
    }
}

void CTable::ClearLastTrick() {
    ShowTrickAt(table_ids::kLastTrickCards, nullptr);
    ShowTrickAt(table_ids::kSecondLastTrickCards, nullptr);
}

void CTable::UpdateLastTrick() {
    // Without a game the pictures are left as they are rather than blanked.
    if (session_ == nullptr || session_->GetGame() == nullptr) {
        return;
    }
    const Trick* trick = LastCompleteTrick();
    ShowTrickAt(table_ids::kLastTrickCards, trick);
    // Bridge has no second last-trick window, so only the main places are drawn there.
    if (!edition_.bridge()) {
        ShowTrickAt(table_ids::kSecondLastTrickCards, trick);
    }
}

void CTable::ShowLastTrick() {
    // The flag is set before showing page 0 so that page picks the second last-trick window.
    last_trick_requested_ = true;
    ShowSidePage(0);
}
