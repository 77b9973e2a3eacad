#pragma once

#include <QRect>

#include <span>

#include "platform/com/guid.h"

// Where the table window's controls sit and what they show: the window is 1040 x 780 pixels,
// the felt with the four seats on the left, the side tab and the chat on the right, the button
// bar under the felt.
namespace window {

inline constexpr int kWidth = 1040;
inline constexpr int kHeight = 780;

enum class Kind {
    // A static that gives a position and may show a picture; hidden until shown.
    Static,
    // An owner-drawn button with up, down and off pictures.
    PictureButton,
    // A plain push button with its caption.
    PushButton,
    ChatEdit,
    ChatList,
    // A sorted list box; `selectable` ones report selection changes.
    ListBox,
    // A list box of lines kept in the order they are added (the rank list, the board winners).
    LineList,
    ChatTargets,
    SideTab,
    Progress,
    // A box drawn around a group of controls, under them.
    Frame,
    // A control of another module, created by class identifier.
    Hosted,
    // A window that is a page of the side tab.
    Page,
};

// Where a control goes: on the window, on the page area under the side tab, or inside one of
// its pages. Statics inside a page show with their page.
enum class Place {
    Window,
    SidePage,
    KibitzersPage,
    LastTrickPage,
    SecondLastTrickPage,
    ShowLastTrickPage
};

struct Control {
    int id;
    Kind kind;
    QRect rect;
    const char* caption = "";
    bool shown = true;
    Place place = Place::Window;
};

// Every control of the window, in creation order (later ones lie above earlier ones).
std::span<const Control> Controls();

// The buttons of the bar's run from its left end, in order, and the distance from one button's
// left edge to the next: a hidden button leaves no gap.
std::span<const int> ButtonRun();
int ButtonRunStep();

// The pictures of an owner-drawn button: up, down, off (0: none).
struct ButtonPictures {
    int id;
    int up;
    int down;
    int off;
};
std::span<const ButtonPictures> ButtonPictureTable();

struct ToolTip {
    int id;
    const char* text;
};
std::span<const ToolTip> ToolTips();

// The hosted controls and the classes they are made of.
struct HostedControl {
    int id;
    CLSID clsid;
    const char* name;
};
std::span<const HostedControl> HostedControls();

// The page area under the side tab.
inline constexpr QRect kSidePageArea(730, 36, 300, 374);
// The kibitzers page, which holds the kibitzer list.
inline constexpr int kKibitzersPage = 1001;
// The last-trick pages: the one of its own tab, the one under the bids at spades and hearts
// tables, and the page with the button that asks for it there.
inline constexpr int kLastTrickPage = 1002;
inline constexpr int kSecondLastTrickPage = 1003;
inline constexpr int kShowLastTrickPage = 1004;

// The faces of the cards on the table: 13 columns by rank (two to ace), 4 rows by suit (clubs
// at the top).
inline constexpr int kCardFaces = 420;
// The chat: its edit, target box and the list's images.
inline constexpr int kChatEdit = 209;
inline constexpr int kChatTargets = 292;
inline constexpr int kChatIcons = 300;

// Backgrounds: bridge, spades and hearts.
inline constexpr int kBridgeBackground = 219;
inline constexpr int kSpadesBackground = 685;
inline constexpr int kHeartsBackground = 724;

}  // namespace window
