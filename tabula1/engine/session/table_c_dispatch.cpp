#include <exception>

#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "wirelink/protocol/message_type.h"

namespace {

using fields::FlagAt;
using fields::I32At;
using fields::TextAt;

constexpr size_t kNameWidth = BaseCommSt::kNameWidth;

// A text that runs from `offset` to its terminator or the end of the message.
std::string TrailingText(std::span<const uint8_t> message, size_t offset) {
    if (offset > message.size()) {
        return {};
    }
    bytes::ByteReader reader(message);
    return TextAt(reader, offset, message.size() - offset);
}

}  // namespace

void TableC::OnReceive(std::string sender, const uint8_t* message, size_t length) {
    ++receiving_;
    try {
        log_ << DebugStep << "OnReceive - Started" << Me();
        log_ << DebugStep << "OnReceive - From: " << sender << Me();
    } catch (...) {
        log_.Add(DebugError, "OnReceive - Exception !!! in logging");
    }
    engine::ResultCode result = engine::kSuccess;
    if (message == nullptr) {
        log_ << DebugError << "OnReceive - Null parms passed" << Me();
        result = engine::kNullMessage;
    } else {
        const std::span<const uint8_t> bytes(message, length);
        bytes::ByteReader reader(bytes);
        const BaseCommSt header = BaseCommSt::Read(reader);
        if (!reader.ok()) {
            log_ << DebugError << "OnReceive - Message of " << static_cast<unsigned long>(length)
                 << " bytes is shorter than its header" << Me();
            result = engine::kNullMessage;
        } else {
            try {
                result = Dispatch(header, sender, bytes);
            } catch (...) {
                log_ << DebugError << "OnReceive - Exception!!!" << Me();
                result = engine::kTableException;
            }
        }
    }
    try {
        log_ << DebugStep << "OnReceive - End. result = " << engine::ToUnsignedLong(result) << Me();
    } catch (...) {
    }
    --receiving_;
    if (receiving_ > 0) {
        return;
    }
    dropped_games_.clear();
    if (!terminated_while_receiving_) {
        return;
    }
    terminated_while_receiving_ = false;
    try {
        log_ << DebugStep << "OnReceive - delete this " << Me();
    } catch (...) {
    }
    // The handler may free this session: nothing of it is touched after the call.
    EndedHandler ended = std::move(ended_handler_);
    ended_handler_ = nullptr;
    if (ended) {
        ended(this);
    }
}

engine::ResultCode TableC::Dispatch(const BaseCommSt& header, const std::string& sender,
                                    std::span<const uint8_t> message) {
    try {
        UpdateConnectionSpeeds(header.speeds);
    } catch (...) {
    }
    log_ << DebugNotice << "OnReceive - Connection Speed Set" << Me();
    engine::ResultCode result = engine::kSuccess;
    if (HandleSeatingNotice(header.type, header, message, result) ||
        HandleWindowNotice(header.type, header, message, result)) {
        return result;
    }
    return PassToGame(header.type, sender, message);
}

engine::ResultCode TableC::PassToGame(int32_t type, const std::string& sender,
                                      std::span<const uint8_t> message) {
    log_ << DebugStep << "OnReceive - Default. Pass function: " << type << " To game " << Me();
    if (sit_requested_) {
        return engine::kSuccess;
    }
    if (game_ == nullptr) {
        log_ << DebugError << "OnReceive - Default - function " << type << " . No Game to pass to"
             << Me();
        return engine::kSuccess;
    }
    return game_->OnReceive(sender, message);
}

bool TableC::Succeeded(const BaseCommSt& header, const char* failure_line) {
    if (header.Succeeded()) {
        return true;
    }
    log_ << DebugStep << (failure_line != nullptr ? failure_line : "OnReceive - Not Success")
         << Me();
    return false;
}

engine::ResultCode TableC::Short(int32_t type, std::span<const uint8_t> message) {
    log_ << DebugError << "OnReceive - Message " << type << " of "
         << static_cast<unsigned long>(message.size()) << " bytes does not hold its fields; dropped"
         << Me();
    return engine::kNullMessage;
}

bool TableC::HandleSeatingNotice(int32_t type, const BaseCommSt& header,
                                 std::span<const uint8_t> message, engine::ResultCode& result) {
    bytes::ByteReader reader(message);
    auto line = [this](const char* text) { log_ << DebugNotice << text << Me(); };
    switch (type) {
        case FuncTableC_AcceptFullTableInfo: {
            line("OnReceive - Function:FuncTableC_AcceptFullTableInfo");
            const TableInfoReader info(message);
            if (!info.ok()) {
                result = Short(type, message);
            } else if (!sit_requested_) {
                result = AcceptFullInfo(info);
            }
            return true;
        }
        case FuncTableC_AcceptFullSeatcard: {
            line("OnReceive - Function:FuncTableC_AcceptFullSeatcard");
            if (Succeeded(header)) {
                const FullPlayerReader block(message);
                result = block.ok() ? AcceptPlayer(block) : Short(type, message);
            }
            return true;
        }
        case FuncTableC_AskJoinAsPlayer: {
            line("OnReceive - Function: FuncTableC_AskJoinAsPlayer");
            if (!Succeeded(header)) {
                result = TreatSitResult(header.result);
                return true;
            }
            const std::string name = TextAt(reader, 41, kNameWidth);
            const int32_t direction = I32At(reader, 54);
            result = reader.ok() && IsDirection(direction)
                         ? AskJoinTable(name, direction, message.subspan(58))
                         : Short(type, message);
            return true;
        }
        case FuncTableC_JoinRejected: {
            line("OnReceive - Function: FuncTableC_JoinRejected");
            const std::string name = TextAt(reader, 41, kNameWidth);
            const int32_t direction = I32At(reader, 54);
            const int32_t reason = I32At(reader, 75);
            if (!reader.ok()) {
                result = Short(type, message);
                return true;
            }
            sit_requested_ = false;
            result = JoinRejected(name, direction, reason);
            return true;
        }
        case FuncTableC_JoinAccepted: {
            line("OnReceive - Function: FuncTableC_JoinAccepted");
            if (gui_ != nullptr && gui_->IsExiting()) {
                return true;
            }
            const std::string name = TextAt(reader, 58, kNameWidth);
            const int32_t direction = I32At(reader, 71);
            if (!reader.ok() || !IsDirection(direction)) {
                result = Short(type, message);
                return true;
            }
            sit_requested_ = false;
            result = Sit(name, direction);
            return true;
        }
        case FuncTableC_PlayerSeated: {
            line("OnReceive - Function: FuncTableC_PlayerSeated");
            if (!Succeeded(header)) {
                result = TreatSitResult(header.result);
                return true;
            }
            const int32_t direction = I32At(reader, 553);
            const int32_t timer = I32At(reader, 558);
            result = reader.ok() && IsDirection(direction)
                         ? PlayerSeated(message.subspan(41, FullPlayerReader::kBlockSize),
                                        direction, 1, timer)
                         : Short(type, message);
            return true;
        }
        case FuncTableC_PlayerKibitzing: {
            line("OnReceive - Function: FuncTableC_PlayerKibitzing");
            if (!Succeeded(header)) {
                result = TreatKibitzResult(header.result);
                return true;
            }
            const std::string name = TextAt(reader, 41, kNameWidth);
            const int32_t mode = I32At(reader, 55);
            const bool director = FlagAt(reader, 59);
            const bool second = FlagAt(reader, 60);
            result = reader.ok() && IsKibitzMode(mode)
                         ? PlayerKibitzing(name, mode, director, second)
                         : Short(type, message);
            return true;
        }
        case FuncTableC_PlayerLeft: {
            line("OnReceive - Function: FuncTableC_PlayerLeft");
            if (!Succeeded(header)) {
                result = TreatLeaveResult(header.result);
                return true;
            }
            const int32_t direction = I32At(reader, 41);
            const int32_t reason = I32At(reader, 45);
            result = reader.ok() && IsDirection(direction) ? PlayerLeft(direction, reason)
                                                           : Short(type, message);
            return true;
        }
        case FuncTableC_KibitzerLeft: {
            line("OnReceive - Function: FuncTableC_KibitzerLeft");
            if (!Succeeded(header)) {
                result = TreatLeaveResult(header.result);
                return true;
            }
            const std::string name = TextAt(reader, 41, kNameWidth);
            const bool end_of_stay = FlagAt(reader, 54);
            const bool second = FlagAt(reader, 55);
            const bool third = FlagAt(reader, 56);
            const bool ejected = FlagAt(reader, 57);
            result = reader.ok() ? KibitzerLeft(name, end_of_stay, second, third, ejected)
                                 : Short(type, message);
            return true;
        }
        case FuncTableC_TableClosed:
            line("OnReceive - Function: FuncTableC_TableClosed");
            result = TableClosed();
            return true;
        case FuncTableC_GameCreated:
            line("OnReceive - Function: FuncTableC_GameCreated");
            if (sit_requested_) {
                return true;
            }
            result = Succeeded(header) ? GameStarted() : TreatGameCreatedResult(header.result);
            return true;
        default:
            return false;
    }
}

bool TableC::HandleWindowNotice(int32_t type, const BaseCommSt& header,
                                std::span<const uint8_t> message, engine::ResultCode& result) {
    bytes::ByteReader reader(message);
    auto line = [this](const char* text) { log_ << DebugNotice << text << Me(); };
    // Hands a checked record to the window; a record that fails its checks is dropped.
    auto show = [&]<typename Record>(Record record, auto&& call) {
        std::string problem;
        if (!Record::Read(message, record, problem)) {
            log_ << DebugError << "OnReceive - Message " << type << " refused: " << problem << Me();
            result = engine::kNullMessage;
        } else if (gui_ != nullptr) {
            call(&record);
        }
    };
    switch (type) {
        case FuncTableS_RequestVideoConnection:
            line("OnReceive - Function: FuncTableS_RequestVideoConnection");
            if (Succeeded(header)) {
                result = ConfirmVideo(message);
            }
            return true;
        case FuncTableS_ConfirmVideoConnection:
            line("OnReceive - Function: FuncTableS_ConfirmVideoConnection");
            if (Succeeded(header)) {
                result = StartVideo(message);
            }
            return true;
        case FuncTableS_StartedVideoConnection:
            line("OnReceive - Function: FuncTableS_StartedVideoConnection");
            if (Succeeded(header)) {
                result = AcceptVideoStarted(message);
            }
            return true;
        case FuncTableS_StoppedVideoConnection:
            line("OnReceive - Function: FuncTableS_StoppedVideoConnection");
            if (Succeeded(header)) {
                result = AcceptVideoStopped();
            }
            return true;
        case FuncTableC_AcceptPlayerPicture:
            line("On Receive - Function: FuncTableC_AcceptPlayerPicture");
            result = AcceptPlayerPicture(message);
            return true;
        case FuncTableC_AcceptBoardResults:
            line("On Receive - Function: FuncTableC_AcceptBoardResults");
            result = spades_   ? AcceptBoardSpadesResults(message)
                     : hearts_ ? AcceptBoardHeartsResults(message)
                               : AcceptBoardResults(message);
            return true;
        case FuncTableC_AcceptGameInfo:
            line("OnReceive - Function:FuncTableC_AcceptGameInfo");
            result = AcceptGameInfo(message);
            return true;
        case FuncTableC_AcceptCC:
            line("On Receive - Function: FuncTableC_AcceptCC");
            result = AcceptCC(message);
            return true;
        case FuncTableC_AcceptOneBoardResult:
            line("On Receive - Function: FuncTableC_AcceptOneBoardResult");
            result = spades_ ? AcceptOneBoardSpadesResult(message) : AcceptOneBoardResult(message);
            return true;
        case FuncTableC_ShowKibitzerDetails:
            show(SelectedKibitzerSt(),
                 [this](SelectedKibitzerSt* details) { gui_->ShowKibitzerDetails(details); });
            return true;
        case FuncTableC_ShowPlayerDetailsViewLobby:
            show(SelectedPlayerViewLobbySt(), [this](SelectedPlayerViewLobbySt* details) {
                gui_->ShowPlayerDetailsViewLobby(details);
            });
            return true;
        case FuncTableC_AcceptFullInfoLobby:
            log_ << DebugStep << "OnReceive - Function: FuncTableC_AcceptFullInfoLobby" << Me();
            if (Succeeded(header, "OnReceive( AcceptFullInfoLobby ) - Not Success")) {
                result = AcceptFullInfoLobby(message);
            }
            return true;
        case FuncChat_TourResults:
            line("On Receive - Function: FuncChat_TourResults");
            result = AcceptTourResults(message);
            return true;
        case FuncTableC_AcceptProhibitFlag:
        case FuncTableC_AcceptBlockFromTeacher:
        case FuncTableC_AcceptExposeAll:
        case FuncTableC_PutExposeAll: {
            line(type == FuncTableC_AcceptProhibitFlag
                     ? "On Receive - Function: FuncTableC_AcceptProhibitFlag"
                 : type == FuncTableC_AcceptBlockFromTeacher
                     ? "On Receive - Function: FuncTableC_AcceptBlockFromTeacher"
                     : "On Receive - Function: FuncTableC_AcceptExposeHand");
            const bool flag = FlagAt(reader, 41);
            if (!reader.ok()) {
                result = Short(type, message);
            } else if (gui_ != nullptr) {
                switch (type) {
                    case FuncTableC_AcceptProhibitFlag:
                        gui_->ProhibitFlagReceive(flag);
                        break;
                    case FuncTableC_AcceptBlockFromTeacher:
                        gui_->TeacherBlockFlagReceive(flag);
                        break;
                    case FuncTableC_AcceptExposeAll:
                        gui_->AcceptExposeAll(flag);
                        break;
                    default:
                        gui_->PutExposeAll(flag);
                        break;
                }
            }
            return true;
        }
        case FuncTableC_AcceptExposeHand: {
            line("On Receive - Function: FuncTableC_AcceptExposeHand");
            std::array<Direction, 4> directions{};
            std::array<std::string, 4> names;
            std::array<bool, 4> exposed{};
            bool seats_ok = true;
            for (size_t seat = 0; seat < 4; ++seat) {
                const int32_t direction = I32At(reader, 41 + 4 * seat);
                seats_ok = seats_ok && IsDirection(direction);
                directions[seat] = static_cast<Direction>(direction);
                names[seat] = TextAt(reader, 57 + 16 * seat, 16);
                exposed[seat] = FlagAt(reader, 121 + seat);
            }
            if (!reader.ok() || !seats_ok) {
                result = Short(type, message);
            } else if (gui_ != nullptr) {
                gui_->AcceptExposeHand(directions, names, exposed);
            }
            return true;
        }
        case FuncTableC_SendSpadesInfo:
            line("On Receive - Function: FuncTableC_SendSpadesInfo");
            if (Succeeded(header, "OnReceive( FuncTableC_SendSpadesInfo ) - Not Success")) {
                result = SpadesTotals(message);
            }
            return true;
        case FuncTableC_SendHeartsInfo:
            line("On Receive - Function: FuncTableC_SendHeartsInfo");
            if (Succeeded(header, "OnReceive( FuncTableC_SendHeartsInfo ) - Not Success")) {
                result = HeartsTotals(message);
            }
            return true;
        case FuncTableC_KibitzingNotAllowed:
            line("OnReceive - Function: FuncTableC_KibitzingNotAllowed");
            if (Succeeded(header) && gui_ != nullptr) {
                gui_->KibitzingNotAllowed();
            }
            return true;
        case FuncTableC_DummyInsteadDeclarer:
            line("On Receive - Function: FuncTableC_DummyInsteadDeclarer");
            result = DummyInsteadDeclarer();
            return true;
        case FuncTableC_ShowTeamInfo: {
            const int32_t number = I32At(reader, 41);
            if (!reader.ok()) {
                result = Short(type, message);
            } else if (gui_ != nullptr) {
                gui_->ShowTeamInfo(number, TrailingText(message, 45));
            }
            return true;
        }
        case FuncTableC_RequestNextBoard4Money: {
            line("On Receive - Function: FuncTableC_RequestNextBoard4Money");
            const int32_t value = I32At(reader, 41);
            const double amount = fields::DoubleAt(reader, 45);
            const bool flag = FlagAt(reader, 53);
            if (!reader.ok()) {
                result = Short(type, message);
            } else if (gui_ != nullptr) {
                gui_->ShowNextBoard4Money(value, amount, flag);
            }
            return true;
        }
        case FuncTableC_ShowMoneyCategoryInfo: {
            const double first = fields::DoubleAt(reader, 41);
            const double second = fields::DoubleAt(reader, 49);
            const int32_t third = I32At(reader, 57);
            const int32_t fourth = I32At(reader, 61);
            const double fifth = fields::DoubleAt(reader, 65);
            if (!reader.ok()) {
                result = Short(type, message);
            } else if (gui_ != nullptr) {
                gui_->ShowMoneyCategoryInfo(first, second, third, fourth, fifth);
            }
            return true;
        }
        case FuncTableC_UpdateCashBalance4Money: {
            const double balance = fields::DoubleAt(reader, 41);
            if (!reader.ok()) {
                result = Short(type, message);
            } else if (gui_ != nullptr) {
                gui_->UpdateCashBalance4Money(balance);
            }
            return true;
        }
        case FuncTableC_HeartsGameAdditionalInfo:
            line("On Receive - Function: FuncTableC_HeartsGameAdditionalInfo");
            if (Succeeded(header,
                          "OnReceive( FuncTableC_HeartsGameAdditionalInfo ) - Not Success")) {
                show(HeartsGameAdditionalInfoSt(), [this](HeartsGameAdditionalInfoSt* info) {
                    gui_->SetHeartsReplayAdditionalInfo(info);
                });
            }
            return true;
        case FuncTableC_HeartsPassingRobotInfo:
            line("On Receive - Function: FuncTableC_HeartsPassingRobotInfo");
            if (Succeeded(header, "OnReceive( FuncTableC_HeartsPassingRobotInfo ) - Not Success")) {
                show(HeartsGameAdditionalInfoSt(), [this](HeartsGameAdditionalInfoSt* info) {
                    gui_->AddHeartsPassingCards(info);
                });
            }
            return true;
        case FuncTableC_RubberBoardResult:
            line("On Receive - Function: FuncTableC_RubberBoardResult");
            show(RubberBoardResultSt(),
                 [this](RubberBoardResultSt* board) { gui_->UpdateRubberBoardResult(board); });
            return true;
        case FuncTableC_RubberGameResult:
            line("On Receive - Function: FuncTableC_RubberGameResult");
            show(RubberGameResultToClientSt(), [this](RubberGameResultToClientSt* rubber) {
                gui_->UpdateRubberGameResult(rubber);
            });
            return true;
        case FuncTableC_RubberGameWinner:
            line("On Receive - Function: FuncTableC_RubberGameWinner");
            show(RubberGameWinnerSt(),
                 [this](RubberGameWinnerSt* winner) { gui_->SetRubberGameWinner(winner); });
            return true;
        case FuncChat_Message:
            line("On Receive - Function: FuncChat_Message");
            if (gui_ != nullptr) {
                gui_->ChatRxd(message);
            }
            return true;
        case FuncC_ClientLoseSession:
            line("On Receive - Function: FuncC_ClientLoseSession");
            result = SessionLost();
            return true;
        default:
            return false;
    }
}

engine::ResultCode TableC::GameStarted() {
    log_ << DebugNotice << "GameStarted - create new Game" << Me();
    const engine::ResultCode result = StartNewGame("GameStarted");
    if (result == engine::kTableOutOfMemory) {
        return result;
    }
    if (kibitz_mode_ == KibitzSeated && substitute_return_) {
        GiveBackSeat(false);
        substitute_return_ = false;
    }
    if (result == engine::kSuccess && my_player_ != nullptr) {
        my_player_->SetPlaying(1);
    }
    return result;
}

engine::ResultCode TableC::AcceptGameInfo(std::span<const uint8_t> message) {
    GameInfoMessageSt game;
    if (!GameInfoMessageSt::Read(message, game, log_)) {
        return Short(FuncTableC_AcceptGameInfo, message);
    }
    if (gui_ != nullptr) {
        gui_->ReplayBoard(&game);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::AcceptFullInfoLobby(std::span<const uint8_t> message) {
    const LobbyInfoReader lobby(message);
    if (!lobby.ok()) {
        return Short(FuncTableC_AcceptFullInfoLobby, message);
    }
    if (gui_ != nullptr) {
        gui_->ReplayInfoViewLobby(lobby.GetMessage());
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::SpadesTotals(std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    const int32_t ns = I32At(reader, 41);
    const int32_t ew = I32At(reader, 45);
    const int16_t ns_bags = fields::I16At(reader, 49);
    const int16_t ew_bags = fields::I16At(reader, 51);
    if (!reader.ok()) {
        return Short(FuncTableC_SendSpadesInfo, message);
    }
    if (ns == 0 || ew == 0) {
        if (gui_ != nullptr) {
            gui_->ClearRabber();
        }
        return engine::kSuccess;
    }
    spades_total_ns_ = ns;
    spades_total_ew_ = ew;
    bags_ns_ = ns_bags;
    bags_ew_ = ew_bags;
    SpadesHandRecord hand;
    hand.ns_score = ns;
    hand.ew_score = ew;
    hand.ns_bags = ns_bags;
    hand.ew_bags = ew_bags;
    spades_hands_.push_back(hand);
    if (gui_ != nullptr) {
        gui_->SetSpadesScoreIntoResultsX(ns, ew, ns_bags, ew_bags);
    }
    return engine::kSuccess;
}

engine::ResultCode TableC::HeartsTotals(std::span<const uint8_t> message) {
    bytes::ByteReader reader(message);
    std::array<int32_t, 4> totals{};
    for (size_t seat = 0; seat < totals.size(); ++seat) {
        totals[seat] = I32At(reader, 41 + 4 * seat);
    }
    if (!reader.ok()) {
        return Short(FuncTableC_SendHeartsInfo, message);
    }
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
    dummy_instead_declarer_ = true;
    if (game_ != nullptr && game_->GetDummy() == my_direction_ && gui_ != nullptr) {
        gui_->ShowDummyInsteadDeclarer(static_cast<Direction>(game_->GetDummy()));
    }
    return engine::kSuccess;
}
