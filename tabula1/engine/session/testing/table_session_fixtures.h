/*
 * Supplies the test doubles and helpers for table session tests. SessionTest builds a session,
 * gives it a factory that hands out a FakeChannel copying every sent message into sent_, and opens
 * it with Open. Receive then feeds a notice to OnReceive and reads the result back from the
 * captured log. WindowFake records window calls and lets a test hook into some of them, while
 * ProbeTable replaces the seating, table and results handlers with lines in journal_. Notice and
 * Request build message bytes with the type at offset 0, and ExpectRequests and ExpectRefused
 * check one request per case.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/testing/recording_table_gui.h"
#include "testing/byte_builder.h"
#include "testing/log_capture.h"

namespace table_test {

using testing_support::ByteBuilder;
using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// A channel that records what it is given and sends nowhere.
class FakeChannel : public TableChannel {
  public:
    // `rx_blocked`, where given, is set once the session blocks its reception: as the
    // transport's, the channel then hands its session nothing more.
    explicit FakeChannel(std::vector<Bytes>& sent, bool* rx_blocked = nullptr)
        : sent_(sent), rx_blocked_(rx_blocked) {}

    // Keeps the arguments as one space-joined line so a test compares them with one string; for
    // example port 80, timeout 30 and 2 sockets end the line in "80 30 2".
    unsigned long Init(std::string host, std::string channel, std::string user, unsigned short port,
                       int timeout_seconds, int sockets) override {
        init = host + " " + channel + " " + user + " " + std::to_string(port) + " " +
               std::to_string(timeout_seconds) + " " + std::to_string(sockets);
        return 0;
    }
    // Copies exactly `length` bytes into a new entry of the shared list.
    unsigned long Send(const void* message, int length) override {
        const auto* bytes = static_cast<const uint8_t*>(message);
        sent_.emplace_back(bytes, bytes + length);
        return 0;
    }
    // Without a flag pointer the call just succeeds.
    unsigned long BlockRx() override {
        if (rx_blocked_ != nullptr) {
            *rx_blocked_ = true;
        }
        return 0;
    }
    unsigned long GetIP(std::string& address) override {
        // A fixed address, so tests can expect it verbatim.
        address = "192.0.2.7";
        return 0;
    }

    std::string init;

  private:
    // Held by reference, so the vector must outlive the channel; SessionTest ensures this by
    // declaring sent_ before table_.
    std::vector<Bytes>& sent_;
    bool* rx_blocked_;
};

// The recording window, also recording the optional operations the table session calls, and
// able to react to the loss of the connection as the table control does.
class WindowFake : public gui_testing::RecordingTableGui {
  public:
    // Each hook runs after the base has recorded the call, so the call is already listed when the
    // hook acts.
    std::function<void()> on_session_lost;
    // The window's answer given inside the question, as a modal dialog would.
    std::function<void()> on_accept_new_player;
    // What the window does when a deal starts, for example a notice run in a nested loop.
    std::function<void()> on_start_game;
    std::function<void()> on_cancel_calls;

    void CancellCallForTD() override {
        RecordingTableGui::CancellCallForTD();
        if (on_cancel_calls) {
            on_cancel_calls();
        }
    }

    void StartGame() override {
        RecordingTableGui::StartGame();
        if (on_start_game) {
            on_start_game();
        }
    }
    void SessionLost() override {
        RecordingTableGui::SessionLost();
        if (on_session_lost) {
            on_session_lost();
        }
    }
    bool AcceptNewPlayer(std::string name, const Direction& direction,
                         const PlayerForReqSt& player) override {
        // The base gives the answer; the hook runs before AcceptNewPlayer returns to the session.
        const bool accept = RecordingTableGui::AcceptNewPlayer(name, direction, player);
        if (on_accept_new_player) {
            on_accept_new_player();
        }
        return accept;
    }
    // These overrides record each call under its name, with only a few fields that tell records
    // apart.
    void ClearRabber() override { Record("ClearRabber"); }
    void KibitzingNotAllowed() override { Record("KibitzingNotAllowed"); }
    void ShowDummyInsteadDeclarer(Direction direction) override {
        Record("ShowDummyInsteadDeclarer", direction);
    }
    void SetSpadesScoreIntoResultsX(int ns, int ew, int ns_bags, int ew_bags) override {
        Record("SetSpadesScoreIntoResultsX", ns, ew, ns_bags, ew_bags);
    }
    void ShowNextBoard4Money(int value, double amount, bool flag) override {
        Record("ShowNextBoard4Money", value, amount, flag);
    }
    void ShowMoneyCategoryInfo(double fee, double prize, int compare_count, int kind,
                               double cash) override {
        Record("ShowMoneyCategoryInfo", fee, prize, compare_count, kind, cash);
    }
    void UpdateCashBalance4Money(double balance) override {
        Record("UpdateCashBalance4Money", balance);
    }
    void UpdateRubberBoardResult(RubberBoardResultSt* result) override {
        Record("UpdateRubberBoardResult", result->board_number, result->ns_total);
    }
    void UpdateRubberGameResult(RubberGameResultToClientSt* result) override {
        Record("UpdateRubberGameResult", static_cast<int>(result->rows.size()));
    }
    void SetRubberGameWinner(RubberGameWinnerSt* winner) override {
        Record("SetRubberGameWinner", static_cast<int>(winner->message.size()));
    }
    void AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) override {
        // Records one fixed card, the third of the second passing entry, to identify the record.
        Record("AddHeartsPassingCards", info->passed[1].cards[2]);
    }
    void RefreshLeaveDlg4Money() override { Record("RefreshLeaveDlg4Money"); }
    void SetNewStartGameTimer(int start) override { Record("SetNewStartGameTimer", start); }
    void SetPauseGameTimer() override { Record("SetPauseGameTimer"); }
    void SetDurationLeaveDlg4Money(int seconds) override {
        Record("SetDurationLeaveDlg4Money", seconds);
    }
    void ShowLeave4Money() override { Record("ShowLeave4Money"); }
    void ShowSpadesTeamOtherTableScore() override { Record("ShowSpadesTeamOtherTableScore"); }
    void ShowBoardResults(BoardResultsSt& results) override {
        Record("ShowBoardResults", results.board_id, static_cast<int>(results.rows.size()));
    }
    void ShowOneBoardResult(BoardResultsSt& result) override {
        Record("ShowOneBoardResult", result.board_id, static_cast<int>(result.rows.size()));
    }
    void ShowBoardSpadesResults(SpadesBoardResultsSt& results) override {
        Record("ShowBoardSpadesResults", results.board_id, static_cast<int>(results.rows.size()));
    }
    void ShowOneBoardSpadesResult(SpadesBoardResultsSt& result) override {
        Record("ShowOneBoardSpadesResult", result.board_id, static_cast<int>(result.rows.size()));
    }
    void ShowBoardHeartsResults(HeartsBoardResultsSt& results) override {
        Record("ShowBoardHeartsResults", results.board_id, results.game_id);
    }
    void AcceptTourResults(TourResSt* results) override {
        Record("AcceptTourResults", static_cast<int>(results->rows.size()));
    }
    void ShowKibitzerDetails(SelectedKibitzerSt* details) override {
        Record("ShowKibitzerDetails", details->user_name,
               static_cast<int>(details->picture.size()));
    }
    void ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) override {
        Record("ShowPlayerDetailsViewLobby", details->user_name,
               static_cast<int>(details->picture.size()));
    }

    // The calls made, without the connection lamps every message refreshes.
    Lines Shown() const {
        Lines shown;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(shown),
                     [](const std::string& line) { return line.rfind("SetConnectionSpeed", 0); });
        return shown;
    }
};

// A table session that records the handlers of the seating, the table information and the
// results with the fields the dispatch gave them.
class ProbeTable : public TableC {
  public:
    // The journal is held by reference and must outlive the session.
    ProbeTable(Logging& log, Lines& journal) : TableC(log), journal_(journal) {}

    using TableC::GameStarted;
    void MarkLeaveRequested() { leave_requested_ = true; }
    void SetOwnPlayer(std::shared_ptr<Player> player) { SetMyPlayer(std::move(player)); }

    engine::ResultCode Sit(std::string name, const int& direction) override {
        // Records the call instead of seating anyone, so TableC's own Sit never runs.
        return Note("Sit(" + name + "," + DirectionName(direction) + ")");
    }

  protected:
    engine::ResultCode AcceptFullInfo(const TableInfoReader& reader) override {
        return Note("AcceptFullInfo(" + reader.GetTableName() + ")");
    }
    engine::ResultCode AcceptPlayer(const FullPlayerReader& reader) override {
        FullPlayerSt record;
        std::string problem;
        reader.GetPlayerRecord(record, problem);
        return Note("AcceptPlayer(" + record.user_name + ")");
    }
    engine::ResultCode AskJoinTable(std::string name, int32_t direction,
                                    std::span<const uint8_t> request) override {
        // The request is logged by size only; a 200-byte request ends the line in ",200)".
        return Note("AskJoinTable(" + name + "," + DirectionName(direction) + "," +
                    std::to_string(request.size()) + ")");
    }
    engine::ResultCode JoinRejected(std::string name, int32_t direction, int32_t reason) override {
        return Note("JoinRejected(" + name + "," + std::to_string(direction) + "," +
                    std::to_string(reason) + ")");
    }
    engine::ResultCode PlayerSeated(std::span<const uint8_t> block, int32_t direction, int refresh,
                                    int32_t timer) override {
        return Note("PlayerSeated(" + std::to_string(block.size()) + "," +
                    DirectionName(direction) + "," + std::to_string(refresh) + "," +
                    std::to_string(timer) + ")");
    }
    engine::ResultCode PlayerKibitzing(std::string name, int32_t mode, bool director,
                                       bool second) override {
        // director and second are written with no comma between them; true and false give "10".
        return Note("PlayerKibitzing(" + name + "," + std::to_string(mode) + "," +
                    std::to_string(director) + std::to_string(second) + ")");
    }
    engine::ResultCode PlayerLeft(int32_t direction, int32_t reason) override {
        return Note("PlayerLeft(" + std::string(DirectionName(direction)) + "," +
                    std::to_string(reason) + ")");
    }
    engine::ResultCode KibitzerLeft(std::string name, bool a, bool b, bool c, bool d) override {
        // The four flags become four digits, as in "1001".
        return Note("KibitzerLeft(" + name + "," + std::to_string(a) + std::to_string(b) +
                    std::to_string(c) + std::to_string(d) + ")");
    }
    engine::ResultCode TableClosed() override { return Note("TableClosed()"); }
    engine::ResultCode TreatSitResult(engine::ResultCode result) override {
        // These record the result code the dispatch passed in, as in "TreatSitResult(5)".
        return Result("TreatSitResult", result);
    }
    engine::ResultCode TreatKibitzResult(engine::ResultCode result) override {
        return Result("TreatKibitzResult", result);
    }
    engine::ResultCode TreatLeaveResult(engine::ResultCode result) override {
        return Result("TreatLeaveResult", result);
    }
    engine::ResultCode TreatGameCreatedResult(engine::ResultCode result) override {
        return Result("TreatGameCreatedResult", result);
    }
    engine::ResultCode AcceptBoardResults(std::span<const uint8_t>) override {
        return Note("AcceptBoardResults()");
    }
    engine::ResultCode AcceptBoardSpadesResults(std::span<const uint8_t>) override {
        return Note("AcceptBoardSpadesResults()");
    }
    engine::ResultCode AcceptOneBoardSpadesResult(std::span<const uint8_t>) override {
        return Note("AcceptOneBoardSpadesResult()");
    }

  private:
    // Every recorded handler returns 0 as its result.
    engine::ResultCode Note(const std::string& line) {
        journal_.push_back(line);
        return 0;
    }
    engine::ResultCode Result(const char* name, engine::ResultCode result) {
        return Note(std::string(name) + "(" + std::to_string(result) + ")");
    }

    Lines& journal_;
};

// A notice of `type`, `size` bytes, with the header's result field.
inline ByteBuilder Notice(int32_t type, size_t size, int32_t result = 0) {
    ByteBuilder bytes(size);
    // The type goes at offset 0 and the header's result field at offset 24; the other bytes are
    // left as ByteBuilder made them.
    bytes.I32(0, type).I32(24, result);
    return bytes;
}

// The expected bytes of a request: its header with the type, then the fields.
inline ByteBuilder Request(int32_t type, size_t size) {
    ByteBuilder bytes(size);
    // Only the type is written; the test writes the fields itself.
    bytes.I32(0, type);
    return bytes;
}

// A request made on a session and the one message it must send.
struct RequestCase {
    const char* what;
    std::function<unsigned long(TableC&)> request;
    ByteBuilder expected;
};

inline void ExpectRequests(TableC& table, std::vector<Bytes>& sent,
                           const std::vector<RequestCase>& cases) {
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so every request is judged only on its own message.
        sent.clear();
        EXPECT_EQ(c.request(table), 0u);
        // ASSERT returns from the whole helper, so the remaining cases are skipped once a request
        // sends anything but exactly one message.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.expected.bytes());
    }
}

// A request made without a channel and the failure line it logs.
struct RefusedCase {
    const char* line;
    std::function<unsigned long(TableC&)> request;
};

inline void ExpectRefused(TableC& table, const testing_support::LogCapture& capture,
                          const std::vector<RefusedCase>& cases) {
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Each request is expected to fail with kSessionNotInitialized because the session has no
        // channel.
        EXPECT_EQ(c.request(table), engine::ToUnsignedLong(engine::kSessionNotInitialized));
        EXPECT_TRUE(capture.Contains(c.line));
    }
}

inline int32_t TypeOf(const Bytes& message) {
    // Reads the first four bytes little-endian; bytes 0x96 0x01 0x00 0x00 give 406.
    return static_cast<int32_t>(message[0] | message[1] << 8 | message[2] << 16 | message[3] << 24);
}

// A session opened for "ann" at table "3-12" over a fake channel, with the recording window.
template <typename Session>
class SessionTest : public ::testing::Test {
  protected:
    // What Receive gives when no end line of the dispatch shows a 32-bit result.
    static constexpr engine::ResultCode kNoEndLine = static_cast<engine::ResultCode>(0xdeadbeefu);

    // Set here so the session holds the fake factory before any test opens it.
    SessionTest() { UseFakeChannel(); }

    // A new session in place of the old one, on a fake channel.
    void Renew() {
        // The old session is destroyed here; its factory does not carry over, so it is set again.
        table_ = Make();
        UseFakeChannel();
    }
    void UseFakeChannel() {
        // Captures the fixture; each channel made overwrites channel_, so it always points at the
        // latest one.
        table_->SetChannelFactory([this](Communicating*, const Logging&) {
            auto channel = std::make_unique<FakeChannel>(sent_);
            channel_ = channel.get();
            return channel;
        });
    }

    void Open(const std::string& user = "ann") {
        // An ASSERT inside this helper ends only Open itself; the test goes on unless it checks
        // HasFatalFailure.
        ASSERT_EQ(table_->Init(&gui_, user, "3-12", "192.0.2.1", "Main Room"), 0u);
    }
    engine::ResultCode Receive(const ByteBuilder& notice) { return Receive(notice.bytes()); }
    engine::ResultCode Receive(const Bytes& notice) {
        // Only log lines added during this call are searched, newest first, so an end line from an
        // earlier notice is never used.
        const size_t before = capture_.Texts().size();
        table_->OnReceive("server", notice.data(), notice.size());
        const Lines texts = capture_.Texts();
        for (size_t line = texts.size(); line-- > before;) {
            if (texts[line].rfind("OnReceive - End. result = ", 0) == 0) {
                // The line shows the code's 32 bits, never widened with the sign.
                const unsigned long logged = std::stoul(texts[line].substr(26));
                // A value wider than 32 bits cannot be a code and yields kNoEndLine.
                return logged <= 0xffffffffUL ? static_cast<engine::ResultCode>(logged)
                                              : kNoEndLine;
            }
        }
        return kNoEndLine;
    }
    std::vector<int32_t> SentTypes() const {
        std::vector<int32_t> types;
        for (const Bytes& message : sent_) {
            types.push_back(TypeOf(message));
        }
        return types;
    }

    // Declared before table_, so they exist when Make runs in table_'s initializer and are
    // destroyed after the session.
    testing_support::LogCapture capture_;
    Logging log_;
    WindowFake gui_;
    Lines journal_;
    std::vector<Bytes> sent_;
    // Null until the session asks the factory for a channel.
    FakeChannel* channel_ = nullptr;
    std::unique_ptr<Session> table_ = Make();

  private:
    std::unique_ptr<Session> Make() {
        // ProbeTable also takes the journal; other sessions take only the log.
        if constexpr (std::is_constructible_v<Session, Logging&, Lines&>) {
            return std::make_unique<Session>(log_, journal_);
        } else {
            return std::make_unique<Session>(log_);
        }
    }
};

using TableSessionTest = SessionTest<ProbeTable>;

}  // namespace table_test
