/*
 * Handles claims at a bridge table: the claim button, the user's own claim, another player's claim
 * question, and re-enabling the hands once a claim is answered. OnClaim runs a modal entry dialog
 * and registers the request with the game. A received claim is posted through HandOver and
 * answered in OnAskedClaim with a modal accept dialog. claim_entry_open_ and claim_question_open_
 * mark open dialogs so OnTrickEnded and EndClaimQuestion can close them, and the questions_ended_
 * counter cancels posted questions not yet shown. A TableGuard is checked after each modal loop.
 */
#include "tabula1/table/claims_part.h"

#include <string>
#include <utility>

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "platform/qtkit/hand_over.h"
#include "tabula1/dialogs/models/claim_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

constexpr int kClaimActive = 329;
constexpr int kClaimIdle = 341;
// Side codes for RegisterClaimReq: a director or teacher names a side, and a player claims with
// kOwnSide.
constexpr int kSideNorthSouth = 0;
constexpr int kSideEastWest = 1;
constexpr int kOwnSide = 2;

constexpr const char* kReclaim = "A current trick has ended, please reclaim.";

}  // namespace

ClaimsPart::ClaimsPart(TableContext& table) : table_(table) {}

void ClaimsPart::EnableClaimButton(bool enabled) {
    const engine::Edition& edition = table_.Edition();
    // claim_enabled_ can only be true in bridge, and OnClaim tests the edition again.
    claim_enabled_ = enabled && edition.bridge();
    if (!edition.bridge()) {
        // Claims are bridge only: a hearts deal could not be scored from a claimed trick count.
        table_.View().Show(kClaim, false);
        return;
    }
    // A frozen teacher state shows the idle picture but leaves claim_enabled_ as it is; the
    // picture changes only when this method is called again.
    table_.View().SetPicture(
        kClaim, claim_enabled_ && !table_.teacher_state().frozen ? kClaimActive : kClaimIdle);
}

void ClaimsPart::OnClaim() {
    TableView& view = table_.View();
    view.Focus(kChatEdit);
    GameC* game = table_.Game();
    dialogs::ClaimDialogs* dialogs = table_.Dialogs().claims;
    // claim_entry_open_ keeps a second entry dialog from opening while one runs.
    if (!claim_enabled_ || table_.teacher_state().frozen || !table_.Edition().bridge() ||
        claim_entry_open_ || game == nullptr || dialogs == nullptr) {
        return;
    }
    const int tricks_left = Playing::kTricks - game->GetPlaying().GetTrickNumber();
    const bool director = (table_.RoomFlags() & kDirectorRoom) != 0;
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    // A teacher claims for a side when all hands are kibitzed, or when seated kibitzing is granted
    // without teacher control.
    const bool teacher_claim =
        table_.teacher_state().teacher_mode &&
        (mode == engine::KibitzAll || (mode == engine::KibitzSeated && !table_.TeacherControl()));

    const TableGuard guard = table_.Guard();
    claim_entry_open_ = true;
    const dialogs::ClaimEntry entry = dialogs->RunClaim(tricks_left, director || teacher_claim);
    // If the table ended inside the dialog, no member of this object may be touched.
    if (!guard.Alive()) {
        return;
    }
    claim_entry_open_ = false;
    view.Focus(kChatEdit);
    // Counts outside 0 to kTricks are dropped without a request.
    if (entry.tricks < 0 || entry.tricks > Playing::kTricks) {
        return;
    }
    // The dialog's loop may have ended the table or the game.
    if (!guard.SameGame()) {
        return;
    }
    const Playing& play = game->GetPlaying();
    const int ns = play.GetTricksNS();
    const int ew = play.GetTricksEW();
    // The claim is capped at the tricks still unplayed. For example, with kTricks 13, ns 4, ew 3
    // and an entry of 8, the claim is 6.
    const int claimed =
        entry.tricks + ns + ew > Playing::kTricks ? Playing::kTricks - ns - ew : entry.tricks;
    TableC& session = *table_.Session();
    if (director || teacher_claim) {
        Contract contract;
        game->GetBidCollection().GetContract(contract);
        const Direction dummy = table_.Dummy();
        // side_total is the chosen side's final count. making turns it into declarer's count: with
        // kTricks 13, 9 for the defenders leaves 4.
        const int side_total = entry.north_south ? ns + claimed : ew + claimed;
        const bool declaring = IsNorthSouth(dummy) == entry.north_south;
        const int making = declaring ? side_total : Playing::kTricks - side_total;
        const std::string question = "Are you sure you want to claim for " +
                                     ContractText(contract) + " making " + std::to_string(making) +
                                     " tricks ?";
        const int answer = view.MessageBox(question, "", TableView::Buttons::YesNo);
        // The Yes/No box runs its own loop, so the game is checked again before the request.
        if (answer != TableView::kYes || !guard.SameGame()) {
            return;
        }
        game->RegisterClaimReq(side_total, entry.explanation,
                               entry.north_south ? kSideNorthSouth : kSideEastWest, teacher_claim);
    } else {
        // A player's claim adds the claimed tricks to his own side's count.
        const int me = session.GetMyDirection();
        game->RegisterClaimReq(IsNorthSouth(me) ? ns + claimed : ew + claimed, entry.explanation,
                               kOwnSide, false);
    }
    EnableClaimButton(false);
    // The own hand, and a seated partner's hand when the partner is dummy, are disabled until the
    // claim's answer re-enables them.
    if (IHand* own = table_.seats()[kBottom].hand.get()) {
        own->Enable(0);
    }
    const Direction partner = engine::PartnerOf(session.GetMyDirection());
    if (partner == table_.Dummy() && session.GetPlayer(partner) != nullptr) {
        if (IHand* dummy = table_.HandOf(partner)) {
            dummy->Enable(0);
        }
    }
}

void ClaimsPart::AcceptRejectClaim(Direction claimant, int tricks, std::string explanation) {
    table_.View().Focus(kChatEdit);
    // The question needs a modal dialog, which never runs inside a received message.
    table_.HandOver().Post([this, guard = table_.Guard(), ended = questions_ended_, claimant,
                            tricks, explanation = std::move(explanation)] {
        // A new deal or a cleared table ended the question before it was shown.
        if (guard.Alive() && ended == questions_ended_) {
            OnAskedClaim(claimant, tricks, explanation);
        }
    });
}

void ClaimsPart::OnAskedClaim(Direction claimant, int tricks, const std::string& explanation) {
    Logging& log = table_.Log();
    log.Add(DebugStep, "Function OnAskedClaim started");
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    // Listeners hear of every asked claim, even one rejected as a second.
    listeners_.Tell([](Listener& listener) { listener.OnClaimAsked(); });
    // Only one question dialog at a time: a claim arriving while one is open is rejected at once.
    if (claim_question_open_) {
        log.Add(DebugStep, "Tabula - OnAskedClaim - a claim is already asked, reject the second");
        game->AcceptClaim(false, tricks, claimant);
        return;
    }
    dialogs::ClaimDialogs* dialogs = table_.Dialogs().claims;
    if (dialogs == nullptr) {
        return;
    }
    const TableGuard guard = table_.Guard();
    claim_question_open_ = true;
    const int result = dialogs->RunAcceptClaim(QuestionName(claimant), tricks, explanation);
    if (!guard.Alive()) {
        return;
    }
    claim_question_open_ = false;
    table_.View().Focus(kChatEdit);
    // The dialog's loop may have ended the table or the game.
    if (result == -1 || !guard.SameGame()) {
        return;
    }
    game->AcceptClaim(result == 1, tricks, claimant);
}

void ClaimsPart::EndClaimQuestion() {
    // The counter is incremented even when no dialog is open, so pending posted questions are
    // cancelled too.
    ++questions_ended_;
    if (claim_question_open_ && table_.Dialogs().claims != nullptr) {
        table_.Dialogs().claims->EndAcceptClaim();
    }
}

void ClaimsPart::OnTrickEnded() {
    dialogs::ClaimDialogs* dialogs = table_.Dialogs().claims;
    if (!claim_entry_open_ || dialogs == nullptr) {
        return;
    }
    // A running entry dialog is closed when a trick ends, since the tricks it offered were counted
    // when it opened, and the user is told to claim again.
    dialogs->EndClaim();
    table_.PostBox(kReclaim, table_.Caption());
}

void ClaimsPart::ClaimRejected(Direction answering, Direction claimant) {
    GameC* game = table_.Game();
    if (game != nullptr) {
        TableC& session = *table_.Session();
        const Direction me = session.GetMyDirection();
        // Spades has no dummy and no declarer.
        const Direction dummy = table_.Dummy();
        const Direction declarer = engine::PartnerOf(dummy);
        if (me == claimant) {
            const Direction next = game->GetPlaying().GetNextPlayer();
            const Direction partner = engine::PartnerOf(claimant);
            const bool own_turn = next == claimant;
            // Dummy's hand is re-enabled only for declarer, and only when the partner is seated
            // and it is dummy's turn; teacher control keeps both hands disabled.
            const bool dummy_turn =
                next == partner && session.GetPlayer(partner) != nullptr && declarer == claimant;
            for (const auto& [due, direction] :
                 {std::pair{own_turn, claimant}, std::pair{dummy_turn, partner}}) {
                IHand* hand = table_.HandOf(direction);
                if (due && !table_.TeacherControl() && hand != nullptr) {
                    hand->Enable(1);
                }
            }
            // The claim button returns only when the claimant can play now.
            EnableClaimButton(own_turn || dummy_turn);
        }
        const bool for_declarer = session.GetDummyInsteadDeclarerFlag();
        // In spades every claimant plays his own hand.
        const bool played_hand = !table_.Edition().bridge() ||
                                 (claimant == declarer && !for_declarer) ||
                                 (claimant == dummy && for_declarer);
        // When the rejecting player's partner sees the rejection of a claim for a played hand, his
        // own question dialog is closed.
        if (me == engine::PartnerOf(answering) && played_hand) {
            // The partner's rejection answered the claim: the question is no longer open.
            EndClaimQuestion();
        }
    }
    table_.View().Focus(kChatEdit);
}

void ClaimsPart::ClaimAccepted(Direction claimant, int /*tricks*/) {
    listeners_.Tell([](Listener& listener) { listener.OnClaimAccepted(); });
    GameC* game = table_.Game();
    // Only a seated claimant without teacher control gets hands back, the same rule as in
    // ClaimRejected.
    if (game != nullptr && table_.GrantedKibitzMode() == engine::KibitzSeated &&
        table_.Session()->GetMyDirection() == claimant && !table_.TeacherControl()) {
        const Direction next = game->GetPlaying().GetNextPlayer();
        const Direction partner = engine::PartnerOf(claimant);
        IHand* own = table_.HandOf(claimant);
        IHand* dummy = table_.HandOf(partner);
        if (next == claimant && own != nullptr) {
            own->Enable(1);
        }
        // Dummy's hand is re-enabled only when the claimant is declarer, the partner of dummy.
        if (next == partner && engine::PartnerOf(table_.Dummy()) == claimant && dummy != nullptr) {
            dummy->Enable(1);
        }
    }
    table_.View().Focus(kChatEdit);
}

std::string ClaimsPart::QuestionName(Direction direction) {
    // A value that is no direction gives an empty name; a money table gives the seat's name
    // instead of the direction's.
    if (!engine::IsDirection(direction)) {
        return "";
    }
    if (table_.Edition().money()) {
        return table_.seat_names()[static_cast<size_t>(direction)];
    }
    return DirectionName(direction);
}

}  // namespace table
