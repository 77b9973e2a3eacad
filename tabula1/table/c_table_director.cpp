/*
 * Connects the TD button and its menu to the tournament session. In a director room the button
 * opens ShowTDMenu, whose items eject a player through the eject dialog, call the director, or
 * open the saved chat file. Elsewhere the button toggles a player's call for the director and its
 * picture. Tournament calls go through TournamentSession, a dynamic_cast that is null for any
 * other session, in which case they do nothing or return 0. A score adjustment runs a dialog and
 * sends the result either to the server for a given board or to the current game.
 */
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/tournament_table_c.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

using namespace table_ids;

// The tournament director's tools at the table (the TD menu, the removal of a player from the
// contest, an adjusted score, the table's earlier chat) and a player's call of the director.

namespace {

// Command ids that PopupMenu returns for the three TD menu items.
constexpr int kEjectCommand = 32769;
constexpr int kSetCallCommand = 32772;
constexpr int kViewChatCommand = 32778;

// The TD button: the director not called, called.
constexpr int kDirectorIdle = 333;
constexpr int kDirectorCalled = 334;

}  // namespace

// Null without a session or when the session is not a TournamentTableC.
TournamentTableC* CTable::TournamentSession() {
    return dynamic_cast<TournamentTableC*>(session_.get());
}

void CTable::OnDirectorMenu() {
    if (session_ == nullptr) {
        return;
    }
    view_->Focus(kChatEdit);
    if ((room_flags_ & kDirectorRoom) != 0) {
        ShowTDMenu();
        return;
    }
    TournamentTableC* tournament = TournamentSession();
    if (tournament == nullptr) {
        return;
    }
    // Dismisses or calls depending on director_called_. The flag flips whatever CallTD or
    // DismissTD return, and the picture follows the flag.
    if (director_called_) {
        tournament->DismissTD();
    } else {
        tournament->CallTD();
    }
    director_called_ = !director_called_;
    RedrawDirectorButton();
}

void CTable::ShowTDMenu() {
    // The guard is checked after the menu and again after the eject dialog, since the table may
    // end while either is open.
    const TableGuard guard = Guard();
    const int command = view_->PopupMenu(kTd, {{kEjectCommand, "&Eject Player"},
                                               {kSetCallCommand, "&Set Call"},
                                               {kViewChatCommand, "&View Previous Chat"}});
    if (!guard.Alive()) {
        return;
    }
    if (command == kEjectCommand && dialogs_.director != nullptr) {
        const std::optional<EjectEntry> entry = dialogs_.director->RunEject();
        if (guard.Alive() && entry.has_value()) {
            EjectPlayerFromContest(entry->name, entry->reason, 0, entry->can_rejoin);
        }
    } else if (command == kSetCallCommand) {
        // Calls the director through the session without changing director_called_ or the button
        // picture.
        CallTD();
    } else if (command == kViewChatCommand) {
        ViewPreviousChat();
    }
}

// Clears the called state and restores the idle picture.
void CTable::CancellCallForTD() {
    director_called_ = false;
    RedrawDirectorButton();
}

void CTable::RedrawDirectorButton() {
    view_->SetPicture(kTd, director_called_ ? kDirectorCalled : kDirectorIdle);
}

unsigned long CTable::CallTD() {
    TournamentTableC* tournament = TournamentSession();
    return tournament != nullptr ? tournament->CallTD() : 0;
}

unsigned long CTable::EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                             int value, bool can_rejoin) {
    log_.Add(DebugNotice, "Tabula - EjectPlayerFromContest, player %s", name.c_str());
    TournamentTableC* tournament = TournamentSession();
    return tournament != nullptr
               ? tournament->EjectPlayerFromContest(name, reason, value, can_rejoin ? 1 : 0)
               : 0;
}

// An empty path opens nothing. Otherwise the file opens through services_.open_file when that is
// set, or else through the desktop handler for a local file URL.
void CTable::ViewPreviousChat() {
    TournamentTableC* tournament = TournamentSession();
    if (tournament == nullptr) {
        return;
    }
    const std::string path = tournament->GetPreviousChat();
    if (path.empty()) {
        return;
    }
    if (services_.open_file) {
        services_.open_file(path);
    } else {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
}

// Only a director room adjusts scores; elsewhere the request is only logged.
void CTable::OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id) {
    log_.Add(DebugNotice, "Tabula - OnAdjust BoardID= GameID=%d %d", board_id, game_id);
    if ((room_flags_ & kDirectorRoom) != 0) {
        AdjustScore(board_id, board_number, game_id);
    }
}

// The dialog sees only the board number. The board and game ids are used only once it returns an
// adjustment and the table is still alive.
void CTable::AdjustScore(int board_id, int board_number, int game_id) {
    if (dialogs_.director == nullptr) {
        return;
    }
    const TableGuard guard = Guard();
    const std::optional<ScoreAdjustment> adjustment =
        dialogs_.director->RunAdjustScore(board_number);
    if (!guard.Alive() || !adjustment.has_value()) {
        return;
    }
    AdjustScoreReq(board_id, game_id, adjustment->level, adjustment->strain, adjustment->declarer,
                   adjustment->doubling, adjustment->tricks, adjustment->reason);
}

// A nonzero board_id becomes a session request for that board, with the arguments in the session's
// order. A zero board_id adjusts the current board of the local game, and returns 0 when there is
// no game or no board.
unsigned long CTable::AdjustScoreReq(int board_id, int game_id, int level, int strain, int declarer,
                                     int doubling, int tricks, const std::string& reason) {
    log_.Add(DebugNotice, "Tabula - AdjustScoreReq (send request)");
    if (session_ == nullptr) {
        return 0;
    }
    if (board_id != 0) {
        return session_->AdjustScoreReq(game_id, board_id, level, tricks, strain, doubling,
                                        declarer, reason);
    }
    GameC* game = session_->GetGame();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return 0;
    }
    return engine::ToUnsignedLong(game->AdjustScore(level, tricks, strain, doubling,
                                                    static_cast<Direction>(declarer), reason));
}
