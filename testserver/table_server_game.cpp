#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/server_records.h"
#include "testserver/table_server.h"
#include "wirelink/protocol/message_type.h"

void TableServer::StartBoard(int32_t number) {
    board_number_ = number;
    board_ = std::make_unique<BoardPlay>(number, config_.dummy_plays, config_.edition);
    cards_played_ = 0;
    scored_ = false;
    ++boards_started_;
    for (Seat& seat : seats_) {
        seat.has_board = seat.robot;
        seat.asked_next = false;
    }
    log_ << DebugStep << "Board " << number << " dealt" << Print();
    SendToTable(server_records::Bare(FuncTableC_GameCreated));
}

bool TableServer::EveryUserHasTheBoard() const {
    return std::all_of(seats_.begin(), seats_.end(),
                       [](const Seat& seat) { return seat.name.empty() || seat.has_board; });
}

bool TableServer::OnGetBoard(const std::string& player) {
    const int32_t seat = SeatOf(player);
    if (seat < 0) {
        return Refuse(FuncGame_GetBoard, player, "not seated");
    }
    if (board_ == nullptr) {
        return Refuse(FuncGame_GetBoard, player, "no board is dealt yet");
    }
    if (config_.edition == Edition::kHearts) {
        SendTo(player, server_records::PassStatus(HeartsPassStatusSt{
                           board_->PassDirection(), !board_->Passing(), board_->HasPassed(seat)}));
    }
    // A player who comes back to a deal under way gets its whole state.
    SendTo(player, board_->UnderWay() ? server_records::GameState(board_->State())
                                      : server_records::Board(board_->board()));
    seats_[static_cast<size_t>(seat)].has_board = true;
    Advance();
    return true;
}

bool TableServer::OnCall(const std::string& player, std::span<const uint8_t> message) {
    BidMessageSt bid;
    std::string problem;
    if (!BidMessageSt::Read(message, bid, problem)) {
        return Refuse(FuncGame_AddBid, player, problem);
    }
    if (board_ == nullptr) {
        return Refuse(FuncGame_AddBid, player, "no board is dealt");
    }
    if (SeatOf(player) < 0 || SeatOf(player) != bid.direction) {
        return Refuse(
            FuncGame_AddBid, player,
            std::string("the call is not theirs to make for ") + DirectionName(bid.direction));
    }
    problem = board_->Call(bid.direction,
                           BidSeq(bid.bid, bid.level, bid.alert, bid.explanation, bid.board_id));
    if (!problem.empty()) {
        return Refuse(FuncGame_AddBid, player, problem);
    }
    SendToTable(engine::records::Message(FuncGame_AddBid, bid));
    Advance();
    return true;
}

bool TableServer::OnCard(const std::string& player, std::span<const uint8_t> message) {
    PlayCardSt card;
    std::string problem;
    if (!PlayCardSt::Read(message, card, problem)) {
        return Refuse(FuncGame_PlayCard, player, problem);
    }
    if (board_ == nullptr) {
        return Refuse(FuncGame_PlayCard, player, "no board is dealt");
    }
    if (!engine::IsDirection(card.direction) || SeatOf(player) < 0 ||
        board_->ActingSeat(card.direction) != SeatOf(player)) {
        return Refuse(
            FuncGame_PlayCard, player,
            std::string("the card is not theirs to play for ") + DirectionName(card.direction));
    }
    problem = board_->Play(card.direction, card.card);
    if (!problem.empty()) {
        return Refuse(FuncGame_PlayCard, player, problem);
    }
    SendToTable(engine::records::Message(FuncGame_PlayCard, card));
    if (card_hook_) {
        card_hook_(++cards_played_);
    }
    Advance();
    return true;
}

bool TableServer::OnPassCards(const std::string& player, std::span<const uint8_t> message) {
    PassHeartsCardsSt pass;
    std::string problem;
    if (!PassHeartsCardsSt::Read(message, pass, problem)) {
        return Refuse(FuncGame_PassHeartsCards, player, problem);
    }
    if (board_ == nullptr) {
        return Refuse(FuncGame_PassHeartsCards, player, "no board is dealt");
    }
    if (SeatOf(player) < 0 || SeatOf(player) != pass.direction) {
        return Refuse(
            FuncGame_PassHeartsCards, player,
            std::string("the cards are not theirs to pass for ") + DirectionName(pass.direction));
    }
    problem = Pass(pass.direction, pass.cards);
    if (!problem.empty()) {
        return Refuse(FuncGame_PassHeartsCards, player, problem);
    }
    Advance();
    return true;
}

std::string TableServer::Pass(int32_t seat, const std::array<int32_t, 3>& cards) {
    std::string problem = board_->PassCards(seat, cards);
    if (problem.empty() && !board_->Passing()) {
        log_ << DebugStep << "Board " << board_number_ << ": the cards are passed" << Print();
        SendToTable(server_records::PassedCards(board_->PassedCards()));
        SendToTable(
            server_records::PassStatus(HeartsPassStatusSt{board_->PassDirection(), true, true}));
        SendToTable(server_records::Board(board_->board()));
    }
    return problem;
}

void TableServer::Advance() {
    if (board_ != nullptr && board_->Passing() && EveryUserHasTheBoard()) {
        for (int32_t seat = North; seat <= West; ++seat) {
            if (!seats_[static_cast<size_t>(seat)].robot || board_->HasPassed(seat)) {
                continue;
            }
            if (const std::string problem = Pass(seat, board_->RobotPass(seat)); !problem.empty()) {
                log_ << DebugError << "The robot at " << DirectionName(seat)
                     << " is stuck: " << problem << Print();
                return;
            }
        }
    }
    while (board_ != nullptr && !board_->Finished() && !board_->Passing() &&
           EveryUserHasTheBoard()) {
        const int32_t due = board_->SeatDue();
        const int32_t actor = board_->ActingSeat(due);
        if (!seats_[static_cast<size_t>(actor)].robot) {
            return;
        }
        std::string problem;
        if (board_->InAuction()) {
            const BidSeq call = board_->RobotCall();
            problem = board_->Call(due, call);
            if (problem.empty()) {
                SendToTable(engine::records::Message(
                    FuncGame_AddBid,
                    BidMessageSt{
                        due, call.GetBid(), call.GetLevel(), false, call.GetBoardID(), {}}));
            }
        } else {
            const int32_t value = board_->RobotCard();
            problem = board_->Play(due, value);
            if (problem.empty()) {
                SendToTable(engine::records::Message(FuncGame_PlayCard, PlayCardSt{due, value}));
                if (card_hook_) {
                    card_hook_(++cards_played_);
                }
            }
        }
        if (!problem.empty()) {
            log_ << DebugError << "The robot at " << DirectionName(due) << " is stuck: " << problem
                 << Print();
            return;
        }
    }
    if (board_ != nullptr && board_->Finished() && !scored_) {
        Score();
    }
}

void TableServer::Score() {
    scored_ = true;
    ++boards_scored_;
    switch (config_.edition) {
        case Edition::kSpades: {
            const SpadesBoardResultsSt results =
                board_->SpadesResults(config_.table_name, Names(), ns_bags_, ew_bags_);
            log_ << DebugStep << "Board " << board_number_ << " scored: North-South "
                 << results.rows[0].ns_score << ", East-West " << results.rows[0].ew_score
                 << Print();
            SendToTable(server_records::BoardResults(results));
            break;
        }
        case Edition::kHearts: {
            const std::array<int32_t, 4> points = board_->HeartsPoints();
            log_ << DebugStep << "Board " << board_number_ << " scored: North " << points[0]
                 << ", East " << points[1] << ", South " << points[2] << ", West " << points[3]
                 << Print();
            SendToTable(server_records::BoardResults(board_->HeartsResults(config_.table_name)));
            break;
        }
        case Edition::kBridge:
            log_ << DebugStep << "Board " << board_number_ << " scored" << Print();
            SendToTable(server_records::BoardResults(board_->Results(config_.table_name, Names())));
            break;
    }
    if (config_.board_count > 0 && boards_scored_ >= config_.board_count) {
        finished_ = true;
        log_ << DebugStep << "The board count " << config_.board_count << " is reached" << Print();
        return;
    }
    StartNextBoardWhenAsked();
}

bool TableServer::OnGameOver(const std::string& player) {
    const int32_t seat = SeatOf(player);
    if (seat < 0) {
        return Refuse(FuncTableS_GameOver, player, "not seated");
    }
    if (board_ == nullptr || !scored_) {
        return Refuse(FuncTableS_GameOver, player, "the board is not over");
    }
    if (!board_->AsksNextBoard(seat)) {
        return Refuse(FuncTableS_GameOver, player,
                      std::string(DirectionName(seat)) + " does not ask for the next board");
    }
    Seat& at = seats_[static_cast<size_t>(seat)];
    if (at.asked_next) {
        return Refuse(FuncTableS_GameOver, player, "asked already");
    }
    at.asked_next = true;
    StartNextBoardWhenAsked();
    return true;
}

void TableServer::StartNextBoardWhenAsked() {
    if (finished_) {
        return;
    }
    for (int32_t seat = North; seat <= West; ++seat) {
        if (IsUser(seat) && board_->AsksNextBoard(seat) &&
            !seats_[static_cast<size_t>(seat)].asked_next) {
            return;
        }
    }
    StartBoard(board_number_ + 1);
}

bool TableServer::OnExplainRequest(const std::string& player, std::span<const uint8_t> message) {
    ExplainBidSt request;
    std::string problem;
    if (!ExplainBidSt::Read(message, request, problem)) {
        return Refuse(FuncGame_AskForBidExplanation, player, problem);
    }
    if (board_ == nullptr || SeatOf(player) != request.asker ||
        !engine::IsDirection(request.bidder) || request.number < 1 ||
        request.number > board_->CallCount()) {
        return Refuse(FuncGame_AskForBidExplanation, player, "no such call or asker");
    }
    const Seat& bidder = seats_[static_cast<size_t>(request.bidder)];
    if (bidder.robot) {
        BidExplanationSt answer{request.asker, {}, request.number};
        SendTo(player, engine::records::Message(FuncGame_AcceptBidExplanation, answer));
    } else {
        SendTo(bidder.name, engine::records::Message(FuncGame_AskForBidExplanation, request));
    }
    return true;
}

bool TableServer::OnExplanation(const std::string& player, std::span<const uint8_t> message) {
    BidExplanationSt explanation;
    std::string problem;
    if (!BidExplanationSt::Read(message, explanation, problem)) {
        return Refuse(FuncGame_SetBidExplanation, player, problem);
    }
    if (SeatOf(player) < 0 || !engine::IsDirection(explanation.asker) ||
        !IsUser(explanation.asker)) {
        return Refuse(FuncGame_SetBidExplanation, player, "no such asker");
    }
    SendTo(SeatName(explanation.asker),
           engine::records::Message(FuncGame_AcceptBidExplanation, explanation));
    return true;
}

bool TableServer::OnUndoRequest(const std::string& player, std::span<const uint8_t> message) {
    UndoMessageSt request;
    std::string problem;
    if (!UndoMessageSt::Read(message, request, problem)) {
        return Refuse(FuncGame_UndoReq, player, problem);
    }
    const int32_t seat = SeatOf(player);
    if (seat < 0) {
        return Refuse(FuncGame_UndoReq, player, "not seated");
    }
    // This table takes nothing back.
    UndoAnswerSt answer{seat, RotateDirection(seat, 1), false, request.call_undo};
    SendTo(player, engine::records::Message(FuncGame_UndoRejected, answer));
    return true;
}
