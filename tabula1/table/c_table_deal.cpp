#include <array>
#include <exception>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/guarded_calls.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/hearts_passing.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"

using namespace table;

// The deal on the table: its start (or rebuilding in the middle), the four hands, the board
// panel and the contract picture.

namespace {

constexpr double kSideSpacing = 0.26;
constexpr double kLargeSpacing = 0.32;
constexpr float kLargeSuitGap = 0.2F;
constexpr float kSmallSuitGap = 0.8F;

// The pass-direction pictures by pass direction: left, right, across.
constexpr int kPassPictures[3] = {733, 731, 732};

}  // namespace

KibitzMode CTable::OwnKibitzMode() {
    return session_ != nullptr ? session_->GetKibitzMode() : KibitzNone;
}

bool CTable::TeacherControl() {
    if (!teacher_mode_) {
        return Teaching().blocked_by_teacher();
    }
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    return me != nullptr && me->HasTakenControl();
}

IHand* CTable::HandOf(int direction) {
    const int position = seat_map_.PositionOf(direction);
    return position >= 0 ? seats_[position].hand.get() : nullptr;
}

double CTable::FaceSpacing(int position) const {
    if (position == kLeft || position == kRight) {
        return kSideSpacing;
    }
    return settings_.large_cards ? kLargeSpacing : kSideSpacing;
}

void CTable::ShowFaces(int position) {
    if (position < 0) {
        return;
    }
    if (IHand* hand = seats_[position].hand.get()) {
        hand->SetCardSpacing(FaceSpacing(position));
        hand->ShowCards(1);
    }
}

void CTable::StartGame() {
    try {
        leave_text_ = 118;
        first_own_call_ = true;
        last_trick_ = false;
        all_hands_seen_ = false;
        Spades().StartDeal();
        Results().ForgetSelectedBoard();
        log_.Add(DebugStep, "Tabula - StartGame: ");
        Money().EndLeaveCountdown();
        if (session_ == nullptr) {
            return;
        }
        EnableClaimButton(false);
        Claims().EndClaimQuestion();
        const bool money_only = edition_.money() && !session_->IsTournament();
        if (money_only) {
            view_->Enable(kLeave, false);
            if (game_clock_ == nullptr) {
                StartGameClock();
            }
        }
        if (edition_.spades()) {
            Spades().ClearBets();
            if (!IsTournament() && !edition_.money()) {
                CheckSpadesGameEnd();
            }
        } else if (edition_.hearts()) {
            ClearTable(false, false);
        }
        Results().ClearLastTrick();
        Results().ForgetLastTrickRequest();
        if (new_deal_notice_ && !edition_.hearts()) {
            Chat().OnChat("", "", chat_display::kSystemLine, "New deal has started.");
            new_deal_notice_ = false;
        }
        Players().SetSeatOffer(true);
        automatic_card_ = -1;
        automatic_call_ = -1;
        Hearts().ForgetAutomaticPass();

        GameC* game = session_->GetGame();
        if (game == nullptr || game->GetCurrentBoard() == nullptr) {
            return;
        }
        const BidCollection& auction = game->GetBidCollection();
        if (!auction.IsComplete()) {
            session_->SetDummyInsteadDeclarerFlag(false);
            session_->SetDeclarerReplacedFlag(false);
        }
        Player* me = session_->GetMyPlayer();
        const KibitzMode mode = OwnKibitzMode();
        const bool seated = mode == KibitzSeated;

        if (edition_.teaching() && me != nullptr && (me->IsTeacher() || me->IsPrivileged())) {
            teacher_mode_ = true;
            me->SetTeacher(true);
            Teaching().CountVacantSeats();
            view_->Enable(kTeacher, true);
        }

        if (edition_.spades()) {
            if (seated) {
                if (dialogs_.show_cards != nullptr) {
                    dialogs_.show_cards->Init(session_.get());
                }
                if (IsTournament() || edition_.money()) {
                    log_.Add(DebugStep, "Tabula - StartGame, if is tournament ShowCardsDlg-hide: ");
                    if (dialogs_.show_cards != nullptr) {
                        dialogs_.show_cards->Show(false);
                    }
                    Spades().MarkOwnCardsShown();
                    ShowMyCards();
                } else {
                    log_.Add(DebugStep, "Tabula - StartGame, before ShowCardsDlg: ");
                    if (dialogs_.show_cards != nullptr) {
                        dialogs_.show_cards->Show(!Spades().own_cards_shown() &&
                                                  !Spades().double_nil_chosen());
                    }
                    log_.Add(DebugStep, "Tabula - StartGame, after ShowCardsDlg: ");
                }
                if (dialogs_.spades_bet_box != nullptr) {
                    dialogs_.spades_bet_box->Init(session_.get());
                    dialogs_.spades_bet_box->Show(false);
                }
            }
        } else if (!edition_.hearts() && dialogs_.bid_box != nullptr) {
            dialogs_.bid_box->Init(session_.get());
            dialogs_.bid_box->Show(false);
        }
        bid_box_shown_ = false;

        const Playing& play = game->GetPlaying();
        if (!edition_.bridge()) {
            int north = 0;
            int south = 0;
            int east = 0;
            int west = 0;
            play.GetTricksByDirection(north, south, east, west);
            UpdateTrickScore(North, north);
            UpdateTrickScore(West, west);
            UpdateTrickScore(South, south);
            UpdateTrickScore(East, east);
            log_.Add(DebugStep, "Tabula - %s Trick score N: %d S:%d E: %d W: %d",
                     edition_.spades() ? "Spades" : "Hearts", north, south, east, west);
        } else {
            int ns = 0;
            int ew = 0;
            play.GetTricks(ns, ew);
            UpdateTrickScore(North, ns);
            UpdateTrickScore(West, ew);
            log_.Add(DebugStep, "Tabula - Trick score NS: %d EW: %d", ns, ew);
        }
        if (edition_.spades()) {
            const int dealer = game->GetDealer();
            log_.Add(DebugStep, "Tabula - size of BidCollection: %d", auction.GetCallCount());
            for (int index = 0; index < auction.GetCallCount(); ++index) {
                BidSeq call;
                const int bidder = (index + dealer) % 4;
                if (!auction.GetBid(index, call)) {
                    continue;
                }
                // The player has bet, so has seen the own cards.
                if (seated && bidder == session_->GetMyDirection()) {
                    SetShowCards();
                }
                Spades().StoreSpadesBet(bidder, call.GetLevel());
            }
            ShowSpadesBets();
            if (!IsTournament() && !edition_.money()) {
                ShowSpadesTotals();
            }
        }

        if (edition_.hearts()) {
            Hearts().ShowHeartsSum();
        } else {
            ReplayAuction(*game);
        }
        SetHandCards();
        Teaching().ShowExposedState();
        if (edition_.hearts() && seated) {
            // One card at a time; the cards received in the passing go up.
            if (IHand* own = HandOf(session_->GetMyDirection())) {
                const std::array<int16_t, 3> received =
                    game->GetHeartsPassDirection() == table::kNoPass ? std::array<int16_t, 3>{}
                                                                     : TakeReceivedCardPositions();
                own->SetHeartsStatusPassing(1, received[0], received[1], received[2]);
            }
        }
        if (seated && me != nullptr) {
            me->SetPlaying(1);
        }
        PlaySoundEvent("qlGameStarts");

        RestoreTurnToCall(*game, mode);
        RestoreTrick(*game);
        Results().SelectSidePage("Bids");
        view_->Show(kSideTab, true);

        if (auction.IsComplete()) {
            const Direction next = play.GetNextPlayer();
            log_.Add(DebugDetail, "Tabula - Players turn: %s", DirectionName(next));
            SetCurrentDirection(next);
        } else {
            const Direction next = auction.GetNextBidder(static_cast<Direction>(game->GetDealer()));
            log_.Add(DebugDetail, "Tabula - Players bid turn: %s", DirectionName(next));
            MoveTurnIndicator(next);
        }
        ShowBoardPanel(*game);
        if (edition_.bridge()) {
            Contract contract;
            if (auction.GetContract(contract) && !ContractText(contract).empty()) {
                ShowContractAtDeclarer(contract, game->GetDummy());
            } else {
                ClearContractPictures();
            }
        }
        Undo().EndQuestion();
        if (dialogs_.wait != nullptr) {
            dialogs_.wait->Hide();
        }
        Undo().ButtonAtDealStart(mode);
        if (edition_.bridge() && session_->GetDummyInsteadDeclarerFlag() && seated) {
            const int dummy = game->GetDummy();
            if (dummy == session_->GetMyDirection()) {
                ShowDummyInsteadDeclarer(static_cast<Direction>(dummy));
            } else if (table::PartnerOf(dummy) == session_->GetMyDirection()) {
                // The dummy plays this hand for the user.
                SetUndoEnabled(false);
                session_->SetDeclarerReplacedFlag(true);
            }
        }
        CloseContentPage();
        if (edition_.hearts() && !IsTournament() && !edition_.money()) {
            const int pass = game->GetHeartsPassDirection();
            if (pass >= 0 && pass < 3) {
                paint_items_->RemoveBitmap(0, kPassDirection);
                paint_items_->AddBitmap(kPassPictures[pass], kPassDirection);
            }
        }
        if (edition_.rubber() && !edition_.spades() && dialogs_.rubber_score_sheet != nullptr) {
            std::array<std::string, 4> names;
            if (money_only) {
                names = {user_name_, "Robot1", "Robot2", "Robot3"};
            } else {
                for (int direction = North; direction <= West; ++direction) {
                    const std::string name = session_->GetJoiningPlayerName(direction);
                    names[static_cast<size_t>(direction)] = name.empty() ? "..." : name;
                }
            }
            dialogs_.rubber_score_sheet->SetPlayerNames(names);
        }
        view_->Focus(kChatEdit);
        log_.Add(DebugStep, "Tabula - end");
    } catch (const std::exception&) {
        log_.Add(DebugError, "StartGame - Exception !!!!");
    }
}

// The turn to call of a deal whose auction is under way: the next-call mark, the bidding box's
// legal calls and the your-turn timer for the player due, and automatic play's first call.
void CTable::RestoreTurnToCall(GameC& game, KibitzMode mode) {
    const BidCollection& auction = game.GetBidCollection();
    if (auction.IsComplete() || !(mode == KibitzSeated || (teacher_mode_ && mode == KibitzAll))) {
        return;
    }
    log_.Add(DebugDetail, "Tabula - playing - bidding not complete");
    const int dealer = game.GetDealer();
    const Direction next = auction.GetNextBidder(static_cast<Direction>(dealer));
    if (!teacher_mode_ && next != session_->GetMyDirection()) {
        return;
    }
    log_.Add(DebugDetail, "Tabula - this player has to bid");
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    auction.GetNextPossibleBid(bid, level, doubling);
    if (!edition_.hearts()) {
        auctrail_.HighlightNextBid();
    }
    if (edition_.bridge() && dialogs_.bid_box != nullptr) {
        dialogs_.bid_box->SetLegalBids(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                                       static_cast<int16_t>(doubling));
    }
    next_bidder_ = next;
    view_->SetTimer(kYourTurnTimer, 500);
    if ((room_flags_ & table::kAutomaticPlay) != 0 && next == session_->GetMyDirection()) {
        const bool first = dealer == session_->GetMyDirection();
        log_.Add(DebugDetail, first ? "Tabula - making first automatic bid "
                                    : "Tabula - making not first automatic bid ");
        automatic_call_ = first ? 1 : 2;
        view_->SetTimer(kMainWorkTimer, 500);
    }
}

// The cards of the current trick and the dummy once it is down.
void CTable::RestoreTrick(GameC& game) {
    const Playing& play = game.GetPlaying();
    const int number = play.GetTrickNumber();
    if (number >= 1) {
        ShowDummy(static_cast<Direction>(game.GetDummy()));
    }
    const Trick* trick = play.GetTrick(number);
    for (int direction = North; direction <= West; ++direction) {
        const int position = seat_map_.PositionOf(direction);
        const int value =
            trick != nullptr ? trick->GetCard(static_cast<Direction>(direction)).GetValue() : 0;
        if (value > 0) {
            log_.Add(DebugDetail, "Tabula - show card%d", value);
            view_->SetCardPicture(seats_[position].played_card, value);
            view_->Show(seats_[position].played_card, true);
            if (number == 0) {
                ShowDummy(static_cast<Direction>(game.GetDummy()));
            }
        } else {
            log_.Add(DebugDetail, "Tabula - show card illegal card: %d", value);
            view_->Show(seats_[position].played_card, false);
        }
        ShowSeatRoleIcon(static_cast<Direction>(direction));
    }
}

void CTable::ShowBoardPanel(GameC& game) {
    const Board* board = game.GetCurrentBoard();
    if (board == nullptr) {
        return;
    }
    log_.Add(DebugDetail, "Tabula - show board");
    log_.Add(DebugDetail, "Tabula - dealer %s", DirectionName(board->GetDealer()));
    const table::BoardPanel panel =
        table::BoardPanelOf(seat_map_.PositionOf(board->GetDealer()), seat_map_.PositionOf(North),
                            board->GetVulnerability(), edition_.bridge());
    if (board_ != nullptr) {
        table::SetBoard(*board_, panel.vulnerability, panel.dealer, board->GetBoardNumber(),
                        edition_.money() ? 1 : 0);
    }
    view_->Show(kBoard, true);
}

void CTable::ShowContractAtDeclarer(const Contract& contract, int dummy) {
    const int declarer = table::PartnerOf(dummy);
    const int position = seat_map_.PositionOf(declarer);
    if (position < 0) {
        return;
    }
    ClearContractPictures();
    ShowContract(contract);
    paint_items_->AddBitmap(ContractPicture::kCanvas, seats_[position].marker_position);
}

void CTable::ClearContractPictures() {
    for (int position = 0; position < 4; ++position) {
        paint_items_->RemoveBitmap(ContractPicture::kCanvas, seats_[position].marker_position);
    }
    contract_picture_.reset();
}

void CTable::SetHandCards() {
    log_.Add(DebugDetail, "Tabula - SetHandCards - Start");
    if (session_ == nullptr || session_->GetGame() == nullptr) {
        log_.Add(DebugNotice, "Tabula - SetHandCards - no game - do nothing");
        return;
    }
    for (const Direction direction : {North, East, South, West}) {
        SetSingleHand(direction, false);
    }
}

void CTable::SetSingleHand(Direction direction, bool show) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    log_.Add(DebugDetail, "Tabula - SetSingleHand start");
    const int position = seat_map_.PositionOf(direction);
    IHand* control = HandOf(direction);
    const Hand* hand = game->GetHand(direction);
    if (control == nullptr || hand == nullptr) {
        return;
    }
    for (int16_t slot = 0; slot < 13; ++slot) {
        control->RemoveCard(slot);
    }
    const float gap = settings_.large_cards ? kLargeSuitGap : kSmallSuitGap;
    int suit = -1;
    for (int16_t slot = 0; slot < 13; ++slot) {
        const Card& card = hand->GetCards()[static_cast<size_t>(slot)];
        if (card.GetValue() <= 0) {
            continue;
        }
        control->AddCard(static_cast<int16_t>(card.GetValue() - 1), slot);
        control->AddSpace(slot, 0);
        if (suit >= 0 && card.GetSuit() != suit) {
            control->AddSpace(slot, gap);
        }
        suit = card.GetSuit();
    }
    control->SetCardSpacing(kHandCardSpacing);
    control->ShowCtrl(1);
    control->ShowCards(0);
    control->Enable(0);

    const KibitzMode mode = OwnKibitzMode();
    const int dummy = game->GetDummy();
    if (teacher_mode_) {
        log_.Add(DebugDetail, "Tabula - SetSingleHand - Teacher show cards direction: %s",
                 DirectionName(direction));
        ShowFaces(position);
        return;
    }
    if (mode != KibitzSeated) {
        log_.Add(DebugDetail, "Tabula - SetSingleHand - mode kibitzer: %d", static_cast<int>(mode));
        const int watched = table::WatchDirection(mode);
        const bool lead_made = !game->GetPlaying().IsBeforeFirstCard();
        if (mode == KibitzAll || direction == watched ||
            (lead_made &&
             (direction == dummy || (watched == dummy && direction == table::PartnerOf(dummy))))) {
            ShowFaces(position);
        }
        return;
    }
    log_.Add(DebugDetail, "Tabula - SetSingleHand - mode not kibitzing");
    const int me = session_->GetMyDirection();
    if (direction == me) {
        control->SetCardSpacing(FaceSpacing(position));
        // A spades player sees the own cards once they are shown or a bet is made.
        control->ShowCards(edition_.spades() && !Spades().own_cards_shown() ? 0 : 1);
        return;
    }
    const bool declarer_for_dummy = edition_.bridge() && me == dummy &&
                                    direction == table::PartnerOf(dummy) &&
                                    game->GetBidCollection().IsComplete();
    if (show || declarer_for_dummy) {
        ShowFaces(position);
    }
}

void CTable::ShowMyCards() {
    if (session_ == nullptr) {
        return;
    }
    if (IHand* own = HandOf(session_->GetMyDirection())) {
        own->ShowCards(1);
    }
}

void CTable::MoveToNextRound() {
    Fire(tabula1_events::kOnMoveToNextRound,
         {com::Variant(session_ != nullptr ? session_->GetTableName() : std::string())});
}
