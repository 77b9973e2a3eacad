#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/com/com_object.h"
#include "platform/com/connection_interfaces.h"
#include "platform/com/connection_point.h"
#include "platform/com/control_widget.h"
#include "platform/com/sink_table.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/table_core.h"

// The table control: shows one table at a time in its window, holds that table in its core
// and raises _ITabula2Events to the client program. Runs on the window thread.
class CTable : public com::ComObject<ITabula2, IConnectionPointContainer, IControlWidget>,
               private table::TableCore::Host {
  public:
    using Services = table::TableServices;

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
    void OnInitTable(table::TableView& view, dialogs::TableDialogs dialogs);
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
    // The table's state, its sessions and its topic parts.
    table::TableCore& core() { return *core_; }

    // The deal on the table and what the reactions ask of it.
    void ClearTable(bool leave_form, bool round_finished);
    void SetHandCards();
    void SetSingleHand(Direction direction, bool show);
    void HideSitButtons();
    void ReplayAuction(GameC& game);
    void ClearContractPictures();
    void EnableTurnHand(Direction direction);
    void HandleTurnToPlay(Direction direction);
    void SetCurrentDirection(Direction direction);
    void ShowDummy(Direction dummy);
    void UpdateTrickScore(Direction winner, int tricks);
    void ShowSeatRoleIcon(Direction direction);
    void LeaveAndExit();

    // State the GUI object and the later reactions read.
    bool IsTournament() const { return core_->Edition().tournament(); }
    bool IsExiting() const;
    // The leave request went to the server (the leave paths set it).
    void SetLeaveRequestSent();
    // The game clock hand-over.
    void PauseGameClock();
    void SetNewGameClockStart(int start);

    // Spades (SpadesPart): the running totals with the bags and the end of a game at 500.
    void ShowSpadesTotals();
    void CheckSpadesGameEnd();

    // Seats and layout.
    void RotateSeats(Direction bottom);
    void ShowTable();
    void UpdateTableRoundCounter(int current_round, int rounds, int seconds, int round_kind);
    void ShowTeamInfo(int boards, std::string other_table);
    void ShowPictures(Direction direction);
    void SetConnectionSpeed(Direction direction, int speed);
    void ShowIconPlayerOnTable();
    void ShowSpadesTeamOtherTableScore();
    // The contract picture: kept from its first composition until the deal is cleared.
    void SetContract(const Contract& contract);
    const table::ContractPicture& ShowContract(const Contract& contract);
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
    // The money leave dialog's countdown: its length, and its restart.
    void SetDurationLeaveDlg4Money(int seconds);
    void RefreshLeaveDlg4Money();
    void ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind, double cash);
    void ShowNextBoard4Money(int seconds, double cash, bool ask);
    void ClearRabber();
    void SetScoreIntoResultsX(int first, int second, int third, int fourth);
    void ShowDummyInsteadDeclarer(Direction direction);
    void KibitzingNotAllowed();
    void SetShowCards();
    void SetDoubleNil();
    void ShowBoardSpadesResults(SpadesBoardResultsSt& results);
    void ShowOneBoardSpadesResult(SpadesBoardResultsSt& result);
    void ShowSpadesBets();
    // The spades bets: one stored by the bidder's direction, one read by direction or by screen
    // position.
    void StoreSpadesBet(Direction direction, int bet);
    int GetBidDirection(int16_t direction);
    int GetBidPosition(int16_t position);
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
    void AddKibitzerToMyTable(std::string name, engine::KibitzMode mode, bool director,
                              bool teacher);
    void KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher, bool ejected);
    void ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction,
                          bool ask_approval);
    void JoinRejected(std::string name, Direction direction, engine::RejectReason reason);
    void PlayerLeftTable(std::string table_name, Direction direction, engine::LeaveReason reason);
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
    // The own video properties: a copy of the stored ones, and stored anew.
    VIDEOPROPERTIES StoredVideoProperties();
    void SetVideoProperties(const VIDEOPROPERTIES& properties);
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

    // Shows the details of `player` over the table window (null: nothing) and answers the
    // accept answer; `direction` is a seat or -1. Nothing shows once the table is ending.
    bool ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                           Direction direction);
    // The kibitzers page chose another kibitzer (WM_APP+105).
    void OnKibitzerChosen();
    void OnLobbyViewTimer();
    // Wait cursor, the request when a session exists, cursor back.
    void GetPlayerInformation(const std::string& user_name);
    // The director's tools (TeachingPart). Each answers the request's result (0 when nothing was
    // sent).
    unsigned long CallTD();
    unsigned long CancellTableCall();
    unsigned long EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                         int value, bool can_rejoin);
    void ViewPreviousChat();
    unsigned long AdjustScoreReq(int board_id, int game_id, int level, int strain,
                                 Direction declarer, int doubling, int tricks,
                                 const std::string& reason);
    // Gives the control's tool tip the text.
    void SetControlTooltip(int control, const std::string& text);
    // Sends `text` to `target` (the target box's text) and shows the echo.
    void SendChat(const std::string& text, const std::string& target);
    // Adds a row to the chat list; a money table hides the user names in the prefix.
    void AddChatLine(const std::string& text, const std::string& prefix, int icon);
    // Hearts (HeartsPart): the cards received in the passing, for StartGame; the end of the
    // game at 100 (false when it ended).
    std::array<int16_t, 3> TakeReceivedCardPositions();
    bool CheckHeartsGameEnd();
    void DisableUndo();

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    void FireEvent(DISPID dispid, const std::vector<com::Variant>& args) override;
    void EmbedControl(IControlWidget& control, int left, int top, int width, int height) override;
    std::unique_ptr<BaseTableGui> MakeGui() override;

    // Binds the seat records to the hands and pictures of the view, bottom, right, left, top;
    // stops at the first hand it cannot reach and answers that failure.
    HRESULT InitSeats();
    void AdviseSinks();
    void DropSinks();
    // A Sit button at the screen position.
    void OnSit(int position);
    // The automatic card and the content page (PlayPart).
    void ChooseAutomaticCard(int position);
    void OpenContentPage();
    void CloseContentPage();

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QPointer<QWidget> window_;
    com::ComPtr<com::ConnectionPoint> events_;
    std::unique_ptr<com::SinkTable> sinks_;
    bool desk_gui_ = false;
    bool prepared_to_open_ = false;
    std::unique_ptr<table::TableCore> core_;  // made last, ended first
};
