/*
 * Runs the hearts side of a table: the start of a deal with card passing, the choosing and sending
 * of three cards, the cards received, the running totals in the bidding history, and the per-board
 * and final score sheets. StartHeartsPassing clears the table, lays out the hands, tells the
 * listeners and may arm an automatic pass. PassAutomatically and OnPassCards then send the chosen
 * three through the game. AddHeartsPassingCards stores the cards passed in, and RaiseReceivedCards
 * uses them up once. The score sheets run while messages keep being delivered, so each one arms a
 * timer that can end it, and a guard drops its result if the session changed.
 */
#include "tabula1/table/hearts_part.h"

#include <exception>
#include <vector>

#include "logging/logging.h"
#include "platform/com/com_error.h"
#include "tabula1/dialogs/models/hearts_score_sheets.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

// The per-board sheet lasts 20 seconds before kHeartsSheetTimer ends it.
constexpr int kSheetMilliseconds = 20000;
// The final sheet lasts 60 seconds before kHeartsFinalTimer ends it.
constexpr int kFinalMilliseconds = 60000;
// The game ends once any player's total reaches 100 or more.
constexpr int kGameEndTotal = 100;

// Totals come in North, East, South, West order, the same order SetHeartsScores and RunFinalSheet
// receive.
std::array<int, 4> HeartsTotals(TableC& session) {
    return {session.GetHeartsTotal(North), session.GetHeartsTotal(East),
            session.GetHeartsTotal(South), session.GetHeartsTotal(West)};
}

}  // namespace

HeartsPart::HeartsPart(TableContext& table, ChatPart& chat, ResultsPart& results, HandsPart& hands,
                       DealPart& deal, MoneyPart& money)
    : table_(table), chat_(chat), results_(results), hands_(hands), deal_(deal), money_(money) {}

void HeartsPart::StartHeartsPassing() {
    Logging& log = table_.Log();
    TableView& view = table_.View();
    // Any std::exception is logged and ends the start where it happened, so the later steps are
    // skipped.
    try {
        log.Add(DebugNotice, "Tabula - StartGame: ");
        money_.EndLeaveCountdown();
        deal_.ClearTable(false, false);
        pass_selection_.Reset();
        if (IHand* bottom = table_.seats()[kBottom].hand.get()) {
            // Several cards are chosen at once.
            bottom->SetHeartsStatusPassing(0, 0, 0, 0);
        }
        // The arrows are hidden directly, not through HandsPart::HideTurnIndicators, so the turn
        // HandsPart has recorded stays as it was.
        for (int position = 0; position < 4; ++position) {
            table_.turn_indicators().Hide(position, table_.paint_items());
        }
        chat_.OnChat("", "", table::kChatSystemLine, "New deal has started.");
        hands_.SetHandCards();
        table_.PlaySoundEvent("qlGameStarts");
        results_.SelectSidePage("Bids");
        view.Show(kSideTab, true);
        TableC* session = table_.Session();
        GameC* game = table_.Game();
        // Only a seated player gets an enabled hand and the pass button. Kibitzers get neither.
        const bool seated = table_.OwnKibitzMode() == engine::KibitzSeated;
        if (seated && session != nullptr) {
            if (IHand* own = table_.HandOf(session->GetMyDirection())) {
                own->Enable(1);
            }
        }
        if (game != nullptr) {
            deal_.ShowBoardPanel(*game);
        }
        listeners_.Tell([](Listener& listener) { listener.OnPassingStarted(); });
        if (seated) {
            view.Show(kPassCards, true);
        }
        ShowHeartsSum();
        // Without a game, kNoPass is looked up, just as for a deal with no pass.
        const int pass = game != nullptr ? game->GetHeartsPassDirection() : table::kNoPass;
        if (const auto prompt = table::PromptOf(pass)) {
            table_.paint_items().RemoveBitmap(0, prompt->anchor);
            table_.paint_items().AddBitmap(prompt->picture, prompt->anchor);
            chat_.OnChat("", "", table::kChatSystemLine, prompt->line);
            // The pass is not made here. Only the flag and a 500 ms kMainWorkTimer are set.
            if (seated && (table_.RoomFlags() & kAutomaticPlay) != 0) {
                automatic_pass_ = true;
                view.SetTimer(kMainWorkTimer, 500);
            }
        }
        view.Focus(kChatEdit);
    } catch (const std::exception&) {
        log.Add(DebugError, "StartGame - Exception !!!!");
    }
}

// The control holds zero-based indexes, so card + 1 is the card value. For example, index 11
// toggles value 12 in the selection.
void HeartsPart::OnPassingCardSelectBottom(int16_t slot) {
    IHand* bottom = table_.seats()[kBottom].hand.get();
    int16_t card = -1;
    if (bottom == nullptr || FAILED(bottom->GetCard(slot, &card))) {
        table_.Log().Add(DebugError, "Tabula - OnPassingCardSelectBottom refused slot %d", slot);
        return;
    }
    // An empty slot chooses nothing.
    if (!pass_selection_.Toggle(slot, card + 1)) {
        return;
    }
    table_.Log().Add(DebugNotice, "Tabula - OnPassingCardSelectBottom Card:%d", card + 1);
}

void HeartsPart::OnPassCards() {
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    // Kibitzers and a table without a game cannot pass.
    if (game == nullptr || table_.OwnKibitzMode() != engine::KibitzSeated) {
        return;
    }
    const auto three = pass_selection_.ChosenThree();
    // Without a full choice of three cards, the player is told and nothing is sent.
    if (!three) {
        chat_.ShowError("Please select 3 cards to pass!");
        return;
    }
    // The automatic flag is dropped whichever path sent the cards, as PassAutomatically also does.
    automatic_pass_ = false;
    const Direction me = session->GetMyDirection();
    // The request goes out first, then each passed card is removed from the own hand by its value.
    game->PassCardsReq(*three, me);
    table_.View().Show(kPassCards, false);
    for (const int32_t card : *three) {
        hands_.RemoveCard(me, Card(card));
    }
    chat_.OnChat("", "", table::kChatSystemLine, "Please wait for all players to pass cards.");
}

void HeartsPart::ShowHeartsSum() {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    for (const Direction direction : {North, East, South, West}) {
        Player* player = session->GetPlayer(direction);
        table_.auctrail().SetUserName(direction, player != nullptr ? player->GetUserName() : "");
    }
    // Names are set at every table, but totals show only at tables that are neither tournament nor
    // money.
    if (!table_.Edition().tournament() && !table_.Edition().money()) {
        table_.auctrail().SetHeartsScores(HeartsTotals(*session));
    }
}

void HeartsPart::ShowPassDirection(GameC& game) {
    // The pass-direction pictures by pass direction: left, right, across.
    constexpr int kPassPictures[3] = {733, 731, 732};
    const int pass = game.GetHeartsPassDirection();
    // Values outside 0 to 2 leave the picture that was there before.
    if (pass >= 0 && pass < 3) {
        table_.paint_items().RemoveBitmap(0, kPassDirection);
        table_.paint_items().AddBitmap(kPassPictures[pass], kPassDirection);
    }
}

void HeartsPart::PassAutomatically() {
    automatic_pass_ = false;
    IHand* bottom = table_.seats()[kBottom].hand.get();
    if (bottom == nullptr) {
        return;
    }
    std::array<int16_t, table::kSlots> held{};
    // A slot whose GetCard fails goes to AutomaticPass as -1.
    for (int16_t slot = 0; slot < table::kSlots; ++slot) {
        int16_t card = -1;
        if (FAILED(bottom->GetCard(slot, &card))) {
            card = -1;
        }
        held[static_cast<size_t>(slot)] = card;
    }
    const auto three = table::AutomaticPass(held);
    // If AutomaticPass picks nothing, nothing is sent and the flag stays cleared.
    if (!three) {
        return;
    }
    table_.Log().Add(DebugStep, "Tabula OnTimer - Passing automatic cards ");
    pass_selection_.Reset();
    // The selection is rebuilt from the chosen slots. OnPassCards then checks the game and the
    // seat again before sending.
    for (const int slot : *three) {
        pass_selection_.Toggle(slot, held[static_cast<size_t>(slot)] + 1);
    }
    OnPassCards();
}

void HeartsPart::AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) {
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    if (info == nullptr || game == nullptr) {
        return;
    }
    // Giver finds the seat that passes to this player under the deal's pass direction. A result of
    // kNoSeat ignores the info.
    const Direction giver = table::Giver(session->GetMyDirection(), game->GetHeartsPassDirection());
    if (giver == engine::kNoSeat) {
        return;
    }
    // Only the giver's cards are kept, by card value, until TakeReceivedCardPositions uses them.
    received_cards_ = info->passed[static_cast<size_t>(giver)].cards;
}

std::array<int16_t, 3> HeartsPart::TakeReceivedCardPositions() {
    std::array<int16_t, 3> positions{};
    TableC* session = table_.Session();
    IHand* own = session != nullptr ? table_.HandOf(session->GetMyDirection()) : nullptr;
    // Each received card becomes its slot in the own hand, or 0 when it is not found. Every stored
    // card is zeroed, so a second call returns all zeros.
    for (size_t card = 0; card < positions.size(); ++card) {
        int16_t slot = -1;
        if (own != nullptr &&
            SUCCEEDED(own->FindCard(static_cast<int16_t>(received_cards_[card]), &slot)) &&
            slot >= 0) {
            positions[card] = slot;
        }
        received_cards_[card] = 0;
    }
    return positions;
}

void HeartsPart::ShowHeartsScoreSheet() {
    TableC& session = *table_.Session();
    try {
        // A COM error from the bidding history is logged, and the sheet still runs.
        table_.auctrail().SetHeartsScores(HeartsTotals(session));
    } catch (const com::ComError&) {
        table_.Log().Add(DebugError,
                         "Tabula - OnTimer: the bidding history refused the hearts scores");
    }
    const std::vector<HeartsHandRecord>& hands = session.GetHeartsHands();
    dialogs::HeartsScoreSheets* sheets = table_.Dialogs().hearts_sheets;
    if (sheets != nullptr && !hands.empty()) {
        const HeartsHandRecord last = hands.back();
        const TableGuard guard = table_.Guard();
        // The timer is armed before the sheet runs, so OnHeartsSheetTimer can end it after 20
        // seconds.
        table_.View().SetTimer(kHeartsSheetTimer, kSheetMilliseconds);
        // last is a copy, so records that change while the sheet runs do not affect it.
        const int result = sheets->RunBoardSheet(
            last.board_number, {last.points[0], last.points[1], last.points[2], last.points[3]});
        // Messages were delivered meanwhile: the table may have ended or changed its session.
        if (!guard.SameSession()) {
            return;
        }
        hearts_sheet_result_ = result;
    }
    // Also reached when no sheet is shown, but skipped when the session changed during the sheet.
    CheckHeartsGameEnd();
}

bool HeartsPart::CheckHeartsGameEnd() {
    // Returns true while the game goes on, and also when there is no session. Returns false once
    // the game has ended, whether or not a final sheet shows.
    TableC* session = table_.Session();
    if (session == nullptr) {
        return true;
    }
    const std::array<int, 4> totals = HeartsTotals(*session);
    bool ended = false;
    for (const int total : totals) {
        // For example, totals 45, 101, 30 and 20 end the game because 101 reaches 100.
        ended = ended || total >= kGameEndTotal;
    }
    if (!ended) {
        return true;
    }
    // Records and totals are reset before the final sheet, which shows the totals captured above.
    session->GetHeartsHands().clear();
    session->SetHeartsTotals(0, 0, 0, 0);
    try {
        table_.auctrail().Clear();
    } catch (const com::ComError&) {
        table_.Log().Add(DebugError, "Tabula - the bidding history refused its reset");
    }
    dialogs::HeartsScoreSheets* sheets = table_.Dialogs().hearts_sheets;
    if (sheets == nullptr) {
        return false;
    }
    const TableGuard guard = table_.Guard();
    table_.View().SetTimer(kHeartsFinalTimer, kFinalMilliseconds);
    const int result = sheets->RunFinalSheet(totals);
    // The result is kept only if the session did not change while the sheet ran.
    if (guard.SameSession()) {
        hearts_final_result_ = result;
    }
    return false;
}

void HeartsPart::OnHeartsSheetTimer() {
    // The timer is killed first, so each armed timer ends the sheet only once.
    table_.View().KillTimer(kHeartsSheetTimer);
    if (dialogs::HeartsScoreSheets* sheets = table_.Dialogs().hearts_sheets) {
        sheets->EndBoardSheet(hearts_sheet_result_);
    }
}

void HeartsPart::OnHeartsFinalTimer() {
    table_.View().KillTimer(kHeartsFinalTimer);
    if (dialogs::HeartsScoreSheets* sheets = table_.Dialogs().hearts_sheets) {
        sheets->EndFinalSheet(hearts_final_result_);
    }
}

void HeartsPart::ShowScoreSheetAtDealEnd() {
    const engine::Edition& edition = table_.Edition();
    // Only plain hearts tables show sheets. Tournament and money tables skip them.
    if (edition.hearts() && !edition.tournament() && !edition.money() &&
        table_.Session() != nullptr) {
        ShowHeartsScoreSheet();
    }
}

void HeartsPart::RaiseReceivedCards(GameC& game, bool seated) {
    if (!table_.Edition().hearts()) {
        return;
    }
    ShowHeartsSum();
    if (!seated) {
        return;
    }
    if (IHand* own = table_.HandOf(table_.Session()->GetMyDirection())) {
        // On a deal with no pass, all three positions stay 0 and the stored cards are not used up.
        const std::array<int16_t, 3> received = game.GetHeartsPassDirection() == kNoPass
                                                    ? std::array<int16_t, 3>{}
                                                    : TakeReceivedCardPositions();
        own->SetHeartsStatusPassing(1, received[0], received[1], received[2]);
    }
}

}  // namespace table
