/*
 * Keeps the winners block of each board by board ID for a money table outside tournaments, with
 * one map for bridge and one for spades, plus a copy of the last rubber's winner record. It turns
 * them into the lines of the board winners page. The ShowMoneyWinners overloads fill the maps as
 * board results come in, and SetRubberGameWinner replaces the rubber record. MoneyWinnersLines
 * reads them for selected_board_id_.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/results_part.h"

// Each board's block is built from its results when every compared table has played it.

namespace table {

bool ResultsPart::KeepsMoneyWinners() const {
    return table_.Edition().money() && table_.Session() != nullptr &&
           !table_.Session()->IsTournament();
}

void ResultsPart::ShowMoneyWinners(const BoardResultsSt& results) {
    if (!KeepsMoneyWinners()) {
        return;
    }
    table_.Log().Add(DebugNotice, "Tabula - ShowMoneyWinners ");
    // A result from which no block is built keeps whatever block this board already has.
    if (auto block = table::BridgeBlock(results, money_category_, table_.UserName())) {
        bridge_winners_[results.board_id] = std::move(*block);
    }
}

void ResultsPart::ShowMoneyWinners(const SpadesBoardResultsSt& results) {
    if (!KeepsMoneyWinners()) {
        return;
    }
    table_.Log().Add(DebugNotice, "Tabula - ShowMoneyWinners ");
    if (auto block = table::SpadesBlock(results, money_category_, table_.UserName())) {
        spades_winners_[results.board_id] = std::move(*block);
    }
}

void ResultsPart::SetRubberGameWinner(RubberGameWinnerSt* winner) {
    // A new rubber's winners replace the last; a record that cannot be listed leaves none.
    rubber_winner_.reset();
    if (winner == nullptr) {
        return;
    }
    table::Rubber rubber;
    std::string problem;
    // The record is read only to check it. The copy keeps the raw message, which MoneyWinnersLines
    // reads again.
    if (!table::ReadRubber(winner->message, rubber, problem)) {
        table_.Log().Add(DebugError, "Tabula - SetRubberGameWinner: %s, refused", problem.c_str());
        return;
    }
    rubber_winner_ = std::make_unique<RubberGameWinnerSt>(*winner);
}

std::optional<std::vector<std::string>> ResultsPart::MoneyWinnersLines() const {
    const auto& blocks = table_.Edition().spades() ? spades_winners_ : bridge_winners_;
    const auto found = blocks.find(selected_board_id_);
    if (found == blocks.end()) {
        return std::nullopt;
    }
    // A rubber table lists the rubber's winners, nothing until they are known.
    if (table_.Edition().rubber()) {
        // At a rubber table the selected board still needs a block, or the page shows its
        // not-determined notice. An empty list means the rubber's winners are not yet known.
        table::Rubber rubber;
        std::string problem;
        if (rubber_winner_ == nullptr ||
            !table::ReadRubber(rubber_winner_->message, rubber, problem)) {
            return std::vector<std::string>{};
        }
        return table::RubberLines(rubber, money_category_);
    }
    return table_.Edition().spades()
               ? table::SpadesLines(found->second, selected_board_number_, money_category_)
               : table::BridgeLines(found->second, selected_board_number_, money_category_);
}

}  // namespace table
