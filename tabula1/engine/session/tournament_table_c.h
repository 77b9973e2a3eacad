#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tabula1/engine/records/saved_chat_line_st.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"

// The table session of a tournament table: takes the round time, the cancelled director calls
// and the chat saved for the director itself, lets the director remove a player from the
// contest and a player call or dismiss the director, and ends the session when the user's own
// seat is vacated unless the user asked to stay.
class TournamentTableC : public TableC {
  public:
    explicit TournamentTableC(Logging& log);

    // Handles the tournament's own notices with its own lines alone, and passes every other one
    // to the table session unless the session has ended.
    void OnReceive(std::string sender, const uint8_t* message, size_t length) override;

    bool IsTournament() const override { return true; }
    // Asks for the table without the from-open-table flag; always 0.
    unsigned long Refresh(bool from_open_table) override;
    // With false the user stays at the table after giving up the seat.
    unsigned long LeaveTableReq(bool end_session) override;

    engine::ResultCode AcceptRoundTime(int current_round, int seconds, int rounds, int round_kind);
    // 316: the name cut to 12 characters, the reason to 199.
    unsigned long EjectPlayerFromContest(std::string name, std::string reason, int value,
                                         uint8_t flag);
    unsigned long CallTD();
    unsigned long DismissTD();
    unsigned long CancellTableCall();
    // Writes the saved chat to "Table<name>chat.txt" in the user's data folder, the table name
    // reduced to safe characters, and returns the file's path; empty when it could not be
    // written.
    std::string GetPreviousChat();

  protected:
    engine::ResultCode PlayerLeft(int32_t direction, int32_t reason) override;
    engine::ResultCode AcceptFullInfo(const TableInfoReader& reader) override;

  private:
    // 406, 418, 420 and 443 are the tournament's own.
    static std::span<const NoticeRoute> ExtraRoutes();
    // The tournament's notice handlers, each with its exceptions logged as the tournament's.
    template <engine::ResultCode (TournamentTableC::*Handler)(const BaseCommSt&,
                                                              std::span<const uint8_t>)>
    engine::ResultCode Guarded(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnPlayerSeated(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnRoundTime(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnCancelAllCalls(const BaseCommSt& header, std::span<const uint8_t> message);
    engine::ResultCode OnSavedChat(const BaseCommSt& header, std::span<const uint8_t> message);
    // Sends a header-only request or a built one, with the director requests' log lines.
    unsigned long DirectorRequest(const char* operation, const char* start_line,
                                  const char* failure_line, const std::vector<uint8_t>& message);

    std::vector<SavedChatLineSt> saved_chat_;
    bool stay_after_leave_ = false;
};
