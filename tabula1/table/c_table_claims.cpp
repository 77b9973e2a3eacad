/*
 * Handles bridge claims on both sides of the table. OnClaim runs the claim dialog and clamps the
 * trick count so the deal never passes Playing::kTricks. A director or teacher then makes a
 * confirmed claim for a chosen side, while anyone else claims for their own side; afterwards the
 * claim button and our hands are disabled. A claim put to us arrives through AcceptRejectClaim,
 * which posts OnAskedClaim so the modal question runs later and its answer goes back to the game.
 * claim_entry_open_ and claim_question_open_ block re-entry while a dialog runs, and a TableGuard
 * is checked after each modal step.
 */
#include <string>

#include "tabula1/engine/rules/contract.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

using namespace table_ids;

// Claims: the CLAIM button, the claim dialog, the other players' claim question and the
// server's answer.

namespace {

// The two pictures EnableClaimButton sets on the button: the first while claims are allowed and
// the table is not frozen, the second otherwise.
constexpr int kClaimActive = 329;
constexpr int kClaimIdle = 341;
// Side codes for RegisterClaimReq. A director or teacher claim names North-South or East-West; an
// ordinary claim passes kOwnSide.
constexpr int kSideNorthSouth = 0;
constexpr int kSideEastWest = 1;
constexpr int kOwnSide = 2;

}  // namespace

// claim_enabled_ can only be true on bridge. Outside bridge the button is hidden and its picture
// is left as it was.
void CTable::EnableClaimButton(bool enabled) {
    claim_enabled_ = enabled && edition_.bridge();
    if (!edition_.bridge()) {
        // Claims are bridge only: a hearts deal could not be scored from a claimed trick count.
        view_->Show(kClaim, false);
        return;
    }
    view_->SetPicture(kClaim, claim_enabled_ && !frozen_ ? kClaimActive : kClaimIdle);
}

void CTable::OnClaim() {
    view_->Focus(kChatEdit);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (!claim_enabled_ || frozen_ || !edition_.bridge() || claim_entry_open_ || game == nullptr ||
        dialogs_.claims == nullptr) {
        return;
    }
    const int tricks_left = Playing::kTricks - game->GetPlaying().GetTrickNumber();
    const bool director = (room_flags_ & kDirectorRoom) != 0;
    const KibitzMode mode = OwnKibitzMode();
    // A teacher claims for a side when kibitzing everything, or when seated without teacher
    // control. Either this or a director room is passed to RunClaim and selects the side-claim
    // branch below.
    const bool teacher_claim =
        teacher_mode_ && (mode == KibitzAll || (mode == KibitzSeated && !TeacherControl()));

    const TableGuard guard = Guard();
    // The flag keeps a second OnClaim out while RunClaim runs. If the table died meanwhile, the
    // guard stops any further use of members.
    claim_entry_open_ = true;
    const ClaimEntry entry = dialogs_.claims->RunClaim(tricks_left, director || teacher_claim);
    if (!guard.Alive()) {
        return;
    }
    claim_entry_open_ = false;
    view_->Focus(kChatEdit);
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
    // Clamps the claim so both sides' tricks plus the claim never exceed kTricks. For example,
    // with kTricks 13, North-South 6, East-West 4 and a claim of 5, the claim becomes 13-6-4=3.
    const int claimed =
        entry.tricks + ns + ew > Playing::kTricks ? Playing::kTricks - ns - ew : entry.tricks;
    if (director || teacher_claim) {
        Contract contract;
        game->GetBidCollection().GetContract(contract);
        const int dummy = game->GetDummy();
        // side_total is what the chosen side ends with. The question reports it for the declaring
        // side, or kTricks minus it when the chosen side defends. For example, with kTricks 13,
        // defenders holding 3 who claim 2 give side_total 5, shown as "making 8".
        const int side_total = entry.north_south ? ns + claimed : ew + claimed;
        const bool declaring = IsNorthSouth(dummy) == entry.north_south;
        const int making = declaring ? side_total : Playing::kTricks - side_total;
        const std::string question = "Are you sure you want to claim for " +
                                     ContractText(contract) + " making " + std::to_string(making) +
                                     " tricks ?";
        const int answer = view_->MessageBox(question, "", TableView::Buttons::YesNo);
        // A "no", or a game that ended while the box was open, drops the claim without registering
        // it.
        if (answer != TableView::kYes || !guard.SameGame()) {
            return;
        }
        game->RegisterClaimReq(side_total, entry.explanation,
                               entry.north_south ? kSideNorthSouth : kSideEastWest, teacher_claim);
    } else {
        // An ordinary claim is our own side's current tricks plus the clamped claim.
        const int me = session_->GetMyDirection();
        game->RegisterClaimReq(IsNorthSouth(me) ? ns + claimed : ew + claimed, entry.explanation,
                               kOwnSide, false);
    }
    // Our hand is disabled, and so is dummy's when our partner is the dummy and is seated.
    EnableClaimButton(false);
    if (IHand* own = seats_[kBottom].hand.get()) {
        own->Enable(0);
    }
    const int partner = table_rules::PartnerOf(session_->GetMyDirection());
    if (partner == game->GetDummy() && session_->GetPlayer(partner) != nullptr) {
        if (IHand* dummy = HandOf(partner)) {
            dummy->Enable(0);
        }
    }
}

void CTable::AcceptRejectClaim(Direction claimant, int tricks, std::string explanation) {
    view_->Focus(kChatEdit);
    // The question needs a modal dialog, which never runs inside a received message.
    hand_over_->Post(
        [this, guard = Guard(), claimant, tricks, explanation = std::move(explanation)] {
            if (guard.Alive()) {
                OnAskedClaim(claimant, tricks, explanation);
            }
        });
}

void CTable::OnAskedClaim(Direction claimant, int tricks, const std::string& explanation) {
    log_.Add(DebugStep, "Function OnAskedClaim started");
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    for (const int position : {kRight, kTop, kLeft}) {
        ShowFaces(position);
    }
    // Only one question may be open at a time, so a second claim is rejected at once.
    if (claim_question_open_) {
        log_.Add(DebugStep, "Tabula - OnAskedClaim - a claim is already asked, reject the second");
        game->AcceptClaim(false, tricks, claimant);
        return;
    }
    if (dialogs_.claims == nullptr) {
        return;
    }
    const TableGuard guard = Guard();
    claim_question_open_ = true;
    // The open flag also lets EndClaimQuestion close this dialog. A result of -1 sends no answer,
    // 1 accepts, and any other value rejects.
    const int result = dialogs_.claims->RunAcceptClaim(QuestionName(claimant), tricks, explanation);
    if (!guard.Alive()) {
        return;
    }
    claim_question_open_ = false;
    view_->Focus(kChatEdit);
    // The dialog's loop may have ended the table or the game.
    if (result == -1 || !guard.SameGame()) {
        return;
    }
    game->AcceptClaim(result == 1, tricks, claimant);
}

// Closes a question that is still open, which ends the RunAcceptClaim call waiting in
// OnAskedClaim.
void CTable::EndClaimQuestion() {
    if (claim_question_open_ && dialogs_.claims != nullptr) {
        dialogs_.claims->EndAcceptClaim();
    }
}

void CTable::ClaimRejected(Direction answering, Direction claimant) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game != nullptr) {
        const int me = session_->GetMyDirection();
        const int dummy = game->GetDummy();
        const int declarer = table_rules::PartnerOf(dummy);
        // The claimant gets back the hands due to play: their own hand when they are next, and
        // dummy's when a seated dummy is next and the claimant is declarer. Under teacher control
        // both stay disabled, and the claim button returns only if one of the hands is due.
        if (me == claimant) {
            const int next = game->GetPlaying().GetNextPlayer();
            const int partner = table_rules::PartnerOf(claimant);
            const bool own_turn = next == claimant;
            const bool dummy_turn =
                next == partner && session_->GetPlayer(partner) != nullptr && declarer == claimant;
            for (const auto& [due, direction] : {std::pair{own_turn, static_cast<int>(claimant)},
                                                 std::pair{dummy_turn, partner}}) {
                IHand* hand = HandOf(direction);
                if (due && !TeacherControl() && hand != nullptr) {
                    hand->Enable(1);
                }
            }
            EnableClaimButton(own_turn || dummy_turn);
        }
        // The playing hand is the declarer, or the dummy when GetDummyInsteadDeclarerFlag is set.
        // When that hand claimed and we are the answerer's partner, our own question is closed.
        const bool for_declarer = session_->GetDummyInsteadDeclarerFlag();
        const bool played_hand =
            (claimant == declarer && !for_declarer) || (claimant == dummy && for_declarer);
        if (me == table_rules::PartnerOf(answering) && played_hand) {
            // The partner's rejection answered the claim: the question is no longer open.
            EndClaimQuestion();
        }
    }
    view_->Focus(kChatEdit);
}

void CTable::ClaimAccepted(Direction claimant, int /*tricks*/) {
    // The claim ends the play: a card chosen for the timer is not played.
    automatic_card_ = -1;
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // Only a seated claimant without teacher control re-enables hands: their own when next, and
    // dummy's when dummy is next and the claimant declares.
    if (game != nullptr && OwnKibitzMode() == KibitzSeated &&
        session_->GetMyDirection() == claimant && !TeacherControl()) {
        const int next = game->GetPlaying().GetNextPlayer();
        const int partner = table_rules::PartnerOf(claimant);
        IHand* own = HandOf(claimant);
        IHand* dummy = HandOf(partner);
        if (next == claimant && own != nullptr) {
            own->Enable(1);
        }
        if (next == partner && table_rules::PartnerOf(game->GetDummy()) == claimant &&
            dummy != nullptr) {
            dummy->Enable(1);
        }
    }
    view_->Focus(kChatEdit);
}

// Returns empty for an invalid direction, the seat name on money editions, and the direction name
// otherwise.
std::string CTable::QuestionName(Direction direction) {
    if (!engine::IsDirection(direction)) {
        return "";
    }
    if (edition_.money()) {
        return seat_names_[static_cast<size_t>(direction)];
    }
    return DirectionName(direction);
}
