/*
 * Fills the rubber score sheet from the server. A single scored board sets the vulnerability, adds
 * the board and the totals, and records whether it ended the rubber. A whole rubber resets the
 * sheet and replays its rows, the last one as a single board. The sheet's columns are headed with
 * the players' names.
 */
#include <string>

#include "logging/logging.h"
#include "tabula1/dialogs/models/rubber_score_sheet.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/table_view.h"

namespace {

constexpr char kRubberEndCaption[] = "Rubber game";
constexpr char kRubberEndText[] = "The rubber was finished.\nYou now start the next rubber";

void AddBoard(dialogs::RubberScoreSheet& sheet, int index, const RubberBoardResultSt& board) {
    sheet.AddBoardResult(index, board.points[0], board.points[1], board.points[2], board.points[3],
                         board.rubber_end_ns, board.rubber_end_ew, board.kept[0], board.kept[1]);
}

}  // namespace

namespace table {

void MoneyPart::UpdateRubberBoardResult(RubberBoardResultSt* result) {
    if (result == nullptr) {
        return;
    }
    // Either side ending the rubber marks it, so the next board in OnNextBoard starts a new sheet.
    rubber_finished_ = result->rubber_end_ns || result->rubber_end_ew;
    const int vulnerability = result->vulnerability;
    // Vulnerability 1 is North-South, 2 is East-West and 3 is both; 0 or any other value is
    // neither.
    const bool north_south = vulnerability == 1 || vulnerability == 3;
    const bool east_west = vulnerability == 2 || vulnerability == 3;
    if (dialogs::RubberScoreSheet* sheet = table_.Dialogs().rubber_score_sheet) {
        sheet->SetVulnerability(north_south, east_west);
        // The sheet places a board by its number within the rubber, counted from 1.
        if (result->board_number >= 1) {
            // Board 3 goes into place 2; board 0 or a negative number is logged and skipped, while
            // the totals are still set.
            AddBoard(*sheet, result->board_number - 1, *result);
        } else {
            table_.Log().Add(DebugError, "Tabula - rubber board without a number: %d",
                             result->board_number);
        }
        sheet->SetTotals(result->ns_total, result->ew_total);
    }
    // Outside money play, a seated player is told that the rubber ended; kibitzers are not.
    if (!table_.Edition().money() && (result->rubber_end_ns || result->rubber_end_ew) &&
        table_.OwnKibitzMode() == engine::KibitzSeated) {
        table_.View().MessageBox(kRubberEndText, kRubberEndCaption, TableView::Buttons::Ok);
    }
}

void MoneyPart::UpdateRubberGameResult(RubberGameResultToClientSt* result) {
    if (result == nullptr) {
        return;
    }
    dialogs::RubberScoreSheet* sheet = table_.Dialogs().rubber_score_sheet;
    if (sheet != nullptr) {
        // The sheet is cleared first, so the record rebuilds it from nothing.
        sheet->Reset();
    }
    // Every board but the last goes on by its place in the record; the last one as a board of
    // its own, with the vulnerability, the totals and the end of the rubber.
    const size_t count = result->rows.size();
    for (size_t index = 0; index < count; ++index) {
        RubberBoardResultSt board;
        std::string problem;
        if (!RubberBoardResultSt::Read(result->rows[index], board, problem)) {
            table_.Log().Add(DebugError, "Tabula - UpdateRubberGameResult row %d: %s",
                             static_cast<int>(index), problem.c_str());
            // An unreadable row is logged and skipped; if it was the last row, no vulnerability,
            // totals or rubber end are set from this record.
            continue;
        }
        if (index + 1 == count) {
            UpdateRubberBoardResult(&board);
        } else if (sheet != nullptr) {
            AddBoard(*sheet, static_cast<int>(index), board);
        }
    }
}

void MoneyPart::SetRubberNames(bool money_only) {
    const engine::Edition& edition = table_.Edition();
    dialogs::RubberScoreSheet* sheet = table_.Dialogs().rubber_score_sheet;
    if (!edition.rubber() || edition.spades() || sheet == nullptr) {
        return;
    }
    std::array<std::string, 4> names;
    if (money_only) {
        // At a money table the robots fill the three other columns.
        names = {table_.UserName(), "Robot1", "Robot2", "Robot3"};
    } else {
        for (int direction = North; direction <= West; ++direction) {
            const std::string name = table_.Session()->GetJoiningPlayerName(direction);
            // Names go by direction, North to West, and an empty name shows as "...".
            names[static_cast<size_t>(direction)] = name.empty() ? "..." : name;
        }
    }
    sheet->SetPlayerNames(names);
}

}  // namespace table
