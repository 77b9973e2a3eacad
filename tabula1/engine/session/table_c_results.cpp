#include "tabula1/engine/players/table_result.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The answers to a game creation that failed, the board results, pictures, convention cards and
// the tournament results.

namespace {

// The answers that end the user's play at the table: the table is being left.
struct LeavingOutcome {
    int32_t code;
    const char* line;
    void (BaseTableGui::*show)();
};

constexpr LeavingOutcome kLeavingOutcomes[] = {
    {8200, "TreatGameCreatedResult - No more boards allowed", &BaseTableGui::NoMoreBoardsAllowed},
    {8201, "TreatGameCreatedResult - Finished round", &BaseTableGui::FinishedRound},
    {8202, "TreatGameCreatedResult - Finished tournament", &BaseTableGui::FinishedTournament},
    {8203, "TreatGameCreatedResult - Move to next round", &BaseTableGui::MoveToNextRound},
};

constexpr int32_t kNoPreparedBoards = 8208;
constexpr int32_t kSpadesRubberFinished = 8214;
constexpr int32_t kOtherTableRubberFinished = 8215;
constexpr int32_t kLeaveForMoney = 8216;

}  // namespace

uint32_t TableC::TreatGameCreatedResult(int32_t result) {
    const auto line = [this](const char* text) { log_ << DebugStep << text << Me(); };
    for (const LeavingOutcome& outcome : kLeavingOutcomes) {
        if (outcome.code == result) {
            line(outcome.line);
            leave_requested_ = true;
            if (gui_ != nullptr) {
                (gui_->*outcome.show)();
            }
            return kTableSuccess;
        }
    }
    switch (result) {
        case kNoPreparedBoards:
            line("TreatGameCreatedResult - No more available prepared boards for the table");
            NoPreparedBoards();
            break;
        case kSpadesRubberFinished:
        case kOtherTableRubberFinished:
            line(result == kSpadesRubberFinished
                     ? "TreatGameCreatedResult - Team Spades rabber finished > 500"
                     : "TreatGameCreatedResult - Team Spades other table rabber finished");
            if (gui_ != nullptr) {
                gui_->ClearTable();
                gui_->ShowSpadesTeamOtherTableScore();
                gui_->ShowError(result == kSpadesRubberFinished
                                    ? "This table has finished to play. Please check the result "
                                      "with the other table to determine the winner."
                                    : "Play ended at your team other table, the players are "
                                      "waiting in the lobby.");
            }
            break;
        case kLeaveForMoney:
            line("TreatGameCreatedResult - Show Leave dialog for MoneyBridge");
            DropGame();
            if (gui_ != nullptr) {
                gui_->ShowLeave4Money();
            }
            break;
        case kResultGameCreationFailed:
            line("TreatGameCreatedResult - Skip hand when table is not full");
            if (gui_ != nullptr) {
                gui_->SkipHand();
            }
            DropGame();
            if (kibitz_mode_ == KibitzSeated && substitute_return_) {
                GiveBackSeat(true);
            }
            substitute_return_ = false;
            break;
        default:
            if (gui_ != nullptr) {
                gui_->ErrorMsg("Error in create game");
            }
            break;
    }
    return kTableSuccess;
}

void TableC::NoPreparedBoards() {
    if (gui_ == nullptr) {
        return;
    }
    gui_->ClearTable();
    if (GetOptions()->GetKind() == TableOptions::kTeamsKind) {
        if (spades_) {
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

uint32_t TableC::AcceptPlayerPicture(std::span<const uint8_t> message) {
    PlayerPictureSt notice;
    if (!ReadNotice(FuncTableC_AcceptPlayerPicture, message, notice)) {
        return kNullMessage;
    }
    const std::string& name = notice.name;
    const int32_t direction = notice.direction;
    if (my_player_ != nullptr) {
        log_ << DebugNotice << "Function: AcceptPlayerPicture - got picture of: " << name
             << "for: " << user_name_ << Me();
    }
    log_ << DebugNotice << "Setting picture for direction: " << DirectionName(direction) << Me();
    Player* player = direction == -1 ? nullptr : GetPlayer(direction);
    if (player == nullptr) {
        log_ << DebugError << "Function: AcceptPlayerPicture - ERROR! Player:" << name
             << "not found in table. Couldn't bring the picture" << Me();
        return kPlayerDoesNotExist;
    }
    player->SetPicture(notice.picture.data(), static_cast<int>(notice.picture.size()));
    if (gui_ != nullptr) {
        gui_->ShowPlayerPicture(static_cast<Direction>(direction));
    }
    return kTableSuccess;
}

uint32_t TableC::AcceptCC(std::span<const uint8_t> message) {
    ConventionCardSt notice;
    if (!ReadNotice(FuncTableC_AcceptCC, message, notice)) {
        return kNullMessage;
    }
    const std::string& owner = notice.owner;
    const bool teacher = notice.teacher;
    const int32_t direction = notice.direction;
    const std::string& card = notice.card;
    log_ << DebugNotice << "Function: AcceptCC - got convention card of: " << owner << Me();
    if (teacher) {
        log_ << DebugStep << "Function: AcceptCC - Set Teacher convention card " << Me();
        convention_ns_ = card;
        convention_ew_ = card;
        if (gui_ != nullptr) {
            gui_->SetConventionTeacher(card);
        }
        return kTableSuccess;
    }
    if (direction == North || direction == South) {
        log_ << DebugStep << "Function: AcceptCC - Set NS convention card " << Me();
        convention_ns_ = card;
    } else {
        log_ << DebugStep << "Function: AcceptCC - Set EW convention card " << Me();
        convention_ew_ = card;
    }
    const bool own_side =
        direction == my_direction_ || direction == RotateDirection(my_direction_, 2);
    if (gui_ != nullptr) {
        gui_->SetConvention(card, own_side);
    }
    log_ << DebugNotice << "Function: AcceptCC - end." << Me();
    return kTableSuccess;
}

namespace {

// Reads a results record and hands it to the window; a record that fails its checks is
// logged and dropped.
template <typename Record, typename Show>
uint32_t ShowResults(Logging& log, const Print& me, const char* operation,
                     std::span<const uint8_t> message, BaseTableGui* gui, Show show) {
    Record record;
    std::string problem;
    if (!Record::Read(message, record, problem)) {
        log << DebugError << operation << " - results refused: " << problem << me;
        return kNullMessage;
    }
    log << DebugDetail << operation << " - Board id - " << record.board_id << me;
    if (gui != nullptr) {
        show(gui, record);
    }
    return kTableSuccess;
}

}  // namespace

uint32_t TableC::AcceptBoardResults(std::span<const uint8_t> message) {
    return ShowResults<BoardResultsSt>(
        log_, Me(), "AcceptBoardResults", message, gui_,
        [](BaseTableGui* gui, BoardResultsSt& results) { gui->ShowBoardResults(results); });
}

uint32_t TableC::AcceptBoardSpadesResults(std::span<const uint8_t> message) {
    return ShowResults<SpadesBoardResultsSt>(log_, Me(), "AcceptBoardSpadesResults", message, gui_,
                                             [](BaseTableGui* gui, SpadesBoardResultsSt& results) {
                                                 gui->ShowBoardSpadesResults(results);
                                             });
}

uint32_t TableC::AcceptBoardHeartsResults(std::span<const uint8_t> message) {
    return ShowResults<HeartsBoardResultsSt>(log_, Me(), "AcceptBoardHeartsResults", message, gui_,
                                             [](BaseTableGui* gui, HeartsBoardResultsSt& results) {
                                                 gui->ShowBoardHeartsResults(results);
                                             });
}

uint32_t TableC::AcceptOneBoardResult(std::span<const uint8_t> message) {
    return ShowResults<BoardResultsSt>(
        log_, Me(), "AcceptOneBoardResult", message, gui_,
        [](BaseTableGui* gui, BoardResultsSt& result) { gui->ShowOneBoardResult(result); });
}

uint32_t TableC::AcceptOneBoardSpadesResult(std::span<const uint8_t> message) {
    return ShowResults<SpadesBoardResultsSt>(log_, Me(), "AcceptOneBoardSpadesResult", message,
                                             gui_,
                                             [](BaseTableGui* gui, SpadesBoardResultsSt& result) {
                                                 gui->ShowOneBoardSpadesResult(result);
                                             });
}

uint32_t TableC::AcceptTourResults(std::span<const uint8_t> message) {
    const TourResultsReader reader(message);
    if (!reader.ok()) {
        return Short(FuncChat_TourResults, message);
    }
    TourResSt results = reader.GetResults();
    if (gui_ != nullptr) {
        gui_->AcceptTourResults(&results);
    }
    return kTableSuccess;
}
