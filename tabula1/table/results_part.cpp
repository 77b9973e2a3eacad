/*
 * Passes board, tournament and replay results from the session to the results control and the
 * table view. Every call into the control goes through WithResults, which logs a refused COM call
 * with its HRESULT and lets the table carry on. Board results go to the own-table or other-table
 * display, chosen by comparing the record's table name with the session's. ReplayBoard keeps a
 * copy of a replay answer and SetHeartsReplayAdditionalInfo keeps optional hearts details.
 * OnReplayTimer later runs the replay dialog from them, and ForgetReplay drops both.
 */
#include "tabula1/table/results_part.h"

#include <exception>
#include <memory>
#include <string>

#include "logging/logging.h"
#include "platform/com/com_error.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/tour_result_text.h"

namespace table {

ResultsPart::ResultsPart(TableContext& table) : table_(table) {}

// Only com::ComError is caught; anything else the step throws reaches the caller.
void ResultsPart::WithResults(const char* operation, const std::function<void()>& step) {
    try {
        step();
    } catch (const com::ComError& error) {
        table_.Log().Add(DebugError, "Tabula - %s: the results control refused 0x%08x", operation,
                         static_cast<unsigned>(error.hr()));
    }
}

void ResultsPart::InitResults() {
    com::ComPtr<IResult> control;
    // With no hosted control, or a failed QueryInterface, control stays null and Init receives
    // null.
    if (IUnknown* hosted = table_.View().Control(table::kResults)) {
        hosted->QueryInterface(IID_IResult, control.PutVoid());
    }
    WithResults("InitResults", [&] {
        // The control is initialised by the first call in the life of the table; later tables
        // only rebind the session and the user name.
        table_.results_control().Init(control.get(), table_.Session(),
                                      (table_.RoomFlags() & kDirectorRoom) != 0, table_.UserName(),
                                      table_.Edition().rubber());
        table_.results_control().SetReplayOff();
        if (table_.Edition().vugraph()) {
            table_.results_control().SetVugraphOn();
        }
    });
}

void ResultsPart::ShowBoardResults(BoardResultsSt& results) {
    // Money winners are shown first for every board result, whether from this table or another.
    ShowMoneyWinners(results);
    const std::string& name = results.table_name;
    WithResults("ShowBoardResults", [&] {
        if (table_.Session() != nullptr && name == table_.Session()->GetTableName()) {
            table_.Log().Add(DebugStep, "ShowBoardResults - my table %s update my results",
                             name.c_str());
            table_.results_control().ShowMyTableResults(results);
        } else {
            table_.Log().Add(DebugStep, "ShowBoardResults - not my table %s update other results",
                             name.c_str());
            table_.results_control().ShowOtherTableResults(results);
        }
    });
}

void ResultsPart::ShowBoardSpadesResults(SpadesBoardResultsSt& results) {
    // Without a session nothing is shown, not even money winners.
    if (table_.Session() == nullptr) {
        return;
    }
    ShowMoneyWinners(results);
    const std::string& name = results.table_name;
    const bool own_table = name == table_.Session()->GetTableName();
    // Tournament, money and teams tables compare boards, so their results go to the own-table or
    // other-table display. Any other table only records the board and game ids of its own boards
    // and ignores other tables' results.
    const bool compared = table_.Session()->IsTournament() || table_.Session()->IsMoneyPlay() ||
                          table_.Session()->GetOptions()->GetKind() == TableOptions::kTeamsKind;
    WithResults("ShowBoardSpadesResults", [&] {
        if (!compared) {
            if (own_table) {
                table_.results_control().AddSpadesGameID(results.board_id, results.game_id);
            }
        } else if (own_table) {
            table_.Log().Add(DebugStep, "ShowBoardSpadesResults - my table %s update my results",
                             name.c_str());
            table_.results_control().ShowMyTableSpadesResults(results);
        } else {
            table_.Log().Add(DebugStep,
                             "ShowBoardSpadesResults - not my table %s update other results",
                             name.c_str());
            table_.results_control().ShowOtherTableSpadesResults(results);
        }
    });
}

void ResultsPart::ShowBoardHeartsResults(HeartsBoardResultsSt& results) {
    WithResults("ShowBoardHeartsResults", [&] {
        // Hearts results add only the board and game ids.
        table_.results_control().AddHeartsGameID(results.board_id, results.game_id);
    });
}

void ResultsPart::ShowOneBoardResult(BoardResultsSt& result) {
    table_.Log().Add(DebugStep, "ShowOneBoardResult, table %s", result.table_name.c_str());
    // The block counts our row too: the results list takes it out of a copy of the record.
    ShowMoneyWinners(result);
    WithResults("ShowOneBoardResult", [&] {
        // In vugraph the board is deleted before its result is shown again.
        if (table_.Edition().vugraph()) {
            table_.results_control().DeleteBoard(result.board_id);
        }
        table_.results_control().ShowOneBoardResult(result, result.game_id, true);
    });
}

void ResultsPart::ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) {
    table_.Log().Add(DebugStep, "ShowOneBoardResult, table %s", result.table_name.c_str());
    WithResults("ShowOneBoardSpadesResult", [&] {
        table_.results_control().ShowOneBoardSpadesResult(result, result.game_id, true);
    });
}

void ResultsPart::SetScoreIntoResultsX(int first, int second, int third, int fourth) {
    WithResults("SetScoreIntoResultsX", [&] {
        table_.results_control().SetScoreIntoResultsX(first, second, third, fourth);
    });
}

void ResultsPart::ClearRabber() {
    WithResults("ClearRabber", [&] { table_.results_control().ClearRabber(); });
}

void ResultsPart::ShowSpadesTeamOtherTableScore() {
    WithResults("ShowSpadesTeamOtherTableScore",
                [&] { table_.results_control().ShowTeamOtherTableScores(); });
}

void ResultsPart::AcceptTourResults(TourResSt* results) {
    if (results == nullptr) {
        return;
    }
    // Cleared first, so a new block replaces the old one. A header row comes next, then one row
    // per result, ranked from 1 in arrival order.
    table_.View().ClearItems(table::kRank);
    table_.View().AddItem(table::kRank, "Rank        Players          Result");
    for (size_t index = 0; index < results->rows.size(); ++index) {
        table_.View().AddItem(table::kRank,
                              TourResultLine(static_cast<int>(index) + 1, results->rows[index],
                                             results->scoring_method));
    }
}

void ResultsPart::OnReplay(int32_t board_id, int32_t game_id) {
    table_.Log().Add(DebugNotice, "Tabula - OnReplay BoardID= GameID=%d %d", board_id, game_id);
    if (table_.Session() != nullptr) {
        table_.Session()->GetGameInfo(board_id, game_id);
    }
}

void ResultsPart::OnSelectedBoard(int32_t board_number, int32_t board_id) {
    table_.Log().Add(DebugNotice, "Tabula - OnSelectedBoard BoardID=%d", board_id);
    // These stay until ForgetSelectedBoard resets both to 0.
    selected_board_id_ = board_id;
    selected_board_number_ = board_number;
}

void ResultsPart::ForgetSelectedBoard() {
    selected_board_id_ = 0;
    selected_board_number_ = 0;
}

void ResultsPart::ReplayBoard(GameInfoMessageSt* game) {
    if (game == nullptr) {
        return;
    }
    // A later answer before the timer fires replaces the kept one.
    replay_game_ = std::make_unique<GameInfoMessageSt>(*game);
    table_.View().SetTimer(table::kReplayTimer, 200);
}

void ResultsPart::SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info) {
    // A null info leaves any kept record in place.
    if (info != nullptr) {
        replay_hearts_ = std::make_unique<HeartsGameAdditionalInfoSt>(*info);
    }
}

void ResultsPart::ForgetReplay() {
    replay_game_.reset();
    replay_hearts_.reset();
}

void ResultsPart::OnReplayTimer() {
    table_.View().KillTimer(table::kReplayTimer);
    if (!replay_game_) {
        return;
    }
    // Both records are moved out before the modal run, so an answer arriving during it starts a
    // fresh kept copy instead of changing the one on show. Outside hearts editions the hearts
    // record stays kept and the dialog gets null.
    const std::unique_ptr<GameInfoMessageSt> game = std::move(replay_game_);
    std::unique_ptr<HeartsGameAdditionalInfoSt> hearts_info;
    if (table_.Edition().hearts()) {
        hearts_info = std::move(replay_hearts_);
    }
    const TableGuard guard = table_.Guard();
    try {
        if (table_.Dialogs().replay != nullptr) {
            // Without a session the replay is shown from South and as a non-tournament room.
            const Direction own_direction =
                table_.Session() != nullptr ? table_.Session()->GetMyDirection() : South;
            engine::Edition edition = table_.Edition();
            edition.SetRoom(engine::Edition::kTournament,
                            table_.Session() != nullptr && table_.Session()->IsTournament());
            table_.Dialogs().replay->RunReplay(table_.Log(), table_.UserName(), own_direction,
                                               *game, hearts_info.get(), edition);
        }
    } catch (const std::exception& error) {
        // A failed replay is logged, and focus is still restored below when the window survives.
        table_.Log().Add(DebugError, "OnTimer - replay failed: %s", error.what());
    }
    // The modal run delivers messages: the table or its window may have ended meanwhile.
    if (!guard.SameWindow()) {
        return;
    }
    table_.View().Focus(table::kChatEdit);
}

}  // namespace table
