#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "logging/seat_direction.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/table_guard.h"
#include "tabula1/table/table_ids.h"

class Player;

namespace table {

class ClaimsPart;
class AuctionPart;
class LeavingPart;
class MoneyPart;
class PlayersPart;
class ResultsPart;
class RoundPart;
class TeachingPart;

// The opening of a table and its seats: the seats rotated so the user sits at the bottom, the
// full rebuild of the display once the user joined or the seats changed, the round counter,
// the team-match title, the players' pictures, the connection lamps and the role icons, and the
// side-tab page added once per table. Whether the table is shown (`DealState::table_shown`) is
// written here only: set by ShowTable, cleared by a new table and with the deal's table.
class OpeningPart : public DealPart::Listener {
  public:
    OpeningPart(TableContext& table, ResultsPart& results, RoundPart& round, ClaimsPart& claims,
                AuctionPart& auction, LeavingPart& leaving, MoneyPart& money,
                TeachingPart& teaching, PlayersPart& players);

    // A new table opens: not shown yet, the seats unrotated and unnamed, the Sit buttons hidden.
    void Reset();
    // The side tab's "Rank" page, or "Board winners" in a money room: added once per control.
    void AddSidePageOnce();
    // The buttons that wait until the table is shown.
    void DisableOpeningButtons();
    // A user who watches every hand from the start.
    void SetWatchingAll() { first_display_ = false; }

    void RotateSeats(Direction bottom);
    void ShowTable();
    void UpdateTableRoundCounter(int current_round, int rounds, int seconds, int round_kind);
    void ShowTeamInfo(int boards, std::string other_table);
    void ShowPictures(Direction direction);
    void SetConnectionSpeed(Direction direction, int speed);
    void ShowIconPlayerOnTable();

    // The heights of the title's text (and the user's line's) and of the seats' letters.
    static constexpr int kLineHeight = 16;
    static constexpr int kDirectionHeight = 18;
    // The height and weight of each font ShowTable paints texts in.
    static constexpr std::array<std::pair<int, int>, 3> kShowTableFonts{
        {{kLineHeight, kNormalWeight},
         {kSeatNameHeight, kNormalWeight},
         {kDirectionHeight, kBoldWeight}}};

  private:
    // What the deal tells.
    void OnTableCleared() override;

    // An array index from a direction or a position.
    static size_t At(int index) { return static_cast<size_t>(index); }

    // Who looks at the table being shown.
    struct Viewer {
        Player* me = nullptr;
        bool watching = false;
        // The direction at the bottom.
        Direction bottom = North;
        // The user's record is privileged or a teacher's.
        bool teacher = false;
        bool director = false;
        // A money room that is not a tournament.
        bool money_only = false;
    };
    // The steps of ShowTable, in their order.
    void HideSeats(const Viewer& viewer);
    void EnableControls(const Viewer& viewer);
    void ShowTeacherControls(const Viewer& viewer);
    void FillChatTargets(const Viewer& viewer);
    void ShowDirectorAndRobot(const Viewer& viewer);
    void PaintTitle();
    void ShowSeats(const Viewer& viewer);
    void ShowSeat(const Viewer& viewer, Direction direction);
    void ShowReconnectNotice();

    TableContext& table_;
    ResultsPart& results_;
    RoundPart& round_;
    ClaimsPart& claims_;
    AuctionPart& auction_;
    LeavingPart& leaving_;
    MoneyPart& money_;
    TeachingPart& teaching_;
    PlayersPart& players_;
    bool first_display_ = true;
    bool side_page_added_ = false;
    int team_boards_ = 0;
    std::string other_table_;
    std::array<int, 4> seat_values_{};
    // Each direction's lamp picture: "Getting connection information" until its speed comes.
    std::array<int, 4> lamp_pictures_{};
    // What each lamp, by screen position, was last given in the window the guard was taken of
    // (-1 and null: nothing yet), so that a report of the same speeds touches no lamp.
    std::array<int, 4> lamps_shown_{};
    std::array<const std::string*, 4> tips_shown_{};
    std::optional<TableGuard> lamps_window_;
};

}  // namespace table
