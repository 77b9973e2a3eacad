#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/table_notice_records.h"

class ConventionCardDialogs;
class Player;
class TableC;

// What the table control calls in the dialogs of its window. Each real dialog implements its
// interface; until it exists the table has a null pointer and shows nothing in its place.

// The rubber score sheet (CMoneyBridgeScoringDlg), a page of the side tab at rubber tables.
class RubberScoreSheet {
  public:
    virtual ~RubberScoreSheet() = default;
    // Replays a chosen board (board ID, game ID); the table control's OnReplay.
    using Replay = std::function<void(int32_t board_id, int32_t game_id)>;
    // Outside money rooms the headings read "North-South" and "East-West".
    virtual void Init(Replay replay, bool money_room) = 0;
    // Both sides non-vulnerable, no rows, totals 0.
    virtual void Reset() = 0;
    virtual void SetPlayerNames(const std::array<std::string, 4>& names) = 0;
    virtual void SetVulnerability(bool north_south, bool east_west) = 0;
    virtual void SetTotals(int first, int second) = 0;
    // One board of the rubber (index = board number - 1): the points above the line of the
    // first and second side, then below it; the rubber-end marks; the board and game the
    // replay of the board asks for.
    virtual void AddBoardResult(int board_index, int above_first, int above_second, int below_first,
                                int below_second, bool end_first, bool end_second, int32_t board_id,
                                int32_t game_id) = 0;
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

// What the view-lobby dialog (CLobbyDlg) is opened with.
struct LobbyViewRequest {
    // The room view received; the dialog owns it.
    std::unique_ptr<LobbyInfoReader> lobby;
    // The user's own record, read only while the list is filled (friends and undesirables);
    // null for none.
    const Player* me = nullptr;
    std::string user_name;
    bool spades = false;
    // Called with the name of each player picked in the list.
    std::function<void(const std::string& name)> pick;
};

// The view-lobby dialog, run modally over the table window. Received messages keep being
// delivered while it runs.
class LobbyViewDialogs {
  public:
    virtual ~LobbyViewDialogs() = default;
    virtual void Run(const Logging& log, LobbyViewRequest request) = 0;
    // Closes the open dialog, if any (the table ends).
    virtual void Close() = 0;
};

// The spades bet dialog (CSpadeBoxDlg): hosts the bet box and makes the bet it reports.
class SpadesBetBox {
  public:
    virtual ~SpadesBetBox() = default;
    // A spades deal starts: the session whose game takes the bets; every bet offered again.
    virtual void Init(TableC* session) = 0;
    // Offers at most what the partner's bet leaves (13 - bet for a bet of 1 to 13, else 13).
    virtual void OnShowCards() = 0;
    // Makes the bet `level` (0 nil, 1 to 13); an illegal one shows "Illegal bid".
    virtual void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) = 0;
    // Shown over its anchor and brought to the top, or hidden.
    virtual void Show(bool shown) = 0;
};

// The show-cards dialog (CShowCardsDlg): before the player sees the cards of a spades deal,
// the choice between double nil and showing the cards.
class ShowCardsBox {
  public:
    virtual ~ShowCardsBox() = default;
    virtual void Init(TableC* session) = 0;
    // Makes the double-nil bet (14); an illegal one shows "Illegal bid".
    virtual void BidDoubleNil() = 0;
    virtual void Show(bool shown) = 0;
};

// What the spades board sheet (CSpadesScoringDlg) shows of one board; bets and tricks by North,
// South, East, West.
struct SpadesBoardSheet {
    int board_number = 0;
    std::array<int, 4> bets{};
    std::array<int, 4> made{};
    int ns_score = 0;
    int ew_score = 0;
    int ns_bonus = 0;
    int ew_bonus = 0;
    int ns_penalty = 0;
    int ew_penalty = 0;
};

// The spades board sheet and final sheet (CSpadesFinalDlg), each run modally over the table
// window. Received messages keep being delivered while one is open.
class SpadesScoreSheets {
  public:
    virtual ~SpadesScoreSheets() = default;
    // The sheet's result: 1 for OK (also when ended from outside), -1 when its window ended or
    // another sheet of the kind is open.
    virtual int RunBoardSheet(const SpadesBoardSheet& sheet) = 0;
    virtual void EndBoardSheet() = 0;
    // The final scores: the higher side wins, equal scores tie.
    virtual int RunFinalSheet(int north_south, int east_west) = 0;
    virtual void EndFinalSheet() = 0;
};

// The legend of the table window (CLegendDlg), run modally: the spades picture at spades tables,
// else the tournament one in tournament rooms, else the plain one.
class LegendDialog {
  public:
    virtual ~LegendDialog() = default;
    virtual void Run(bool spades, bool tournament) = 0;
};

// The teacher's question for the next board (CTeacherDlg), run modally: opens with `board_id`
// and answers the identifier typed at OK (0 when it is no number), nothing after Cancel.
class TeacherBoardDialog {
  public:
    virtual ~TeacherBoardDialog() = default;
    virtual std::optional<int> Run(int board_id) = 0;
};

// What the director entered to remove a player from the contest (EjectDialog).
struct EjectEntry {
    std::string name;
    std::string reason;
    bool can_rejoin = true;
};

// A director's adjusted score: the contract (level 1 to 7, strain 1 clubs to 5 no trump,
// declarer 0 to 3, doubling 6 doubled, 7 redoubled, 8 undoubled), the tricks the declaring side
// took and the reason.
struct ScoreAdjustment {
    int level = 1;
    int strain = 1;
    int declarer = 0;
    int doubling = 8;
    int tricks = 0;
    std::string reason;
};

// The director's dialogs, each run modally over the table window: nothing after Cancel.
class DirectorDialogs {
  public:
    virtual ~DirectorDialogs() = default;
    virtual std::optional<EjectEntry> RunEject() = 0;
    // The adjustment of the board numbered `board_number`.
    virtual std::optional<ScoreAdjustment> RunAdjustScore(int board_number) = 0;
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

// A choice of an options dialog: the value shown when it opens and the one it closes with, and
// whether the user clicked it (a box clicked twice is changed and holds its old value).
struct OptionChoice {
    bool value = false;
    bool changed = false;
};

// What the kibitzer's options dialog (CKibitzOptionsDlg) opens with and answers.
struct KibitzerOptions {
    // The seated players' names by direction, North to West; empty for an empty seat.
    std::array<std::string, 4> names;
    OptionChoice sounds;
    OptionChoice large_cards;
    // After OK with a choice: 1 to 4 to watch North to West, 5 all four; else -1.
    int kibitz_mode = -1;
    bool kibitz_flag = false;
};

// What a seated player's options dialog opens with and answers: CPlayerOptionsDlg at bridge
// tables, CSpadesPlayerOptionsDlg (no When-Dummy and pop-up items) at spades and hearts tables.
struct PlayerOptions {
    bool spades_form = false;
    std::array<std::string, 4> names;
    // When dummy: show all four hands (true) or the partner's hand only.
    OptionChoice show_all_hands;
    bool show_all_forbidden = false;
    OptionChoice sounds;
    OptionChoice large_cards;
    OptionChoice popups_disabled;
    OptionChoice ban_kibitzers;
    bool ban_forbidden = false;
    bool ok = false;
};

// A seat or a kibitzer in the removal list of the host's or the director's dialog. The list
// shows `text`; the choice is known by `direction` (0 to 3) or, for a kibitzer (-1), by
// `kibitzer`, never by the text.
struct RemovalEntry {
    std::string text;
    int direction = -1;
    std::string kibitzer;
};

// What the host's options dialog opens with and answers: CServerOptionsDlg at bridge tables,
// CSpadesServerOptionsDlg (no When-Dummy and pop-up items) at spades and hearts tables.
struct HostOptions {
    bool spades_form = false;
    std::vector<RemovalEntry> removable;
    OptionChoice show_all_hands;
    bool show_all_forbidden = false;
    OptionChoice sounds;
    OptionChoice large_cards;
    OptionChoice prohibit_chat;
    OptionChoice ban_kibitzers;
    OptionChoice popups_disabled;
    bool skip_hand_disabled = false;
    // OK or Skip hand pressed; Skip hand pressed.
    bool ok = false;
    bool skip_hand = false;
    // The entry selected for removal at OK with the remove box checked.
    std::optional<RemovalEntry> remove;
};

// What the tournament director's options dialog (CTournamentDirectorDlg) opens with and
// answers. Its removal list shows the seated players and stays disabled.
struct DirectorOptions {
    std::vector<RemovalEntry> players;
    bool show_all_hands = false;
    OptionChoice sounds;
    bool skip_hand = false;
    // A seat chosen for removal; -1 for none.
    int eject_direction = -1;
};

// The options dialogs of the Options button, each run modally over the table window; the
// dialog fills in the answers of its options.
class OptionsDialogs {
  public:
    virtual ~OptionsDialogs() = default;
    virtual void RunKibitzer(KibitzerOptions& options) = 0;
    virtual void RunPlayer(PlayerOptions& options) = 0;
    virtual void RunHost(HostOptions& options) = 0;
    virtual void RunDirector(DirectorOptions& options) = 0;
};

// The money table's leave countdown (CLeaveDlg), run modally over the table window's anchor
// 415 while the table waits for players. Received messages keep being delivered while it runs.
class LeaveCountdownDialog {
  public:
    virtual ~LeaveCountdownDialog() = default;
    // Counts `duration` seconds down; at each step `take_restart` answers (and clears) the
    // table's restart flag, and a restart starts the count again. True when the player leaves:
    // Leave pressed or the time ran out; false when ended from outside or already open.
    virtual bool Run(int duration, std::function<bool()> take_restart) = 0;
    // Ends an open countdown without the leave.
    virtual void End() = 0;
    // The waiting text of an open countdown.
    virtual void SetWaitText(const std::string& text) = 0;
};

// What the money spades sheet (CMoneySpadesScoringDlg) shows: the running scores and bags of
// both sides, the group of boards, and the own direction it is given.
struct MoneySpadesScores {
    int ns_score = 0;
    int ew_score = 0;
    int ns_bags = 0;
    int ew_bags = 0;
    int group_number = 0;
    int my_direction = 0;
};

// The money spades sheet, run modally over the table window: 2 for Continue, 489 for Leave,
// -1 when its window ended or one is open already.
class MoneySpadesSheetDialog {
  public:
    virtual ~MoneySpadesSheetDialog() = default;
    virtual int Run(const MoneySpadesScores& scores) = 0;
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
    LobbyViewDialogs* lobby_view = nullptr;
    SpadesBetBox* spades_bet_box = nullptr;
    ShowCardsBox* show_cards = nullptr;
    SpadesScoreSheets* spades_sheets = nullptr;
    LegendDialog* legend = nullptr;
    TeacherBoardDialog* teacher_board = nullptr;
    DirectorDialogs* director = nullptr;
    HeartsScoreSheets* hearts_sheets = nullptr;
    OptionsDialogs* options = nullptr;
    LeaveCountdownDialog* leave_countdown = nullptr;
    MoneySpadesSheetDialog* money_spades_sheet = nullptr;
};
