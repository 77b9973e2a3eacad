/*
 * Provides a windowless TableContext that owns the real TableParts, a recording view, a session
 * whose channel appends each sent message to `sent`, and a chat session on that same channel.
 * Outside actions such as sounds, events and opened files or pages become text in `lines`. Guards
 * share the `alive_` flag and a window generation, so a test can end the table or replace its
 * window under a guard that is already held. Sessions forgotten while inside their own notice are
 * kept alive until the fake itself is destroyed.
 */
#include "tabula1/table/testing/fake_table_context.h"

#include <optional>
#include <utility>

#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"
#include "tabula1/table/video_part.h"

namespace table {

FakeTableContext::FakeTableContext()
    : chat_channel_([this]() -> TableChannel* {
          return session_ != nullptr && !session_->IsTerminated() ? session_->GetComm() : nullptr;
      }),
      parts_(std::make_unique<TableParts>(*this)) {
    // The parts meet a table that has been built.
    deal.table_shown = true;
}

FakeTableContext::~FakeTableContext() {
    *alive_ = false;
    parts_.reset();
    chat_session.reset();
    if (session_ != nullptr) {
        session_->Terminate();
    }
}

TableC& FakeTableContext::OpenSession(const std::string& table_name) {
    EndSession();
    session_ = std::make_unique<TableC>(log);
    // Each new session starts unblocked; its FakeChannel reads this flag through the pointer it is
    // given.
    rx_blocked_ = false;
    session_->SetChannelFactory([this](Communicating*, const Logging&) {
        return std::make_unique<table_test::FakeChannel>(sent, &rx_blocked_);
    });
    session_->Init(&session_gui, user_name, table_name, "10.0.0.5", room_name);
    return *session_;
}

TableC& FakeTableContext::SeatAtGame(Direction me) {
    TableC& session = OpenSession();
    session.SetMyDirection(me);
    // The user's name replaces the default name at the index of `me`, so the other three seats
    // keep their fixed names.
    std::array<std::string, 4> seats{"bob", "cat", "dan", "eve"};
    seats[static_cast<size_t>(me)] = user_name;
    Deliver(table_test::TableInfo(seats).bytes());
    Deliver(table_test::Notice(411, 41).bytes());
    return session;
}

size_t FakeTableContext::SentCount(int32_t type) const {
    size_t count = 0;
    for (const std::vector<uint8_t>& message : sent) {
        // Counts every message whose decoded type matches, repeats included.
        count += table_test::TypeOf(message) == type ? 1 : 0;
    }
    return count;
}

void FakeTableContext::EndSession() {
    if (session_ != nullptr) {
        session_->Terminate();
        session_.reset();
    }
}

void FakeTableContext::Deliver(const std::vector<uint8_t>& notice) {
    // While reception is blocked the notice is dropped with no error, just as the transport would
    // drop it; an open session is required.
    if (!rx_blocked_) {
        session_->OnReceive("server", notice.data(), notice.size());
    }
}

const std::string& FakeTableContext::Caption() const {
    return EditionCaption(edition.game());
}

void FakeTableContext::PlaySoundEvent(const std::string& event) {
    lines.push_back("Sound(" + event + ")");
}

void FakeTableContext::Fire(DISPID dispid, const std::vector<com::Variant>&) {
    lines.push_back("Fire(" + std::to_string(dispid) + ")");
}

TableGeneration FakeTableContext::Generation() const {
    // The generation changes both when NextWindow is called and when a different session is
    // opened.
    return GenerationOf(window_generation_, session_.get());
}

void FakeTableContext::OpenInBrowser(const std::string& address) {
    lines.push_back("Browser(" + address + ")");
}

ContentPage::Opener FakeTableContext::PageProcessOpener() {
    return [this](const std::string& address) -> std::optional<pid_t> {
        lines.push_back("Process(" + address + ")");
        // No process is started, so the opener reports none.
        return std::nullopt;
    };
}

void FakeTableContext::OpenFile(const std::string& path) {
    lines.push_back("File(" + path + ")");
}

void FakeTableContext::EmbedControl(IControlWidget&, int left, int top, int width, int height) {
    lines.push_back("Embed(" + std::to_string(left) + "," + std::to_string(top) + "," +
                    std::to_string(width) + "," + std::to_string(height) + ")");
}

void FakeTableContext::OpenChat() {
    chat_session = std::make_unique<ChatC>(user_name, &session_gui, log, &chat_channel_);
    // Requires an open session, whose table name and player the chat takes.
    chat_session->Init(room_name, session_->GetTableName());
    chat_session->SetPlayer(session_->SharedMyPlayer());
}

void FakeTableContext::DropChat() {
    chat_session.reset();
}

void FakeTableContext::ForgetSession(const char* line) {
    if (session_ == nullptr) {
        return;
    }
    log.Add(DebugStep, "%s %s", line, user_name.c_str());
    results.ForgetSession(session_.get());
    // Reception is blocked before termination, so no further notice reaches the session being
    // forgotten.
    session_->BlockRx();
    const bool inside_its_notice = session_->IsReceiving();
    if (!session_->IsTerminated()) {
        session_->Terminate();
    }
    // A session forgotten while handling its own notice is still executing, so it is moved aside
    // rather than freed and lives until the fake is destroyed.
    if (inside_its_notice) {
        forgotten_sessions_.push_back(std::move(session_));
    } else {
        session_.reset();
    }
}

}  // namespace table
