/*
 * Routes the director's tools through the table's session, which must be a tournament table for
 * calling, dismissing, cancelling, ejecting and viewing earlier chat; off such a table those calls
 * send nothing and answer 0. In a director room the TD button opens a popup menu whose choices
 * lead to these requests or to the adjust-score dialog; elsewhere the button toggles the player's
 * call of the director and its picture. Menus and dialogs run their own message loops, so a
 * TableGuard taken before each one is checked afterwards and nothing more is done once the table
 * has gone.
 */
#include <optional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/director_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/tournament_table_c.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/teaching_part.h"

// The tournament director's tools at the table (the TD menu, the removal of a player from the
// contest, an adjusted score, the table's earlier chat) and a player's call of the director.

namespace table {

namespace {

// Ids that the TD popup answers with; the switch in ShowTDMenu compares against them.
constexpr int kEjectCommand = 32769;
constexpr int kAdjustCommand = 32770;
constexpr int kSetCallCommand = 32772;
constexpr int kViewChatCommand = 32778;

// The TD button: the director not called, called.
constexpr int kDirectorIdle = 333;
constexpr int kDirectorCalled = 334;

}  // namespace

TournamentTableC* TeachingPart::TournamentSession() {
    // Yields null for a session of any other kind, which every caller treats as "no director
    // functions here".
    return dynamic_cast<TournamentTableC*>(table_.Session());
}

void TeachingPart::OnDirectorMenu() {
    if (table_.Session() == nullptr) {
        return;
    }
    // Done before the room test, so the chat box gets the focus whichever way the button acts.
    table_.View().Focus(kChatEdit);
    if ((table_.RoomFlags() & kDirectorRoom) != 0) {
        ShowTDMenu();
        return;
    }
    TournamentTableC* tournament = TournamentSession();
    if (tournament == nullptr) {
        return;
    }
    if (director_called_) {
        tournament->DismissTD();
    } else {
        tournament->CallTD();
    }
    // Flipped after the request without looking at its answer: a press while not called calls the
    // director, the next press dismisses.
    director_called_ = !director_called_;
    RedrawDirectorButton();
}

const Board* TeachingPart::CurrentBoard() {
    GameC* game = table_.Game();
    return game != nullptr ? game->GetCurrentBoard() : nullptr;
}

void TeachingPart::ShowTDMenu() {
    // Taken before the popup because the menu's message loop may end the table; every later step
    // checks it.
    const TableGuard guard = table_.Guard();
    // Adjust Score is greyed when no deal is being played, since the menu adjusts only the current
    // board.
    const std::vector<int> greyed =
        CurrentBoard() == nullptr ? std::vector<int>{kAdjustCommand} : std::vector<int>{};
    const int command = table_.View().PopupMenu(kTd,
                                                {{kEjectCommand, "&Eject Player"},
                                                 {kSetCallCommand, "&Set Call"},
                                                 {kViewChatCommand, "&View Previous Chat"},
                                                 {kAdjustCommand, "&Adjust Score"}},
                                                greyed);
    if (!guard.Alive()) {
        return;
    }
    // The eject dialog runs another loop, so the guard is checked again before the request; the
    // value sent is always 0.
    if (command == kEjectCommand && table_.Dialogs().director != nullptr) {
        const std::optional<dialogs::EjectEntry> entry = table_.Dialogs().director->RunEject();
        if (guard.Alive() && entry.has_value()) {
            EjectPlayerFromContest(entry->name, entry->reason, 0, entry->can_rejoin);
        }
    } else if (command == kSetCallCommand) {
        CallTD();
    } else if (command == kViewChatCommand) {
        ViewPreviousChat();
    } else if (command == kAdjustCommand) {
        // The menu's loop may have ended the deal.
        if (const Board* board = CurrentBoard()) {
            // Board id 0 and game id 0 mean the deal being played; AdjustScore resolves them.
            AdjustScore(0, board->GetBoardNumber(), 0);
        }
    }
}

unsigned long TeachingPart::CancellTableCall() {
    table_.Log().Add(DebugNotice, "Tabula - CancellTableCall %s", table_.UserName().c_str());
    TournamentTableC* tournament = TournamentSession();
    return tournament != nullptr ? tournament->CancellTableCall() : 0;
}

void TeachingPart::CancellCallForTD() {
    director_called_ = false;
    RedrawDirectorButton();
}

void TeachingPart::RedrawDirectorButton() {
    table_.View().SetPicture(kTd, director_called_ ? kDirectorCalled : kDirectorIdle);
}

unsigned long TeachingPart::CallTD() {
    TournamentTableC* tournament = TournamentSession();
    return tournament != nullptr ? tournament->CallTD() : 0;
}

unsigned long TeachingPart::EjectPlayerFromContest(const std::string& name,
                                                   const std::string& reason, int value,
                                                   bool can_rejoin) {
    table_.Log().Add(DebugNotice, "Tabula - EjectPlayerFromContest, player %s", name.c_str());
    TournamentTableC* tournament = TournamentSession();
    return tournament != nullptr
               ? tournament->EjectPlayerFromContest(name, reason, value, can_rejoin ? 1 : 0)
               : 0;
}

void TeachingPart::ViewPreviousChat() {
    TournamentTableC* tournament = TournamentSession();
    if (tournament == nullptr) {
        return;
    }
    const std::string path = tournament->GetPreviousChat();
    // An empty path means there is no saved chat, so nothing is opened.
    if (path.empty()) {
        return;
    }
    table_.OpenFile(path);
}

void TeachingPart::OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id) {
    table_.Log().Add(DebugNotice, "Tabula - OnAdjust BoardID= GameID=%d %d", board_id, game_id);
    // Outside a director room the server's adjust notice is ignored.
    if ((table_.RoomFlags() & kDirectorRoom) != 0) {
        AdjustScore(board_id, board_number, game_id);
    }
}

void TeachingPart::AdjustScore(int board_id, int board_number, int game_id) {
    if (table_.Dialogs().director == nullptr) {
        return;
    }
    const TableGuard guard = table_.Guard();
    const Board* current = CurrentBoard();
    // Recorded before the dialog so a deal changed during it can be detected; -1 when no deal is
    // on.
    const int32_t current_id = current != nullptr ? current->GetBoardId() : -1;
    const std::optional<dialogs::ScoreAdjustment> adjustment =
        table_.Dialogs().director->RunAdjustScore(board_number);
    if (!guard.Alive() || !adjustment.has_value()) {
        return;
    }
    // Board 0 is the deal being played: a deal that the dialog's loop replaced is not adjusted.
    current = CurrentBoard();
    // Example: a current board with id 57 is adjusted, and during the dialog the next deal starts
    // with id 58; the ids differ, so nothing is sent. A non-zero board_id (an earlier board from
    // OnAdjust) is sent whatever happened meanwhile.
    if (board_id == 0 &&
        (!guard.SameGame() || current == nullptr || current->GetBoardId() != current_id)) {
        return;
    }
    AdjustScoreReq(board_id, game_id, adjustment->level, adjustment->strain, adjustment->declarer,
                   adjustment->doubling, adjustment->tricks, adjustment->reason);
}

unsigned long TeachingPart::AdjustScoreReq(int board_id, int game_id, int level, int strain,
                                           Direction declarer, int doubling, int tricks,
                                           const std::string& reason) {
    table_.Log().Add(DebugNotice, "Tabula - AdjustScoreReq (send request)");
    if (table_.Session() == nullptr) {
        return 0;
    }
    if (board_id != 0) {
        // The session takes tricks before strain and declarer after doubling, unlike this method's
        // own order.
        return table_.Session()->AdjustScoreReq(game_id, board_id, level, tricks, strain, doubling,
                                                declarer, reason);
    }
    // Board 0 is adjusted through the game on its current board, and the game's result code is
    // converted to the unsigned answer.
    GameC* game = table_.Session()->GetGame();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return 0;
    }
    return engine::ToUnsignedLong(
        game->AdjustScore(level, tricks, strain, doubling, declarer, reason));
}

}  // namespace table
