#include "tabula1/table/testing/fake_table_context.h"

#include <optional>
#include <utility>

#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/table_parts.h"

namespace table {

struct FakeTableContext::Parts : TableParts {
    using TableParts::TableParts;
};

FakeTableContext::FakeTableContext() : parts_(std::make_unique<Parts>(*this)) {
    // The parts meet a table that has been built.
    parts_->opening.set_table_shown(true);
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
    session_->SetChannelFactory([this](Communicating*, const Logging&) {
        return std::make_unique<table_test::FakeChannel>(sent);
    });
    session_->Init(&session_gui, user_name, table_name, "10.0.0.5", room_name);
    return *session_;
}

TableC& FakeTableContext::SeatAtGame(Direction me) {
    TableC& session = OpenSession();
    session.SetMyDirection(me);
    std::array<std::string, 4> seats{"bob", "cat", "dan", "eve"};
    seats[static_cast<size_t>(me)] = user_name;
    Deliver(table_test::TableInfo(seats).bytes());
    Deliver(table_test::Notice(411, 41).bytes());
    return session;
}

size_t FakeTableContext::SentCount(int32_t type) const {
    size_t count = 0;
    for (const std::vector<uint8_t>& message : sent) {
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
    session_->OnReceive("server", notice.data(), notice.size());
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
    return GenerationOf(window_generation_, session_.get());
}

void FakeTableContext::OpenInBrowser(const std::string& address) {
    lines.push_back("Browser(" + address + ")");
}

ContentPage::Opener FakeTableContext::PageProcessOpener() {
    return [this](const std::string& address) -> std::optional<pid_t> {
        lines.push_back("Process(" + address + ")");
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

ChatPart& FakeTableContext::Chat() {
    return parts_->chat;
}

ClaimsPart& FakeTableContext::Claims() {
    return parts_->claims;
}

ConventionPart& FakeTableContext::Convention() {
    return parts_->convention;
}

VideoPart& FakeTableContext::Video() {
    return parts_->video;
}

ResultsPart& FakeTableContext::Results() {
    return parts_->results;
}

MoneyPart& FakeTableContext::Money() {
    return parts_->money;
}

TeachingPart& FakeTableContext::Teaching() {
    return parts_->teaching;
}

HeartsPart& FakeTableContext::Hearts() {
    return parts_->hearts;
}

SpadesPart& FakeTableContext::Spades() {
    return parts_->spades;
}

UndoPart& FakeTableContext::Undo() {
    return parts_->undo;
}

PlayersPart& FakeTableContext::Players() {
    return parts_->players;
}

LeavingPart& FakeTableContext::Leaving() {
    return parts_->leaving;
}

OptionsPart& FakeTableContext::Options() {
    return parts_->options;
}

OpeningPart& FakeTableContext::Opening() {
    return parts_->opening;
}

DealPart& FakeTableContext::Deal() {
    return parts_->deal;
}

PlayPart& FakeTableContext::Play() {
    return parts_->play;
}

void FakeTableContext::OpenChat() {
    lines.push_back("OpenChat");
}

void FakeTableContext::ClearTable(bool leave_form, bool round_finished) {
    lines.push_back("ClearTable(" + std::to_string(leave_form) + "," +
                    std::to_string(round_finished) + ")");
}

void FakeTableContext::SetSingleHand(Direction direction, bool show) {
    lines.push_back("SetSingleHand(" + std::to_string(direction) + "," + std::to_string(show) +
                    ")");
}

void FakeTableContext::ShowCallBox(bool shown) {
    lines.push_back("ShowCallBox(" + std::to_string(shown) + ")");
}

void FakeTableContext::HideCallBoxKeepingMark() {
    lines.push_back("HideCallBoxKeepingMark");
}

void FakeTableContext::ShowCallBoxByMark() {
    lines.push_back("ShowCallBoxByMark");
}

void FakeTableContext::PostSystemLine(const std::string& text) {
    lines.push_back("System(" + text + ")");
}

IHand* FakeTableContext::HandOf(int direction) {
    const int position = seats_by_position.PositionOf(direction);
    return position >= 0 ? seat_records[position].hand.get() : nullptr;
}

void FakeTableContext::DropChat() {
    chat_session.reset();
    lines.push_back("DropChat");
}

void FakeTableContext::ForgetSession(const char* line) {
    lines.push_back(std::string("ForgetSession(") + line + ")");
    if (session_ != nullptr && session_->IsReceiving()) {
        session_->Terminate();
        forgotten_sessions_.push_back(std::move(session_));
        return;
    }
    EndSession();
}

void FakeTableContext::ForgetContractPicture() {
    lines.push_back("ForgetContractPicture");
}

void FakeTableContext::SetHandCards() {
    lines.push_back("SetHandCards");
}

void FakeTableContext::ShowBoardPanel(GameC&) {
    lines.push_back("ShowBoardPanel");
}

void FakeTableContext::SetUndoEnabled(bool enabled) {
    parts_->undo.set_enabled(enabled);
    lines.push_back("SetUndoEnabled(" + std::to_string(enabled) + ")");
}

KibitzMode FakeTableContext::GrantedKibitzMode() {
    return session_ != nullptr ? session_->GetKibitzMode() : KibitzNone;
}

void FakeTableContext::ShowFaces(int position) {
    lines.push_back("ShowFaces(" + std::to_string(position) + ")");
}

void FakeTableContext::ReplayAuction(GameC&) {
    lines.push_back("ReplayAuction");
}

void FakeTableContext::MarkCallBoxShown() {
    lines.push_back("MarkCallBoxShown");
}

void FakeTableContext::ClearContractPictures() {
    lines.push_back("ClearContractPictures");
}

void FakeTableContext::MoveCallTurn(Direction next) {
    lines.push_back("MoveCallTurn(" + std::to_string(next) + ")");
}

void FakeTableContext::HideSitButtons() {
    lines.push_back("HideSitButtons");
}

void FakeTableContext::ShowDummyInsteadDeclarer(Direction dummy) {
    lines.push_back("ShowDummyInsteadDeclarer(" + std::to_string(dummy) + ")");
}

void FakeTableContext::ShowSeatRoleIcon(Direction direction) {
    lines.push_back("ShowSeatRoleIcon(" + std::to_string(direction) + ")");
}

}  // namespace table
