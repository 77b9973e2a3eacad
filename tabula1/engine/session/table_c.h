#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/game/game_table.h"
#include "tabula1/engine/game/table_channel.h"
#include "tabula1/engine/players/table.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/held_notices.h"
#include "tabula1/gui/base_table_gui.h"
#include "wirelink/protocol/base_comm_st.h"

// The client side of one table: the user's seat or watching position, the players and
// kibitzers, the game session and the channel to the server. Everything the server says about
// the table arrives through OnReceive; the requests send on the user's actions. It runs on the
// window thread only and takes no lock.
//
// Lifetime: the owner frees the session, never inside one of its callbacks. A session that is
// terminated while it handles a notice calls its ended handler once that notice is done; the
// handler frees it later (the table control posts the deletion to the window thread).
class TableC : public Table, public GameTable {
  public:
    using ChannelFactory =
        std::function<std::unique_ptr<TableChannel>(Communicating* listener, const Logging& log)>;
    using GameFactory = std::function<std::unique_ptr<GameC>(
        GameTable* table, BaseTableGui* gui, Logging& log, bool spades, bool hearts, bool rubber)>;
    using EndedHandler = std::function<void(TableC* session)>;

    // The video partner's direction while no video runs.
    static constexpr int32_t kNoVideo = -1;

    explicit TableC(Logging& log);
    ~TableC() override;

    // Replace how the channel and the game sessions are made (tests); call before Init.
    void SetChannelFactory(ChannelFactory factory) { channel_factory_ = std::move(factory); }
    void SetGameFactory(GameFactory factory) { game_factory_ = std::move(factory); }
    // Called once, after the notice during which the session was terminated; it must free the
    // session later, not inside the call.
    void SetEndedHandler(EndedHandler handler) { ended_handler_ = std::move(handler); }

    // Opens the table's channel "Table" + table name; the room name is not used.
    unsigned long Init(BaseTableGui* gui, std::string user_name, std::string table_name,
                       std::string server_address, std::string room_name);
    // Closes the channel, frees the game session, the seats and kibitzers; always 0.
    unsigned long Terminate();
    bool IsTerminated() const { return terminated_; }
    // A notice is being handled: a Terminate now calls the ended handler when it is done.
    bool IsReceiving() const { return receiving_ > 0; }
    unsigned long BlockRx();
    unsigned long GetIP(std::string& address);
    // While a question of the user holds the end of the table, a notice that would end it waits
    // with every notice after it (HeldNotices). Once the answer is in, DeliverHeldNotice hands
    // the first one waiting to OnReceive; false when none waits. The notice may end the session:
    // the caller checks that it still has it before the next.
    void HoldEndNotices() { held_notices_.Hold(); }
    void ReleaseEndNotices() { held_notices_.Release(); }
    bool DeliverHeldNotice();

    // Communicating: the dispatch of every notice of the table's channel.
    void OnReceive(std::string sender, const uint8_t* message, size_t length) override;

    // Slots of the table sessions.
    // Frees the seat; engine::kPlayerDoesNotExist, with its line, when it was free.
    engine::ResultCode RemovePlayer(const int& direction) override;
    virtual bool IsTournament() const { return false; }
    virtual unsigned long Refresh(bool from_open_table);

    // Accessors.
    TableChannel* GetComm() { return channel_.get(); }
    BaseTableGui* GetGui() { return gui_; }
    // The user's record; null until the server sent it.
    Player* GetMyPlayer() { return my_player_.get(); }
    // The same record shared, for a holder that keeps it (the chat session): it stays valid
    // when the session replaces or frees its own.
    std::shared_ptr<Player> SharedMyPlayer() const { return my_player_; }
    Direction& GetMyDirection() override { return my_direction_; }
    void SetMyDirection(Direction direction) { my_direction_ = direction; }
    engine::KibitzMode GetKibitzMode() const override { return kibitz_mode_; }
    void SetKibitzMode(engine::KibitzMode mode) { kibitz_mode_ = mode; }
    const std::string& GetMyUserName() const override { return user_name_; }
    GameC* GetGame() { return game_.get(); }
    // Numbers that tell this session and its game from any other, where an address cannot: a
    // new object may take a freed one's address. Each session has its own; the game's changes
    // whenever the game session is dropped or replaced.
    uint64_t GetGeneration() const { return generation_; }
    uint64_t GetGameGeneration() const { return game_generation_; }
    bool IsReconnectPlayer() const { return reconnect_; }
    int GetReconnectDirection() const { return reconnect_direction_; }
    // The direction is kept only with reconnect true.
    void SetReconnectPlayer(bool reconnect, int direction);
    void SetSitRequested() { sit_requested_ = true; }
    bool IsSitRequested() const { return sit_requested_; }
    // The dummy plays the declarer's cards here; it is also the robot-partner flag the table
    // control sets when the user leads and the partner is a robot.
    bool GetDummyInsteadDeclarerFlag() const { return dummy_instead_declarer_; }
    void SetDummyInsteadDeclarerFlag(bool flag) { dummy_instead_declarer_ = flag; }
    // The dummy plays the user's cards as declarer: the user's own hand stays closed.
    bool GetDeclarerReplacedFlag() const { return declarer_replaced_; }
    void SetDeclarerReplacedFlag(bool flag) { declarer_replaced_ = flag; }
    bool IsDealRunning() const { return deal_running_; }
    void SetDealRunning(bool running) { deal_running_ = running; }
    // The game and the money and rubber kinds of the table, which the table control sets.
    void SetSpades(bool spades);
    void SetRubber(bool rubber) { edition_.SetRoom(engine::Edition::kRubber, rubber); }
    void SetHearts(bool hearts);
    bool IsSpades() const { return edition_.spades(); }
    bool IsRubber() const { return edition_.rubber(); }
    bool IsHearts() const { return edition_.hearts(); }
    const engine::Edition& GetEdition() const { return edition_; }
    int32_t GetScoringType() const { return scoring_type_; }
    void SetCountAsPlayedFlag() { count_as_played_ = true; }
    // Reads and clears the flag.
    bool TakeCountAsPlayedFlag();
    const std::string& GetConventionCardNS() const { return convention_ns_; }
    const std::string& GetConventionCardEW() const { return convention_ew_; }
    // The video partner's direction, kNoVideo when no video runs.
    int32_t GetVideoPartner() const { return video_partner_; }

    // Money play and the running spades and hearts totals.
    void SetMoneyPlay(bool money);
    bool IsMoneyPlay() const { return edition_.money(); }
    int16_t& GetSpadesBagsNS() override { return bags_ns_; }
    int16_t& GetSpadesBagsEW() override { return bags_ew_; }
    std::vector<SpadesHandRecord>& GetSpadesHands() override { return spades_hands_; }
    std::vector<HeartsHandRecord>& GetHeartsHands() override { return hearts_hands_; }
    void SetSpadesTotalNS(int32_t total) override { spades_total_ns_ = total; }
    void SetSpadesTotalEW(int32_t total) override { spades_total_ew_ = total; }
    int32_t GetSpadesTotalNS() const { return spades_total_ns_; }
    int32_t GetSpadesTotalEW() const { return spades_total_ew_; }
    void SetHeartsTotals(int32_t north, int32_t east, int32_t south, int32_t west) override;
    // 0 for a direction outside 0 to 3.
    int32_t GetHeartsTotal(int direction) const;

    // GameTable: sends a whole message on the channel; engine::kSessionNotInitialized without one.
    engine::ResultCode Send(std::span<const uint8_t> message) override;

    // Further requests.
    unsigned long GetMyFullPlayer();
    unsigned long GetGameInfo(int board_id, int game_id);
    // Asks for the next deal when one has ended (only the seat that is to ask); 0 when nothing
    // was sent.
    unsigned long GameOver();
    unsigned long DistributeCCReq(std::string card, bool teacher, bool money_room);
    unsigned long AdjustScoreReq(int game_id, int board_id, int level, int tricks,
                                 const int& strain, const int& doubling, int declarer,
                                 std::string comment);
    unsigned long SendProhibitFlagChanged(bool flag);
    unsigned long GetFullInfoLobby(std::string user_name);
    unsigned long GetPlayerInformation(std::string user_name);
    unsigned long BlockFromTeacher(bool flag);
    unsigned long SetExposeHand(bool flag);

    // Friends, video, kibitzers and money.
    unsigned long AddFriend(std::string name);
    unsigned long AddUndesirable(std::string name);
    unsigned long SetNeutral(std::string name);
    unsigned long RequestVideoConnection(int direction);
    unsigned long StopVideo();
    unsigned long GetKibitzerDetails(std::string name);
    unsigned long EjectKibitzerReq(std::string name, bool take_seat, int direction, uint8_t leave);
    unsigned long ChangeBanKibitzerReq(int flag);
    unsigned long SetDummyInsteadDeclarer(uint8_t flag);
    unsigned long SendReplyNextBoard4Money(uint8_t first, uint8_t second);

    // Requests of the seating. Sit is also the answer to 405.
    virtual unsigned long LeaveTableReq(bool terminate_on_leave);
    virtual unsigned long JoinAsPlayerReq(const int& direction, std::string player_name);
    virtual engine::ResultCode Sit(std::string name, const int& direction);
    unsigned long JoinAsKibitzerReq(const int& mode, const bool& mode_change, const bool& director,
                                    const bool& second);
    // With `take_seat` the kibitzer stops watching to sit at `direction`; otherwise -1 is sent.
    unsigned long LeaveKibitzingReq(bool take_seat, int direction, bool leave);
    unsigned long EjectPlayerReq(int direction);
    unsigned long SkipHandReq(int value);
    unsigned long ChangeKibitzModeReq(const int& mode, const bool& flag);
    // Asks the server for the picture of the player at `direction` (314).
    unsigned long GetPlayerPicture(std::string name, int direction);
    // The user's answer to a player asking to sit (402): 308 when accepted, 307 otherwise. The
    // window answers when the user has decided, inside AcceptNewPlayer or later; an answer to a
    // question no longer open (answered, or the table was left) sends nothing.
    unsigned long AnswerJoinRequest(std::string name, int direction, bool accept);
    // Both seats of the opposing partnership hold robots.
    bool AreOpponentsRobots();

  protected:
    // Handlers of the notices, called by the dispatch with the fields of the message already
    // read and checked (directions 0 to 3 where a seat is named). AskJoinTable asks the window
    // through AcceptNewPlayer: a true answer is the user's acceptance, sent at once; on false
    // the window answers through AnswerJoinRequest.
    virtual engine::ResultCode AcceptFullInfo(const TableInfoReader& reader);
    virtual engine::ResultCode AcceptPlayer(const FullPlayerReader& reader);
    virtual engine::ResultCode AskJoinTable(std::string name, int32_t direction,
                                            std::span<const uint8_t> request);
    virtual engine::ResultCode JoinRejected(std::string name, int32_t direction, int32_t reason);
    virtual engine::ResultCode PlayerSeated(std::span<const uint8_t> block, int32_t direction,
                                            int refresh, int32_t start_timer);
    virtual engine::ResultCode PlayerKibitzing(std::string name, int32_t mode, bool director,
                                               bool second);
    virtual engine::ResultCode PlayerLeft(int32_t direction, int32_t reason);
    virtual engine::ResultCode KibitzerLeft(std::string name, bool end_of_stay, bool second,
                                            bool third, bool ejected);
    virtual engine::ResultCode TableClosed();
    virtual engine::ResultCode TreatSitResult(engine::ResultCode result);
    virtual engine::ResultCode TreatKibitzResult(engine::ResultCode result);
    virtual engine::ResultCode TreatLeaveResult(engine::ResultCode result);
    virtual engine::ResultCode TreatGameCreatedResult(engine::ResultCode result);
    virtual engine::ResultCode AcceptPlayerPicture(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptBoardResults(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptBoardSpadesResults(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptBoardHeartsResults(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptOneBoardResult(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptOneBoardSpadesResult(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptCC(std::span<const uint8_t> message);
    virtual engine::ResultCode AcceptTourResults(std::span<const uint8_t> message);

    // Handlers built here.
    engine::ResultCode GameStarted();
    engine::ResultCode AcceptGameInfo(std::span<const uint8_t> message);
    engine::ResultCode AcceptFullInfoLobby(std::span<const uint8_t> message);
    engine::ResultCode ConfirmVideo(std::span<const uint8_t> message);
    engine::ResultCode StartVideo(std::span<const uint8_t> message);
    engine::ResultCode AcceptVideoStarted(std::span<const uint8_t> message);
    engine::ResultCode AcceptVideoStopped();
    engine::ResultCode SessionLost();
    void UpdateConnectionSpeeds(const ConnectionSpeedsSt& speeds);

    // Ends the game session. While a notice is being handled its handler may still be running
    // (a window call inside it ended the table or a nested notice replaced the game), so the
    // session is kept until the outermost notice is done.
    void DropGame();
    // Drops the old game session and makes a new one; null when the factory made none.
    GameC* NewGame();
    // A new game session asking for the deal (600); engine::kTableOutOfMemory, logged under
    // `operation`, when none was made.
    engine::ResultCode StartNewGame(const char* operation);
    // A game session exists and has its deal.
    bool HasDealInPlay() const;
    // Seats another player announced by 406, shows it, asks for its picture and video, and
    // names it the user's partner when it sits opposite.
    engine::ResultCode SeatNewPlayer(const std::shared_ptr<Player>& player, int32_t direction);
    // The give-back check of a tournament substitute, once one is due (the user seated as a
    // substitute): the returning player is among the kibitzers, so the user turns into a
    // kibitzer of the own seat.
    void GiveBackSeat(bool forget_returning_player);
    // The own player record becomes the seat's record (or a record the session keeps).
    void SetMyPlayer(std::shared_ptr<Player> player) { my_player_ = std::move(player); }
    // A SeatRequestSt (304, 305, 312): name, direction, take-seat, leave and ejected flags.
    static constexpr size_t kSeatRequestSize = 62;
    static std::vector<uint8_t> SeatRequest(int32_t type, const std::string& name,
                                            int32_t direction, bool take_seat, uint8_t leave,
                                            bool ejected);
    // Logs "<operation> - Session not initialized." at level 1; engine::kSessionNotInitialized.
    unsigned long NotInitialized(const char* operation);
    // Sends a built message; engine::kSessionNotInitialized without a channel.
    unsigned long SendMessage(const std::vector<uint8_t>& message);
    // Logs "<operation> - Started", sends what `build` makes when `ready` (else the
    // not-initialized line) and logs "<operation> - End. result = %d"; the result.
    unsigned long RunRequest(const char* operation, bool ready,
                             const std::function<std::vector<uint8_t>()>& build);
    bool HasChannelAndName() const { return channel_ != nullptr && !user_name_.empty(); }

    BaseTableGui* gui_ = nullptr;
    std::string user_name_;
    engine::KibitzMode kibitz_mode_ = engine::KibitzNone;
    Direction my_direction_ = North;
    bool leave_requested_ = false;
    bool terminate_on_own_leave_ = false;
    bool substitute_return_ = false;
    std::string returning_player_;
    std::string convention_ns_;
    std::string convention_ew_;

    // The handler of a notice, with the header already read.
    using NoticeHandler = engine::ResultCode (TableC::*)(const BaseCommSt& header,
                                                         std::span<const uint8_t> message);
    // One row of the dispatch: the notice's type, the line logged when it arrives (none when
    // null), its handler, and whether it is handled only when its header reports success
    // (otherwise `failure_line`, or "OnReceive - Not Success", is logged).
    struct NoticeRoute {
        int32_t type;
        const char* line;
        NoticeHandler handler;
        bool needs_success = false;
        const char* failure_line = nullptr;
        DebugLevel level = DebugNotice;
    };
    // Handlers that take the message, or nothing, as route handlers.
    template <engine::ResultCode (TableC::*Handler)(std::span<const uint8_t>)>
    engine::ResultCode WithMessage(const BaseCommSt&, std::span<const uint8_t> message) {
        return (this->*Handler)(message);
    }
    template <engine::ResultCode (TableC::*Handler)()>
    engine::ResultCode WithoutMessage(const BaseCommSt&, std::span<const uint8_t>) {
        return (this->*Handler)();
    }
    // True when the notice waits, kept, for the user's answer to a question that holds the end
    // of the table; a subclass asks before it handles a notice of its own.
    bool HeldForTheAnswer(const std::string& sender, const uint8_t* message, size_t length);
    // A notice that does not wait, handled through the routes.
    void ReceiveNotice(std::string sender, const uint8_t* message, size_t length);
    // A notice is being handled; once the outermost is done the game sessions it dropped are
    // freed and, when the session was terminated meanwhile, the ended handler is called.
    void NoticeStarted() { ++receiving_; }
    void NoticeDone();
    // The row's line, its success test and its handler.
    engine::ResultCode Route(const NoticeRoute& route, const BaseCommSt& header,
                             std::span<const uint8_t> message);

    // Steps of one notice after its header was read: the connection speeds, the table's row of
    // its type, or the game session.
    engine::ResultCode Dispatch(const BaseCommSt& header, const std::string& sender,
                                std::span<const uint8_t> message);
    // Logs a notice dropped for `reason` (a record's refusal); engine::kNullMessage.
    engine::ResultCode Refuse(int32_t type, std::span<const uint8_t> message,
                              std::string_view reason);
    // Reads `Record` from a notice; false, logged by Refuse, when the record refuses it.
    template <typename Record>
    bool ReadNotice(int32_t type, std::span<const uint8_t> message, Record& record) {
        std::string problem;
        if (Record::Read(message, record, problem)) {
            return true;
        }
        Refuse(type, message, problem);
        return false;
    }

  private:
    // The steps of 400 after its checks: name, options, seats, kibitzers and a game session.
    engine::ResultCode FillTable(const TableInfoReader& reader);
    // Seats the player listed at `direction` of 400 and asks for its picture (and the own
    // record when it is the user).
    engine::ResultCode SeatListedPlayer(const TableInfoReader& reader, int direction);
    // The answer 8208: no prepared boards are left for the table.
    void NoPreparedBoards();
    // Sends the answer to a join request (308 accepted, 307 refused) with its line.
    unsigned long SendJoinAnswer(const std::string& name, int direction, bool accept);
    // The table's own rows.
    static std::span<const NoticeRoute> Routes();
    // Handlers of the table's notices (table_c_notices.cpp, table_c_window_notices.cpp): each
    // reads its record and calls the handler or the window.
    engine::ResultCode OnFullTableInfo(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnFullSeatcard(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnAskJoinAsPlayer(const BaseCommSt& header,
                                         std::span<const uint8_t> message);
    engine::ResultCode OnJoinRejected(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnJoinAccepted(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnPlayerSeated(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnPlayerKibitzing(const BaseCommSt& header,
                                         std::span<const uint8_t> message);
    engine::ResultCode OnPlayerLeft(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnKibitzerLeft(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnGameCreated(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnBoardResults(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnOneBoardResult(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnKibitzerDetails(const BaseCommSt& header,
                                         std::span<const uint8_t> message);
    engine::ResultCode OnPlayerDetailsViewLobby(const BaseCommSt& header,
                                                std::span<const uint8_t> message);
    engine::ResultCode OnProhibitFlag(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnTeacherBlock(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnExposeAll(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnPutExposeAll(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnExposeHand(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnKibitzingNotAllowed(const BaseCommSt& header,
                                             std::span<const uint8_t> message);
    engine::ResultCode OnTeamInfo(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnNextBoard4Money(const BaseCommSt& header,
                                         std::span<const uint8_t> message);
    engine::ResultCode OnMoneyCategory(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnCashBalance(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnHeartsReplayInfo(const BaseCommSt& header,
                                          std::span<const uint8_t> message);
    engine::ResultCode OnHeartsPassingInfo(const BaseCommSt& header,
                                           std::span<const uint8_t> message);
    engine::ResultCode OnRubberBoardResult(const BaseCommSt& header,
                                           std::span<const uint8_t> message);
    engine::ResultCode OnRubberGameResult(const BaseCommSt& header,
                                          std::span<const uint8_t> message);
    engine::ResultCode OnRubberGameWinner(const BaseCommSt& header,
                                          std::span<const uint8_t> message);
    engine::ResultCode OnChat(const BaseCommSt& header, std::span<const uint8_t> message);
    // A one-flag notice shown by `show`.
    engine::ResultCode FlagNotice(int32_t type, std::span<const uint8_t> message,
                                  void (BaseTableGui::*show)(bool));
    // A record handed whole to the window by `show`.
    template <typename Record>
    engine::ResultCode ShowRecord(int32_t type, std::span<const uint8_t> message,
                                  void (BaseTableGui::*show)(Record*));
    // False, with the failure line, when the notice's result field is not 0.
    bool Succeeded(const BaseCommSt& header, const char* failure_line = nullptr);
    engine::ResultCode PassToGame(int32_t type, const std::string& sender,
                                  std::span<const uint8_t> message);
    engine::ResultCode SpadesTotals(std::span<const uint8_t> message);
    engine::ResultCode HeartsTotals(std::span<const uint8_t> message);
    engine::ResultCode DummyInsteadDeclarer();
    engine::ResultCode FriendRelation(const std::string& name, int32_t relation);

    ChannelFactory channel_factory_;
    GameFactory game_factory_;
    EndedHandler ended_handler_;
    std::unique_ptr<TableChannel> channel_;
    std::unique_ptr<GameC> game_;
    const uint64_t generation_;
    uint64_t game_generation_ = 0;
    // Game sessions dropped while a notice was handled, freed when it is done.
    std::vector<std::unique_ptr<GameC>> dropped_games_;
    std::shared_ptr<Player> my_player_;
    bool dummy_instead_declarer_ = false;
    bool declarer_replaced_ = false;
    bool deal_running_ = false;
    // GameOver ran for the current game; a scored game was replaced before GameOver ran for it.
    bool game_over_done_ = false;
    bool ended_deal_replaced_ = false;
    engine::Edition edition_;
    int16_t bags_ns_ = 0;
    int16_t bags_ew_ = 0;
    int32_t video_partner_ = kNoVideo;
    // The partner this seat asked for video, until the answer came.
    int32_t video_asked_ = kNoVideo;
    bool terminated_ = false;
    // Notices waiting for the user's answer to the Leave question.
    HeldNotices held_notices_;
    // Depth of OnReceive calls in progress and whether Terminate ran inside one.
    int receiving_ = 0;
    bool terminated_while_receiving_ = false;
    int32_t scoring_type_ = 0;
    bool sit_requested_ = false;
    bool reconnect_ = false;
    bool count_as_played_ = false;
    int reconnect_direction_ = -1;
    std::vector<SpadesHandRecord> spades_hands_;
    std::vector<HeartsHandRecord> hearts_hands_;
    int32_t spades_total_ew_ = 0;
    int32_t spades_total_ns_ = 0;
    std::array<int32_t, 4> hearts_totals_{};
};
