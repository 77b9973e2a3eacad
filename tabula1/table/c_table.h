#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/callpad/callpad_interfaces.h"
#include "outside/logging/logging.h"
#include "platform/com/com_object.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/connection_point.h"
#include "platform/com/control_widget.h"
#include "platform/com/sink_table.h"
#include "platform/qtkit/hand_over.h"
#include "sundrykit/sound_player.h"
#include "tabula1/conventioncard/convention_card_dialog.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/engine/rules/trick.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/content_page.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/gui_kibitzer.h"
#include "tabula1/table/gui_results_ctl.h"
#include "tabula1/table/gui_table.h"
#include "tabula1/table/money_winners.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/session_channel.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/table_ending.h"
#include "tabula1/table/table_guard.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/table_view.h"

class TournamentTableC;

// The table control: shows one table at a time in its window, owns the sessions of that table
// and raises _ITabula2Events to the client program. Runs on the window thread.
class CTable : public com::ComObject<ITabula2, IConnectionPointContainer, IControlWidget>,
               public TableGuard::Source,
               public table::TableContext {
  public:
    // What the control is given from outside; tests replace each.
    struct Services {
        // Where an ended session is freed; null: the window thread's.
        qtkit::HandOver* hand_over = nullptr;
        // Null: the machine's player.
        sundrykit::SoundPlayer* sounds = nullptr;
        // Called on every new table session before its Init (tests give their channel).
        std::function<void(TableC&)> prepare_session;
        // Makes the table window, which reports to the table while `alive` holds (null: no
        // window). The window calls OnInitTable when it is made and OnDestroy when it ends.
        std::function<QWidget*(CTable& table, std::weak_ptr<bool> alive)> make_window = nullptr;
        // Starts the browser on a page; null: the user's browser.
        ContentPage::Opener open_page = nullptr;
        // Opens a file of the user's data folder with the desktop's opener (no shell); null: the
        // desktop's.
        std::function<void(const std::string& path)> open_file = nullptr;
    };

    CTable();
    explicit CTable(Services services);
    ~CTable() override;

    // ITabula2.
    HRESULT Init(std::string room_name, int16_t tournament_room, std::string user_name,
                 std::string server_address, int16_t player_mode, std::string partner_name,
                 std::string table_name, int16_t spades, int16_t vugraph, int16_t hearts,
                 int16_t rubber) override;
    HRESULT NewTable(std::string table_name, int16_t is_reconnect_player,
                     int16_t direction_reconnect) override;
    HRESULT JoinTable(std::string table_name, int16_t direction, int16_t mode,
                      int32_t* result) override;
    HRESULT PrepareToOpenTable() override;
    HRESULT ChatMsg(std::string message, std::string from, std::string to) override;
    HRESULT SetDeskGui() override;
    HRESULT SetKibitzMode(int16_t mode) override;
    HRESULT Refresh() override;
    HRESULT SetFocusChat() override;
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;

    // IControlWidget: the table window, made on the first request; it ends with the control.
    QWidget* GetWidget() override;

    // The window: created (WM_INITDIALOG) with the view it is drawn through, and destroyed.
    // The hosted controls come from the view; a missing one leaves its place unused.
    void OnInitTable(TableView& view, TableDialogs dialogs);
    void OnDestroy();

    // The window's messages: a command of a control (any notification code reaches the entries
    // that name none), a notice of a control, a timer, and a key or the focus arriving.
    void OnCommand(int id, int notification);
    void OnNotify(int id, int code);
    void OnTimer(int id);
    void OnFocusRequest();
    // Shows the side-tab page that is selected in the tab.
    void ShowSidePage();

    // Events of the hosted controls.
    void OnCardSelectTop(int32_t x, int32_t y, int16_t slot);
    void OnCardSelectBottom(int32_t x, int32_t y, int16_t slot);
    void OnCardSelectRight(int32_t x, int32_t y, int16_t slot);
    void OnCardSelectLeft(int32_t x, int32_t y, int16_t slot);

    virtual bool IsDeskGui() const { return desk_gui_; }

    TableGeneration Generation() const override;

    // The table context.
    TableView& View() override { return *view_; }
    const TableDialogs& Dialogs() const override { return dialogs_; }
    TableC* Session() override { return session_.get(); }
    ChatC* ChatSession() override { return chat_.get(); }
    const engine::Edition& Edition() const override { return edition_; }
    int RoomFlags() const override { return room_flags_; }
    const std::string& UserName() const override { return user_name_; }
    const std::string& RoomName() const override { return room_name_; }
    int PlayerMode() const override { return player_mode_; }
    const std::string& Caption() const override;
    Logging& Log() override { return log_; }
    qtkit::HandOver& HandOver() override { return *hand_over_; }
    void PlaySoundEvent(const std::string& event) override;
    void Fire(DISPID dispid, const std::vector<com::Variant>& args = {}) override;
    TableGuard Guard() const override { return TableGuard(alive_, *this); }
    void OpenInBrowser(const std::string& address) override;
    ContentPage::Opener PageProcessOpener() override;
    void OpenFile(const std::string& path) override;
    void EmbedControl(IControlWidget& control, int left, int top, int width, int height) override;
    SeatRecords& seats() override { return seats_; }
    SeatMap& seat_map() override { return seat_map_; }
    TableSettings& settings() override { return settings_; }
    OnPaintItems& paint_items() override { return *paint_items_; }
    ShowPlayerTurn& turn_indicators() override { return turn_indicators_; }
    GuiResultsCtl& results_control() override { return results_; }
    GuiAuctrailCtl& auctrail() override { return auctrail_; }
    IAuctrail* history() override { return history_.get(); }
    IBoardX* board() override { return board_.get(); }
    GUIkibitzer& kibitzers() override { return kibitzers_; }
    std::array<std::string, 4>& seat_names() override { return seat_names_; }
    table::ChatPart& Chat() override;
    table::ClaimsPart& Claims() override;
    table::ConventionPart& Convention() override;
    table::VideoPart& Video() override;
    table::ResultsPart& Results() override;
    table::MoneyPart& Money() override;
    table::TeachingPart& Teaching() override;
    table::HeartsPart& Hearts() override;
    table::SpadesPart& Spades() override;
    table::UndoPart& Undo() override;
    table::PlayersPart& Players() override;
    table::LeavingPart& Leaving() override;
    table::OptionsPart& Options() override;
    table::OpeningPart& Opening() override;
    table::DealPart& Deal() override;
    table::PlayPart& Play() override;
    void ClearTable(bool leave_form, bool round_finished) override;
    void DropChat() override;
    void ForgetSession(const char* line) override;
    void ForgetContractPicture() override;
    void LeaveAndExit();
    bool teacher_mode() override { return teacher_mode_; }
    void set_teacher_mode(bool on) override { teacher_mode_ = on; }
    void OpenChat() override;
    void ShowCallBox(bool shown) override;
    void HideCallBoxKeepingMark() override;
    void ShowCallBoxByMark() override;
    IHand* HandOf(int direction) override;
    void PostSystemLine(const std::string& text) override;
    void ShowBoardPanel(GameC& game) override;
    void EnableTurnHand(Direction direction);
    void SetUndoEnabled(bool enabled) override;
    KibitzMode GrantedKibitzMode() override { return OwnKibitzMode(); }
    bool TeacherControl() override;
    void ShowFaces(int position) override;
    void HandleTurnToPlay(Direction direction);
    void ReplayAuction(GameC& game) override;
    void MarkCallBoxShown() override;
    void ClearContractPictures() override;
    void MoveCallTurn(Direction next) override;
    void SetCurrentDirection(Direction direction);
    void ShowDummy(Direction dummy);
    void UpdateTrickScore(Direction winner, int tricks);
    void ShowSeatRoleIcon(Direction direction) override;

    // State the GUI object and the later reactions read.
    bool IsTournament() const { return edition_.tournament(); }
    bool IsExiting() const;
    // The leave request went to the server (the leave paths set it).
    void SetLeaveRequestSent();
    GuiTable* gui() { return gui_.get(); }

    // The game clock hand-over.
    void PauseGameClock();
    void SetNewGameClockStart(int start);

    // Spades (SpadesPart): the running totals with the bags and the end of a game at 500.
    void ShowSpadesTotals();
    void CheckSpadesGameEnd();

    // Seats and layout.
    void RotateSeats(int bottom);
    void ShowTable();
    void UpdateTableRoundCounter(int current_round, int rounds, int seconds, int round_kind);
    void ShowTeamInfo(int boards, std::string other_table);
    void ShowPictures(Direction direction);
    void SetConnectionSpeed(Direction direction, int speed);
    void ShowIconPlayerOnTable();
    void ShowSpadesTeamOtherTableScore();
    bool IsTeacherMode() const { return teacher_mode_; }
    // The contract picture: kept from its first composition until the deal is cleared.
    void SetContract(const Contract& contract);
    const ContractPicture& ShowContract(const Contract& contract);

    // The deal on the table.
    void SetHandCards() override;
    void SetSingleHand(Direction direction, bool show) override;
    int leave_text() const override;
    void HideSitButtons() override;
    // Shows page 0 to 5 of the side tab.
    void ShowSidePage(int page);
    void UpdateLastTrick();
    void ShowLastTrick();

    // The reactions to the sessions' notices, which GuiTable forwards.
    void OnChat(std::string from, std::string to, unsigned int flags, std::string text);
    void UpdateRubberBoardResult(RubberBoardResultSt* result);
    void UpdateRubberGameResult(RubberGameResultToClientSt* result);
    void SetRubberGameWinner(RubberGameWinnerSt* winner);
    void AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info);
    void StartHeartsPassing();
    void UpdateCashBalance4Money(double cash);
    void ShowLeave4Money();
    void ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind, double cash);
    void ShowNextBoard4Money(int seconds, double cash, bool ask);
    void ClearRabber();
    void SetScoreIntoResultsX(int first, int second, int third, int fourth);
    void ShowDummyInsteadDeclarer(Direction direction) override;
    void KibitzingNotAllowed();
    void SetShowCards();
    void SetDoubleNil();
    void ShowBoardSpadesResults(SpadesBoardResultsSt& results);
    void ShowOneBoardSpadesResult(SpadesBoardResultsSt& result);
    void ShowSpadesBets();
    void ShowError(std::string text);
    void SystemChat(std::string text);
    void ShowMessage(std::string text);
    void ShowKibitzerDetails(SelectedKibitzerSt* details);
    void ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details);
    void TeacherBlockFlagReceive(bool blocked);
    void ProhibitFlagReceive(bool prohibited);
    void AcceptExposeHand(const std::array<Direction, 4>& directions,
                          const std::array<std::string, 4>& names,
                          const std::array<bool, 4>& exposed);
    void AcceptExposeAll(bool exposed, bool announce);
    void PutExposeAll(bool exposed);
    bool AcceptNewPlayer(std::string name, Direction direction, const PlayerForReqSt& player);
    void AddPlayerToMyTable(std::string name, Direction direction);
    void AddKibitzerToMyTable(std::string name, KibitzMode mode, bool first_flag, bool second_flag);
    void KibitzerLeftTable(std::string name, bool first, bool second, bool third, bool fourth);
    void ChangeKibitzMode(KibitzMode mode, bool flag, Direction direction, bool from_server);
    void JoinRejected(std::string name, Direction direction, RejectReason reason);
    void PlayerLeftTable(std::string name, Direction direction, LeaveReason reason);
    void InitResults();
    void StartSit();
    void CancellCallForTD();
    void DisablePlaying(long value);
    void StartGame();
    void AnswerEducationBoard(unsigned int board_id, bool found);
    void ExplainBid(Direction asker, int number);
    void AcceptBidExplanation(std::string text, int number, Direction direction);
    void AcceptRejectClaim(Direction claimant, int tricks, std::string explanation);
    void ClaimRejected(Direction answering, Direction claimant);
    void ClaimAccepted(Direction claimant, int tricks);
    void AddBid(Direction bidder, const BidSeq& call);
    void AddCard(Direction direction, const Card& card);
    void RemoveCard(Direction direction, const Card& card);
    void SetLeader(Direction leader, Direction dummy);
    void SetBidDirection(Direction bidder);
    void ShowScore(const Contract& contract, Direction declarer, int result, const CScore& score);
    void ShowBoardResults(BoardResultsSt& results);
    void ShowOneBoardResult(BoardResultsSt& result);
    void GetVideoProperties();
    unsigned long StartVideoConnection(ConfirmVideoConnectionSt confirmation);
    unsigned long InitVideoConnection();
    unsigned long VideoStarted();
    unsigned long VideoStopped();
    void ReplayBoard(GameInfoMessageSt* game);
    void ReplayInfoViewLobby(std::span<const uint8_t> message);
    void SeatTaken();
    void EnableLeave();
    void MoveToNextRound();
    void InformChangeMode();
    void SessionLost();
    void ChatRxd(std::span<const uint8_t> message);
    void SkipHand();
    void SetConvention(std::string card, bool ours);
    void SetConventionTeacher(std::string card);
    void AcceptRejectUndo(Direction requester, bool call_undo, int trick_number);
    void UndoRejected(Direction answering, Direction asker, bool call_undo);
    void UndoAccepted(Direction asker, bool call_undo, Direction answering);
    void AcceptTourResults(TourResSt* results);
    void ShowBoardHeartsResults(HeartsBoardResultsSt& results);
    void ShowMyCards();
    void SetHeartsReplayAdditionalInfo(HeartsGameAdditionalInfoSt* info);

    // The window's commands, notices, timers and control events.
    void OnPassCards();
    void OnLeaveButton();
    void OnDirectorMenu();
    void OnTeacherButton();
    void OnClaim();
    void OnViewLobby();
    void OnOptions();
    void OnHelp();
    void OnRobot();
    void OnUndoButton();
    void OnLegend();
    void OnMainWorkTimer();
    void OnLeaveFallbackTimer();
    void OnYourTurnTimer();
    void OnBidSoundTimer();
    void OnTrickShownTimer();
    void OnClickPictureBottom(int32_t x, int32_t y);
    void OnClickPictureLeft(int32_t x, int32_t y);
    void OnClickPictureRight(int32_t x, int32_t y);
    void OnClickPictureTop(int32_t x, int32_t y);
    void OnExplanationRequested(int16_t bid_number);
    // Events of the results control: the selected board arrives as (number, ID).
    void OnReplay(int32_t board_id, int32_t game_id);
    void OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id);
    void OnSelectedBoard(int32_t board_number, int32_t board_id);
    void OnPassingCardSelectBottom(int32_t x, int32_t y, int16_t slot);

    void CreateConventionCardDlg();
    void TeacherShowConventionCard();
    unsigned long DistributeCC(const std::string& card_text);
    // Claims (ClaimsPart) and undo (UndoPart).
    void EnableClaimButton(bool enabled);
    // The seat before `direction`.
    static Direction PreviousDirection(Direction direction);

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    // A new TableC or TournamentTableC, prepared and initialised with the current GUI.
    void OpenSession(const std::string& table_name);
    // Ends the open session outside its callbacks: terminates and frees it.
    void EndSession();
    // The session ended itself inside a notice: freed from the hand-over.
    void OnSessionEnded(TableC* ended);
    // Frees the earlier GUI objects no session or chat refers to any more.
    void FreeRetiredGuis();
    // Binds the seat records to the hands and pictures of the view, bottom, right, left, top;
    // stops at the first hand it cannot reach and answers that failure.
    HRESULT InitSeats();
    void AdviseSinks();
    void DropSinks();
    void OnMinimize();
    // A Sit button at the screen position.
    void OnSit(int position);

    // Play (PlayPart): the automatic card, the game clock of a money table, the content page.
    void ChooseAutomaticCard(int position);
    void StartGameClock();
    void StopGameClock();
    void OpenContentPage();
    void CloseContentPage();
    // The place the session holds for the user, as the server granted it.
    KibitzMode OwnKibitzMode();

    Logging log_;
    Services services_;
    std::unique_ptr<qtkit::HandOver> own_hand_over_;
    std::unique_ptr<sundrykit::SoundPlayer> own_sounds_;
    qtkit::HandOver* hand_over_;
    sundrykit::SoundPlayer* sounds_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Counts the windows the control was given and lost.
    uint64_t window_generation_ = 0;
    QPointer<QWidget> window_;
    com::ComPtr<com::ConnectionPoint> events_;

    class DetachedView;
    std::unique_ptr<TableView> detached_view_;
    TableView* view_;
    TableDialogs dialogs_;
    std::unique_ptr<OnPaintItems> paint_items_;
    SeatRecords seats_;
    ShowPlayerTurn turn_indicators_;
    com::ComPtr<IBoardX> board_;
    com::ComPtr<IAuctrail> history_;
    GuiAuctrailCtl auctrail_;
    std::unique_ptr<com::SinkTable> sinks_;
    GUIkibitzer kibitzers_;
    GuiResultsCtl results_;

    std::unique_ptr<TableC> session_;
    std::vector<std::unique_ptr<TableC>> ending_sessions_;
    SessionChannel chat_channel_;
    std::unique_ptr<ChatC> chat_;
    GuiTable* chat_gui_ = nullptr;
    std::unique_ptr<GuiTable> gui_;
    std::vector<std::unique_ptr<GuiTable>> retired_guis_;

    TableSettings settings_;
    SeatMap seat_map_;
    std::array<std::string, 4> seat_names_{};

    // Opening parameters.
    std::string user_name_;
    std::string room_name_;
    std::string server_address_;
    // The room flags given to Init, and the edition they and its flags make.
    int room_flags_ = 0;
    engine::Edition edition_;
    int player_mode_ = 0;
    bool desk_gui_ = false;
    bool prepared_to_open_ = false;

    bool teacher_mode_ = false;

    // Players and kibitzers coming and going, the player details and the view of the room
    // (PlayersPart); the end of the table (LeavingPart).
  public:
    // Shows the details of `player` over the table window (null: nothing) and answers the
    // accept answer; `direction` is a seat or -1. Nothing shows once the table is ending.
    bool ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode, int direction);
    // The kibitzers page chose another kibitzer (WM_APP+105).
    void OnKibitzerChosen();
    void OnLobbyViewTimer();
    // Wait cursor, the request when a session exists, cursor back.
    void GetPlayerInformation(const std::string& user_name);

    // The director's tools (TeachingPart). Each answers the request's result (0 when nothing was
    // sent).
  public:
    unsigned long CallTD();
    unsigned long CancellTableCall();
    unsigned long EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                         int value, bool can_rejoin);
    void ViewPreviousChat();
    unsigned long AdjustScoreReq(int board_id, int game_id, int level, int strain, int declarer,
                                 int doubling, int tricks, const std::string& reason);
    // Gives the control's tool tip the text.
    void SetControlTooltip(int control, const std::string& text);

  public:
    // Sends `text` to `target` (the target box's text) and shows the echo.
    void SendChat(const std::string& text, const std::string& target);
    // Adds a row to the chat list; a money table hides the user names in the prefix.
    void AddChatLine(const std::string& text, const std::string& prefix, int icon);

    // Hearts (HeartsPart): the cards received in the passing, for StartGame; the end of the
    // game at 100 (false when it ended).
  public:
    std::array<int16_t, 3> TakeReceivedCardPositions();
    bool CheckHeartsGameEnd();
    void DisableUndo();

  private:
    // The topic parts, which hold the state and logic of the table's topics; made last and
    // ended first.
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
