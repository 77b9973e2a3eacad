#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "controls/tallyview/tallyview_interfaces.h"
#include "platform/com/com_object.h"
#include "tabula1/engine/records/board_results_st.h"
#include "testing/byte_builder.h"

#include <gtest/gtest.h>

namespace results_test {

using testing_support::ByteBuilder;

// A results control that writes every call as a line "Name(arg,...)" and keeps our rows, so
// that CheckUsBoardExists and GetUsGameID answer as the control does.
class FakeResult : public com::ComObject<IResult> {
  public:
    // Each call's text in call order; a refused call's line ends in ") refused" instead of ")".
    std::vector<std::string> lines;
    // AddUs, SpadesAddUs and HeartsAddUs put a board in with game 0, AddGameIDToUs sets its game,
    // and DeleteBoard removes it.
    std::map<int32_t, int32_t> games;  // our rows: board -> game

    HRESULT Init(int32_t a, int32_t b, int32_t c, int32_t d) override {
        return Line("Init", {a, b, c, d});
    }
    HRESULT AddUs(int32_t board, int32_t number, std::string text, int32_t score,
                  int32_t kibitzing) override {
        // A board already in games is refused with E_INVALIDARG, and only the board number is
        // written; games stays unchanged.
        if (games.count(board) != 0) {
            return Line("AddUs", {board}, E_INVALIDARG);
        }
        // Game 0 until AddGameIDToUs gives the board its game.
        games[board] = 0;
        // For example, AddUs(5, 2, "4S", 620, 1) writes "AddUs(5,2,4S,620,1)".
        return Line("AddUs", {board, number}, S_OK, text, {score, kibitzing});
    }
    HRESULT ModifyUs(int32_t board, int32_t game, int32_t result, std::string text,
                     int32_t score) override {
        return Line("ModifyUs", {board, game, result}, S_OK, text, {score});
    }
    HRESULT AddGameIDToUs(int32_t board, int32_t game) override {
        // Assignment through operator[] also creates the row for a board never added.
        games[board] = game;
        return Line("AddGameIDToUs", {board, game});
    }
    HRESULT GetUsGameID(int32_t board, int32_t* game) override {
        *game = games[board];
        return Line("GetUsGameID", {board});
    }
    HRESULT AddThem(int32_t board, int32_t game, PLAYTYPE type, std::string text, int32_t score,
                    int32_t result) override {
        return Line("AddThem", {board, game, type}, S_OK, text, {score, result});
    }
    HRESULT ModifyUsExt(int32_t board, std::string text, int32_t score, int32_t result) override {
        return Line("ModifyUsExt", {board}, S_OK, text, {score, result});
    }
    HRESULT CheckUsBoardExists(int32_t board) override {
        // The call is written whatever the answer. S_FALSE is a success code, so the line is never
        // marked refused; it only says the board is not in games.
        Line("CheckUsBoardExists", {board});
        return games.count(board) != 0 ? S_OK : S_FALSE;
    }
    HRESULT SetReplayOff() override { return Line("SetReplayOff", {}); }
    HRESULT SetReplayOn() override { return Line("SetReplayOn", {}); }
    HRESULT SpadesInit(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) override {
        return Line("SpadesInit", {a, b, c, d, e, f});
    }
    HRESULT SpadesAddUs(int32_t board, int32_t number, int32_t a, int32_t b, int32_t c, int32_t d,
                        int32_t kibitzing, int32_t my) override {
        // Same rule as AddUs: a second add of a board is refused and leaves its game as it was.
        if (games.count(board) != 0) {
            return Line("SpadesAddUs", {board}, E_INVALIDARG);
        }
        games[board] = 0;
        return Line("SpadesAddUs", {board, number, a, b, c, d, kibitzing, my});
    }
    HRESULT SpadesModifyUsExt(int32_t board, int32_t a, int32_t b, int32_t c, int32_t d,
                              int32_t my) override {
        return Line("SpadesModifyUsExt", {board, a, b, c, d, my});
    }
    HRESULT SpadesModifyUs(int32_t board, int32_t game, int32_t a, int32_t b, int32_t c, int32_t d,
                           int32_t my) override {
        return Line("SpadesModifyUs", {board, game, a, b, c, d, my});
    }
    HRESULT SpadesAddThem(int32_t board, int32_t game, PLAYTYPE type, int32_t a, int32_t b,
                          int32_t c, int32_t d, int32_t my) override {
        return Line("SpadesAddThem", {board, game, type, a, b, c, d, my});
    }
    HRESULT SetMoneyPlay() override { return Line("SetMoneyPlay", {}); }
    HRESULT ClearRabber() override { return Line("ClearRabber", {}); }
    HRESULT SetVugraphOn() override { return Line("SetVugraphOn", {}); }
    HRESULT DeleteBoard(int32_t board) override {
        // Erasing a board that is not in games changes nothing, but the call is still written.
        games.erase(board);
        return Line("DeleteBoard", {board});
    }
    HRESULT SetCompareAmount4Money(int32_t amount) override {
        return Line("SetCompareAmount4Money", {amount});
    }
    HRESULT HeartsInit(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) override {
        return Line("HeartsInit", {a, b, c, d, e});
    }
    HRESULT HeartsModifyUsExt(int32_t board, int32_t a, int32_t b, int32_t c, int32_t d,
                              int32_t my) override {
        return Line("HeartsModifyUsExt", {board, a, b, c, d, my});
    }
    HRESULT HeartsAddUs(int32_t board, int32_t number, int32_t a, int32_t b, int32_t c, int32_t d,
                        int32_t kibitzing, int32_t my) override {
        if (games.count(board) != 0) {
            return Line("HeartsAddUs", {board}, E_INVALIDARG);
        }
        games[board] = 0;
        return Line("HeartsAddUs", {board, number, a, b, c, d, kibitzing, my});
    }
    // Dispatch calls get no answer; tests reach the fake only through its IResult methods.
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }

  protected:
    void* FindInterface(const IID& iid) override {
        // Both IID_IResult and IID_IDispatch yield the IResult pointer; any other interface yields
        // nullptr.
        return iid == IID_IResult || iid == IID_IDispatch ? static_cast<IResult*>(this) : nullptr;
    }

  private:
    // Builds "name(first...,text,rest...)". The text and rest are added only if one of them is
    // non-empty, so an empty text with rest leaves an empty field: first {1}, text "", rest {2}
    // gives "name(1,,2)". The hr is returned unchanged so each override can pass it on.
    HRESULT Line(const std::string& name, std::vector<int32_t> first, HRESULT hr = S_OK,
                 const std::string& text = "", std::vector<int32_t> rest = {}) {
        std::string line = name + "(";
        std::string separator;
        for (const int32_t value : first) {
            line += separator + std::to_string(value);
            separator = ",";
        }
        if (!rest.empty() || !text.empty()) {
            line += separator + text;
            for (const int32_t value : rest) {
                line += "," + std::to_string(value);
            }
        }
        // Only a failing hr, such as E_INVALIDARG from a repeated add, marks the line refused.
        lines.push_back(line + (FAILED(hr) ? ") refused" : ")"));
        return hr;
    }
};

// One row of a board-results message: its game, the players North to East to West, the
// results of both sides; for bridge also the contract, declarer and score.
struct ResultRow {
    int32_t game = 0;
    // Seats 0 to 3, each written by Players into its own 15-byte slot.
    std::array<std::string, 4> players;
    // Both results are written as 8-byte doubles by F64.
    double ns_result = 0;
    double ew_result = 0;
    int32_t declarer = 0;
    int32_t level = 3;
    int32_t strain = 5;
    int32_t over = 0;
    int32_t score = 400;
    // Written only by SpadesResults; bridge rows carry over, score and the contract fields
    // instead.
    int32_t ns_score = 0;
    int32_t ew_score = 0;
    // Seat index 0 to 3 whose flag byte is set to 1; the default -1 leaves every seat's flag 0.
    int top_player = -1;
};

// Splits the double's 64 bits into the low 32 at `at` and the high 32 at `at + 4`, using two I32
// writes.
inline void F64(ByteBuilder& bytes, size_t at, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    bytes.I32(at, static_cast<int32_t>(bits)).I32(at + 4, static_cast<int32_t>(bits >> 32));
}

// The four seats take 60 bytes from `at`, 15 each, with the name at the slot's start and a flag
// byte at 13. For example, seat 2 starts at at + 30 and its flag is at at + 43.
inline void Players(ByteBuilder& bytes, size_t at, const ResultRow& row) {
    for (size_t seat = 0; seat < 4; ++seat) {
        bytes.Text(at + 15 * seat, row.players[seat]);
        bytes.U8(at + 15 * seat + 13, static_cast<int>(seat) == row.top_player ? 1 : 0);
    }
}

// 414 (bridge) of `table` for board `board_id` (number `number`), made by game `game`.
inline BoardResultsSt BridgeResults(const std::string& table, int32_t board_id, int32_t number,
                                    int32_t game, const std::vector<ResultRow>& rows) {
    // A 74-byte header, then 109 bytes per row; two rows need 74 + 218 = 292 bytes.
    ByteBuilder bytes(74 + 109 * rows.size());
    bytes.I32(0, 414).I32(41, board_id).I32(45, number).I32(49, game).Text(53, table);
    // The row count written at 66 is taken from rows.size(), so header and body always agree.
    bytes.I32(66, static_cast<int32_t>(rows.size())).I16(70, 1);
    for (size_t index = 0; index < rows.size(); ++index) {
        const ResultRow& row = rows[index];
        // Row 1 starts at 74 + 109 = 183, its players at 212, and its two results at 272 and 280.
        const size_t at = 74 + 109 * index;
        bytes.I32(at, row.game).I32(at + 4, row.over).I32(at + 8, row.score);
        bytes.I32(at + 13, row.declarer).I32(at + 17, row.level).I32(at + 21, row.strain);
        bytes.I32(at + 25, 8);
        Players(bytes, at + 29, row);
        F64(bytes, at + 89, row.ns_result);
        F64(bytes, at + 97, row.ew_result);
    }
    BoardResultsSt results;
    std::string problem;
    // EXPECT_TRUE is non-fatal: a Read failure fails the test with Read's problem text but still
    // returns the results as Read left them.
    EXPECT_TRUE(BoardResultsSt::Read(bytes.bytes(), results, problem)) << problem;
    return results;
}

// 419 (spades) of `table`.
inline SpadesBoardResultsSt SpadesResults(const std::string& table, int32_t board_id,
                                          int32_t number, int32_t game,
                                          const std::vector<ResultRow>& rows) {
    // Spades uses a 70-byte header and 108-byte rows, and writes no two-byte field at 70; row
    // offsets 4 to 19 are not written here.
    ByteBuilder bytes(70 + 108 * rows.size());
    bytes.I32(0, 419).I32(41, board_id).I32(45, number).I32(49, game).Text(53, table);
    bytes.I32(66, static_cast<int32_t>(rows.size()));
    for (size_t index = 0; index < rows.size(); ++index) {
        const ResultRow& row = rows[index];
        const size_t at = 70 + 108 * index;
        // Side scores sit at 20 and 24 in place of bridge's contract fields, and players and
        // results sit one byte earlier than in a bridge row.
        bytes.I32(at, row.game).I32(at + 20, row.ns_score).I32(at + 24, row.ew_score);
        Players(bytes, at + 28, row);
        F64(bytes, at + 88, row.ns_result);
        F64(bytes, at + 96, row.ew_result);
    }
    SpadesBoardResultsSt results;
    std::string problem;
    EXPECT_TRUE(SpadesBoardResultsSt::Read(bytes.bytes(), results, problem)) << problem;
    return results;
}

}  // namespace results_test
