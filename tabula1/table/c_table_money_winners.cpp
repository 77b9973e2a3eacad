#include <utility>

#include "tabula1/table/c_table.h"

// The winners of a money table: each board's block built from its results when every compared
// table has played it, the rubber's winners, and the lines of the "Board winners" page.

bool CTable::KeepsMoneyWinners() const {
    return edition_.money() && session_ != nullptr && !session_->IsTournament();
}

money_winners::Category CTable::MoneyCategory() const {
    return {prize_, compare_count_, category_kind_};
}

void CTable::ShowMoneyWinners(const BoardResultsSt& results) {
    if (!KeepsMoneyWinners()) {
        return;
    }
    log_.Add(DebugNotice, "Tabula - ShowMoneyWinners ");
    if (auto block = money_winners::BridgeBlock(results, MoneyCategory(), user_name_)) {
        bridge_winners_[results.board_id] = std::move(*block);
    }
}

void CTable::ShowMoneyWinners(const SpadesBoardResultsSt& results) {
    if (!KeepsMoneyWinners()) {
        return;
    }
    log_.Add(DebugNotice, "Tabula - ShowMoneyWinners ");
    if (auto block = money_winners::SpadesBlock(results, MoneyCategory(), user_name_)) {
        spades_winners_[results.board_id] = std::move(*block);
    }
}

void CTable::SetRubberGameWinner(RubberGameWinnerSt* winner) {
    // A new rubber's winners replace the last; a record that cannot be listed leaves none.
    rubber_winner_.reset();
    if (winner == nullptr) {
        return;
    }
    money_winners::Rubber rubber;
    std::string problem;
    if (!money_winners::ReadRubber(winner->message, rubber, problem)) {
        log_.Add(DebugError, "Tabula - SetRubberGameWinner: %s, refused", problem.c_str());
        return;
    }
    rubber_winner_ = std::make_unique<RubberGameWinnerSt>(*winner);
}

std::vector<std::string> CTable::MoneyWinnersLines() const {
    if (edition_.rubber()) {
        money_winners::Rubber rubber;
        std::string problem;
        if (rubber_winner_ == nullptr ||
            !money_winners::ReadRubber(rubber_winner_->message, rubber, problem)) {
            return {};
        }
        return money_winners::RubberLines(rubber, MoneyCategory());
    }
    const auto& blocks = edition_.spades() ? spades_winners_ : bridge_winners_;
    const auto found = blocks.find(selected_board_id_);
    if (found == blocks.end()) {
        return {};
    }
    return edition_.spades()
               ? money_winners::SpadesLines(found->second, selected_board_number_, MoneyCategory())
               : money_winners::BridgeLines(found->second, selected_board_number_, MoneyCategory());
}
