/*
 * Runs the results control for the table. Each call to the control goes through WithResults, which
 * catches a com::ComError, logs the operation name with the error code, and carries on.
 * InitResults finds the hosted control's IResult interface and binds it to the session. The Show
 * methods choose between own-table and other-table rows by comparing table names.
 * AcceptTourResults fills the rank list, OnReplay asks the session for a board's game, and
 * OnSelectedBoard records the clicked board.
 */
#include "platform/com/com_error.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tour_result_text.h"

// The results control at the table: its set-up, the board results the sessions report, the
// control's events and the tournament rank list.

void CTable::WithResults(const char* operation, const std::function<void()>& step) {
    // Only com::ComError is caught. Any other exception thrown by step leaves this method
    // unhandled.
    try {
        step();
    } catch (const com::ComError& error) {
        // The code is printed as eight hex digits after "0x", so an error value of 5 is logged as
        // 0x00000005.
        log_.Add(DebugError, "Tabula - %s: the results control refused 0x%08x", operation,
                 static_cast<unsigned>(error.hr()));
    }
}

void CTable::InitResults() {
    com::ComPtr<IResult> control;
    // If no control is hosted, or QueryInterface fails, control stays empty and Init still runs
    // with a null pointer.
    if (IUnknown* hosted = view_->Control(table_ids::kResults)) {
        hosted->QueryInterface(IID_IResult, control.PutVoid());
    }
    WithResults("InitResults", [&] {
        // The control is initialised by the first call in the life of the table; later tables
        // only rebind the session and the user name.
        results_.Init(control.get(), session_.get(), (room_flags_ & kDirectorRoom) != 0, user_name_,
                      edition_.rubber());
        results_.SetReplayOff();
        if (edition_.vugraph()) {
            results_.SetVugraphOn();
        }
    });
}

void CTable::ShowBoardResults(BoardResultsSt& results) {
    // Money winners are shown outside WithResults and before the row is added, so a failure in the
    // control does not hide them.
    ShowMoneyWinners(results);
    const std::string& name = results.table_name;
    WithResults("ShowBoardResults", [&] {
        // With no session, every result is treated as another table's row.
        if (session_ != nullptr && name == session_->GetTableName()) {
            log_.Add(DebugStep, "ShowBoardResults - my table %s update my results", name.c_str());
            results_.ShowMyTableResults(results);
        } else {
            log_.Add(DebugStep, "ShowBoardResults - not my table %s update other results",
                     name.c_str());
            results_.ShowOtherTableResults(results);
        }
    });
}

void CTable::ShowBoardSpadesResults(SpadesBoardResultsSt& results) {
    // Here a missing session returns before ShowMoneyWinners as well, unlike ShowBoardResults.
    if (session_ == nullptr) {
        return;
    }
    ShowMoneyWinners(results);
    const std::string& name = results.table_name;
    const bool own_table = name == session_->GetTableName();
    // Results are compared in tournaments, money play and teams tables. In any other game only the
    // own table's board and game ids are recorded, and other tables' results are dropped.
    const bool compared = session_->IsTournament() || session_->IsMoneyPlay() ||
                          session_->GetOptions()->GetKind() == TableOptions::kTeamsKind;
    WithResults("ShowBoardSpadesResults", [&] {
        if (!compared) {
            if (own_table) {
                results_.AddSpadesGameID(results.board_id, results.game_id);
            }
        } else if (own_table) {
            log_.Add(DebugStep, "ShowBoardSpadesResults - my table %s update my results",
                     name.c_str());
            results_.ShowMyTableSpadesResults(results);
        } else {
            log_.Add(DebugStep, "ShowBoardSpadesResults - not my table %s update other results",
                     name.c_str());
            results_.ShowOtherTableSpadesResults(results);
        }
    });
}

void CTable::ShowBoardHeartsResults(HeartsBoardResultsSt& results) {
    // Hearts results only add the board and game ids. No rows are drawn here.
    WithResults("ShowBoardHeartsResults",
                [&] { results_.AddHeartsGameID(results.board_id, results.game_id); });
}

void CTable::ShowOneBoardResult(BoardResultsSt& result) {
    log_.Add(DebugStep, "ShowOneBoardResult, table %s", result.table_name.c_str());
    // The winners block is built before our row is taken out of the record.
    ShowMoneyWinners(result);
    WithResults("ShowOneBoardResult", [&] {
        if (edition_.vugraph()) {
            // On vugraph the board's old row is removed first, so showing the board again replaces
            // the row instead of duplicating it.
            results_.DeleteBoard(result.board_id);
        }
        results_.ShowOneBoardResult(result, result.game_id, true);
    });
}

void CTable::ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) {
    log_.Add(DebugStep, "ShowOneBoardResult, table %s", result.table_name.c_str());
    WithResults("ShowOneBoardSpadesResult",
                [&] { results_.ShowOneBoardSpadesResult(result, result.game_id, true); });
}

void CTable::SetScoreIntoResultsX(int first, int second, int third, int fourth) {
    WithResults("SetScoreIntoResultsX",
                [&] { results_.SetScoreIntoResultsX(first, second, third, fourth); });
}

void CTable::ClearRabber() {
    WithResults("ClearRabber", [&] { results_.ClearRabber(); });
}

void CTable::ShowSpadesTeamOtherTableScore() {
    WithResults("ShowSpadesTeamOtherTableScore", [&] { results_.ShowTeamOtherTableScores(); });
}

void CTable::AcceptTourResults(TourResSt* results) {
    if (results == nullptr) {
        return;
    }
    // The list is rebuilt from empty: a header, then one line per row ranked from 1. Three rows
    // give ranks 1, 2 and 3 in the order received.
    view_->ClearItems(table_ids::kRank);
    view_->AddItem(table_ids::kRank, "Rank        Players          Result");
    for (size_t index = 0; index < results->rows.size(); ++index) {
        view_->AddItem(table_ids::kRank,
                       TourResultLine(static_cast<int>(index) + 1, results->rows[index],
                                      results->scoring_method));
    }
}

void CTable::OnReplay(int32_t board_id, int32_t game_id) {
    log_.Add(DebugNotice, "Tabula - OnReplay BoardID= GameID=%d %d", board_id, game_id);
    if (session_ != nullptr) {
        // This only sends a request to the session. Nothing is shown here, and without a session
        // the click does nothing.
        session_->GetGameInfo(board_id, game_id);
    }
}

void CTable::OnSelectedBoard(int32_t board_number, int32_t board_id) {
    log_.Add(DebugNotice, "Tabula - OnSelectedBoard BoardID=%d", board_id);
    // The selection is only stored, for later use.
    selected_board_id_ = board_id;
    selected_board_number_ = board_number;
}
