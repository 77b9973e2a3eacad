#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// How a page of the card looks: frames at their template's rectangles, each with rows of captions
// and controls. Only what the screen shows; the values live in the page's CardPage.
namespace conventioncard {

enum class CellKind {
    Caption,  // a static text
    Check,    // a check box without text of its own
    Radio,    // a radio button the page checks itself
    Edit,     // a one-line edit box of `width` dialog units
    Note,     // the note's several-line edit box
    Card,     // a card of the leads grid with its mark below it
    Stretch,  // free space that pushes the rest of the row apart
    Gap,      // an empty place as wide as a check box, holding a column
};

struct ScreenCell {
    CellKind kind = CellKind::Caption;
    int control = 0;
    std::string text;  // the caption, or the card's letter
    int width = 0;
    bool scrolls = false;  // an edit box that scrolls its text sideways
    bool framed = false;   // a caption drawn centred in a box of its own
};

// How many characters an edit box takes: as many as fit its width less its border and margins
// (the font's average character is 4 dialog units wide), with no limit of its own when it
// scrolls (0).
size_t FieldCharacters(const ScreenCell& cell);

// A rectangle of a page's template, in dialog units.
struct UnitRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The leads grid: a card is 8 units square, the next card of its holding 8 units to its right, and
// its mark 5 units below it.
inline constexpr int kCardSize = 8;
inline constexpr int kMarkDrop = 5;

struct ScreenFrame {
    std::string caption;  // "" for a frame without a caption
    UnitRect place;       // in the page, as its template places it
    std::vector<std::vector<ScreenCell>> rows = {};
    // Drawn as a group box with its rows inside; without a box, rows laid over the page or over
    // a box that holds several such parts (a row of cards alone: side by side, from its left).
    bool boxed = true;
};

// Rows are written as text: "quoted captions" (f"..." framed), c<id> check, r<id> radio,
// e<id>/<width> edit (e<id>/<width>s when it scrolls), n<id> note, k<id> card (its letter from
// the page table), | stretch, _ a check box's empty place.
std::vector<ScreenCell> ParseScreenRow(const std::string& row);

struct PageScreen {
    // Drawn in this order, a later frame over an earlier one.
    std::vector<ScreenFrame> frames;
    // The page's size in dialog units.
    int width = 0;
    int height = 0;
};

// The screens of the six pages, in card order.
const PageScreen& PageScreenAt(int page);

// Calls `visit` with every cell of every frame of the page.
void ForEachCell(const PageScreen& screen, const std::function<void(const ScreenCell&)>& visit);

}  // namespace conventioncard
