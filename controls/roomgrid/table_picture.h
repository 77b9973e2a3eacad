#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/roomgrid/roomgrid_interfaces.h"

namespace roomgrid {

// The scene icons of the picture view, by resource id; magenta is transparent in each.
namespace scene_icon {
inline constexpr int kMan[4] = {230, 229, 231, 232};
inline constexpr int kWoman[4] = {244, 245, 243, 223};
inline constexpr int kRobot[4] = {104, 111, 110, 109};
inline constexpr int kChair[4] = {113, 112, 114, 115};
inline constexpr int kTeamTable = 251;
inline constexpr int kRubberTable = 256;
inline constexpr int kRatedTable = 242;
inline constexpr int kTable = 249;
inline constexpr int kKibitzer = 237;
inline constexpr int kTeacher = 253;
inline constexpr int kHelper = 254;
inline constexpr int kStaff = 252;
inline constexpr int kFriend = 241;
inline constexpr int kUndesirable = 246;
inline constexpr int kTopPlayer = 240;
inline constexpr int kNewcomer = 255;
}  // namespace scene_icon

// One thing to draw of a scene, at a point of the window.
struct SceneItem {
    enum class Kind { Icon, Name, Label };
    Kind kind;
    int x;
    int y;
    int icon = 0;      // resource id of an Icon
    std::string text;  // UTF-8 text of a Name (light) or a Label (black)

    friend bool operator==(const SceneItem&, const SceneItem&) = default;
};

// What a click in a cell hits.
struct PictureHit {
    enum class Kind { Nothing = 0, Seat = 1, Table = 2 };
    Kind kind = Kind::Nothing;
    int32_t table = 0;
    int32_t round = 0;
    int direction = 0;  // of a seat
};

// One table of the picture view: a table top, four seats and the kibitzers, in a cell of
// 150 x 135 pixels.
class TablePicture {
  public:
    explicit TablePicture(const tagTABLEINFO& item);

    // Replaces everything with the record.
    void Set(const tagTABLEINFO& item);
    // Replaces one seat (0 to 3; any other is ignored) and recounts the seated players.
    void SetSeat(int seat, const tagPlayer& player);

    // The scene of a cell whose top left is (x, y), in drawing order.
    std::vector<SceneItem> Draw(int x, int y) const;
    // What the point (relative to the cell) hits.
    PictureHit HitTest(int x, int y) const;

    int players() const { return players_; }

  private:
    struct Seat {
        std::string name;  // Windows-1252
        uint8_t teacher = 0;
        uint8_t helper = 0;
        uint8_t staff = 0;
        uint8_t newcomer = 0;
        uint8_t top_player = 0;
        uint8_t friend_ = 0;
        uint8_t undesirable = 0;
        uint8_t empty = 0;
        int32_t gender = 0;
    };
    static Seat SeatOf(const tagPlayer& player);
    void DrawSeat(int seat, int x, int y, std::vector<SceneItem>& scene) const;
    void DrawName(int seat, int x, int y, std::vector<SceneItem>& scene) const;

    std::array<Seat, 4> seats_;
    int32_t players_ = 0;
    int32_t kibitzers_ = 0;
    int32_t round_ = 0;
    int32_t table_ = 0;
    std::string note_;  // Windows-1252
    bool rated_ = false;
    bool teams_ = false;
    bool rubber_ = false;
};

}  // namespace roomgrid
