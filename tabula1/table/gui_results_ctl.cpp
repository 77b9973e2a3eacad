/*
 * Turns the table session's scored boards and received board results into calls on a COM results
 * control, checking every HRESULT so that a failed call throws. Init must run first: it binds the
 * control and the session, and on the very first binding it initialises the control for spades,
 * hearts or bridge. Our own results go through AddOurResult or ShowOneBoard*Result. Other tables'
 * rows go through Apply*BoardResults, which treat the row carrying our game id as ours and every
 * other row as theirs. Other tables' rows in a team spades match wait in withheld_ until
 * ShowTeamOtherTableScores sets released_.
 */
#include "tabula1/table/gui_results_ctl.h"

#include <limits>
#include <utility>

#include "platform/bytes/checked_integer.h"
#include "platform/com/com_error.h"
#include "tabula1/engine/session/table_c.h"

namespace {

// The scoring letter of the table as the control's scoring mode.
int32_t ScoringMode(int32_t letter) {
    // The letter maps to the control's mode: 'M' gives 0, 'I' gives 1 and 'C' gives 2. Any other
    // letter gives -1, which Init passes on unchanged.
    switch (letter) {
        case 'M':
            return 0;
        case 'I':
            return 1;
        case 'C':
            return 2;
        default:
            return -1;
    }
}

// A bridge row's score from North-South's side.
int32_t NorthSouthScore(const BoardResultsSt::Row& row) {
    // Only an East or West declarer's score is negated, so East making +420 shows as -420 for
    // North-South. INT32_MIN maps to INT32_MAX because its negation would overflow.
    if (row.declarer != East && row.declarer != West) {
        return row.score;
    }
    return row.score == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                            : -row.score;
}

std::string RowText(const BoardResultsSt::Row& row) {
    return FormatContractResult(
        Contract(row.strain, row.level, Contract::kUnsetTricks, row.doubling), row.result,
        row.declarer);
}

// The index of the last row of the game, the first row when none is.
template <typename Rows>
size_t RowOfGame(const Rows& rows, int32_t game_id) {
    // Callers check that rows is not empty first. When no row has the game, row 0 is returned and
    // is then handled as ours; when two rows have the game, the later one wins.
    size_t found = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].game_id == game_id) {
            found = index;
        }
    }
    return found;
}

bool SameName(const std::string& name, const std::string& player) {
    // An empty name matches nothing, so an unset user name never picks out an empty seat.
    return !name.empty() && name == player;
}

}  // namespace

namespace table {

int32_t TeamBags(int32_t score) {
    // C++ % keeps the dividend's sign, so -23 % 10 is -3 and the fix-up gives 7, while 123 gives
    // 3.
    const int32_t bags = score % 10;
    return bags < 0 ? bags + 10 : bags;
}

}  // namespace table

void GuiResultsCtl::Check(HRESULT hr) const {
    com::ThrowIfFailed(hr, control_.get(), IID_IResult);
}

bool GuiResultsCtl::Exists(int32_t board_id) const {
    // A check that fails is no answer: it raises, as every call does.
    const HRESULT hr = control_->CheckUsBoardExists(board_id);
    Check(hr);
    // S_OK means the board is present. Any other success code, such as S_FALSE, means it is
    // absent.
    return hr == S_OK;
}

Direction GuiResultsCtl::MyDirection() const {
    // Without a session the direction falls back to North.
    return session_ != nullptr ? session_->GetMyDirection() : North;
}

bool GuiResultsCtl::IsTeamMatch() const {
    return session_ != nullptr && session_->GetOptions()->GetKind() == TableOptions::kTeamsKind;
}

PLAYTYPE GuiResultsCtl::PlayType(const std::array<ResultPlayer, 4>& players) const {
    const Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    bool top_player = false;
    for (const ResultPlayer& player : players) {
        // A friend at any seat returns at once, and the top-player flag counts only when no seat
        // holds a friend. Without a session or our own player, no one counts as a friend.
        if (me != nullptr && !player.user_name.empty() && me->IsFriend(player.user_name)) {
            return pt_Friend;
        }
        top_player = top_player || player.top_player;
    }
    return top_player ? pt_TopPlayer : pt_None;
}

void GuiResultsCtl::Init(IResult* control, TableC* session, bool director, std::string user_name,
                         bool rubber) {
    user_name_ = std::move(user_name);
    // first is computed before the members are overwritten, and it holds only while both members
    // are still null. A call that binds just one of them leaves the control uninitialised for
    // good.
    const bool first = session_ == nullptr && control_ == nullptr;
    control_ = com::ComPtr<IResult>(control);
    session_ = session;
    if (!first || control_ == nullptr || session_ == nullptr) {
        return;
    }
    const int32_t mode = ScoringMode(session_->GetScoringType());
    const int32_t tournament = session_->IsTournament();
    const int32_t money = session_->IsMoneyPlay();
    // Spades is tested before hearts. The bridge Init gets neither the team flag nor the money
    // flag.
    if (session_->IsSpades()) {
        Check(control_->SpadesInit(mode, director, tournament, IsTeamMatch(), money, rubber));
    } else if (session_->IsHearts()) {
        Check(control_->HeartsInit(mode, director, tournament, IsTeamMatch(), money));
    } else {
        Check(control_->Init(mode, director, tournament, rubber));
    }
}

void GuiResultsCtl::ForgetSession(const TableC* session) {
    // A pointer to any other session leaves the binding alone.
    if (session_ == session) {
        session_ = nullptr;
    }
}

void GuiResultsCtl::DeleteBoard(int32_t board_id) {
    if (control_ != nullptr) {
        Check(control_->DeleteBoard(board_id));
    }
}

void GuiResultsCtl::AddOurResult(const Contract& contract, Direction declarer, int32_t result,
                                 const CScore& score) {
    if (control_ == nullptr || session_ == nullptr || session_->GetGame() == nullptr) {
        return;
    }
    const Board* board = session_->GetGame()->GetCurrentBoard();
    if (board == nullptr) {
        return;
    }
    const int32_t board_id = board->GetBoardId();
    const Direction my = session_->GetMyDirection();
    // Whenever its type is nonzero, the adjusted contract score replaces the plain score.
    const int32_t own_score =
        score.GetAdjustedType() != 0 ? score.GetAdjustedContractScore(my) : score.GetScore(my);
    // A passed-out board comes with no declarer: the text is "All pass" and no seat is read.
    const std::string text = FormatContractResult(contract, result, declarer);
    // The latest spades and hearts records are taken, or default ones when the session has none,
    // so the calls below always have values to pass.
    const SpadesHandRecord spades =
        session_->GetSpadesHands().empty() ? SpadesHandRecord{} : session_->GetSpadesHands().back();
    const HeartsHandRecord hearts =
        session_->GetHeartsHands().empty() ? HeartsHandRecord{} : session_->GetHeartsHands().back();
    const auto& points = hearts.points;
    // A board the control already holds is updated in place and the function ends there, so the
    // count-as-played flag below is read only for a new board.
    if (Exists(board_id)) {
        if (session_->IsSpades()) {
            Check(control_->SpadesModifyUsExt(board_id, spades.ns_score, spades.ew_score,
                                              spades.ns_bags, spades.ew_bags, my));
        } else if (session_->IsHearts()) {
            Check(control_->HeartsModifyUsExt(board_id, points[0], points[1], points[2], points[3],
                                              my));
        } else {
            Check(control_->ModifyUsExt(board_id, text, own_score, -999));
        }
        return;
    }
    const bool counted = session_->TakeCountAsPlayedFlag();
    const Player* me = session_->GetMyPlayer();
    // A value of 1 marks the row as watched: the count-as-played flag was not set, and our player
    // exists in a kibitz mode other than seated.
    const int32_t kibitzing =
        !counted && me != nullptr && me->GetKibitzMode() != engine::KibitzSeated;
    const int32_t number = board->GetBoardNumber();
    if (session_->IsSpades()) {
        Check(control_->SpadesAddUs(board_id, number, spades.ns_score, spades.ew_score,
                                    spades.ns_bags, spades.ew_bags, kibitzing, my));
    } else if (session_->IsHearts()) {
        Check(control_->HeartsAddUs(board_id, number, points[0], points[1], points[2], points[3],
                                    kibitzing, my));
    } else {
        Check(control_->AddUs(board_id, number, text, own_score, kibitzing));
    }
}

void GuiResultsCtl::ShowMyTableResults(const BoardResultsSt& results) {
    ApplyBoardResults(results, results.game_id, true);
}

void GuiResultsCtl::ShowMyTableSpadesResults(const SpadesBoardResultsSt& results) {
    ApplySpadesBoardResults(results, results.game_id, true);
}

void GuiResultsCtl::ShowOtherTableResults(const BoardResultsSt& results) {
    // Rows sent before a call that throws stay in the control; the rest of that board is dropped.
    try {
        // Only boards that hold our own row are shown. Our game id comes from the control, and
        // ApplyBoardResults is told not to attach it again.
        if (control_ != nullptr && Exists(results.board_id)) {
            int32_t our_game = 0;
            Check(control_->GetUsGameID(results.board_id, &our_game));
            ApplyBoardResults(results, our_game, false);
        }
    } catch (const com::ComError&) {
        // Another table's results are shown as far as the control takes them.
    }
}

void GuiResultsCtl::ShowOtherTableSpadesResults(const SpadesBoardResultsSt& results) {
    try {
        if (control_ != nullptr && Exists(results.board_id)) {
            int32_t our_game = 0;
            Check(control_->GetUsGameID(results.board_id, &our_game));
            ApplySpadesBoardResults(results, our_game, false);
        }
    } catch (const com::ComError&) {
        // Another table's results are shown as far as the control takes them.
    }
}

void GuiResultsCtl::ApplyBoardResults(const BoardResultsSt& results, int32_t our_game_id,
                                      bool add_game_id) {
    if (control_ == nullptr || session_ == nullptr) {
        return;
    }
    const int32_t board_id = results.board_id;
    for (const BoardResultsSt::Row& row : results.rows) {
        // Every other game's row is listed as theirs, with its score turned to North-South's side.
        if (row.game_id != our_game_id) {
            Check(control_->AddThem(board_id, row.game_id, PlayType(row.players), RowText(row),
                                    NorthSouthScore(row),
                                    bytes::CheckedInteger<int32_t>(row.ns_result)));
            continue;
        }
        // The seat starts as our direction and becomes the index of any player whose name equals
        // ours, with the last such player winning. The indices are then compared with East and
        // West as directions.
        int32_t seat = MyDirection();
        for (int32_t index = 0; index < 4; ++index) {
            if (SameName(session_->GetMyUserName(),
                         row.players[static_cast<size_t>(index)].user_name)) {
                seat = index;
            }
        }
        // A watcher whose direction is no seat sees the North-South result.
        const double result = seat == East || seat == West ? row.ew_result : row.ns_result;
        if (add_game_id) {
            Check(control_->AddGameIDToUs(board_id, row.game_id));
        }
        Check(control_->ModifyUs(board_id, row.game_id, bytes::CheckedInteger<int32_t>(result),
                                 RowText(row), row.score));
    }
}

void GuiResultsCtl::ApplySpadesBoardResults(const SpadesBoardResultsSt& results,
                                            int32_t our_game_id, bool add_game_id) {
    if (control_ == nullptr || session_ == nullptr) {
        return;
    }
    const int32_t board_id = results.board_id;
    const int32_t my = MyDirection();
    const bool team = IsTeamMatch();
    for (const SpadesBoardResultsSt::Row& row : results.rows) {
        // In a team match our row gets its game id but no modify call; only non-team games show
        // our spades results here.
        if (row.game_id == our_game_id) {
            if (add_game_id) {
                Check(control_->AddGameIDToUs(board_id, row.game_id));
            }
            if (!team) {
                Check(control_->SpadesModifyUs(
                    board_id, row.game_id, bytes::CheckedInteger<int32_t>(row.ns_result),
                    bytes::CheckedInteger<int32_t>(row.ew_result), row.ns_score, row.ew_score, my));
            }
            continue;
        }
        const PLAYTYPE type = PlayType(row.players);
        if (!team) {
            Check(control_->SpadesAddThem(board_id, row.game_id, type, row.ns_score, row.ew_score,
                                          bytes::CheckedInteger<int32_t>(row.ns_result),
                                          bytes::CheckedInteger<int32_t>(row.ew_result), my));
        } else if (released_) {
            Check(control_->SpadesAddThem(board_id, row.game_id, type, row.ns_score, row.ew_score,
                                          table::TeamBags(row.ns_score),
                                          table::TeamBags(row.ew_score), my));
        } else {
            // Before release the row is only kept. Rows that arrive after release are sent
            // directly and never added to withheld_.
            withheld_.push_back({board_id, row.game_id, type, row.ns_score, row.ew_score,
                                 table::TeamBags(row.ns_score), table::TeamBags(row.ew_score)});
        }
    }
}

void GuiResultsCtl::ShowOneBoardResult(const BoardResultsSt& results, int32_t game_id,
                                       bool add_game_id) {
    if (control_ == nullptr || results.rows.empty()) {
        return;
    }
    // The record is the engine's: the handled row is taken out of a copy.
    BoardResultsSt rest = results;
    // The row of game_id, or row 0, is handled as ours. The board is added if the control lacks
    // it, and the game id is attached here whatever add_game_id says. The row is then modified
    // with the East-West result when user_name_ sits East or West.
    const size_t index = RowOfGame(rest.rows, game_id);
    const BoardResultsSt::Row row = rest.rows[index];
    const int32_t board_id = results.board_id;
    const std::string text = RowText(row);
    if (!Exists(board_id)) {
        Check(control_->AddUs(board_id, results.board_number, text, row.score, 0));
    }
    Check(control_->AddGameIDToUs(board_id, row.game_id));
    const bool east_west = SameName(user_name_, row.players[East].user_name) ||
                           SameName(user_name_, row.players[West].user_name);
    Check(control_->ModifyUs(
        board_id, row.game_id,
        bytes::CheckedInteger<int32_t>(east_west ? row.ew_result : row.ns_result), text,
        row.score));
    // The handled row is replaced by the last row and the last row is dropped, so rows of games 5,
    // 7 and 9 with game 7 leave 5 and 9. An earlier row of the same game stays, and
    // ApplyBoardResults treats it as ours.
    rest.rows[index] = rest.rows.back();
    rest.rows.pop_back();
    ApplyBoardResults(rest, game_id, add_game_id);
}

void GuiResultsCtl::ShowOneBoardSpadesResult(const SpadesBoardResultsSt& results, int32_t game_id,
                                             bool add_game_id) {
    if (control_ == nullptr || results.rows.empty()) {
        return;
    }
    SpadesBoardResultsSt rest = results;
    const size_t index = RowOfGame(rest.rows, game_id);
    const SpadesBoardResultsSt::Row row = rest.rows[index];
    const int32_t board_id = results.board_id;
    const int32_t my = MyDirection();
    const int32_t ns_result = bytes::CheckedInteger<int32_t>(row.ns_result);
    const int32_t ew_result = bytes::CheckedInteger<int32_t>(row.ew_result);
    // These are the same steps as ShowOneBoardResult, but the seat comes from MyDirection and both
    // results go to the control.
    if (!Exists(board_id)) {
        Check(control_->SpadesAddUs(board_id, results.board_number, row.ns_score, row.ew_score,
                                    ns_result, ew_result, 0, my));
    }
    Check(control_->AddGameIDToUs(board_id, row.game_id));
    Check(control_->SpadesModifyUs(board_id, row.game_id, ns_result, ew_result, row.ns_score,
                                   row.ew_score, my));
    rest.rows[index] = rest.rows.back();
    rest.rows.pop_back();
    ApplySpadesBoardResults(rest, game_id, add_game_id);
}

void GuiResultsCtl::AddSpadesGameID(int32_t board_id, int32_t game_id) {
    if (control_ != nullptr) {
        Check(control_->AddGameIDToUs(board_id, game_id));
    }
}

void GuiResultsCtl::AddHeartsGameID(int32_t board_id, int32_t game_id) {
    // Hearts game ids use the same control call as spades.
    AddSpadesGameID(board_id, game_id);
}

void GuiResultsCtl::SetScoreIntoResultsX(int32_t first, int32_t second, int32_t third,
                                         int32_t fourth) {
    if (control_ == nullptr || session_ == nullptr) {
        return;
    }
    // The row is sent with board id 0, board number 0 and kibitzing 0. A table that is neither
    // spades nor hearts sends nothing.
    if (session_->IsSpades()) {
        Check(control_->SpadesAddUs(0, 0, first, second, third, fourth, 0, MyDirection()));
    } else if (session_->IsHearts()) {
        Check(control_->HeartsAddUs(0, 0, first, second, third, fourth, 0, MyDirection()));
    }
}

void GuiResultsCtl::ShowTeamOtherTableScores() {
    // released_ is set even without a control, so rows that arrive later bypass withheld_ in
    // ApplySpadesBoardResults.
    released_ = true;
    if (control_ == nullptr) {
        return;
    }
    // The rows are kept: a later call lists them again, and the control updates a row it holds.
    for (const WithheldRow& row : withheld_) {
        // The stored type is cast back to PLAYTYPE. The direction is read now, not when the row
        // was kept.
        Check(control_->SpadesAddThem(row.board_id, row.game_id, static_cast<PLAYTYPE>(row.type),
                                      row.ns_score, row.ew_score, row.ns_bags, row.ew_bags,
                                      MyDirection()));
    }
}

void GuiResultsCtl::SetReplayOff() {
    // Like the setters below, this does nothing when there is no control.
    if (control_ != nullptr) {
        Check(control_->SetReplayOff());
    }
}

void GuiResultsCtl::SetReplayOn() {
    if (control_ != nullptr) {
        Check(control_->SetReplayOn());
    }
}

void GuiResultsCtl::SetVugraphOn() {
    if (control_ != nullptr) {
        Check(control_->SetVugraphOn());
    }
}

void GuiResultsCtl::SetMoneyPlay() {
    if (control_ != nullptr) {
        Check(control_->SetMoneyPlay());
    }
}

void GuiResultsCtl::ClearRabber() {
    if (control_ != nullptr) {
        Check(control_->ClearRabber());
    }
}

void GuiResultsCtl::SetCompareAmount4Money(int32_t compare_amount) {
    if (control_ != nullptr) {
        Check(control_->SetCompareAmount4Money(compare_amount));
    }
}
