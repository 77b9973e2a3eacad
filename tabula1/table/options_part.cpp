/*
 * Opens the options that fit the user's role at the table and applies what was chosen once the
 * dialog closes. OnOptions reads RoleFacts from the session and room, lets OptionsRoleOf pick a
 * role, then opens the teacher menu or one of four Run*Options methods. Each of those fills a
 * dialogs model from TableSettings, the deal state and the seated names, and runs it through
 * RunOptionsDialog. Choices are applied only if the table survived the dialog's message loop. The
 * Apply* helpers write changed settings, send requests to the session and lay the hands out again;
 * ban_kibitzers_ is the one state kept here between dialogs.
 */
#include "tabula1/table/options_part.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "sundrykit/site_pages.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/options_role.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/teaching_part.h"

namespace table {

namespace {

// Skip hand from the host's dialog and from the director's.
constexpr int kHostSkip = 0;
// Passed to PlayPart::AskToSkipHand, which sends it with the skip request.
constexpr int kDirectorSkip = 1;

}  // namespace

// Holds references only, so every part handed in must outlive this one.
OptionsPart::OptionsPart(TableContext& table, ChatPart& chat, HandsPart& hands, PlayPart& play,
                         TeachingPart& teaching, PlayersPart& players)
    : table_(table),
      chat_(chat),
      hands_(hands),
      play_(play),
      teaching_(teaching),
      players_(players) {}

// The role is settled in two passes: kNothing and kTeacherMenu return before the options dialog
// model is checked, so the teacher menu opens even without one; the four dialog roles need
// table_.Dialogs().options.
void OptionsPart::OnOptions() {
    TableC* session = table_.Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    // Without a session or the user's own player there is nothing to decide from.
    if (me == nullptr) {
        return;
    }
    const Player* north = session->GetPlayer(North);
    table::RoleFacts facts;
    facts.kibitz_mode = me->GetKibitzMode();
    facts.tournament = table_.Edition().tournament();
    facts.director = (table_.RoomFlags() & table::kDirectorRoom) != 0;
    facts.money = table_.Edition().money();
    facts.teacher = table_.teacher_state().teacher_mode;
    facts.player_mode = table_.PlayerMode();
    // North counts only while the user sits there, not while watching North.
    facts.seated_north =
        facts.kibitz_mode == engine::KibitzSeated && session->GetMyDirection() == North;
    // north_taken is true for a robot too; robot_at_north narrows it.
    facts.north_taken = north != nullptr;
    facts.robot_at_north = north != nullptr && north->IsRobot();
    const table::OptionsRole role = table::OptionsRoleOf(facts);
    table_.Log().Add(DebugStep, "Tabula - OnOptions: role %d", static_cast<int>(role));
    switch (role) {
        case table::OptionsRole::kNothing:
            return;
        case table::OptionsRole::kTeacherMenu:
            teaching_.ShowTeacherMenu();
            return;
        default:
            break;
    }
    // Without an options dialog model the four dialog roles do nothing.
    if (table_.Dialogs().options == nullptr) {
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
        default:
            // The default covers kPlayer; kNothing and kTeacherMenu have already returned above.
            RunPlayerOptions();
            break;
    }
}

// The guard is taken before the dialog runs so that afterwards it can tell whether the table still
// exists and whether its session is the one the dialog was filled from.
OptionsPart::AfterDialog OptionsPart::RunOptionsDialog(const std::function<void()>& run) {
    const TableGuard guard = table_.Guard();
    run();
    // Received messages were delivered meanwhile: the table may have ended or changed session.
    if (!guard.Alive()) {
        return AfterDialog::kTableGone;
    }
    // The chat edit gets the focus back also when the session changed, but only while the table is
    // alive.
    table_.View().Focus(kChatEdit);
    return guard.SameSession() ? AfterDialog::kSame : AfterDialog::kSessionChanged;
}

// Indexed by Direction cast to size_t, so North to West must convert to 0 to 3; an empty seat
// leaves an empty string, which the removal list builders skip.
std::array<std::string, 4> OptionsPart::SeatedNames() {
    TableC* session = table_.Session();
    std::array<std::string, 4> names;
    for (const Direction direction : {North, East, South, West}) {
        if (const Player* player = session->GetPlayer(direction)) {
            names[static_cast<size_t>(direction)] = player->GetUserName();
        }
    }
    return names;
}

// options.ok is not read here: sounds, card size and kibitz mode apply however the dialog closed,
// provided the session is the same.
void OptionsPart::RunKibitzerOptions() {
    TableSettings& settings = table_.settings();
    dialogs::KibitzerOptions options;
    options.names = SeatedNames();
    options.sounds.value = settings.sounds;
    options.large_cards.value = settings.large_cards;
    if (RunOptionsDialog([&] { table_.Dialogs().options->RunKibitzer(options); }) !=
        AfterDialog::kSame) {
        return;
    }
    ApplySounds(options.sounds);
    // Applied only when clicked to a different value, so an unchanged choice neither rewrites
    // CardsSize nor lays the hands out again.
    if (options.large_cards.changed && options.large_cards.value != settings.large_cards) {
        ApplyCardChoice(options.large_cards.value);
    }
    // Only a seat to watch or all four: a kibitzer is not seated from here.
    if (options.kibitz_mode >= engine::KibitzNorth && options.kibitz_mode <= engine::KibitzAll) {
        // engine::kNoSeat: no seat is asked for along with the new mode.
        players_.ChangeKibitzMode(static_cast<engine::KibitzMode>(options.kibitz_mode),
                                  options.kibitz_flag, engine::kNoSeat, true);
    }
}

void OptionsPart::RunPlayerOptions() {
    TableC* session = table_.Session();
    TableSettings& settings = table_.settings();
    const bool tournament = table_.Edition().tournament();
    dialogs::PlayerOptions options;
    options.spades_form = !table_.Edition().bridge();
    options.names = SeatedNames();
    options.show_all_hands.value = table_.deal_state().show_all_hands;
    // Show-all-hands is forbidden in money rooms, in rooms flagged kNoShowAllHands, and while the
    // dummy plays for the declarer.
    options.show_all_forbidden = table_.Edition().money() ||
                                 (table_.RoomFlags() & table::kNoShowAllHands) != 0 ||
                                 session->GetDummyInsteadDeclarerFlag();
    options.sounds.value = settings.sounds;
    options.large_cards.value = settings.large_cards;
    options.popups_disabled.value = settings.popups_disabled;
    // The ban shows as on only in tournament rooms; outside them the checkbox is forbidden.
    options.ban_kibitzers.value = tournament && ban_kibitzers_;
    options.ban_forbidden = !tournament;
    if (RunOptionsDialog([&] { table_.Dialogs().options->RunPlayer(options); }) !=
        AfterDialog::kSame) {
        return;
    }
    // Sounds are applied before the ok check, so a sounds change sticks even when the dialog is
    // cancelled.
    ApplySounds(options.sounds);
    if (!options.ok) {
        return;
    }
    // Show-all-hands and pop-ups belong to the bridge form only; the spades form leaves both as
    // they were.
    if (!options.spades_form) {
        ApplyShowAllHands(options.show_all_hands.value);
    }
    if (options.large_cards.changed && options.large_cards.value != settings.large_cards) {
        ApplyCardChoice(options.large_cards.value);
    }
    if (options.ban_kibitzers.changed) {
        ApplyBanKibitzers(options.ban_kibitzers.value);
    }
    if (!options.spades_form) {
        ApplyPopups(options.popups_disabled);
    }
}

void OptionsPart::RunHostOptions() {
    TableC* session = table_.Session();
    TableSettings& settings = table_.settings();
    dialogs::HostOptions options;
    options.spades_form = !table_.Edition().bridge();
    // The host's own seat is left out of the removal list; kibitzers come first.
    options.removable = table::HostRemovalEntries(
        session->GetKibitzers(), SeatedNames(), static_cast<Direction>(session->GetMyDirection()));
    options.show_all_hands.value = table_.deal_state().show_all_hands;
    options.show_all_forbidden = session->GetDummyInsteadDeclarerFlag();
    options.sounds.value = settings.sounds;
    options.large_cards.value = settings.large_cards;
    options.prohibit_chat.value = chat_.kibitzer_chat_prohibited();
    options.ban_kibitzers.value = ban_kibitzers_;
    options.popups_disabled.value = settings.popups_disabled;
    // Skipping a hand is disabled for the spades form at teams tables.
    options.skip_hand_disabled =
        options.spades_form && session->GetOptions()->GetKind() == TableOptions::kTeamsKind;
    if (RunOptionsDialog([&] { table_.Dialogs().options->RunHost(options); }) !=
        AfterDialog::kSame) {
        return;
    }
    // As in the player's dialog, sounds apply even without ok.
    ApplySounds(options.sounds);
    // The dialog has no table note: the note of the table's options stays.
    if (options.ok) {
        if (!options.spades_form) {
            ApplyShowAllHands(options.show_all_hands.value);
        }
        ApplyRemoval(options.remove);
        // Here a changed card size is applied even when it equals the current value, which
        // rewrites CardsSize and lays the hands out again.
        if (options.large_cards.changed) {
            ApplyCardChoice(options.large_cards.value);
        }
        if (options.prohibit_chat.changed) {
            // The flag is set in the chat part first, and the value it then holds is what the
            // session sends on.
            chat_.ProhibitFlagReceive(options.prohibit_chat.value);
            session->SendProhibitFlagChanged(chat_.kibitzer_chat_prohibited());
        }
        if (options.ban_kibitzers.changed) {
            ApplyBanKibitzers(options.ban_kibitzers.value);
        }
    }
    // skip_hand and the pop-ups choice are acted on whether or not ok was pressed.
    if (options.skip_hand) {
        play_.AskToSkipHand(kHostSkip);
    }
    if (!options.spades_form) {
        ApplyPopups(options.popups_disabled);
    }
}

// A seat direction ejects that seat's player; direction -1 with a name ejects that kibitzer; any
// other entry, or none, sends nothing.
void OptionsPart::ApplyRemoval(const std::optional<dialogs::RemovalEntry>& entry) {
    TableC* session = table_.Session();
    if (!entry.has_value()) {
        return;
    }
    // The entry is known by its data: a kibitzer named like a seat stays a kibitzer.
    if (engine::IsDirection(entry->direction)) {
        session->EjectPlayerReq(entry->direction);
    } else if (entry->direction == -1 && !entry->kibitzer.empty()) {
        session->EjectKibitzerReq(entry->kibitzer, false, -1, 1);
    }
}

void OptionsPart::ApplyBanKibitzers(bool chosen) {
    // The local flag changes before the request goes out; the request carries 1 for a ban and 0
    // for none.
    ban_kibitzers_ = chosen;
    table_.Session()->ChangeBanKibitzerReq(ban_kibitzers_ ? 1 : 0);
}

void OptionsPart::RunDirectorOptions() {
    TableSettings& settings = table_.settings();
    dialogs::DirectorOptions options;
    options.players = table::DirectorRemovalEntries(SeatedNames());
    options.show_all_hands = table_.deal_state().show_all_hands;
    options.sounds.value = settings.sounds;
    const AfterDialog after =
        RunOptionsDialog([&] { table_.Dialogs().options->RunDirector(options); });
    // Unlike the other dialogs, only a gone table drops the sounds choice; a changed session keeps
    // it.
    if (after == AfterDialog::kTableGone) {
        return;
    }
    // The sounds are the user's own: kept even when the session has gone.
    ApplySounds(options.sounds);
    if (after != AfterDialog::kSame) {
        return;
    }
    TableC* session = table_.Session();
    // Skipping wins: with skip_hand set no ejection is sent, even if a seat was chosen.
    if (options.skip_hand) {
        play_.AskToSkipHand(kDirectorSkip);
    } else if (engine::IsDirection(options.eject_direction)) {
        session->EjectPlayerReq(options.eject_direction);
    }
}

void OptionsPart::ApplySounds(const dialogs::OptionChoice& choice) {
    TableSettings& settings = table_.settings();
    // Example: sounds on, box clicked off gives changed true and value false, which differs, so
    // settings.sounds becomes false and SoundsEnabled is written; clicked off and back on writes
    // nothing.
    if (!choice.changed || choice.value == settings.sounds) {
        return;
    }
    settings.sounds = choice.value;
    WriteTableSetting(table_.Log(), "SoundsEnabled", settings.sounds);
}

void OptionsPart::ApplyPopups(const dialogs::OptionChoice& choice) {
    TableSettings& settings = table_.settings();
    if (!choice.changed || choice.value == settings.popups_disabled) {
        return;
    }
    settings.popups_disabled = choice.value;
    WriteTableSetting(table_.Log(), "PopUpDisabled", settings.popups_disabled);
}

void OptionsPart::ApplyCardChoice(bool large_cards) {
    // The setting is stored first because ApplyCardSize reads it back.
    table_.settings().large_cards = large_cards;
    ApplyCardSize();
}

void OptionsPart::ApplyCardSize() {
    TableSettings& settings = table_.settings();
    WriteTableSetting(table_.Log(), "CardsSize", settings.large_cards);
    // Suit gaps of both hands are set in a first pass, sizes and spacing in a second; a seat
    // without a hand control is skipped.
    for (const int position : {kTop, kBottom}) {
        if (IHand* hand = table_.seats()[position].hand.get()) {
            hand->ChangeSuitSpace(settings.SuitGap());
        }
    }
    for (const int position : {kTop, kBottom}) {
        if (IHand* hand = table_.seats()[position].hand.get()) {
            // The control takes 1 for large cards and 0 for small.
            hand->SetCardsSize(settings.large_cards ? 1 : 0);
            hand->SetCardSpacing(hands_.FaceSpacing(position));
        }
    }
}

void OptionsPart::ForgetAllHandsSeen() {
    table_.deal_state().all_hands_seen = false;
}

void OptionsPart::ApplyShowAllHands(bool chosen) {
    if (chosen == table_.deal_state().show_all_hands) {
        return;
    }
    table_.deal_state().show_all_hands = chosen;
    // Turning the option on marks all_hands_seen; turning it off leaves that mark, so the deal
    // stays marked until ForgetAllHandsSeen.
    if (chosen) {
        table_.deal_state().all_hands_seen = true;
    }
    TableC* session = table_.Session();
    GameC* game = session->GetGame();
    const Direction dummy = table_.Dummy();
    // Without a game or a known dummy only the deal flags change.
    if (game == nullptr || !engine::IsDirection(dummy)) {
        return;
    }
    const Playing& play = game->GetPlaying();
    const Trick* trick = play.GetTrick(play.GetTrickNumber());
    // Play has begun once the trick number passes 0 or the current trick holds a card; e.g. trick
    // 0 with an empty trick is before the opening lead, so nothing is laid out again.
    const bool play_begun = play.GetTrickNumber() > 0 || (trick != nullptr && !trick->IsEmpty());
    if (play_begun && table_.GrantedKibitzMode() == engine::KibitzSeated &&
        session->GetMyDirection() == dummy) {
        ShowHandsToDummy();
    }
}

void OptionsPart::ShowHandsToDummy() {
    hands_.ShowFaces(kTop);
    if (IHand* own = table_.seats()[kBottom].hand.get()) {
        own->SetCardSpacing(hands_.FaceSpacing(kBottom));
        own->ShowCtrl(1);
    }
    for (const int side : {kLeft, kRight}) {
        if (IHand* hand = table_.seats()[side].hand.get()) {
            // The side hands are hidden first so that turning the option off hides them; they are
            // faced again only while it is on.
            hand->ShowCards(0);
        }
    }
    if (table_.deal_state().show_all_hands) {
        hands_.ShowFaces(kLeft);
        hands_.ShowFaces(kRight);
    }
}

void OptionsPart::OnRobot() {
    OpenSitePage("base/InviteRobot.asp");
}

void OptionsPart::OnHelp() {
    OpenSitePage("help/table.asp");
}

void OptionsPart::OpenSitePage(const std::string& page) {
    std::string address;
    // Spades is tested before money, so a spades edition opens the spades site whatever the money
    // flag.
    if (table_.Edition().spades()) {
        address = sundrykit::PageAddress(sundrykit::Site::Spades, "spades/" + page, {});
    } else if (table_.Edition().money()) {
        address = sundrykit::PageAddress(sundrykit::Site::Prizes, "prizes/" + page, {});
    } else {
        address = sundrykit::PageAddress(sundrykit::Site::Bridge, page, {});
    }
    table_.OpenInBrowser(address);
}

}  // namespace table
