/*
 * Handles the seating, game-start and running-score notices that reach a table client. Most On
 * handlers pass a failed header straight to a Treat...Result method; otherwise they decode the
 * body and forward its fields to a member that updates seats or the window. sit_requested_ is
 * shared state: while it is set, full table info and game-created notices are acknowledged but not
 * applied, and a join rejection or acceptance clears it. The spades and hearts total handlers
 * store the latest totals and append one history entry per accepted notice.
 */
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/score_notices.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

// The handlers of the seating notices, the game's start and state, and the running totals.

engine::ResultCode TableC::OnFullTableInfo(const BaseCommSt& header,
                                           std::span<const uint8_t> message) {
    // The reader checks the message when it is built; on failure Refuse gets the header type, the
    // raw bytes and the reader's problem text.
    const TableInfoReader info(message);
    if (!info.ok()) {
        return Refuse(header.type, message, info.problem());
    }
    // While a sit request is pending, the full table info returns kSuccess but is not applied.
    return sit_requested_ ? engine::kSuccess : AcceptFullInfo(info);
}

engine::ResultCode TableC::OnFullSeatcard(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    const FullPlayerReader block(message);
    return block.ok() ? AcceptPlayer(block) : Refuse(header.type, message, block.problem());
}

engine::ResultCode TableC::OnAskJoinAsPlayer(const BaseCommSt& header,
                                             std::span<const uint8_t> message) {
    // A failed header is not decoded: its result code alone goes to TreatSitResult.
    if (!Succeeded(header)) {
        return TreatSitResult(header.result);
    }
    AskJoinAsPlayerSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return AskJoinTable(notice.name, notice.direction, notice.details);
}

engine::ResultCode TableC::OnJoinRejected(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    JoinRejectedSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    // Clearing the flag lets later full-info and game-created notices be applied again.
    sit_requested_ = false;
    return JoinRejected(notice.name, notice.direction, notice.reason);
}

engine::ResultCode TableC::OnJoinAccepted(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    // While the window is closing, the acceptance is dropped before decoding, so sit_requested_ is
    // left as it was and Sit is not called.
    if (gui_ != nullptr && gui_->IsExiting()) {
        return engine::kSuccess;
    }
    JoinAcceptedSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    sit_requested_ = false;
    return Sit(notice.name, notice.direction);
}

engine::ResultCode TableC::OnPlayerSeated(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    if (!Succeeded(header)) {
        return TreatSitResult(header.result);
    }
    PlayerSeatedSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return PlayerSeated(notice.block, notice.direction, 1, notice.timer);
}

engine::ResultCode TableC::OnPlayerKibitzing(const BaseCommSt& header,
                                             std::span<const uint8_t> message) {
    if (!Succeeded(header)) {
        return TreatKibitzResult(header.result);
    }
    KibitzRequestSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return PlayerKibitzing(notice.name, notice.mode, notice.director, notice.second);
}

engine::ResultCode TableC::OnPlayerLeft(const BaseCommSt& header,
                                        std::span<const uint8_t> message) {
    if (!Succeeded(header)) {
        return TreatLeaveResult(header.result);
    }
    PlayerLeftSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return PlayerLeft(notice.direction, notice.reason);
}

engine::ResultCode TableC::OnKibitzerLeft(const BaseCommSt& header,
                                          std::span<const uint8_t> message) {
    if (!Succeeded(header)) {
        return TreatLeaveResult(header.result);
    }
    KibitzerLeftSt notice;
    if (!ReadNotice(header.type, message, notice)) {
        return engine::kNullMessage;
    }
    return KibitzerLeft(notice.name, notice.end_of_stay, notice.second, notice.third,
                        notice.ejected);
}

engine::ResultCode TableC::OnGameCreated(const BaseCommSt& header, std::span<const uint8_t>) {
    // A pending sit request suppresses the game start whatever the header says.
    if (sit_requested_) {
        return engine::kSuccess;
    }
    return Succeeded(header) ? GameStarted() : TreatGameCreatedResult(header.result);
}

engine::ResultCode TableC::GameStarted() {
    log_ << DebugNotice << "GameStarted - create new Game" << Me();
    // StartNewGame's result decides the rest. On out of memory the method returns at once without
    // giving the seat back; any other failure still calls GiveBackSeat(false) but does not mark
    // the player as playing.
    const engine::ResultCode result = StartNewGame("GameStarted");
    if (result == engine::kTableOutOfMemory) {
        return result;
    }
    GiveBackSeat(false);
    if (result == engine::kSuccess && my_player_ != nullptr) {
        my_player_->SetPlaying(1);
    }
    return result;
}

engine::ResultCode TableC::AcceptGameInfo(std::span<const uint8_t> message) {
    GameInfoMessageSt game;
    std::string problem;
    // On a bad record, Refuse is given this method's own message type, because no incoming header
    // is at hand.
    if (!GameInfoMessageSt::Read(message, game, problem)) {
        return Refuse(FuncTableC_AcceptGameInfo, message, problem);
    }
    if (gui_ != nullptr) {
        gui_->ReplayBoard(&game);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::AcceptFullInfoLobby(std::span<const uint8_t> message) {
    const LobbyInfoReader lobby(message);
    if (!lobby.ok()) {
        return Refuse(FuncTableC_AcceptFullInfoLobby, message, lobby.problem());
    }
    if (gui_ != nullptr) {
        gui_->ReplayInfoViewLobby(lobby.GetMessage());
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::SpadesTotals(std::span<const uint8_t> message) {
    SpadesInfoSt totals;
    if (!ReadNotice(FuncTableC_SendSpadesInfo, message, totals)) {
        return engine::kNullMessage;
    }
    // A zero total on either side counts as a reset: the display is cleared, and neither the
    // stored totals nor the history change. For example, ns 120 with ew 0 clears, while ns 120
    // with ew 40 is stored.
    if (totals.ns == 0 || totals.ew == 0) {
        if (gui_ != nullptr) {
            gui_->ClearRabber();
        }
        return engine::kSuccess;
    }
    // The latest totals replace the stored ones and a copy goes into spades_hands_, so a repeated
    // notice adds a second identical entry.
    spades_total_ns_ = totals.ns;
    spades_total_ew_ = totals.ew;
    bags_ns_ = totals.ns_bags;
    bags_ew_ = totals.ew_bags;
    SpadesHandRecord hand;
    hand.ns_score = totals.ns;
    hand.ew_score = totals.ew;
    hand.ns_bags = totals.ns_bags;
    hand.ew_bags = totals.ew_bags;
    spades_hands_.push_back(hand);
    if (gui_ != nullptr) {
        gui_->SetSpadesScoreIntoResultsX(totals.ns, totals.ew, totals.ns_bags, totals.ew_bags);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::HeartsTotals(std::span<const uint8_t> message) {
    HeartsInfoSt notice;
    if (!ReadNotice(FuncTableC_SendHeartsInfo, message, notice)) {
        return engine::kNullMessage;
    }
    const std::array<int32_t, 4>& totals = notice.totals;
    // Only all four totals at zero clear the display; {0,0,0,5} is stored and appended.
    if (totals == std::array<int32_t, 4>{}) {
        if (gui_ != nullptr) {
            gui_->ClearRabber();
        }
        return engine::kSuccess;
    }
    hearts_totals_ = totals;
    HeartsHandRecord hand;
    hand.points = totals;
    hearts_hands_.push_back(hand);
    if (gui_ != nullptr) {
        gui_->SetHeartsScoreIntoResultsX(totals[0], totals[1], totals[2], totals[3]);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::DummyInsteadDeclarer() {
    // The flag is set even when no game exists, and GameOver reads it later to choose which seat
    // stays silent.
    dummy_instead_declarer_ = true;
    // The window is told only when this client sits in the dummy's seat.
    if (game_ != nullptr && game_->GetDummy() == my_direction_ && gui_ != nullptr) {
        gui_->ShowDummyInsteadDeclarer(static_cast<Direction>(game_->GetDummy()));
    }
    return engine::kSuccess;
}
