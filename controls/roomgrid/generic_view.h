#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "controls/roomgrid/tables_view.h"
#include "logging/logging.h"

namespace roomgrid {

// The list form of the table list: one row per shown table, in thirteen columns numbered as
// SUBITEM. New rows go to the top; a click on a column title sorts by that column.
class GenericView : public TablesView {
  public:
    static constexpr int kColumnCount = 13;
    // Images of the strip (bitmap 205): 0 friend, 1 undesirable, 2 a man in a suit, 3 top
    // player, 4 director call, 5 teacher, 6 helper, 7 staff member.
    static constexpr int kStripImages = 8;

    struct Column {
        std::string title;
        // Width in capital W characters of the list's font; 0 hides the column.
        int characters;
    };
    struct Cell {
        std::string text;  // UTF-8
        int image = -1;    // of the strip; -1 or anything past it shows none
    };
    struct Row {
        int32_t key;
        std::array<Cell, kColumnCount> cells;
    };

    GenericView();

    bool Create(const ViewOwner& owner) override;
    HRESULT AddItem(const tagTABLEINFO& item) override;
    HRESULT RemoveItem(int32_t key) override;
    HRESULT ModifyItem(const tagTABLEINFO& item) override;
    void Clear() override;
    HRESULT SetPlayer(int32_t key, int column, const tagPlayer& seat) override;
    void SetTeam(int32_t key, const std::string& text) override;
    void SetTDCall(int32_t key, bool called) override;
    void SetNote(int32_t key, const std::string& text) override;
    void SetGameState(int32_t key, int32_t state) override;
    void SetNumberPlayers(int32_t key, int32_t count) override;
    void SetNumberKibitzers(int32_t key, int32_t count) override;
    void SetSpades(bool spades) override;
    bool Contains(int32_t key) const override;
    void Sort() override;

    // A click on a cell raises OnSelect for a label, a director call or a seat.
    void OnClick(int row, int column);
    // A click on a column title makes it the sort column and sorts.
    void OnColumnClick(int column);

    const std::array<Column, kColumnCount>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }
    // The row of the key, or -1.
    int FindItem(int32_t key) const;

  private:
    // Sets out the thirteen columns; each step writes a progress line.
    bool CreateListView();
    // Puts a column of `characters` W characters at `column` and answers that width.
    int AddListViewColumn(int column, const char* title, int characters);
    // The row's cell, or null when the key has no row.
    Cell* CellOf(int32_t key, int column);
    void FillSeat(Row& row, int column, const tagPlayer& seat);
    void FillColumns(Row& row, const tagTABLEINFO& item);
    // Whether row a goes before row b in the sort column; a strict weak ordering.
    bool Before(const Row& a, const Row& b) const;
    int32_t TableOfLabel(const std::string& label) const;

    ViewOwner owner_;
    std::array<Column, kColumnCount> columns_{};
    std::vector<Row> rows_;
    int sort_column_ = 0;
    bool section_mode_ = false;
    std::map<std::string, int32_t> sections_;
    Logging log_;
};

// Cell texts: a number in decimal with 0 as empty; the call mark; the game state's name.
std::string FormatNumber(int32_t value);
std::string TDCallText(bool called);
std::string GameStateName(int32_t state);
// The image of a seat: the first of its flags that applies, -1 for none.
int PlayerImage(const tagPlayer& seat);

}  // namespace roomgrid
