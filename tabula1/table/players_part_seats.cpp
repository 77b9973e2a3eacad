/*
 * Handles the user's switch between a seat and watching, the role icon drawn beside each seat, and
 * the dummy taking over from a declarer who left. ChangeKibitzMode picks one of three paths by
 * comparing the own record's current mode with the wanted one: seated to watching, watching to
 * seated, or any other change. ShowSeatRoleIcon shows at most one icon per seat, chosen by a fixed
 * priority, and ShowRoleIcons runs it for the four seats. OnDeclarerGoneTimer either hands the
 * declarer's hand over at once in non-tournament money play or asks a seated dummy, arming itself
 * again after a No. ForgetTable kills that timer and drops the kept room view.
 */
#include <climits>
#include <string>

#include "logging/logging.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ending.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The user's seat and the seats' players: switching between playing and watching, the role
// icons, and the dummy offered the hand of a declarer who left.

namespace table {

namespace {

// Role icons.
constexpr int kTeacherIcon = 699;
constexpr int kHelperIcon = 700;
constexpr int kStaffIcon = 701;
constexpr int kFriendIcon = 314;
constexpr int kUndesirableIcon = 317;
constexpr int kTopPlayerIcon = 316;
constexpr int kNewcomerIcon = 706;

// How long the declarer-gone timer waits after a No before the question is asked again.
constexpr int kDeclarerGoneAgain = 30000;

constexpr const char* kDeclarerGoneQuestion =
    "Declarer has been disconected, would you like to play instead of him ?";
constexpr const char* kTakenOverText =
    "Your partner is disconnected. You have now become the declarer. Please play the hand.";

}  // namespace

void PlayersPart::ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction,
                                   bool ask_approval) {
    Logging& log = table_.Log();
    log.Add(DebugStep, "ChangeKibitzMode - mode %d", static_cast<int>(mode));
    TableC* session = table_.Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    if (me == nullptr) {
        log.Add(DebugError, "ChangeKibitzMode - no own record");
        return;
    }
    TableEnding& ending = leaving_.ending();
    const engine::KibitzMode current = me->GetKibitzMode();
    // Seated to watching: the seats, call box, side tab and painted items are cleared and the
    // whole view is repainted. The pending switch is flagged on the table ending before the leave
    // and kibitz-join requests go out.
    if (current == engine::KibitzSeated && mode != engine::KibitzSeated) {
        log.Add(DebugStep, "ChangeKibitzMode - become kibitzer %d", static_cast<int>(mode));
        ending.SetModeSwitchPending(true);
        leaving_.ClearSeats();
        auction_.ShowCallBox(false);
        table_.View().Show(kSideTab, false);
        table_.paint_items().ClearAll();
        table_.View().Invalidate(0, 0, INT_MAX, INT_MAX);
        session->LeaveTableReq(false);
        session->JoinAsKibitzerReq(mode, flag, false, false);
        return;
    }
    // Watching to seated: the kibitz role is left first, then either a join request that waits for
    // approval or a direct Sit.
    if (current != engine::KibitzSeated && mode == engine::KibitzSeated) {
        log.Add(DebugStep, "ChangeKibitzMode - kibitzer become player %d", static_cast<int>(mode));
        ending.SetModeSwitchPending(true);
        session->LeaveKibitzingReq(true, direction, false);
        unsigned long joined = 0;
        if (ask_approval) {
            log.Add(DebugStep, "ChangeKibitzMode - waiting for approval");
            chat_.PostSystemLine("Waiting for seating approval");
            joined = session->JoinAsPlayerReq(direction, table_.UserName());
            // A zero return fires kOnRequestToJoinTable with the table name, seat, mode, a zero,
            // and 1 for rubber or 0 otherwise. A nonzero return is treated below as a failed join
            // and leads to leaving the table.
            if (joined == 0) {
                table_.Fire(
                    tabula1_events::kOnRequestToJoinTable,
                    {com::Variant(session->GetTableName()),
                     com::Variant(static_cast<int16_t>(direction)),
                     com::Variant(static_cast<int16_t>(mode)), com::Variant(int16_t{0}),
                     com::Variant(static_cast<int16_t>(table_.Edition().rubber() ? 1 : 0))});
            }
        } else {
            log.Add(DebugStep, "ChangeKibitzMode - do not waiting for approval, just Sit");
            session->Sit(table_.UserName(), direction);
        }
        // The event's handler may have ended the table.
        session = table_.Session();
        if (session == nullptr || session->GetMyPlayer() == nullptr) {
            return;
        }
        // The new mode is stored only after the session and own record are re-read.
        session->GetMyPlayer()->SetKibitzMode(mode);
        if (joined != 0) {
            log.Add(DebugError, "ChangeKibitzMode - failed to join - leave table");
            auction_.ShowCallBox(false);
            leaving_.RaiseLeaveTable();
        }
        return;
    }
    // Every other change, including seated to seated, is sent to the server and stored on the own
    // record and the session, and the hands are redrawn for it.
    session->ChangeKibitzModeReq(mode, flag);
    me->SetKibitzMode(mode);
    session->SetKibitzMode(mode);
    hands_.SetHandCards();
    const Direction dummy = table_.Dummy();
    const int before = table::WatchDirection(current);
    const int after = table::WatchDirection(mode);
    // The watched seat moving between dummy and declarer keeps the seat offer and the sit buttons;
    // any other move hides them. Example: with dummy North, watching South before and North after
    // keeps them, while watching East after hides them, and so does a negative watch direction.
    const bool declarer_and_dummy = engine::IsDirection(dummy) && before >= 0 && after >= 0 &&
                                    ((before == dummy && after == engine::PartnerOf(dummy)) ||
                                     (before == engine::PartnerOf(dummy) && after == dummy));
    if (!declarer_and_dummy) {
        deal_.HideSitButtons();
        seat_offer_ = false;
    }
}

void PlayersPart::InformChangeMode() {
    if (table_.Dialogs().notice != nullptr) {
        table_.Dialogs().notice->ShowCentred(
            "Thank you for substituting - the disconnected player has returned and has been "
            "reseated with his partner.");
    }
}

void PlayersPart::ShowSeatRoleIcon(Direction direction) {
    const int position = table_.seat_map().PositionOf(direction);
    TableC* session = table_.Session();
    // Money editions show no role icons, and a seat that maps to no screen position is skipped.
    if (table_.Edition().money() || session == nullptr || position < 0) {
        return;
    }
    const int icon = table_.seats()[position].role_icon;
    // Hidden first, so a seat that no longer qualifies ends up with no icon.
    table_.View().Show(icon, false);
    Player* player = session->GetPlayer(direction);
    Player* me = session->GetMyPlayer();
    const std::string name = player != nullptr ? player->GetUserName() : std::string();
    // Only the first match shows: teacher, helper, staff, then the user's friend or undesirable
    // mark, then top player, then newcomer. An empty seat keeps picture 0 and stays hidden.
    int picture = 0;
    if (player != nullptr && player->IsTeacher()) {
        picture = kTeacherIcon;
    } else if (player != nullptr && player->IsHelper()) {
        picture = kHelperIcon;
    } else if (player != nullptr && player->IsQLWorker()) {
        picture = kStaffIcon;
    } else if (me != nullptr && !name.empty() && me->IsFriend(name)) {
        picture = kFriendIcon;
    } else if (me != nullptr && !name.empty() && me->IsUndesirable(name)) {
        picture = kUndesirableIcon;
    } else if (!name.empty() && player->IsTopPlayer()) {
        picture = kTopPlayerIcon;
    } else if (!name.empty() && player->IsNewComer()) {
        picture = kNewcomerIcon;
    }
    if (picture != 0) {
        table_.View().SetPicture(icon, picture);
        table_.View().Show(icon, true);
    }
}

void PlayersPart::ShowRoleIcons() {
    for (const Direction direction : {North, East, South, West}) {
        ShowSeatRoleIcon(direction);
    }
}

void PlayersPart::OnDeclarerGoneTimer() {
    table_.View().KillTimer(table::kDeclarerGoneTimer);
    TableC* session = table_.Session();
    const Direction dummy = table_.Dummy();
    if (session == nullptr || !engine::IsDirection(dummy)) {
        return;
    }
    // The declarer is the dummy's partner; a null record means that seat is empty.
    const Player* declarer = session->GetPlayer(engine::PartnerOf(dummy));
    const Player* me = session->GetMyPlayer();
    const bool seated = me != nullptr && me->GetKibitzMode() == engine::KibitzSeated;
    const engine::Edition& edition = table_.Edition();
    // In money play outside tournaments a seated user takes over without being asked, but only
    // when the declarer seat is empty or held by a robot.
    if (edition.money() && !edition.tournament() && seated) {
        // A robot that took the seat hands over as well.
        if (declarer == nullptr || declarer->IsRobot()) {
            TakeOverDeclarer(dummy);
        }
        return;
    }
    // Elsewhere the question goes only to a seated user, only while the declarer seat is empty and
    // only while not all hands have been seen.
    if (declarer != nullptr || table_.deal_state().all_hands_seen || !seated) {
        return;
    }
    const TableGuard guard = table_.Guard();
    const int answer =
        table_.View().MessageBox(kDeclarerGoneQuestion, "", TableView::Buttons::YesNo);
    // The box's loop delivers notices: the answer belongs to the deal it was asked in.
    if (!guard.SameGame()) {
        return;
    }
    if (answer == TableView::kYes) {
        // As at every other take-over, the dummy's player now plays the declarer's hand.
        table_.Session()->SetDummyInsteadDeclarerFlag(true);
        table_.Session()->SetDummyInsteadDeclarer(1);
        play_.ShowDummyInsteadDeclarer(dummy);
    } else {
        // A No asks again after kDeclarerGoneAgain.
        table_.View().SetTimer(table::kDeclarerGoneTimer, kDeclarerGoneAgain);
    }
}

void PlayersPart::ForgetTable() {
    table_.View().KillTimer(table::kDeclarerGoneTimer);
    lobby_view_.reset();
}

// Called only from OnDeclarerGoneTimer after the session is known to exist. The Ok box tells the
// user after the switch is already made.
void PlayersPart::TakeOverDeclarer(Direction dummy) {
    TableC* session = table_.Session();
    session->SetDummyInsteadDeclarerFlag(true);
    session->SetDummyInsteadDeclarer(1);
    play_.ShowDummyInsteadDeclarer(dummy);
    table_.View().MessageBox(kTakenOverText, table_.Caption(), TableView::Buttons::Ok);
}

}  // namespace table
