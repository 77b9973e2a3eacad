/*
 * Holds the list form of the table list as plain data: thirteen column headings with widths, and
 * rows whose cells carry UTF-8 text and a strip image, each row tied to a table key. TablesView
 * adds, removes or modifies rows, or changes single cells, by key, and each change ends in
 * Changed(), which ListViewWidget hooks to redraw. Record fields arrive as Windows-1252 arrays and
 * become UTF-8 when stored. Sorting and label lookups read a text back to 19 characters and, for
 * text columns, fold it to lower case. Create must come first, because it stores the owner options
 * that the fill and set methods consult.
 */
#include "controls/roomgrid/generic_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

#include "controls/roomgrid/record_fields.h"
#include "platform/bytes/codepage.h"
#include "platform/bytes/utf8_text.h"

namespace roomgrid {
namespace {

// Texts are read back from the list at most this many characters long.
constexpr std::size_t kReadLength = 19;

// Cuts the text to its first 19 characters: "Warsaw Club Section A1" reads back as "Warsaw Club
// Section".
std::string Read(const std::string& text) {
    return std::string(bytes::FirstCharacters(text, kReadLength));
}

// The number of a text's leading digits (after blanks and a sign), 0 without any.
int32_t LeadingNumber(const std::string& text) {
    // strtol stops at the first non-digit, so "12 - Quiet" gives 12 and "F" gives 0.
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// The Windows-1252 lower case of a byte: A-Z, À-Þ but ×, and Š, Œ, Ž, Ÿ.
unsigned char Lower(unsigned char c) {
    // ASCII and accented capitals sit 0x20 below their lower case: 'A' 0x41 becomes 0x61, and 0xC0
    // becomes 0xE0.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
        // Š, Œ and Ž sit 0x10 below their lower case (0x8A becomes 0x9A), while Ÿ 0x9F pairs with
        // ÿ 0xFF.
        case 0x8A:
        case 0x8C:
        case 0x8E:
            return static_cast<unsigned char>(c + 0x10);
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

// The text as read back, in Windows-1252 bytes folded to lower case, compared unsigned.
std::vector<unsigned char> Folded(const std::string& text) {
    const std::string cp1252 = bytes::Utf8ToCp1252(Read(text));
    std::vector<unsigned char> folded;
    for (const char c : cp1252) {
        folded.push_back(Lower(static_cast<unsigned char>(c)));
    }
    return folded;
}

std::string Utf8(const char* field, std::size_t size) {
    // A record field is a fixed char array whose text stops at the first NUL, or at the array's
    // end when it has none.
    return bytes::Cp1252ToUtf8(std::string(field, std::find(field, field + size, '\0')));
}

template <std::size_t N>
std::string Utf8(const char (&field)[N]) {
    return Utf8(field, N);
}

}  // namespace

std::string FormatNumber(int32_t value) {
    // Zero shows as an empty cell, so a table with 0 kibitzers shows nothing rather than "0".
    return value == 0 ? std::string() : std::to_string(value);
}

std::string TDCallText(bool called) {
    return called ? "!" : " ";
}

std::string GameStateName(int32_t state) {
    switch (state) {
        case 0:
            return "bidding";
        case 1:
            return "playing";
        case 2:
            return "waiting";
        default:
            return {};
    }
}

int PlayerImage(const tagPlayer& seat) {
    // Flags are tried in this order and the first nonzero one wins, so a teacher who also calls
    // the director gets 4, not 5. A newcomer's 8 lies past the eight strip images, so the list
    // draws no icon for it.
    const std::pair<uint8_t, int> images[] = {
        {seat.bIsCallTD, 4},    {seat.bIsTeacher, 5},  {seat.bIsHelper, 6},
        {seat.bIsQLWorker, 7},  {seat.bIsFriend, 0},   {seat.bIsUndesirable, 1},
        {seat.bIsTopPlayer, 3}, {seat.bIsNewComer, 8},
    };
    for (const auto& [flag, image] : images) {
        if (flag != 0) {
            return image;
        }
    }
    return -1;
}

GenericView::GenericView() {
    log_.SetClassName("GenericView");
}

bool GenericView::Create(const ViewOwner& owner) {
    log_.Add(DebugNotice, "GenericView - Create Begin");
    owner_ = owner;
    return CreateListView();
}

bool GenericView::CreateListView() {
    log_.Add(DebugNotice, "GenericView - CreateListView Begin");
    // The list's window, its place and its images are the window's work; the lines keep their
    // numbers.
    for (int step = 1; step <= 3; ++step) {
        log_.Add(DebugNotice, "GenericView - CreateListView %d", step);
    }
    // The director view adds the call column, shows the game state instead of the rated mark and
    // hides K; the team and round columns follow the owner's options.
    const bool director = owner_.director_view;
    const struct {
        const char* title;
        int characters;
    } columns[kColumnCount] = {
        {"#", 4},
        {"Call", director ? 3 : 0},
        {"West", 8},
        {"North", 8},
        {"East", 8},
        {"South", 8},
        {"Team name", owner_.show_teams ? 8 : 0},
        {director ? "State" : "DAR", director ? 5 : 4},
        {"P", 3},
        {"K", director ? 0 : 3},
        {"B", owner_.show_rounds ? 3 : 0},
        {"Rd.", owner_.show_rounds ? 3 : 0},
        {"Table Note", 0},
    };
    // The sum holds the widths actually set, and the progress lines number on from 4, one per
    // column, ending at 17.
    int used = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        used += AddListViewColumn(column, columns[column].title, columns[column].characters);
        log_.Add(DebugNotice, "GenericView - CreateListView %d - %d W used", 4 + column, used);
    }
    log_.Add(DebugNotice, "GenericView - CreateListView %d", 4 + kColumnCount);
    Changed();
    return true;
}

int GenericView::AddListViewColumn(int column, const char* title, int characters) {
    log_.Add(DebugNotice, "GenericView - AddListViewColumn 1");
    // A negative width is taken as 0, which hides the column.
    characters = std::max(characters, 0);
    // The title's length stands for what loading it from the string table answers.
    const int loaded = static_cast<int>(std::strlen(title));
    for (int step = 2; step <= 4; ++step) {
        log_.Add(DebugNotice, "GenericView - AddListViewColumn %d - %d, %d", step, loaded,
                 characters);
    }
    // ListViewWidget reads these titles and widths again on every refresh.
    columns_[static_cast<std::size_t>(column)] = {title, characters};
    log_.Add(DebugNotice, "GenericView - AddListViewColumn 5");
    log_.Add(DebugNotice, "GenericView - AddListViewColumn 6");
    return characters;
}

int GenericView::FindItem(int32_t key) const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].key == key) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

GenericView::Cell* GenericView::CellOf(int32_t key, int column) {
    const int row = FindItem(key);
    return row < 0 ? nullptr : &rows_[row].cells[column];
}

void GenericView::FillSeat(Row& row, int column, const tagPlayer& seat) {
    row.cells[column] = {Utf8(seat.zsName), PlayerImage(seat)};
}

void GenericView::FillColumns(Row& row, const tagTABLEINFO& item) {
    // The record numbers its players North 0, East 1, South 2 and West 3, while the columns run
    // West, North, East, South.
    FillSeat(row, SI_WEST, item.Players[3]);
    FillSeat(row, SI_EAST, item.Players[1]);
    FillSeat(row, SI_NORTH, item.Players[0]);
    FillSeat(row, SI_SOUTH, item.Players[2]);
    if (owner_.show_teams) {
        row.cells[SI_TEAM].text = Utf8(item.zsTeamName);
    }
    row.cells[SI_GAME_STATE].text = owner_.director_view ? GameStateName(item.nGameState)
                                    : item.bIsRated      ? " Y "
                                                         : " N ";
    row.cells[SI_NUMBER_PLAYERS].text = FormatNumber(item.nNoPlayers);
    row.cells[SI_NUMBER_KIBITZERS].text = FormatNumber(item.nNoKibitzers);
    if (owner_.show_rounds) {
        // Board 0 shows "F" rather than an empty cell.
        row.cells[SI_BOARD].text = item.nBoardID == 0 ? "F" : FormatNumber(item.nBoardID);
        row.cells[SI_ROUND].text = FormatNumber(item.nRoundID);
    }
    row.cells[SI_NOTE].text = Utf8(item.zsTableNote);
}

HRESULT GenericView::AddItem(const tagTABLEINFO& item) {
    Row row{MakeTableKey(item), {}};
    const std::string section = Utf8(item.zsSectionName);
    std::string label;
    // Once any item brings a section name, every later item is labelled by its section, even an
    // empty one. Otherwise the label is the table number with the note appended, so table 12 with
    // note "Quiet" gives "12 - Quiet".
    if (section_mode_ || !section.empty()) {
        label = section;
        section_mode_ = true;
        // Kept as a click reads the label back.
        sections_[Read(section)] = item.nTableID;
    } else {
        label = FormatNumber(item.nTableID);
        const std::string note = Utf8(item.zsTableNote);
        if (!note.empty()) {
            label += " - " + note;
        }
    }
    row.cells[SI_TABLE].text = label;
    row.cells[SI_TDCALL].text = TDCallText(item.bIsTDCalled != 0);
    FillColumns(row, item);
    // New rows go to the top, and the sort column places them only when Sort runs again.
    rows_.insert(rows_.begin(), std::move(row));
    Changed();
    return S_OK;
}

HRESULT GenericView::RemoveItem(int32_t key) {
    const int row = FindItem(key);
    if (row < 0) {
        // An unknown key fails here, while ModifyItem and SetPlayer answer S_OK for one.
        return E_FAIL;
    }
    rows_.erase(rows_.begin() + row);
    Changed();
    return S_OK;
}

void GenericView::Clear() {
    rows_.clear();
    sections_.clear();
    Changed();
}

HRESULT GenericView::ModifyItem(const tagTABLEINFO& item) {
    const int row = FindItem(MakeTableKey(item));
    if (row >= 0) {
        // Only the columns FillColumns writes are renewed; the label and the call mark keep what
        // AddItem set.
        FillColumns(rows_[row], item);
        Changed();
    }
    return S_OK;
}

HRESULT GenericView::SetPlayer(int32_t key, int column, const tagPlayer& seat) {
    const int row = FindItem(key);
    // Only seat columns take a player, and unknown keys or other columns change nothing.
    if (row >= 0 && column >= SI_WEST && column <= SI_SOUTH) {
        FillSeat(rows_[row], column, seat);
        Changed();
    }
    return S_OK;
}

void GenericView::SetTeam(int32_t key, const std::string& text) {
    // The team text is stored only while the team column is shown; the director-only setters below
    // follow the same rule.
    Cell* cell = owner_.show_teams ? CellOf(key, SI_TEAM) : nullptr;
    if (cell) {
        cell->text = bytes::Cp1252ToUtf8(text);
        Changed();
    }
}

void GenericView::SetTDCall(int32_t key, bool called) {
    Cell* cell = owner_.director_view ? CellOf(key, SI_TDCALL) : nullptr;
    if (cell) {
        cell->text = TDCallText(called);
        Changed();
    }
}

void GenericView::SetNote(int32_t key, const std::string& text) {
    if (Cell* cell = CellOf(key, SI_NOTE)) {
        cell->text = bytes::Cp1252ToUtf8(text);
        Changed();
    }
}

void GenericView::SetGameState(int32_t key, int32_t state) {
    Cell* cell = owner_.director_view ? CellOf(key, SI_GAME_STATE) : nullptr;
    if (cell) {
        cell->text = GameStateName(state);
        Changed();
    }
}

void GenericView::SetNumberPlayers(int32_t key, int32_t count) {
    if (Cell* cell = CellOf(key, SI_NUMBER_PLAYERS)) {
        cell->text = FormatNumber(count);
        Changed();
    }
}

void GenericView::SetNumberKibitzers(int32_t key, int32_t count) {
    if (Cell* cell = CellOf(key, SI_NUMBER_KIBITZERS)) {
        cell->text = FormatNumber(count);
        Changed();
    }
}

void GenericView::SetSpades(bool spades) {
    log_.Add(DebugNotice, "GenericView - SetSpades Begin");
    // Turning spades off leaves the titles as they are, and turning it on retitles the game-state
    // column.
    if (!spades) {
        return;
    }
    log_.Add(DebugNotice, "GenericView - SetSpades 1");
    const char* title = owner_.director_view ? "State" : "ELO";
    log_.Add(DebugNotice, "GenericView - SetSpades 2");
    log_.Add(DebugNotice, "GenericView - SetSpades 3");
    columns_[SI_GAME_STATE].title = title;
    log_.Add(DebugNotice, "GenericView - SetSpades 4");
    Changed();
    log_.Add(DebugNotice, "GenericView - SetSpades End");
}

bool GenericView::Contains(int32_t key) const {
    return FindItem(key) >= 0;
}

bool GenericView::Before(const Row& a, const Row& b) const {
    const std::string& left = a.cells[sort_column_].text;
    const std::string& right = b.cells[sort_column_].text;
    switch (sort_column_) {
        case SI_TABLE:
            if (section_mode_) {
                // The first character's Windows-1252 byte, then the number after it.
                const auto key = [](const std::string& text) {
                    const std::string read = Read(text);
                    const std::string first(bytes::FirstCharacters(read, 1));
                    const std::string byte = bytes::Utf8ToCp1252(first);
                    return std::make_tuple(byte.empty() ? -1 : static_cast<unsigned char>(byte[0]),
                                           LeadingNumber(read.substr(first.size())));
                };
                // "A9" gives (65, 9) and "A10" gives (65, 10), so A9 comes first; "B1" gives (66,
                // 1) and follows both, and an empty label gives -1 and leads.
                return key(left) < key(right);
            }
            return LeadingNumber(Read(left)) < LeadingNumber(Read(right));
        case SI_NUMBER_PLAYERS:
        case SI_NUMBER_KIBITZERS:
        case SI_BOARD:
        case SI_ROUND:
            return LeadingNumber(Read(left)) < LeadingNumber(Read(right));
        case SI_TDCALL:
            // Descending order puts "!" (0x21) above " " (0x20), so tables that called the
            // director come first.
            return Folded(left) > Folded(right);
        default:
            // Seats, team, note and the state or rated mark: text, ascending.
            return Folded(left) < Folded(right);
    }
}

void GenericView::Sort() {
    // The stable sort keeps the current order among equal rows, so repeated clicks on one column
    // do not shuffle ties.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [this](const Row& a, const Row& b) { return Before(a, b); });
    Changed();
}

void GenericView::OnColumnClick(int column) {
    if (column < 0 || column >= kColumnCount) {
        return;
    }
    sort_column_ = column;
    Sort();
}

int32_t GenericView::TableOfLabel(const std::string& label) const {
    const std::string read = Read(label);
    if (!section_mode_) {
        // Outside section mode the label starts with the table number, so "12 - Quiet" answers 12.
        return LeadingNumber(read);
    }
    const auto found = sections_.find(read);
    // An unknown section label answers table 0.
    return found == sections_.end() ? 0 : found->second;
}

void GenericView::OnClick(int row, int column) {
    // Only the label, call and seat columns raise a selection, and rows out of range are ignored.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column > SI_SOUTH) {
        return;
    }
    const Row& clicked = rows_[row];
    const int32_t table = TableOfLabel(clicked.cells[SI_TABLE].text);
    const int32_t round =
        owner_.show_rounds ? LeadingNumber(Read(clicked.cells[SI_ROUND].text)) : 0;
    // A click on the call column counts only when the mark starts with "!", that is, when the
    // director was called.
    if (column == SI_TDCALL && clicked.cells[SI_TDCALL].text.rfind('!', 0) != 0) {
        return;
    }
    // The round is 0 when rounds are hidden, and a click does nothing when the owner set no select
    // callback.
    if (owner_.select) {
        owner_.select(table, round, static_cast<SUBITEM>(column));
    }
}

}  // namespace roomgrid
