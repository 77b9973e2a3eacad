#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"

class CTable;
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

// The dialogs the table control reaches; null until the dialog is built.
struct TableDialogs {
    RubberScoreSheet* rubber_score_sheet = nullptr;
    NoticeWindow* notice = nullptr;
    BidBox* bid_box = nullptr;
    WaitWindow* wait = nullptr;
    BidExplanationDialog* explanation = nullptr;
    ReplayDialogs* replay = nullptr;
    PlayerDetailsDialogs* player_details = nullptr;
};
