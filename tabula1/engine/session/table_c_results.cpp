/*
 * Decides what the client does when game creation fails, and decodes board results, player
 * pictures, convention cards and tournament results into window calls. TreatGameCreatedResult
 * first looks the code up in kLeavingOutcomes, where each entry pairs a code with a log line and a
 * window member, and marks the table as being left. Other codes fall through to a switch that
 * clears the table, shows messages, drops the game or gives back the seat. The board-result
 * handlers share the ShowResults template, and AcceptCC keeps the latest convention card per side
 * in convention_ns_ and convention_ew_.
 */
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The answers to a game creation that failed, the board results, pictures, convention cards and
// the tournament results.

namespace {

// The answers that end the user's play at the table: the table is being left.
struct LeavingOutcome {
    // The failed-creation code this entry handles.
    engine::ResultCode code;
    // Text logged when the code matches.
    const char* line;
    // A member of BaseTableGui with no arguments, called through gui_ with ->* only when a window
    // is attached.
    void (BaseTableGui::*show)();
};

// Codes listed here are matched before the switch below, so a code that appears in both places
// never reaches its case in the switch.
constexpr LeavingOutcome kLeavingOutcomes[] = {
    {engine::kNoMoreBoardsAllowed, "TreatGameCreatedResult - No more boards allowed",
     &BaseTableGui::NoMoreBoardsAllowed},
    {engine::kFinishedRound, "TreatGameCreatedResult - Finished round",
     &BaseTableGui::FinishedRound},
    {engine::kFinishedTournament, "TreatGameCreatedResult - Finished tournament",
     &BaseTableGui::FinishedTournament},
    {engine::kMoveToNextRound, "TreatGameCreatedResult - Move to next round",
     &BaseTableGui::MoveToNextRound},
};

}  // namespace

engine::ResultCode TableC::TreatGameCreatedResult(engine::ResultCode result) {
    // Every branch logs through this lambda, with the same level and the Me() suffix.
    const auto line = [this](const char* text) { log_ << DebugStep << text << Me(); };
    for (const LeavingOutcome& outcome : kLeavingOutcomes) {
        if (outcome.code == result) {
            line(outcome.line);
            // leave_requested_ is set even when no window is attached.
            leave_requested_ = true;
            if (gui_ != nullptr) {
                (gui_->*outcome.show)();
            }
            // Every path returns kSuccess: the outcome is shown through the window, not through
            // the return code.
            return engine::kSuccess;
        }
    }
    switch (result) {
        case engine::kNoPreparedBoards:
            line("TreatGameCreatedResult - No more available prepared boards for the table");
            NoPreparedBoards();
            break;
        case engine::kSpadesRubberFinished:
        case engine::kOtherTableRubberFinished:
            // Both rubber-finished codes share the clearing and the score display and differ only
            // in the log text and the error text.
            line(result == engine::kSpadesRubberFinished
                     ? "TreatGameCreatedResult - Team Spades rabber finished > 500"
                     : "TreatGameCreatedResult - Team Spades other table rabber finished");
            if (gui_ != nullptr) {
                gui_->ClearTable();
                gui_->ShowSpadesTeamOtherTableScore();
                gui_->ShowError(result == engine::kSpadesRubberFinished
                                    ? "This table has finished to play. Please check the result "
                                      "with the other table to determine the winner."
                                    : "Play ended at your team other table, the players are "
                                      "waiting in the lobby.");
            }
            break;
        case engine::kLeaveForMoney:
            line("TreatGameCreatedResult - Show Leave dialog for MoneyBridge");
            // The game is dropped before the leave dialog is shown.
            DropGame();
            if (gui_ != nullptr) {
                gui_->ShowLeave4Money();
            }
            break;
        case engine::kGameCreationFailed:
            // Here the window's SkipHand runs first; then the game is dropped and the seat given
            // back with true.
            line("TreatGameCreatedResult - Skip hand when table is not full");
            if (gui_ != nullptr) {
                gui_->SkipHand();
            }
            DropGame();
            GiveBackSeat(true);
            break;
        default:
            // Any code not listed only shows a generic error and changes no state.
            if (gui_ != nullptr) {
                gui_->ErrorMsg("Error in create game");
            }
            break;
    }
    return engine::kSuccess;
}

void TableC::NoPreparedBoards() {
    // Without a window nothing happens, since the method only chooses what is shown.
    if (gui_ == nullptr) {
        return;
    }
    gui_->ClearTable();
    // Teams tables get the match-finished text, with the other table's score shown first for
    // spades. Otherwise the text depends on whether both opponents are robots, as judged by
    // AreOpponentsRobots.
    if (GetOptions()->GetKind() == TableOptions::kTeamsKind) {
        if (edition_.spades()) {
            gui_->ShowSpadesTeamOtherTableScore();
        }
        gui_->ShowError("Your table has finished playing all the boards in this match.");
    } else if (AreOpponentsRobots()) {
        gui_->ShowError(
            "Sorry but there are no more boards left that have not been played by you and your "
            "partner.");
    } else {
        gui_->ShowError(
            "There are no more boards left that have not been played by ANY players at this "
            "table. \nIf you and your partner have boards which you have not yet played \nyou "
            "can play them against a robot pair.");
    }
}

engine::ResultCode TableC::AcceptPlayerPicture(std::span<const uint8_t> message) {
    PlayerPictureSt notice;
    if (!ReadNotice(FuncTableC_AcceptPlayerPicture, message, notice)) {
        return engine::kNullMessage;
    }
    const std::string& name = notice.name;
    const int32_t direction = notice.direction;
    // The receipt is logged only once this client's own player exists.
    if (my_player_ != nullptr) {
        log_ << DebugNotice << "Function: AcceptPlayerPicture - got picture of: " << name
             << "for: " << user_name_ << Me();
    }
    log_ << DebugNotice << "Setting picture for direction: " << DirectionName(direction) << Me();
    // A direction that names no seat, -1 among them, finds no player.
    Player* player = engine::IsDirection(direction) ? GetPlayer(direction) : nullptr;
    if (player == nullptr) {
        log_ << DebugError << "Function: AcceptPlayerPicture - ERROR! Player:" << name
             << "not found in table. Couldn't bring the picture" << Me();
        return engine::kPlayerDoesNotExist;
    }
    // The picture bytes are handed over as a pointer and an int length cast from the vector's
    // size.
    player->SetPicture(notice.picture.data(), static_cast<int>(notice.picture.size()));
    if (gui_ != nullptr) {
        gui_->ShowPlayerPicture(static_cast<Direction>(direction));
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::AcceptCC(std::span<const uint8_t> message) {
    ConventionCardSt notice;
    if (!ReadNotice(FuncTableC_AcceptCC, message, notice)) {
        return engine::kNullMessage;
    }
    const std::string& owner = notice.owner;
    const bool teacher = notice.teacher;
    const int32_t direction = notice.direction;
    const std::string& card = notice.card;
    log_ << DebugNotice << "Function: AcceptCC - got convention card of: " << owner << Me();
    // A teacher card replaces both sides' cards and returns before the own-side test, so
    // SetConvention is not called for it.
    if (teacher) {
        log_ << DebugStep << "Function: AcceptCC - Set Teacher convention card " << Me();
        convention_ns_ = card;
        convention_ew_ = card;
        if (gui_ != nullptr) {
            gui_->SetConventionTeacher(card);
        }
        return engine::kSuccess;
    }
    // Any direction other than North or South, an invalid one included, is stored as the EW card.
    if (direction == North || direction == South) {
        log_ << DebugStep << "Function: AcceptCC - Set NS convention card " << Me();
        convention_ns_ = card;
    } else {
        log_ << DebugStep << "Function: AcceptCC - Set EW convention card " << Me();
        convention_ew_ = card;
    }
    // The card counts as own side when it comes from this client's seat or the seat two steps
    // round; with my_direction_ North, cards from North and from RotateDirection(North, 2) both
    // count.
    const bool own_side =
        direction == my_direction_ || direction == RotateDirection(my_direction_, 2);
    if (gui_ != nullptr) {
        gui_->SetConvention(card, own_side);
    }
    log_ << DebugNotice << "Function: AcceptCC - end." << Me();
    return engine::kSuccess;
}

namespace {

// Reads a results record and hands it to the window; a record that fails its checks is
// logged and dropped.
template <typename Record, typename Show>
engine::ResultCode ShowResults(Logging& log, const Print& me, const char* operation, int32_t type,
                               std::span<const uint8_t> message, BaseTableGui* gui, Show show) {
    Record record;
    std::string problem;
    // On failure Read fills problem, and LogRefused gets the operation name, the message type and
    // the byte count before the record is dropped.
    if (!Record::Read(message, record, problem)) {
        engine::records::LogRefused(log, {operation, type, message.size()}, problem, me);
        return engine::kNullMessage;
    }
    // Each Record type used with this template needs a board_id member, since it is logged for
    // every record.
    log << DebugDetail << operation << " - Board id - " << record.board_id << me;
    if (gui != nullptr) {
        show(gui, record);
    }
    return engine::kSuccess;
}

}  // namespace

engine::ResultCode TableC::AcceptBoardResults(std::span<const uint8_t> message) {
    return ShowResults<BoardResultsSt>(
        log_, Me(), "AcceptBoardResults", FuncTableC_AcceptBoardResults, message, gui_,
        [](BaseTableGui* gui, BoardResultsSt& results) { gui->ShowBoardResults(results); });
}

engine::ResultCode TableC::AcceptBoardSpadesResults(std::span<const uint8_t> message) {
    // Refusals here are logged under FuncTableC_AcceptBoardResults, the same type the plain board
    // results use.
    return ShowResults<SpadesBoardResultsSt>(log_, Me(), "AcceptBoardSpadesResults",
                                             FuncTableC_AcceptBoardResults, message, gui_,
                                             [](BaseTableGui* gui, SpadesBoardResultsSt& results) {
                                                 gui->ShowBoardSpadesResults(results);
                                             });
}

engine::ResultCode TableC::AcceptBoardHeartsResults(std::span<const uint8_t> message) {
    return ShowResults<HeartsBoardResultsSt>(log_, Me(), "AcceptBoardHeartsResults",
                                             FuncTableC_AcceptBoardResults, message, gui_,
                                             [](BaseTableGui* gui, HeartsBoardResultsSt& results) {
                                                 gui->ShowBoardHeartsResults(results);
                                             });
}

engine::ResultCode TableC::AcceptOneBoardResult(std::span<const uint8_t> message) {
    return ShowResults<BoardResultsSt>(
        log_, Me(), "AcceptOneBoardResult", FuncTableC_AcceptOneBoardResult, message, gui_,
        [](BaseTableGui* gui, BoardResultsSt& result) { gui->ShowOneBoardResult(result); });
}

engine::ResultCode TableC::AcceptOneBoardSpadesResult(std::span<const uint8_t> message) {
    // Logged under FuncTableC_AcceptOneBoardResult, like the plain single-board result.
    return ShowResults<SpadesBoardResultsSt>(log_, Me(), "AcceptOneBoardSpadesResult",
                                             FuncTableC_AcceptOneBoardResult, message, gui_,
                                             [](BaseTableGui* gui, SpadesBoardResultsSt& result) {
                                                 gui->ShowOneBoardSpadesResult(result);
                                             });
}

engine::ResultCode TableC::AcceptTourResults(std::span<const uint8_t> message) {
    // The reader checks the message when it is built; on failure Refuse gets FuncChat_TourResults
    // as the type.
    const TourResultsReader reader(message);
    if (!reader.ok()) {
        return Refuse(FuncChat_TourResults, message, reader.problem());
    }
    // results is a local, so the pointer given to AcceptTourResults points at storage that ends
    // when this method returns.
    TourResSt results = reader.GetResults();
    if (gui_ != nullptr) {
        gui_->AcceptTourResults(&results);
    }
    return engine::kSuccess;
}
