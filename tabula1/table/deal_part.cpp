#include "tabula1/table/deal_part.h"

#include <array>
#include <exception>
#include <string>

#include "controls/callpad/callpad_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "outside/logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/rubber_score_sheet.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/guarded_calls.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/table_view.h"

// The deal on the table: its start (or rebuilding in the middle), the four hands, the board
// panel and the contract picture.

namespace table {

namespace {

constexpr double kSideSpacing = 0.26;
constexpr double kLargeSpacing = 0.32;
constexpr float kLargeSuitGap = 0.2F;
constexpr float kSmallSuitGap = 0.8F;

}  // namespace

DealPart::DealPart(TableContext& table, ChatPart& chat, ConventionPart& convention,
                   ResultsPart& results, RoundPart& round, ClaimsPart& claims, SpadesPart& spades)
    : table_(table),
      chat_(chat),
      convention_(convention),
      results_(results),
      round_(round),
      claims_(claims),
      spades_(spades) {}

double DealPart::FaceSpacing(int position) {
    if (position == kLeft || position == kRight) {
        return kSideSpacing;
    }
    return table_.settings().large_cards ? kLargeSpacing : kSideSpacing;
}

void DealPart::ShowFaces(int position) {
    if (position < 0) {
        return;
    }
    if (IHand* hand = table_.seats()[position].hand.get()) {
        hand->SetCardSpacing(FaceSpacing(position));
        hand->ShowCards(1);
    }
}

// The claim is judged with the other hands' faces up.
void DealPart::OnClaimAsked() {
    for (const int position : {kRight, kTop, kLeft}) {
        ShowFaces(position);
    }
}

// The bet box is the spades table's call box.
void DealPart::OnBetDue() {
    ShowCallBox(true);
}

void DealPart::StartGame() {
    Logging& log = table_.Log();
    try {
        if (!ResetDealState()) {
            return;
        }
        const engine::Edition& edition = table_.Edition();
        TableC& session = *table_.Session();
        const bool money_only = edition.money() && !session.IsTournament();
        StartMoneyAndEdition(money_only);
        PostNewDealNotice(session.GetGame());
        listeners_.Tell([](Listener& listener) { listener.OnNewDeal(); });
        automatic_call_ = -1;

        GameC* game = session.GetGame();
        if (game == nullptr || game->GetCurrentBoard() == nullptr) {
            return;
        }
        if (!game->GetBidCollection().IsComplete()) {
            session.SetDummyInsteadDeclarerFlag(false);
            session.SetDeclarerReplacedFlag(false);
        }
        Player* me = session.GetMyPlayer();
        const KibitzMode mode = table_.GrantedKibitzMode();
        const bool seated = mode == KibitzSeated;
        StartTeacherMode(me);
        ResetCallBoxes(seated);
        RestoreTrickScores(*game);
        if (edition.spades()) {
            RestoreSpadesBets(*game, seated);
        }
        RestoreHands(*game, seated);
        if (seated && me != nullptr) {
            me->SetPlaying(1);
        }
        table_.PlaySoundEvent("qlGameStarts");

        RestoreTurnToCall(*game, mode);
        RestoreTrick(*game);
        results_.SelectSidePage("Bids");
        table_.View().Show(kSideTab, true);
        RestoreTurn(*game);
        ShowBoardPanel(*game);
        if (edition.bridge()) {
            RestoreContract(*game);
        }
        FinishDealStart(*game, mode, seated);
        round_.CloseContentPage();
        if (edition.hearts() && !edition.tournament() && !edition.money()) {
            ShowPassDirection(*game);
        }
        SetRubberNames(money_only);
        table_.View().Focus(kChatEdit);
        log.Add(DebugNotice, "Tabula - end");
    } catch (const std::exception&) {
        log.Add(DebugError, "StartGame - Exception !!!!");
    }
}

// The per-deal state cleared; false when no session is open.
bool DealPart::ResetDealState() {
    leave_text_ = 118;
    first_own_call_ = true;
    SetLastTrick(false);
    set_all_hands_seen(false);
    spades_.StartDeal();
    results_.ForgetSelectedBoard();
    table_.Log().Add(DebugNotice, "Tabula - StartGame: ");
    listeners_.Tell([](Listener& listener) { listener.OnDealStarting(); });
    return table_.Session() != nullptr;
}

// The claim button and question, the money table's Leave button and clock, the spades bets or
// the hearts table, and the last trick.
void DealPart::StartMoneyAndEdition(bool money_only) {
    const engine::Edition& edition = table_.Edition();
    claims_.EnableClaimButton(false);
    claims_.EndClaimQuestion();
    if (money_only) {
        table_.View().Enable(kLeave, false);
        if (!round_.game_clock_running()) {
            round_.StartGameClock();
        }
    }
    if (edition.spades()) {
        spades_.ClearBets();
        if (!edition.tournament() && !edition.money()) {
            spades_.CheckSpadesGameEnd();
        }
    } else if (edition.hearts()) {
        ClearTable(false, false);
    }
    results_.ClearLastTrick();
    results_.ForgetLastTrickRequest();
}

void DealPart::PostNewDealNotice(GameC* game) {
    if (!new_deal_notice_ || table_.Edition().hearts()) {
        return;
    }
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    const int32_t board_id = board != nullptr ? board->GetBoardId() : -1;
    if (board_id >= 0 && board_id == announced_board_) {
        return;
    }
    chat_.OnChat("", "", table::kChatSystemLine, "New deal has started.");
    new_deal_notice_ = false;
    announced_board_ = board_id;
}

void DealPart::StartTeacherMode(Player* me) {
    if (table_.Edition().teaching() && me != nullptr && (me->IsTeacher() || me->IsPrivileged())) {
        table_.teacher_state().teacher_mode = true;
        me->SetTeacher(true);
        listeners_.Tell([](Listener& listener) { listener.OnTeachingDeal(); });
        table_.View().Enable(kTeacher, true);
    }
}

// The spades show-cards and bet boxes of a seated player, or the bidding box, given the session
// and hidden.
void DealPart::ResetCallBoxes(bool seated) {
    const engine::Edition& edition = table_.Edition();
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    Logging& log = table_.Log();
    TableC* session = table_.Session();
    if (edition.spades()) {
        if (seated) {
            if (dialogs.show_cards != nullptr) {
                dialogs.show_cards->Init(session);
            }
            if (edition.tournament() || edition.money()) {
                log.Add(DebugNotice, "Tabula - StartGame, if is tournament ShowCardsDlg-hide: ");
                if (dialogs.show_cards != nullptr) {
                    dialogs.show_cards->Show(false);
                }
                spades_.MarkOwnCardsShown();
                ShowMyCards();
            } else {
                log.Add(DebugNotice, "Tabula - StartGame, before ShowCardsDlg: ");
                if (dialogs.show_cards != nullptr) {
                    dialogs.show_cards->Show(!spades_.own_cards_shown() &&
                                             !spades_.double_nil_chosen());
                }
                log.Add(DebugNotice, "Tabula - StartGame, after ShowCardsDlg: ");
            }
            if (dialogs.spades_bet_box != nullptr) {
                dialogs.spades_bet_box->Init(session);
                dialogs.spades_bet_box->Show(false);
            }
        }
    } else if (!edition.hearts() && dialogs.bid_box != nullptr) {
        dialogs.bid_box->Init(session);
        dialogs.bid_box->Show(false);
    }
    bid_box_shown_ = false;
}

void DealPart::RestoreTrickScores(GameC& game) {
    const engine::Edition& edition = table_.Edition();
    const Playing& play = game.GetPlaying();
    if (!edition.bridge()) {
        int north = 0;
        int south = 0;
        int east = 0;
        int west = 0;
        play.GetTricksByDirection(north, south, east, west);
        UpdateTrickScore(North, north);
        UpdateTrickScore(West, west);
        UpdateTrickScore(South, south);
        UpdateTrickScore(East, east);
        table_.Log().Add(DebugNotice, "Tabula - %s Trick score N: %d S:%d E: %d W: %d",
                         edition.spades() ? "Spades" : "Hearts", north, south, east, west);
    } else {
        int ns = 0;
        int ew = 0;
        play.GetTricks(ns, ew);
        UpdateTrickScore(North, ns);
        UpdateTrickScore(West, ew);
        table_.Log().Add(DebugNotice, "Tabula - Trick score NS: %d EW: %d", ns, ew);
    }
}

void DealPart::RestoreSpadesBets(GameC& game, bool seated) {
    const BidCollection& auction = game.GetBidCollection();
    const int dealer = game.GetDealer();
    table_.Log().Add(DebugNotice, "Tabula - size of BidCollection: %d", auction.GetCallCount());
    for (int index = 0; index < auction.GetCallCount(); ++index) {
        BidSeq call;
        const Direction bidder = RotateDirection(dealer, index);
        if (!auction.GetBid(index, call)) {
            continue;
        }
        // The player has bet, so has seen the own cards.
        if (seated && bidder == table_.Session()->GetMyDirection()) {
            spades_.SetShowCards();
        }
        spades_.StoreSpadesBet(bidder, call.GetLevel());
    }
    spades_.ShowSpadesBets();
    if (!table_.Edition().tournament() && !table_.Edition().money()) {
        spades_.ShowSpadesTotals();
    }
}

// The bidding history (a hearts deal has none) and the four hands.
void DealPart::RestoreHands(GameC& game, bool seated) {
    if (!table_.Edition().hearts()) {
        ReplayAuction(game);
    }
    SetHandCards();
    listeners_.Tell([&](Listener& listener) { listener.OnHandsShown(game, seated); });
}

void DealPart::RestoreTurn(GameC& game) {
    const BidCollection& auction = game.GetBidCollection();
    if (auction.IsComplete()) {
        const Direction next = game.GetPlaying().GetNextPlayer();
        table_.Log().Add(DebugDetail, "Tabula - Players turn: %s", DirectionName(next));
        listeners_.Tell([next](Listener& listener) { listener.OnPlayResumed(next); });
    } else {
        const Direction next = auction.GetNextBidder(static_cast<Direction>(game.GetDealer()));
        table_.Log().Add(DebugDetail, "Tabula - Players bid turn: %s", DirectionName(next));
        MoveTurnIndicator(next);
    }
}

void DealPart::RestoreContract(GameC& game) {
    Contract contract;
    if (game.GetBidCollection().GetContract(contract) && !ContractText(contract).empty()) {
        ShowContractAtDeclarer(contract, static_cast<Direction>(game.GetDummy()));
    } else {
        ClearContractPictures();
    }
}

// The wait box hidden, the deal told started, then the substitute declarer's hands: the dummy
// who plays for the declarer enables the Undo button the deal start disabled.
void DealPart::FinishDealStart(GameC& game, KibitzMode mode, bool seated) {
    TableC& session = *table_.Session();
    if (table_.Dialogs().wait != nullptr) {
        table_.Dialogs().wait->Hide();
    }
    const bool substitute =
        table_.Edition().bridge() && session.GetDummyInsteadDeclarerFlag() && seated;
    const int dummy = game.GetDummy();
    const bool dummy_plays_for_me = substitute && dummy != session.GetMyDirection() &&
                                    engine::PartnerOf(dummy) == session.GetMyDirection();
    listeners_.Tell([=](Listener& listener) { listener.OnDealStarted(mode, dummy_plays_for_me); });
    if (substitute && dummy == session.GetMyDirection()) {
        spades_.ShowDummyInsteadDeclarer(static_cast<Direction>(dummy));
    } else if (dummy_plays_for_me) {
        session.SetDeclarerReplacedFlag(true);
    }
}

void DealPart::ShowPassDirection(GameC& game) {
    // The pass-direction pictures by pass direction: left, right, across.
    constexpr int kPassPictures[3] = {733, 731, 732};
    const int pass = game.GetHeartsPassDirection();
    if (pass >= 0 && pass < 3) {
        table_.paint_items().RemoveBitmap(0, kPassDirection);
        table_.paint_items().AddBitmap(kPassPictures[pass], kPassDirection);
    }
}

void DealPart::SetRubberNames(bool money_only) {
    const engine::Edition& edition = table_.Edition();
    dialogs::RubberScoreSheet* sheet = table_.Dialogs().rubber_score_sheet;
    if (!edition.rubber() || edition.spades() || sheet == nullptr) {
        return;
    }
    std::array<std::string, 4> names;
    if (money_only) {
        names = {table_.UserName(), "Robot1", "Robot2", "Robot3"};
    } else {
        for (int direction = North; direction <= West; ++direction) {
            const std::string name = table_.Session()->GetJoiningPlayerName(direction);
            names[static_cast<size_t>(direction)] = name.empty() ? "..." : name;
        }
    }
    sheet->SetPlayerNames(names);
}

// The turn to call of a deal whose auction is under way: the next-call mark, the bidding box's
// legal calls and the your-turn timer for the player due, and automatic play's first call.
void DealPart::RestoreTurnToCall(GameC& game, KibitzMode mode) {
    const BidCollection& auction = game.GetBidCollection();
    const bool teacher = table_.teacher_state().teacher_mode;
    if (auction.IsComplete() || !(mode == KibitzSeated || (teacher && mode == KibitzAll))) {
        return;
    }
    Logging& log = table_.Log();
    TableC& session = *table_.Session();
    log.Add(DebugDetail, "Tabula - playing - bidding not complete");
    const int dealer = game.GetDealer();
    const Direction next = auction.GetNextBidder(static_cast<Direction>(dealer));
    if (!teacher && next != session.GetMyDirection()) {
        return;
    }
    log.Add(DebugDetail, "Tabula - this player has to bid");
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    auction.GetNextPossibleBid(bid, level, doubling);
    if (!table_.Edition().hearts()) {
        table_.auctrail().HighlightNextBid();
    }
    if (table_.Edition().bridge() && table_.Dialogs().bid_box != nullptr) {
        table_.Dialogs().bid_box->SetLegalBids(
            static_cast<int16_t>(bid), static_cast<int16_t>(level), static_cast<int16_t>(doubling));
    }
    next_bidder_ = next;
    table_.View().SetTimer(kYourTurnTimer, 500);
    if ((table_.RoomFlags() & table::kAutomaticPlay) != 0 && next == session.GetMyDirection()) {
        const bool first = dealer == session.GetMyDirection();
        log.Add(DebugDetail, first ? "Tabula - making first automatic bid "
                                   : "Tabula - making not first automatic bid ");
        automatic_call_ = first ? 1 : 2;
        table_.View().SetTimer(kMainWorkTimer, 500);
    }
}

void DealPart::RestoreTrick(GameC& game) {
    const Playing& play = game.GetPlaying();
    const int number = play.GetTrickNumber();
    const auto dummy_down = [dummy = static_cast<Direction>(game.GetDummy())](Listener& listener) {
        listener.OnDummyDown(dummy);
    };
    if (number >= 1) {
        listeners_.Tell(dummy_down);
    }
    const Trick* trick = play.GetTrick(number);
    TableView& view = table_.View();
    for (const Direction direction : {North, East, South, West}) {
        const int position = table_.seat_map().PositionOf(direction);
        const int value = trick != nullptr ? trick->GetCard(direction).GetValue() : 0;
        if (value > 0) {
            table_.Log().Add(DebugDetail, "Tabula - show card%d", value);
            view.SetCardPicture(table_.seats()[position].played_card, value);
            view.Show(table_.seats()[position].played_card, true);
            if (number == 0) {
                listeners_.Tell(dummy_down);
            }
        } else {
            table_.Log().Add(DebugDetail, "Tabula - show card illegal card: %d", value);
            view.Show(table_.seats()[position].played_card, false);
        }
    }
}

void DealPart::ShowBoardPanel(GameC& game) {
    const Board* board = game.GetCurrentBoard();
    if (board == nullptr) {
        return;
    }
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - show board");
    log.Add(DebugDetail, "Tabula - dealer %s", DirectionName(board->GetDealer()));
    const SeatMap& seats = table_.seat_map();
    const table::BoardPanel panel =
        table::BoardPanelOf(seats.PositionOf(board->GetDealer()), seats.PositionOf(North),
                            board->GetVulnerability(), table_.Edition().game());
    if (IBoardX* control = table_.board()) {
        table::SetBoard(*control, panel.vulnerability, panel.dealer, board->GetBoardNumber(),
                        table_.Edition().money() ? 1 : 0);
    }
    table_.View().Show(kBoard, true);
}

void DealPart::ShowContractAtDeclarer(const Contract& contract, Direction dummy) {
    const Direction declarer = engine::PartnerOf(dummy);
    const int position = table_.seat_map().PositionOf(declarer);
    if (position < 0) {
        return;
    }
    ClearContractPictures();
    ShowContract(contract);
    table_.paint_items().AddBitmap(ContractPicture::kCanvas,
                                   table_.seats()[position].marker_position);
}

void DealPart::ClearContractPictures() {
    for (int position = 0; position < 4; ++position) {
        table_.paint_items().RemoveBitmap(ContractPicture::kCanvas,
                                          table_.seats()[position].marker_position);
    }
    contract_picture_.reset();
}

void DealPart::SetContract(const Contract& contract) {
    if (contract_picture_ == nullptr) {
        contract_picture_ = std::make_unique<ContractPicture>();
    }
    contract_picture_->SetContract(contract);
}

const ContractPicture& DealPart::ShowContract(const Contract& contract) {
    if (contract_picture_ == nullptr) {
        contract_picture_ = std::make_unique<ContractPicture>();
    }
    return contract_picture_->ShowContract(contract);
}

void DealPart::SetHandCards() {
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - SetHandCards - Start");
    if (table_.Game() == nullptr) {
        log.Add(DebugStep, "Tabula - SetHandCards - no game - do nothing");
        return;
    }
    for (const Direction direction : {North, East, South, West}) {
        SetSingleHand(direction, false);
    }
}

void DealPart::SetSingleHand(Direction direction, bool show) {
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    Logging& log = table_.Log();
    log.Add(DebugDetail, "Tabula - SetSingleHand start");
    const int position = table_.seat_map().PositionOf(direction);
    IHand* control = table_.HandOf(direction);
    const Hand* hand = game->GetHand(direction);
    if (control == nullptr || hand == nullptr) {
        return;
    }
    for (int16_t slot = 0; slot < 13; ++slot) {
        control->RemoveCard(slot);
    }
    const float gap = table_.settings().large_cards ? kLargeSuitGap : kSmallSuitGap;
    int suit = -1;
    for (int16_t slot = 0; slot < 13; ++slot) {
        const Card& card = hand->GetCards()[static_cast<size_t>(slot)];
        if (card.GetValue() <= 0) {
            continue;
        }
        control->AddCard(static_cast<int16_t>(card.GetValue() - 1), slot);
        control->AddSpace(slot, suit >= 0 && card.GetSuit() != suit ? gap : 0);
        suit = card.GetSuit();
    }
    control->SetCardSpacing(kHandCardSpacing);
    control->ShowCtrl(1);
    control->ShowCards(0);
    control->Enable(0);

    const KibitzMode mode = table_.GrantedKibitzMode();
    const int dummy = game->GetDummy();
    if (table_.teacher_state().teacher_mode) {
        log.Add(DebugDetail, "Tabula - SetSingleHand - Teacher show cards direction: %s",
                DirectionName(direction));
        ShowFaces(position);
        return;
    }
    if (mode != KibitzSeated) {
        log.Add(DebugDetail, "Tabula - SetSingleHand - mode kibitzer: %d", static_cast<int>(mode));
        const Direction watched = table::WatchDirection(mode);
        const bool lead_made = !game->GetPlaying().IsBeforeFirstCard();
        if (mode == KibitzAll) {
            log.Add(DebugDetail, "Tabula - SetSingleHand - KibitzingAll show cards direction: %s",
                    DirectionName(direction));
        } else if (direction == watched) {
            log.Add(DebugDetail,
                    "Tabula - SetSingleHand - show cards of the hand I am kibitzing direction: %s",
                    DirectionName(direction));
        } else if (lead_made && direction == dummy) {
            log.Add(DebugDetail, "Tabula - SetSingleHand - show cards of dummy, direction: %s",
                    DirectionName(direction));
        } else if (lead_made && watched == dummy && direction == engine::PartnerOf(dummy)) {
            log.Add(
                DebugDetail,
                "Tabula - SetSingleHand - I am kibitzing dummy, show declarer  direction(dummy): "
                "%s",
                DirectionName(dummy));
        } else {
            return;
        }
        ShowFaces(position);
        return;
    }
    log.Add(DebugDetail, "Tabula - SetSingleHand - mode not kibitzing");
    const Direction me = table_.Session()->GetMyDirection();
    if (direction == me) {
        control->SetCardSpacing(FaceSpacing(position));
        // A spades player sees the own cards once they are shown or a bet is made.
        control->ShowCards(table_.Edition().spades() && !spades_.own_cards_shown() ? 0 : 1);
        return;
    }
    const bool declarer_for_dummy = table_.Edition().bridge() && me == dummy &&
                                    direction == engine::PartnerOf(dummy) &&
                                    game->GetBidCollection().IsComplete();
    if (show || declarer_for_dummy) {
        ShowFaces(position);
    }
}

void DealPart::ShowMyCards() {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    if (IHand* own = table_.HandOf(session->GetMyDirection())) {
        own->ShowCards(1);
    }
}

void DealPart::MoveToNextRound() {
    TableC* session = table_.Session();
    table_.Fire(tabula1_events::kOnMoveToNextRound,
                {com::Variant(session != nullptr ? session->GetTableName() : std::string())});
}

}  // namespace table
