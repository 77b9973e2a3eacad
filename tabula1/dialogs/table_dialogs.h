#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"

class CTable;
class ConventionCardDialogs;
class TableC;

// What the table control calls in the dialogs of its window. Each real dialog implements its
// interface; until it exists the table has a null pointer and shows nothing in its place.

// The rubber score sheet (CMoneyBridgeScoringDlg), a page of the side tab at rubber tables.
class RubberScoreSheet {
  public:
    virtual ~RubberScoreSheet() = default;
    // Outside money rooms the headings read "North-South" and "East-West".
    virtual void Init(CTable* table, bool money_room) = 0;
    // Both sides non-vulnerable, no rows, totals 0.
    virtual void Reset() = 0;
    virtual void SetPlayerNames(const std::array<std::string, 4>& names) = 0;
    virtual void SetVulnerability(bool north_south, bool east_west) = 0;
    virtual void SetTotals(int first, int second) = 0;
};

// The modeless notice window (CNonModalMessage).
class NoticeWindow {
  public:
    virtual ~NoticeWindow() = default;
    // Sets the text, shows the window centred over its owner and repaints it.
    virtual void ShowCentred(const std::string& text) = 0;
    virtual void Hide() = 0;
};

// The bidding-box dialog (CCallpadDlg) of a bridge table: hosts the bidding box and makes the
// call it reports.
class BidBox {
  public:
    virtual ~BidBox() = default;
    // A bridge deal starts: the session whose game takes the calls, the teacher's setting and
    // an empty explanation.
    virtual void Init(TableC* session) = 0;
    // The lowest legal bid (strain 1 to 5, 8 when none), its level and the double open (6, 7
    // or 8 for none).
    virtual void SetLegalBids(int16_t bid, int16_t level, int16_t doubling) = 0;
    virtual void ClearTextExplanation() = 0;
    // Makes the call as the bidding box reports it: (bid, level, 8) for a bid, (0, 0, 8) for a
    // pass, (8, 0, 6 or 7) for double and redouble. An illegal call shows "Illegal bid".
    virtual void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) = 0;
    // Shown over its anchor and brought to the top, or hidden.
    virtual void Show(bool shown) = 0;
};

// The modeless wait window (CWaitDlg).
class WaitWindow {
  public:
    virtual ~WaitWindow() = default;
    virtual void ShowCentred(const std::string& text) = 0;
    virtual void Hide() = 0;
};

// The bid explanation dialog (CExplainBid), run modally for one question.
class BidExplanationDialog {
  public:
    virtual ~BidExplanationDialog() = default;
    // Asks the user what `call` meant to `asker`; the explanation typed (at most 254
    // characters).
    virtual std::string Run(const std::string& asker, const std::string& call) = 0;
};

// The replay dialog (CReplayDlg): built for one board, run modally over the table window and
// destroyed. Received messages keep being delivered while it runs.
class ReplayDialogs {
  public:
    virtual ~ReplayDialogs() = default;
    // `hearts_info` is null when none is kept.
    virtual void RunReplay(const Logging& log, const std::string& user_name, int own_direction,
                           const GameInfoMessageSt& game,
                           const HeartsGameAdditionalInfoSt* hearts_info, bool tournament,
                           bool spades, bool money, bool hearts, bool rubber) = 0;
};

// What the user entered in the claim dialog (CRegisterClaimDlg): the tricks claimed, -1 when
// the dialog was cancelled or ended; the explanation; for a director's or teacher's claim the
// side chosen.
struct ClaimEntry {
    int tricks = -1;
    std::string explanation;
    bool north_south = true;
};

// The claim dialogs (CRegisterClaimDlg and CAcceptClaimDlg), each run modally over the table
// window. Received messages keep being delivered while one is open.
class ClaimDialogs {
  public:
    virtual ~ClaimDialogs() = default;
    // Asks how many of the `tricks_left` tricks the user claims; `side_choice` (a director's or
    // teacher's claim) also asks for which side.
    virtual ClaimEntry RunClaim(int tricks_left, bool side_choice) = 0;
    // Ends an open claim dialog as cancelled.
    virtual void EndClaim() = 0;
    // Shows `claimer` (a direction's name, or a name in a money room) claiming a total of
    // `total` tricks with the explanation: 1 when the user accepts, another value when the user
    // rejects, -1 when it was ended from outside.
    virtual int RunAcceptClaim(const std::string& claimer, int total,
                               const std::string& explanation) = 0;
    // Ends an open claim question with -1.
    virtual void EndAcceptClaim() = 0;
};

// The undo question (CAcceptUndoDlg), run modally over the table window.
class UndoQuestion {
  public:
    virtual ~UndoQuestion() = default;
    // `asker` (a direction's name, or a name in a money room) wants to undo the last call or
    // card: 1 when the user accepts, another value when the user rejects, -1 when it was ended
    // from outside.
    virtual int Run(const std::string& asker, bool call_undo) = 0;
    // Ends an open question with -1.
    virtual void End() = 0;
};

// What the player-details dialog (CPlayerDetails, CSpadesPlayerDetails) shows of one player,
// filled by the table. Texts are UTF-8 and shown as plain text.
struct PlayerDetails {
    // The spades dialog (spades and hearts tables) shows one rating.
    bool spades = false;
    bool accept_mode = false;
    // The requested seat (accept mode's title); -1 for none.
    int direction = -1;
    std::string full_name;
    std::string user_name;
    std::string country;
    std::string self_description;
    std::string preferred_system;
    // 'A', 'B', 'E' or 'I'; any other value shows no level.
    int level = 0;
    double mp_rating = 0;
    double imp_rating = 0;
    int elo_rating = 0;
    // The mark the dialog starts with.
    bool is_friend = false;
    bool undesirable = false;
    bool top_player = false;
    bool robot = false;
    bool director = false;
    bool teacher = false;
    bool helper = false;
    bool staff = false;
    bool newcomer = false;
    bool is_me = false;
    bool from_lobby_view = false;
    std::vector<uint8_t> picture;
};

// The user's answer: accepted (accept mode) and the final mark.
struct PlayerDetailsAnswer {
    enum class Mark { kFriend, kUndesirable, kNeutral };
    bool accepted = false;
    Mark mark = Mark::kNeutral;
};

// The player-details dialogs, run modally over the table window. Received messages keep being
// delivered while one runs.
class PlayerDetailsDialogs {
  public:
    virtual ~PlayerDetailsDialogs() = default;
    virtual PlayerDetailsAnswer Run(const PlayerDetails& details) = 0;
    // Closes the open dialog, if any, as if its window were closed (the table ends).
    virtual void Close() = 0;
};

// The hearts score sheets (CHeartsScoringDlg, CHeartsFinalDlg), each run modally over the table
// window's anchor 414. Received messages keep being delivered while one is open.
class HeartsScoreSheets {
  public:
    virtual ~HeartsScoreSheets() = default;
    // The points of North, East, South and West on board `board_number`: 1 for OK, the result
    // given to EndBoardSheet, or -1 when one is open already.
    virtual int RunBoardSheet(int board_number, const std::array<int, 4>& points) = 0;
    // The final totals of North, East, South and West; the lowest wins. Answers as above.
    virtual int RunFinalSheet(const std::array<int, 4>& totals) = 0;
    // End an open sheet with `result`; nothing when none is open.
    virtual void EndBoardSheet(int result) = 0;
    virtual void EndFinalSheet(int result) = 0;
};

// The dialogs the table control reaches; null until the dialog is built.
struct TableDialogs {
    RubberScoreSheet* rubber_score_sheet = nullptr;
    NoticeWindow* notice = nullptr;
    BidBox* bid_box = nullptr;
    WaitWindow* wait = nullptr;
    BidExplanationDialog* explanation = nullptr;
    ReplayDialogs* replay = nullptr;
    // The convention-card dialog, made on first use.
    ConventionCardDialogs* convention_card = nullptr;
    ClaimDialogs* claims = nullptr;
    UndoQuestion* undo_question = nullptr;
    PlayerDetailsDialogs* player_details = nullptr;
    HeartsScoreSheets* hearts_sheets = nullptr;
};
