#include "tabula1/table/deal_start.h"

#include <exception>

#include "logging/logging.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

// The per-deal state cleared; false when no session is open.
bool ResetDealState(TableContext& table, TableParts& parts) {
    parts.auction.ResetLeaveText();
    parts.play.ForgetLastTrick();
    parts.options.ForgetAllHandsSeen();
    parts.spades.StartDeal();
    parts.results.ForgetSelectedBoard();
    table.Log().Add(DebugNotice, "Tabula - StartGame: ");
    parts.money.EndLeaveCountdown();
    return table.Session() != nullptr;
}

// What the deal before left is cleared: the claim button and question, the spades bets (with the
// end of a spades game of the table's own) or the hearts table, and a last trick asked for. A
// money deal is left only through its panel, and its game clock runs. The last-trick pages show
// the deal's own last trick (none yet) once its trick counts are shown.
void ClearTableForDeal(TableContext& table, TableParts& parts, bool money_only) {
    const engine::Edition& edition = table.Edition();
    parts.claims.EnableClaimButton(false);
    parts.claims.EndClaimQuestion();
    if (money_only) {
        table.View().Enable(kLeave, false);
        if (!parts.round.game_clock_running()) {
            parts.round.StartGameClock();
        }
    }
    if (edition.spades()) {
        parts.spades.ClearBets();
        if (!edition.tournament() && !edition.money()) {
            parts.spades.CheckSpadesGameEnd();
        }
    } else if (edition.hearts()) {
        parts.deal.ClearTable(false, false);
    }
    parts.results.ForgetLastTrickRequest();
}

// What was chosen for the deal before is forgotten: a new deal offers the empty seats again,
// and no automatic pass, card or call of the deal before is made.
void ForgetDealBefore(TableParts& parts) {
    parts.players.SetSeatOffer(true);
    parts.play.DropAutomaticCard();
    parts.hearts.ForgetAutomaticPass();
    parts.auction.ForgetAutomaticCall();
}

// The turn to play of a deal whose auction is over. The turn itself stops at the end of the play;
// a deal rebuilt then still enables the hand due for a teacher or a substitute declarer and gives
// a director the active claim button, as the turn does before.
void RestoreTurnToPlay(TableContext& table, TableParts& parts, GameC& game) {
    const Direction next = game.GetPlaying().GetNextPlayer();
    table.Log().Add(DebugDetail, "Tabula - Players turn: %s", DirectionName(next));
    parts.play.SetCurrentDirection(next);
    parts.play.EnableTurnHand(next);
    if ((table.RoomFlags() & kDirectorRoom) != 0) {
        parts.claims.EnableClaimButton(true);
    }
}

}  // namespace

void StartGame(TableContext& table, TableParts& parts) {
    Logging& log = table.Log();
    try {
        if (!ResetDealState(table, parts)) {
            return;
        }
        const engine::Edition& edition = table.Edition();
        TableC& session = *table.Session();
        session.SetDealRunning(true);
        const bool money_only = edition.money() && !session.IsTournament();
        ClearTableForDeal(table, parts, money_only);
        parts.auction.PostNewDealNotice();
        ForgetDealBefore(parts);

        GameC* game = session.GetGame();
        if (game == nullptr || game->GetCurrentBoard() == nullptr) {
            return;
        }
        if (!game->GetBidCollection().IsComplete()) {
            session.SetDummyInsteadDeclarerFlag(false);
            session.SetDeclarerReplacedFlag(false);
        }
        Player* me = session.GetMyPlayer();
        const engine::KibitzMode mode = table.GrantedKibitzMode();
        const bool seated = mode == engine::KibitzSeated;
        parts.teaching.StartTeacherMode(me);
        parts.auction.ResetCallBoxes(seated);
        parts.hands.RestoreTrickScores(*game);
        if (edition.spades()) {
            parts.spades.RestoreSpadesBets(*game, seated);
        }
        // The bidding history (a hearts deal has none) and the four hands; then the teacher's
        // exposed hands are laid out before the received hearts go up, which a new layout would
        // lower.
        if (!edition.hearts()) {
            parts.auction.ReplayAuction(*game);
        }
        parts.hands.SetHandCards();
        parts.teaching.ShowExposedState();
        parts.hearts.RaiseReceivedCards(*game, seated);
        if (seated && me != nullptr) {
            me->SetPlaying(1);
        }
        table.PlaySoundEvent("qlGameStarts");

        parts.auction.RestoreTurnToCall(*game, mode);
        const Direction dummy = table.Dummy();
        if (parts.hands.RestoreTrick(*game)) {
            parts.play.ShowDummy(dummy);
        }
        parts.results.SelectSidePage("Bids");
        table.View().Show(kSideTab, true);
        const BidCollection& auction = game->GetBidCollection();
        if (auction.IsComplete()) {
            RestoreTurnToPlay(table, parts, *game);
        } else {
            const Direction next = auction.GetNextBidder(static_cast<Direction>(game->GetDealer()));
            log.Add(DebugDetail, "Tabula - Players bid turn: %s", DirectionName(next));
            parts.hands.MoveTurnIndicator(next);
        }
        parts.deal.ShowBoardPanel(*game);
        if (edition.bridge()) {
            parts.hands.RestoreContract(*game);
        }

        if (table.Dialogs().wait != nullptr) {
            table.Dialogs().wait->Hide();
        }
        // The deal is on the table. The dummy who plays for the declarer enables the Undo
        // button the deal start disabled.
        const DealPart::SubstituteDummy substitute = parts.deal.SubstituteDummyOf(seated);
        const bool dummy_plays_for_me = substitute == DealPart::SubstituteDummy::kPartner;
        parts.players.ShowRoleIcons();
        parts.undo.StartDeal(mode, dummy_plays_for_me);
        if (substitute == DealPart::SubstituteDummy::kUser) {
            parts.play.ShowDummyInsteadDeclarer(dummy);
        } else if (dummy_plays_for_me) {
            session.SetDeclarerReplacedFlag(true);
        }

        parts.round.CloseContentPage();
        if (edition.hearts() && !edition.tournament() && !edition.money()) {
            parts.hearts.ShowPassDirection(*game);
        }
        parts.money.SetRubberNames(money_only);
        table.View().Focus(kChatEdit);
        log.Add(DebugNotice, "Tabula - end");
    } catch (const std::exception&) {
        log.Add(DebugError, "StartGame - Exception !!!!");
    }
}

}  // namespace table
