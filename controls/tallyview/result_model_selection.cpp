/*
 * Turns list selections into model state. Choosing a row in either list changes current_board_,
 * rebuilds the other list, queues events and recomputes which buttons are enabled. Replay requests
 * find the chosen game from exactly one selected row, then either queue an event or build a page
 * address. Events collect in events_ until TakeEvents hands them over.
 */
#include <string>
#include <utility>
#include <vector>

#include "controls/tallyview/cell_texts.h"
#include "controls/tallyview/result_model.h"
#include "sundrykit/site_pages.h"

// The user's selections, the buttons they enable, the replays they ask for and the events.

namespace tallyview {

void ResultModel::SetButtons(bool replay, bool clear) {
    // Replay and interactive replay are always enabled or disabled together.
    replay_enabled_ = interactive_enabled_ = replay;
    clear_enabled_ = clear;
}

void ResultModel::UpdateButtons() {
    // In money tournaments the buttons keep their state; OnReplay answers those games with
    // AvailableOnTheWeb.
    if (money_ && tournament_) {
        return;
    }
    const bool ours_selected = ours_.Selected() >= 0;
    const bool other_selected = others_.Selected() >= 0;
    if (!ours_selected && !other_selected) {
        replay_enabled_ = interactive_enabled_ = false;
        return;
    }
    // Outside money games a selected row of another table is enough; our own row needs a stored
    // result.
    if (other_selected && !money_) {
        replay_enabled_ = interactive_enabled_ = true;
        return;
    }
    const auto us = us_.find(current_board_);
    const bool has_result = us != us_.end() && us->second.result != kNoResult;
    if (spades_ || hearts_) {
        // Spades and hearts enable both buttons unless money is played on an incomplete board; in
        // that case the flags keep their previous values.
        if (!money_ || BoardComplete(current_board_)) {
            SetButtons(true, true);
        }
    } else if (money_) {
        if (has_result && BoardComplete(current_board_)) {
            replay_enabled_ = interactive_enabled_ = true;
        } else {
            SetButtons(false, false);
        }
    } else {
        SetButtons(has_result, has_result);
    }
}

void ResultModel::OnSelectOurs(int index) {
    // -1 is accepted and clears the selection; any other index outside the list is ignored.
    if (index >= -1 && index < static_cast<int>(ours_.items.size())) {
        SelectOurs(index);
    }
}

void ResultModel::SelectOurs(int index) {
    const int old = ours_.Selected();
    if (old == index) {
        return;
    }
    // The old row is handled first, so after both calls to OurStateChanged the new row's board is
    // the current one.
    if (old >= 0) {
        ours_.items[static_cast<size_t>(old)].selected = false;
        OurStateChanged(old, false);
    }
    if (index >= 0) {
        ours_.items[static_cast<size_t>(index)].selected = true;
        OurStateChanged(index, true);
    }
}

void ResultModel::OurStateChanged(int index, bool selected) {
    const int32_t board_id = ours_.items[static_cast<size_t>(index)].data;
    // A row losing its selection to a row of the other list keeps that list as it is.
    if (selected || board_id != current_board_) {
        current_board_ = board_id;
        RebuildOthers(board_id);
    }
    if (money_) {
        const auto us = us_.find(board_id);
        // The event carries the board number and id; a board without a us_ row reports number 0.
        const int32_t number = us == us_.end() ? 0 : us->second.board_number;
        events_.push_back({tallyview_events::kOnSelectedBoard, {number, board_id}});
    }
    UpdateButtons();
}

void ResultModel::OnSelectOther(int index) {
    const int old = others_.Selected();
    if (old == index || index < -1 || index >= static_cast<int>(others_.items.size())) {
        return;
    }
    for (const int changed : {old, index}) {
        if (changed < 0) {
            continue;
        }
        others_.items[static_cast<size_t>(changed)].selected = changed == index;
        SelectOurs(-1);
        UpdateButtons();
    }
}

bool ResultModel::ChosenGame(int32_t& game_id) const {
    const int ours = ours_.Selected();
    const int other = others_.Selected();
    const auto us = us_.find(current_board_);
    // Exactly one list must have a selection, and the current board must have our row. A row of
    // the other list supplies its own game id; our row supplies the stored game id.
    if ((ours >= 0) == (other >= 0) || us == us_.end()) {
        return false;
    }
    game_id = other >= 0 ? others_.items[static_cast<size_t>(other)].data : us->second.game_id;
    return true;
}

ResultModel::ReplayOutcome ResultModel::OnReplay() {
    if (money_ && tournament_) {
        // This is checked before the selection, so the answer needs no selected row.
        return ReplayOutcome::AvailableOnTheWeb;
    }
    int32_t game_id = 0;
    if (!ChosenGame(game_id)) {
        return ReplayOutcome::Nothing;
    }
    events_.push_back({tallyview_events::kOnReplay, {current_board_, game_id}});
    return ReplayOutcome::Raised;
}

std::string ResultModel::OnInteractiveReplay() {
    int32_t game_id = 0;
    if (!ChosenGame(game_id)) {
        return {};
    }
    const std::vector<std::pair<std::string, std::string>> query = {{"GameID", Number(game_id)}};
    // Spades is checked before money, so a spades money game uses the spades site.
    if (spades_) {
        return sundrykit::PageAddress(sundrykit::Site::Spades,
                                      "spades/Vugraph/InteractiveReplay.asp", query);
    }
    if (MoneyOutsideTournament()) {
        return sundrykit::PageAddress(sundrykit::Site::Prizes,
                                      "prizes/Vugraph/InteractiveReplay.asp", query);
    }
    return sundrykit::PageAddress(sundrykit::Site::Bridge, "Vugraph/InteractiveReplay.asp", query);
}

std::vector<ResultEvent> ResultModel::TakeEvents() {
    // Hands over the queued events and leaves the queue empty, so each event is delivered once.
    return std::exchange(events_, {});
}

}  // namespace tallyview
