/*
 * Turns one table's record into a list of icons and texts at fixed offsets inside its cell, and
 * maps a click in the cell to a seat or the table. Set and SetSeat fill the stored seats and
 * counts. Draw reads them, placing each seat's figure, badge and name by direction index 0 to 3,
 * with the table top chosen from the team, rubber and rated flags. HitTest needs only the fixed
 * hot spots plus the stored table and round.
 */
#include "controls/roomgrid/table_picture.h"

#include "controls/roomgrid/record_fields.h"
#include "platform/bytes/codepage.h"

namespace roomgrid {
namespace {

struct Offset {
    int x;
    int y;
};

// Offsets inside a cell by seat (North, East, South, West).
constexpr Offset kFigure[4] = {{46, 16}, {49, 30}, {5, 29}, {20, 16}};
constexpr Offset kRobot[4] = {{48, 11}, {52, 27}, {5, 28}, {20, 10}};
constexpr Offset kChair[4] = {{60, 10}, {61, 48}, {5, 50}, {20, 18}};
constexpr Offset kBadge[4] = {{108, 11}, {108, 80}, {0, 80}, {0, 11}};
constexpr Offset kName[4] = {{68, 0}, {68, 90}, {0, 90}, {0, 0}};
constexpr Offset kTableTop{25, 35};
constexpr Offset kKibitzer{89, 12};

struct HotSpot {
    int left;
    int top;
    int right;
    int bottom;
    PictureHit::Kind kind;
    int direction;
};

constexpr int kNorth = 0;
constexpr int kEast = 1;
constexpr int kSouth = 2;
constexpr int kWest = 3;

// Tried in order; the first that holds the point wins.
constexpr HotSpot kHotSpots[] = {
    {0, 0, 58, 18, PictureHit::Kind::Seat, kWest},
    {23, 0, 45, 40, PictureHit::Kind::Seat, kWest},
    {0, 41, 23, 110, PictureHit::Kind::Seat, kSouth},
    {23, 52, 45, 110, PictureHit::Kind::Seat, kSouth},
    {64, 0, 115, 20, PictureHit::Kind::Seat, kNorth},
    {59, 0, 90, 32, PictureHit::Kind::Seat, kNorth},
    {62, 35, 91, 110, PictureHit::Kind::Seat, kEast},
    {90, 90, 115, 110, PictureHit::Kind::Seat, kEast},
    {29, 28, 89, 78, PictureHit::Kind::Table, 0},
};

SceneItem Icon(int icon, int x, int y) {
    return {SceneItem::Kind::Icon, x, y, icon, {}};
}

}  // namespace

TablePicture::TablePicture(const tagTABLEINFO& item) {
    Set(item);
}

TablePicture::Seat TablePicture::SeatOf(const tagPlayer& player) {
    Seat seat;
    seat.name = FieldText(player.zsName);
    seat.teacher = player.bIsTeacher;
    seat.helper = player.bIsHelper;
    seat.staff = player.bIsQLWorker;
    seat.newcomer = player.bIsNewComer;
    seat.top_player = player.bIsTopPlayer;
    seat.friend_ = player.bIsFriend;
    seat.undesirable = player.bIsUndesirable;
    seat.empty = player.bIsEmptySeat;
    seat.gender = player.nGender;
    return seat;
}

void TablePicture::Set(const tagTABLEINFO& item) {
    for (int seat = 0; seat < 4; ++seat) {
        seats_[seat] = SeatOf(item.Players[seat]);
    }
    players_ = item.nNoPlayers;
    kibitzers_ = item.nNoKibitzers;
    round_ = item.nRoundID;
    table_ = item.nTableID;
    rated_ = item.bIsRated != 0;
    teams_ = item.bTeams != 0;
    rubber_ = item.bRubber != 0;
    note_ = FieldText(item.zsTableNote);
}

void TablePicture::SetSeat(int seat, const tagPlayer& player) {
    if (!IsDirection(seat)) {
        return;
    }
    seats_[seat] = SeatOf(player);
    // The count comes from the seats' empty flags and replaces the record's nNoPlayers that Set
    // took.
    players_ = 0;
    for (const Seat& each : seats_) {
        players_ += each.empty == 0 ? 1 : 0;
    }
}

void TablePicture::DrawSeat(int seat, int x, int y, std::vector<SceneItem>& scene) const {
    const Seat& s = seats_[seat];
    // An empty seat shows only its chair and a gender of 3 only its robot, so neither gets a
    // badge.
    if (s.empty != 0) {
        scene.push_back(Icon(scene_icon::kChair[seat], x + kChair[seat].x, y + kChair[seat].y));
        return;
    }
    if (s.gender == 3) {
        scene.push_back(Icon(scene_icon::kRobot[seat], x + kRobot[seat].x, y + kRobot[seat].y));
        return;
    }
    // Gender 0 draws the man figure and any other value the woman.
    const int figure = s.gender == 0 ? scene_icon::kMan[seat] : scene_icon::kWoman[seat];
    scene.push_back(Icon(figure, x + kFigure[seat].x, y + kFigure[seat].y));
    const std::pair<uint8_t, int> badges[] = {
        {s.teacher, scene_icon::kTeacher},
        {s.helper, scene_icon::kHelper},
        {s.staff, scene_icon::kStaff},
        {s.friend_, scene_icon::kFriend},
        {s.undesirable, scene_icon::kUndesirable},
        {s.top_player, scene_icon::kTopPlayer},
        {s.newcomer, scene_icon::kNewcomer},
    };
    // At most one badge is drawn, the first set flag in the order above; a teacher who is also a
    // friend shows only the teacher badge.
    for (const auto& [flag, badge] : badges) {
        if (flag != 0) {
            scene.push_back(Icon(badge, x + kBadge[seat].x, y + kBadge[seat].y));
            return;
        }
    }
}

void TablePicture::DrawName(int seat, int x, int y, std::vector<SceneItem>& scene) const {
    // Names are stored in Windows-1252 and converted to UTF-8 only here, when drawn.
    scene.push_back({SceneItem::Kind::Name, x + kName[seat].x, y + kName[seat].y, 0,
                     bytes::Cp1252ToUtf8(seats_[seat].name)});
}

std::vector<SceneItem> TablePicture::Draw(int x, int y) const {
    std::vector<SceneItem> scene;
    // Items come out in drawing order: the table top follows the North and West seats and precedes
    // the South and East ones.
    DrawSeat(kNorth, x, y, scene);
    DrawName(kNorth, x, y, scene);
    DrawSeat(kWest, x, y, scene);
    DrawName(kEast, x, y, scene);
    // Team beats rubber, which beats rated; with none set the plain table is drawn.
    const int top = teams_    ? scene_icon::kTeamTable
                    : rubber_ ? scene_icon::kRubberTable
                    : rated_  ? scene_icon::kRatedTable
                              : scene_icon::kTable;
    scene.push_back(Icon(top, x + kTableTop.x, y + kTableTop.y));
    DrawSeat(kSouth, x, y, scene);
    DrawName(kWest, x, y, scene);
    DrawSeat(kEast, x, y, scene);
    DrawName(kSouth, x, y, scene);

    if (kibitzers_ > 0) {
        scene.push_back(Icon(scene_icon::kKibitzer, x + kKibitzer.x, y + kKibitzer.y));
        // The count is cut to its first three digits and moved left as it widens: 5 sits at 99, 42
        // at 97, and 1234 shows as 123 at 95.
        const std::string count = std::to_string(kibitzers_).substr(0, 3);
        const int left = kibitzers_ <= 9 ? 99 : kibitzers_ <= 99 ? 97 : 95;
        scene.push_back({SceneItem::Kind::Label, x + left, y + 24, 0, count});
    }
    std::string number = std::to_string(table_);
    if (teams_ && !note_.empty()) {
        number += "-" + bytes::Cp1252ToUtf8(note_);
    }
    // The width counts the note's Windows-1252 bytes, one per character, not the longer UTF-8 text
    // added above. Table 7 alone gives 1 and left 44; table 12 with teams and note "ab" gives 5
    // and left 36.
    const int length = static_cast<int>(std::to_string(table_).size() +
                                        (teams_ && !note_.empty() ? 1 + note_.size() : 0));
    const int left = length == 1 ? 44 : length == 2 ? 42 : length == 3 ? 40 : 36;
    scene.push_back({SceneItem::Kind::Label, x + left, y + 42, 0, number});
    return scene;
}

PictureHit TablePicture::HitTest(int x, int y) const {
    for (const HotSpot& spot : kHotSpots) {
        // Rectangles are half-open, and the first match wins even over the table: (30, 30) lies in
        // both the second West spot and the table spot, and comes back as West.
        if (x >= spot.left && x < spot.right && y >= spot.top && y < spot.bottom) {
            return {spot.kind, table_, round_, spot.direction};
        }
    }
    // A miss gives Kind::Nothing with table, round and direction 0.
    return {};
}

}  // namespace roomgrid
