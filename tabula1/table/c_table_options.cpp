/*
 * Handles the Options button: OnOptions gathers facts about the user (kibitz mode, tournament,
 * director room, money, teacher, seat, who holds North) and OptionsRoleOf turns them into a role
 * that picks the dialog. Each Run...Options method fills an options record from the table's
 * settings and flags and runs its dialog through RunOptionsDialog. It applies the choices only if
 * the table still exists and, except for the director's sounds, only if the session is unchanged.
 * Applying writes settings with WriteTableSetting, sends ban, chat, skip or eject requests to the
 * session, and resizes or reshows hands. ApplySounds and ApplyPopups skip choices not marked
 * changed or equal to the stored value.
 */
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/options_role.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/teaching_part.h"

using namespace table;

// The Options button: the dialog of the user's role at the table, filled from the table, and
// its choices applied once it closes: settings written, requests sent, hands laid out again.

namespace {

// The gap between suits passed to ChangeSuitSpace: large cards get the smaller gap.
constexpr double kLargeSuitGap = 0.2;
constexpr double kSmallSuitGap = 0.8;

// Skip hand from the host's dialog and from the director's.
constexpr int kHostSkip = 0;
constexpr int kDirectorSkip = 1;

// True only for North through West, so the -1 that marks a kibitzer entry fails it.
bool IsSeat(int direction) {
    return direction >= North && direction <= West;
}

}  // namespace

void CTable::OnOptions() {
    // Without a session or an own player the button does nothing.
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    if (me == nullptr) {
        return;
    }
    const Player* north = session_->GetPlayer(North);
    table::RoleFacts facts;
    facts.kibitz_mode = me->GetKibitzMode();
    facts.tournament = IsTournament();
    facts.director = (room_flags_ & table::kDirectorRoom) != 0;
    facts.money = edition_.money();
    facts.teacher = teacher_mode_;
    facts.player_mode = player_mode_;
    // Only a user actually seated at North counts, not one watching that seat.
    facts.seated_north = facts.kibitz_mode == KibitzSeated && session_->GetMyDirection() == North;
    facts.north_taken = north != nullptr;
    facts.robot_at_north = north != nullptr && north->IsRobot();
    const table::OptionsRole role = table::OptionsRoleOf(facts);
    log_.Add(DebugStep, "Tabula - OnOptions: role %d", static_cast<int>(role));
    // The teacher menu needs no options dialog, so it is handled before the check on
    // dialogs_.options; any other role with no dialog does nothing.
    switch (role) {
        case table::OptionsRole::kNothing:
            return;
        case table::OptionsRole::kTeacherMenu:
            Teaching().ShowTeacherMenu();
            return;
        default:
            break;
    }
    if (dialogs_.options == nullptr) {
        return;
    }
    switch (role) {
        case table::OptionsRole::kKibitzer:
            RunKibitzerOptions();
            break;
        case table::OptionsRole::kDirector:
            RunDirectorOptions();
            break;
        case table::OptionsRole::kHost:
            RunHostOptions();
            break;
        // Every role not listed above, including the plain player, gets the player's dialog.
        default:
            RunPlayerOptions();
            break;
    }
}

// The guard is taken before the dialog runs, so the caller learns whether this table survived the
// dialog and kept its session; focus goes back to chat only when the table still exists.
CTable::AfterDialog CTable::RunOptionsDialog(const std::function<void()>& run) {
    const TableGuard guard = Guard();
    run();
    // Received messages were delivered meanwhile: the table may have ended or changed session.
    if (!guard.Alive()) {
        return AfterDialog::kTableGone;
    }
    view_->Focus(kChatEdit);
    return guard.SameSession() ? AfterDialog::kSame : AfterDialog::kSessionChanged;
}

// Indexed by Direction value from North to West; an empty seat leaves an empty string.
std::array<std::string, 4> CTable::SeatedNames() {
    std::array<std::string, 4> names;
    for (const Direction direction : {North, East, South, West}) {
        if (const Player* player = session_->GetPlayer(direction)) {
            names[static_cast<size_t>(direction)] = player->GetUserName();
        }
    }
    return names;
}

void CTable::RunKibitzerOptions() {
    KibitzerOptions options;
    options.names = SeatedNames();
    options.sounds.value = settings_.sounds;
    options.large_cards.value = settings_.large_cards;
    // Nothing is applied unless the session is the same one, not even the sounds.
    if (RunOptionsDialog([&] { dialogs_.options->RunKibitzer(options); }) != AfterDialog::kSame) {
        return;
    }
    ApplySounds(options.sounds);
    if (options.large_cards.changed && options.large_cards.value != settings_.large_cards) {
        ApplyCardChoice(options.large_cards.value);
    }
    // Only a seat to watch or all four: a kibitzer is not seated from here.
    if (options.kibitz_mode >= KibitzNorth && options.kibitz_mode <= KibitzAll) {
        // Direction -1 stands for no seat, and the last argument asks for approval.
        ChangeKibitzMode(static_cast<KibitzMode>(options.kibitz_mode), options.kibitz_flag,
                         static_cast<Direction>(-1), true);
    }
}

void CTable::RunPlayerOptions() {
    const bool tournament = IsTournament();
    PlayerOptions options;
    options.spades_form = !edition_.bridge();
    options.names = SeatedNames();
    options.show_all_hands.value = show_all_hands_;
    // Show all hands is forbidden at money tables, in rooms with kNoShowAllHands, and while the
    // dummy-instead-of-declarer flag is set.
    options.show_all_forbidden = edition_.money() || (room_flags_ & table::kNoShowAllHands) != 0 ||
                                 session_->GetDummyInsteadDeclarerFlag();
    options.sounds.value = settings_.sounds;
    options.large_cards.value = settings_.large_cards;
    options.popups_disabled.value = settings_.popups_disabled;
    // Ban kibitzers counts only in a tournament: outside one it starts unchecked and is forbidden.
    options.ban_kibitzers.value = tournament && ban_kibitzers_;
    options.ban_forbidden = !tournament;
    if (RunOptionsDialog([&] { dialogs_.options->RunPlayer(options); }) != AfterDialog::kSame) {
        return;
    }
    // Sounds are kept even when the dialog was not confirmed; every other choice needs ok.
    ApplySounds(options.sounds);
    if (!options.ok) {
        return;
    }
    // Show all hands and popups belong to the bridge form only.
    if (!options.spades_form) {
        ApplyShowAllHands(options.show_all_hands.value);
    }
    if (options.large_cards.changed && options.large_cards.value != settings_.large_cards) {
        ApplyCardChoice(options.large_cards.value);
    }
    if (options.ban_kibitzers.changed) {
        ban_kibitzers_ = options.ban_kibitzers.value;
        // The local flag changes at once, and the session is asked to apply it as 1 or 0.
        session_->ChangeBanKibitzerReq(ban_kibitzers_ ? 1 : 0);
    }
    if (!options.spades_form) {
        ApplyPopups(options.popups_disabled);
    }
}

void CTable::RunHostOptions() {
    HostOptions options;
    options.spades_form = !edition_.bridge();
    options.removable =
        table::HostRemovalEntries(session_->GetKibitzers(), SeatedNames(),
                                  static_cast<Direction>(session_->GetMyDirection()));
    options.show_all_hands.value = show_all_hands_;
    options.show_all_forbidden = session_->GetDummyInsteadDeclarerFlag();
    options.sounds.value = settings_.sounds;
    options.large_cards.value = settings_.large_cards;
    options.prohibit_chat.value = Chat().kibitzer_chat_prohibited();
    options.ban_kibitzers.value = ban_kibitzers_;
    options.popups_disabled.value = settings_.popups_disabled;
    // Skip hand is disabled for the spades form at a teams-kind table.
    options.skip_hand_disabled =
        options.spades_form && session_->GetOptions()->GetKind() == TableOptions::kTeamsKind;
    if (RunOptionsDialog([&] { dialogs_.options->RunHost(options); }) != AfterDialog::kSame) {
        return;
    }
    ApplySounds(options.sounds);
    // The dialog has no table note: the note of the table's options stays.
    if (options.ok) {
        if (!options.spades_form) {
            ApplyShowAllHands(options.show_all_hands.value);
        }
        ApplyRemoval(options.remove);
        // Unlike the player's dialog, the card size is applied whenever it is marked changed, even
        // back to the same value.
        if (options.large_cards.changed) {
            ApplyCardChoice(options.large_cards.value);
        }
        if (options.prohibit_chat.changed) {
            // The chat part's flag is set first, and then the session is sent the value that part
            // now holds.
            Chat().ProhibitFlagReceive(options.prohibit_chat.value);
            session_->SendProhibitFlagChanged(Chat().kibitzer_chat_prohibited());
        }
        if (options.ban_kibitzers.changed) {
            ban_kibitzers_ = options.ban_kibitzers.value;
            session_->ChangeBanKibitzerReq(ban_kibitzers_ ? 1 : 0);
        }
    }
    // Skip hand is sent even when the dialog was not confirmed with ok.
    if (options.skip_hand) {
        session_->SkipHandReq(kHostSkip);
    }
    if (!options.spades_form) {
        ApplyPopups(options.popups_disabled);
    }
}

// An empty choice removes nobody.
void CTable::ApplyRemoval(const std::optional<RemovalEntry>& entry) {
    if (!entry.has_value()) {
        return;
    }
    // The entry is known by its data: a kibitzer named like a seat stays a kibitzer.
    if (IsSeat(entry->direction)) {
        session_->EjectPlayerReq(entry->direction);
    } else if (entry->direction == -1 && !entry->kibitzer.empty()) {
        session_->EjectKibitzerReq(entry->kibitzer, false, -1, 1);
    }
}

void CTable::RunDirectorOptions() {
    DirectorOptions options;
    options.players = table::DirectorRemovalEntries(SeatedNames());
    options.show_all_hands = show_all_hands_;
    options.sounds.value = settings_.sounds;
    const AfterDialog after = RunOptionsDialog([&] { dialogs_.options->RunDirector(options); });
    if (after == AfterDialog::kTableGone) {
        return;
    }
    // The sounds are the user's own: kept even when the session has gone.
    ApplySounds(options.sounds);
    // Skip hand takes priority: when a seat to eject is also chosen, only the skip is sent.
    if (after != AfterDialog::kSame) {
        return;
    }
    if (options.skip_hand) {
        session_->SkipHandReq(kDirectorSkip);
    } else if (IsSeat(options.eject_direction)) {
        session_->EjectPlayerReq(options.eject_direction);
    }
}

void CTable::ApplySounds(const OptionChoice& choice) {
    // An untouched dialog, or one set back to the stored value, writes nothing.
    if (!choice.changed || choice.value == settings_.sounds) {
        return;
    }
    settings_.sounds = choice.value;
    WriteTableSetting(log_, "SoundsEnabled", settings_.sounds);
}

void CTable::ApplyPopups(const OptionChoice& choice) {
    if (!choice.changed || choice.value == settings_.popups_disabled) {
        return;
    }
    settings_.popups_disabled = choice.value;
    WriteTableSetting(log_, "PopUpDisabled", settings_.popups_disabled);
}

// Always writes the setting and lays the cards out again; callers that need it check for a change
// first.
void CTable::ApplyCardChoice(bool large_cards) {
    settings_.large_cards = large_cards;
    ApplyCardSize();
}

// Only the top and bottom hands are touched: the suit gap is set on both first, then each gets its
// size and then its spacing from FaceSpacing.
void CTable::ApplyCardSize() {
    WriteTableSetting(log_, "CardsSize", settings_.large_cards);
    const double gap = settings_.large_cards ? kLargeSuitGap : kSmallSuitGap;
    for (const int position : {kTop, kBottom}) {
        if (IHand* hand = seats_[position].hand.get()) {
            hand->ChangeSuitSpace(gap);
        }
    }
    for (const int position : {kTop, kBottom}) {
        if (IHand* hand = seats_[position].hand.get()) {
            hand->SetCardsSize(settings_.large_cards ? 1 : 0);
            hand->SetCardSpacing(Deal().FaceSpacing(position));
        }
    }
}

// Turning show all on also sets all_hands_seen_, which stays true here when it is turned off
// again.
void CTable::ApplyShowAllHands(bool chosen) {
    if (chosen == show_all_hands_) {
        return;
    }
    show_all_hands_ = chosen;
    if (chosen) {
        all_hands_seen_ = true;
    }
    GameC* game = session_->GetGame();
    // With no game, or no dummy yet (-1), only the flags change.
    if (game == nullptr || game->GetDummy() == -1) {
        return;
    }
    const Playing& play = game->GetPlaying();
    const Trick* trick = play.GetTrick(play.GetTrickNumber());
    // Play has begun once the trick number is above zero or the current trick holds a card.
    const bool play_begun = play.GetTrickNumber() > 0 || (trick != nullptr && !trick->IsEmpty());
    // Only a seated user who is the dummy gets the hands laid out again here.
    if (play_begun && OwnKibitzMode() == KibitzSeated &&
        session_->GetMyDirection() == game->GetDummy()) {
        ShowHandsToDummy();
    }
}

// The top hand's faces and the user's own hand with its controls are shown, the side hands' cards
// are hidden, and their faces come back only when show all hands is on.
void CTable::ShowHandsToDummy() {
    ShowFaces(kTop);
    if (IHand* own = seats_[kBottom].hand.get()) {
        own->SetCardSpacing(Deal().FaceSpacing(kBottom));
        own->ShowCtrl(1);
    }
    for (const int side : {kLeft, kRight}) {
        if (IHand* hand = seats_[side].hand.get()) {
            hand->ShowCards(0);
        }
    }
    if (show_all_hands_) {
        ShowFaces(kLeft);
        ShowFaces(kRight);
    }
}
