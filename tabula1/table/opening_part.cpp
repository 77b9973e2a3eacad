/*
 * Carries the table's opening steps outside the full rebuild: resetting per-table state, adding
 * the side-tab page once, rotating the seats, repainting the round counter and the team title,
 * showing the players' pictures and money-room stock badges, and keeping the connection lamps in
 * step with reported speeds. The counter and title are rewritten by removing the text at their
 * anchor before adding the new one, so each anchor keeps a single text. Lamp state is kept twice:
 * the picture each direction should show, and what each screen position was last given, the latter
 * forgotten whenever the guarded window changes.
 */
#include "tabula1/table/opening_part.h"

#include <string>
#include <utility>

#include "logging/logging.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/table_texts.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/teaching_part.h"

namespace table {

namespace {

constexpr int kCounterHeight = 13;
constexpr int kStockPicture = 703;
// The other three seats' badge controls take the stock picture; the bottom seat has none.
constexpr int kLeftStockPicture = MoneyPart::kSeatBadges[kLeft];
constexpr int kTopStockPicture = MoneyPart::kSeatBadges[kTop];
constexpr int kRightStockPicture = MoneyPart::kSeatBadges[kRight];

struct Lamp {
    int speed;
    int picture;
    std::string tip;
};

// The lamp of a reported speed; null for a speed that has none.
const Lamp* LampOf(int speed) {
    // A linear search over four entries: speed 0 is the waiting lamp, while a speed such as 2 or 4
    // matches nothing and gives null.
    static const Lamp kLamps[] = {{1, 464, "Good Connection"},
                                  {3, 463, "Fair Connection"},
                                  {5, 462, "Poor Connection"},
                                  {0, 465, "Getting connection information"}};
    for (const Lamp& lamp : kLamps) {
        if (lamp.speed == speed) {
            return &lamp;
        }
    }
    return nullptr;
}

}  // namespace

OpeningPart::OpeningPart(TableContext& table, ResultsPart& results, RoundPart& round,
                         ClaimsPart& claims, AuctionPart& auction, LeavingPart& leaving,
                         MoneyPart& money, TeachingPart& teaching, PlayersPart& players)
    : table_(table),
      results_(results),
      round_(round),
      claims_(claims),
      auction_(auction),
      leaving_(leaving),
      money_(money),
      teaching_(teaching),
      players_(players) {
    // Every direction starts on the speed-0 lamp; that entry is in the table, so the dereference
    // has a lamp to read.
    lamp_pictures_.fill(LampOf(0)->picture);
}

void OpeningPart::OnTableCleared() {
    // Only the shown flag drops; seat names, rotation and team facts stay until Reset or the next
    // ShowTable.
    table_.deal_state().table_shown = false;
}

void OpeningPart::Reset() {
    table_.deal_state().table_shown = false;
    first_display_ = true;
    table_.seat_map().Reset();
    table_.seat_names() = {};
    seat_values_ = {};
    // Clearing the team facts means the next PaintTitle names no other table until ShowTeamInfo
    // comes again.
    team_boards_ = 0;
    other_table_.clear();
    for (const int sit : kSit) {
        table_.View().Show(sit, false);
    }
}

void OpeningPart::AddSidePageOnce() {
    // Reset does not clear this flag, so a later table on the same part adds no second page.
    if (side_page_added_) {
        return;
    }
    side_page_added_ = true;
    const engine::Edition& edition = table_.Edition();
    // Narrower padding, so that five captions fit the tab.
    table_.View().SetTabPadding(kSideTab, 4, 5);
    table_.View().AddItem(kSideTab,
                          edition.money() && !edition.tournament() ? "Board winners" : "Rank");
}

void OpeningPart::DisableOpeningButtons() {
    for (const int id :
         {kMinimize, kViewLobby, kUndo, kCc, kTd, kTeacher, kRobot, kOptions, kLeave}) {
        table_.View().Enable(id, false);
    }
}

void OpeningPart::RotateSeats(Direction bottom) {
    table_.seat_map().Rotate(bottom);
}

void OpeningPart::UpdateTableRoundCounter(int current_round, int rounds, int seconds,
                                          int round_kind) {
    TableC* session = table_.Session();
    // Without a session the counter is built with own round 0.
    const int own_round = session != nullptr ? session->GetRoundID() : 0;
    OnPaintItems& paint_items = table_.paint_items();
    // The removal matches the anchor only, so whatever counter text was there goes before the new
    // one is added.
    paint_items.RemoveText("", kRoundCounter, kNormalWeight, kCounterHeight);
    paint_items.AddText(table::RoundCounter(own_round, current_round, rounds, seconds),
                        kRoundCounter, kNormalWeight, kCounterHeight);
    // MinutesLeft may change the count it gets by reference, and the result goes back to the round
    // part; with popups disabled the count keeps its old value.
    if (!table_.settings().popups_disabled) {
        int minutes = round_.minutes_left();
        table::MinutesLeft(round_kind, table_.Edition().money(), seconds, minutes);
        round_.set_minutes_left(minutes);
    }
}

void OpeningPart::ShowTeamInfo(int boards, std::string other_table) {
    // Kept so that PaintTitle in a later ShowTable repeats the same other table and board count.
    team_boards_ = boards;
    other_table_ = std::move(other_table);
    TableC* session = table_.Session();
    table::TitleFacts facts;
    facts.table_name = session != nullptr ? session->GetTableName() : std::string();
    facts.other_table = other_table_;
    facts.boards = team_boards_;
    OnPaintItems& paint_items = table_.paint_items();
    paint_items.RemoveText("", kTitle, kNormalWeight, kLineHeight);
    paint_items.AddText(table::TeamTitle(facts), kTitle, kNormalWeight, kLineHeight);
}

void OpeningPart::ShowPictures(Direction direction) {
    TableC* session = table_.Session();
    const SeatMap& seat_map = table_.seat_map();
    // A direction the seat map places at no position shows nothing.
    if (session == nullptr || seat_map.PositionOf(direction) < 0) {
        return;
    }
    Player* player = session->GetPlayer(direction);
    if (player == nullptr) {
        return;
    }
    const int position = seat_map.PositionOf(direction);
    const bool money = table_.Edition().money();
    TableView& view = table_.View();
    // The user's own human seat in a money room gets the stock badge and no personal picture: the
    // left badge is shown, the top and right ones are given the stock picture, and the bottom seat
    // does nothing before returning.
    if (money && player->GetUserName() == table_.UserName() && !player->IsRobot()) {
        if (position == kLeft) {
            view.Show(kLeftStockPicture, true);
        } else if (position == kTop) {
            view.SetPicture(kTopStockPicture, kStockPicture);
        } else if (position == kRight) {
            view.SetPicture(kRightStockPicture, kStockPicture);
        }
        return;
    }
    Logging& log = table_.Log();
    log.Add(DebugStep, "Function ShowPictures: working on player %s",
            player->GetUserName().c_str());
    // The bottom seat has no stock picture.
    if (money && player->IsRobot() && position != kBottom) {
        // Hides the robot's badge at whichever of the three other positions it sits.
        view.Show(position == kLeft  ? kLeftStockPicture
                  : position == kTop ? kTopStockPicture
                                     : kRightStockPicture,
                  false);
    }
    const SeatRecord& seat = table_.seats()[position];
    ISeatcardCtl* control = seat.picture.get();
    // Only when the player's record carries picture bytes and the seat has a picture control; the
    // bytes are copied into a string whose address SetPicture receives.
    if (player->GetPictureSize() > 0 && control != nullptr) {
        log.Add(DebugStep, "Getting picture for %s", player->GetUserName().c_str());
        const auto* bytes = reinterpret_cast<const char*>(player->GetPicture());
        std::string picture(bytes, bytes + player->GetPictureSize());
        view.Show(seat.picture_control, true);
        control->SetPicture(&picture);
    }
}

void OpeningPart::SetConnectionSpeed(Direction direction, int speed) {
    const SeatMap& seat_map = table_.seat_map();
    // The first report, or one in another window, restarts the record: -1 and null force every
    // lamp and tip to be set again.
    if (!lamps_window_.has_value() || !lamps_window_->SameWindow()) {
        lamps_window_.emplace(table_.Guard());
        lamps_shown_.fill(-1);
        tips_shown_.fill(nullptr);
    }
    // A speed without a lamp of its own, or a report for no seat, keeps the seat's picture.
    const int position = seat_map.PositionOf(direction);
    const Lamp* lamp = LampOf(speed);
    if (position >= 0 && lamp != nullptr) {
        // Lamp pictures are kept by direction, tips by screen position.
        lamp_pictures_[At(direction)] = lamp->picture;
        // Tips are compared by address in the static table, so the same lamp reported twice sets
        // no tip again.
        if (tips_shown_[At(position)] != &lamp->tip) {
            table_.View().SetToolTip(kLamp[position], lamp->tip);
            tips_shown_[At(position)] = &lamp->tip;
        }
    }
    // Each direction's picture is compared with what its current screen position last got, so
    // after a rotation the lamps follow their seats and unchanged ones are not redrawn.
    for (const Direction seat : {North, East, South, West}) {
        const size_t at = At(seat_map.PositionOf(seat));
        if (lamps_shown_[at] != lamp_pictures_[At(seat)]) {
            table_.View().SetPicture(kLamp[at], lamp_pictures_[At(seat)]);
            lamps_shown_[at] = lamp_pictures_[At(seat)];
        }
    }
}

void OpeningPart::ShowIconPlayerOnTable() {
    // A 401 may have replaced the session's own record: the chat sends with the new one.
    ChatC* chat = table_.ChatSession();
    TableC* session = table_.Session();
    if (chat != nullptr && session != nullptr) {
        chat->SetPlayer(session->SharedMyPlayer());
    }
    // Runs after the chat has the session's current record.
    players_.ShowRoleIcons();
}

}  // namespace table
