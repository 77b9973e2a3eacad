#include "tabula1/window/window_layout.h"

#include <array>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/callpad/callpad_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/tallyview/tallyview_interfaces.h"

namespace window {
namespace {

constexpr Kind S = Kind::Static;
constexpr Kind B = Kind::PictureButton;
constexpr Kind H = Kind::Hosted;

// The side tab: its bar, and under it the area its pages fill.
constexpr QRect kTabBar(730, 10, 300, 26);
constexpr QRect kPage(0, 0, 300, 374);
// The pages under the bids at spades and hearts tables.
constexpr QRect kLowerPage(0, 174, 300, 200);
constexpr QRect kButtonPage(0, 300, 300, 74);
// A trick's cards around the middle of a page: bottom, left, top, right.
constexpr QRect kTrickBottom(124, 110, 52, 67);
constexpr QRect kTrickLeft(54, 60, 52, 67);
constexpr QRect kTrickTop(124, 10, 52, 67);
constexpr QRect kTrickRight(194, 60, 52, 67);
// The bridge page holds the trick in the middle of its height, the lower page of spades and
// hearts from its top.
constexpr int kTrickPageDrop = 93;

const auto kControls = std::to_array<Control>({
    // Labels and paint positions of the title lines.
    {326, S, {90, 12, 500, 20}},
    {349, S, {90, 34, 230, 20}},
    // A money table's time used for the board and its clock, under the cash balance line.
    {354, S, {90, 56, 200, 20}},
    {355, S, {296, 56, 90, 20}},
    {360, S, {90, 56, 420, 18}},
    // The teacher's notices, on the felt between the middle and the bottom hand: who controls
    // the bidding and play, and the hands exposed.
    {432, S, {130, 504, 460, 20}},
    {447, S, {130, 528, 300, 20}},
    // Trick counts (bridge: North-South, East-West).
    {289, S, {12, 100, 44, 32}},
    {290, S, {62, 100, 44, 32}},
    // Spades and hearts counts by seat: bottom, left, top, right.
    {454, S, {540, 566, 44, 32}},
    {450, S, {590, 566, 44, 32}},
    {453, S, {20, 484, 44, 32}},
    {449, S, {70, 484, 44, 32}},
    {455, S, {540, 84, 44, 32}},
    {452, S, {590, 84, 44, 32}},
    {456, S, {606, 484, 44, 32}},
    {451, S, {656, 484, 44, 32}},
    // Spades: the running totals with their heading and the bags of each side.
    {352, S, {546, 614, 170, 20}},
    {351, S, {546, 640, 134, 20}},
    {595, S, {682, 636, 34, 28}},
    {353, S, {546, 670, 134, 20}},
    {596, S, {682, 666, 34, 28}},
    // The seats. Top.
    {217, H, {190, 118, 340, 92}},
    {225, S, {258, 92, 140, 20}},
    {235, S, {234, 88, 20, 24}},
    {391, B, {216, 94, 14, 14}},
    {418, S, {404, 94, 16, 16}},
    {284, S, {424, 92, 18, 18}},
    {280, S, {190, 90, 24, 24}},
    {384, S, {190, 90, 24, 24}},
    {231, S, {112, 88, 72, 90}},
    {262, H, {112, 88, 72, 90}, "", false},
    {221, S, {334, 256, 52, 67}},
    // Bottom.
    {218, H, {190, 596, 340, 100}},
    {227, S, {258, 572, 140, 20}},
    {238, S, {234, 568, 20, 24}},
    {390, B, {216, 574, 14, 14}},
    {421, S, {404, 574, 16, 16}},
    {285, S, {424, 572, 18, 18}},
    {281, S, {190, 570, 24, 24}},
    {385, S, {190, 570, 24, 24}},
    {264, H, {112, 572, 72, 90}, "", false},
    {223, S, {334, 398, 52, 67}},
    // Left.
    {219, H, {20, 282, 156, 196}},
    {226, S, {50, 256, 130, 20}},
    {228, S, {26, 252, 20, 24}},
    {392, B, {10, 258, 14, 14}},
    {424, S, {152, 236, 16, 16}},
    {283, S, {172, 234, 18, 18}},
    {279, S, {190, 254, 24, 24}},
    {386, S, {190, 254, 24, 24}},
    {361, S, {10, 158, 72, 90}},
    {263, H, {10, 158, 72, 90}, "", false},
    {224, S, {262, 327, 52, 67}},
    // Right.
    {220, H, {544, 282, 156, 196}},
    {229, S, {578, 256, 100, 20}},
    {240, S, {556, 252, 20, 24}},
    {393, B, {538, 258, 14, 14}},
    {422, S, {632, 236, 16, 16}},
    {286, S, {652, 234, 18, 18}},
    {282, S, {510, 254, 24, 24}},
    {387, S, {510, 254, 24, 24}},
    {287, S, {538, 158, 72, 90}},
    {265, H, {538, 158, 72, 90}, "", false},
    {222, S, {406, 327, 52, 67}},
    // The board panel, and the places of the dialogs opened over the table. A dialog's corner
    // goes on its place; the bidding box and the result sheets keep inside the room the place
    // gives them, which ends above the bottom seat's name and before the right hand.
    {277, H, {12, 10, 66, 81}, "", false},
    {414, S, {252, 246, 292, 320}},
    {415, S, {256, 296, 0, 0}},
    {466, S, {256, 250, 0, 0}},
    // The hearts pass arrows beside and above the Pass button, between the table's middle and
    // the bottom seat's name: left, right, across.
    {394, S, {278, 518, 43, 43}},
    {388, S, {406, 518, 43, 43}},
    {389, S, {338, 473, 43, 43}},
    // The deal's pass direction at hearts, under the board panel with the deal's other facts.
    {395, S, {12, 98, 24, 24}},
    // Sit buttons: bottom, right, left, top.
    {336, B, {310, 626, 100, 32}, "Sit", false},
    {337, B, {565, 364, 100, 32}, "Sit", false},
    {338, B, {55, 364, 100, 32}, "Sit", false},
    {339, B, {310, 140, 100, 32}, "Sit", false},
    // Buttons of the table that show only at times.
    {515, B, {328, 526, 64, 28}, "Pass", false},
    {207, Kind::PushButton, {12, 690, 150, 26}, "Teacher - Block / Unblock ", false},
    // The money next-board panel in the middle of the felt: its frame, the places of its texts
    // (confirm, close, underline, cash), the countdown's bar and its three buttons.
    {503, Kind::Frame, {224, 256, 272, 196}, "", false},
    {504, S, {240, 268, 0, 0}},
    {505, S, {240, 294, 0, 0}},
    {512, S, {240, 332, 0, 0}},
    {506, S, {240, 360, 0, 0}},
    {495, Kind::Progress, {240, 320, 240, 12}, "", false},
    {488, B, {236, 408, 76, 28}, "Next board", false},
    {489, B, {322, 408, 76, 28}, "Leave", false},
    {380, B, {408, 408, 76, 28}, "Add money", false},
    // The button bar: the run from Leave to CLAIM closes up over a button the table hides.
    {201, B, {12, 738, 56, 28}, "Leave"},
    {230, B, {76, 738, 56, 28}, "Minimize"},
    {242, B, {140, 738, 56, 28}},
    {323, B, {204, 738, 56, 28}},
    {325, B, {268, 738, 56, 28}, "CC"},
    {250, B, {332, 738, 56, 28}, "Legend"},
    {202, B, {396, 738, 56, 28}, "help"},
    {327, B, {460, 738, 56, 28}, "Undo"},
    {271, B, {524, 738, 56, 28}, "CLAIM"},
    {348, B, {588, 738, 56, 28}, "TD", false},
    {350, B, {652, 738, 56, 28}, "TD"},
    // The side tab and its pages: the bids first; the table shows the others.
    {255, Kind::SideTab, kTabBar},
    {216, H, kPage, "", true, Place::SidePage},
    {kKibitzersPage, Kind::Page, kPage, "", false, Place::SidePage},
    {215, Kind::ListBox, kPage, "", true, Place::KibitzersPage},
    {kLastTrickPage, Kind::Page, kPage, "", false, Place::SidePage},
    {254, S, kTrickBottom.translated(0, kTrickPageDrop), "", true, Place::LastTrickPage},
    {253, S, kTrickLeft.translated(0, kTrickPageDrop), "", true, Place::LastTrickPage},
    {251, S, kTrickTop.translated(0, kTrickPageDrop), "", true, Place::LastTrickPage},
    {252, S, kTrickRight.translated(0, kTrickPageDrop), "", true, Place::LastTrickPage},
    {kSecondLastTrickPage, Kind::Page, kLowerPage, "", false, Place::SidePage},
    {1254, S, kTrickBottom, "", true, Place::SecondLastTrickPage},
    {1253, S, kTrickLeft, "", true, Place::SecondLastTrickPage},
    {1251, S, kTrickTop, "", true, Place::SecondLastTrickPage},
    {1252, S, kTrickRight, "", true, Place::SecondLastTrickPage},
    {kShowLastTrickPage, Kind::Page, kButtonPage, "", false, Place::SidePage},
    // At (23, 19) units of its page's template, a push button's 14 units high.
    {482, Kind::PushButton, {35, 31, 138, 23}, "Show Last Trick", true, Place::ShowLastTrickPage},
    {1005, Kind::Page, kPage, "", false, Place::SidePage},
    {324, H, kPage, "", false, Place::SidePage},
    {407, Kind::LineList, kPage, "", false, Place::SidePage},
    {408, Kind::LineList, kPage, "", false, Place::SidePage},
    // The chat.
    {211, Kind::ChatList, {730, 420, 300, 262}},
    {292, Kind::ChatTargets, {730, 690, 104, 24}},
    {208, B, {840, 690, 56, 24}},
    {448, B, {902, 690, 56, 24}},
    {379, B, {964, 690, 56, 24}, "New", false},
    {209, Kind::ChatEdit, {730, 720, 244, 44}},
    {296, B, {980, 720, 44, 44}},
});

// The run of the button bar from its left end, in order.
constexpr int kButtonRun[] = {201, 230, 242, 323, 325, 250, 202, 327, 271};
constexpr int kButtonStep = 64;

const auto kButtonPictures = std::to_array<ButtonPictures>({
    {201, 248, 355, 372}, {202, 368, 367, 0},   {208, 667, 667, 0},   {230, 374, 373, 587},
    {242, 615, 616, 617}, {250, 303, 302, 721}, {296, 241, 242, 0},   {323, 321, 354, 605},
    {325, 356, 357, 592}, {327, 369, 370, 371}, {336, 365, 363, 0},   {339, 365, 363, 0},
    {337, 364, 362, 0},   {338, 364, 362, 0},   {348, 333, 333, 611}, {350, 589, 588, 608},
    {379, 625, 624, 0},   {380, 716, 713, 0},   {448, 666, 665, 0},   {488, 718, 717, 0},
    {489, 715, 714, 0},   {515, 726, 725, 0},   {271, 341, 341, 0},   {390, 465, 465, 0},
    {391, 465, 465, 0},   {392, 465, 465, 0},   {393, 465, 465, 0},
});

const auto kToolTips = std::to_array<ToolTip>({
    {348, "Call tournament director"},
    {207, "Block/Unblock for teacher"},
    {230, "Minimize"},
    {271, "Claim"},
    {323, "Options"},
    {201, "Leave"},
    {296, "Send Chat"},
    {325, "Convention card"},
    {242, "View lobby"},
    {350, "Robot"},
    {202, "Help"},
    {327, "Undo"},
    {390, "Getting connection information"},
    {391, "Getting connection information"},
    {392, "Getting connection information"},
    {393, "Getting connection information"},
    {379, "New chat arrived"},
    {448, "Reply to sender"},
    {208, "Copy message"},
    {515, "Pass cards"},
});

const auto kHosted = std::to_array<HostedControl>({
    {217, CLSID_Cardfan, "Hand"},
    {218, CLSID_Cardfan, "Hand"},
    {219, CLSID_Cardfan, "Hand"},
    {220, CLSID_Cardfan, "Hand"},
    {216, CLSID_Auctrail, "Auctrail"},
    {277, CLSID_BoardX, "BoardX"},
    {262, CLSID_SeatcardCtl, "SeatcardCtl"},
    {263, CLSID_SeatcardCtl, "SeatcardCtl"},
    {264, CLSID_SeatcardCtl, "SeatcardCtl"},
    {265, CLSID_SeatcardCtl, "SeatcardCtl"},
    {324, CLSID_Tallyview, "Result"},
});

}  // namespace

std::span<const Control> Controls() {
    return kControls;
}

std::span<const int> ButtonRun() {
    return kButtonRun;
}

int ButtonRunStep() {
    return kButtonStep;
}

std::span<const ButtonPictures> ButtonPictureTable() {
    return kButtonPictures;
}

std::span<const ToolTip> ToolTips() {
    return kToolTips;
}

std::span<const HostedControl> HostedControls() {
    return kHosted;
}

}  // namespace window
