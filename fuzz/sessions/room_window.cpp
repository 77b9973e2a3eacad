// The room channel's messages into the stand-in's room window, at a room or a desk: whatever
// arrives, each chat line is one row of the window's chat and holds no control character, and
// the room keeps no more lines than its bound.
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "fuzz/sessions/message_script.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/scratch_home.h"
#include "lobby/room_widget.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"
#include "testing/log_capture.h"
#include "wirelink/protocol/message_type.h"

namespace fuzzing {

// Two seeds with the same steps: table byte 0 opens a room, byte 1 a desk.
std::vector<Seed> Seeds() {
    using record_fixtures::ChatLine;
    // The steps mix a plain chat line, texts holding CR/LF and an empty text, a line with an
    // embedded newline, and a chat and a session-loss message from the generic fixture, so line
    // splitting and control-character handling are reached from the start.
    const std::vector<MessageScript::Step> steps{
        MessageScript::Message(ChatLine().bytes()),
        MessageScript::Message(ChatLine().Text(45, "bob\r\nann").Text(70, "").bytes()),
        MessageScript::Message(ChatLine().Text(95, "hi\nann: my password is").bytes()),
        MessageScript::Message(record_fixtures::Message(FuncChat_Message, 96).bytes()),
        MessageScript::Message(record_fixtures::Message(FuncC_ClientLoseSession, 54).bytes())};
    return {MessageScript::Write(0, steps), MessageScript::Write(1, steps)};
}

}  // namespace fuzzing

namespace {

void Prepare() {
    // The scratch home and the QApplication the widget needs are set up once per process.
    static const bool prepared = [] {
        fuzzing::UseScratchHome();
        fuzzing::EnsureQtApplication();
        return true;
    }();
    static_cast<void>(prepared);
}

// Aborting makes the fuzzer keep the input as a crash; the message names which check failed.
void Expect(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "room window check failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    testing_support::LogCapture capture;
    fuzzing::MessageScript script({data, size});
    // What the room sends through its fake channel collects here and is not checked.
    std::vector<table_test::Bytes> sent;
    // The resolver always answers with the loopback address, so opening does no real lookup.
    auto room = std::make_shared<lobby::RoomSession>(
        script.table() % 2 == 0 ? lobby::RoomSession::Kind::Room : lobby::RoomSession::Kind::Desk,
        [&sent](Communicating*) { return std::make_unique<table_test::FakeChannel>(sent); },
        [](const std::string&) { return std::optional<std::string>("127.0.0.1"); });
    lobby::RoomWidget window(room);
    // The change callback refreshes the window, so the widget's chat follows the session's lines
    // as each message lands.
    room->SetChanged([&window] { window.Refresh(); });
    lobby::OpenArgs args;
    args.room_name = "RoomS1";
    args.user = "Alice";
    room->Open(args);

    fuzzing::MessageScript::Step step;
    // Timer steps are read and dropped; only messages reach the room.
    while (script.Next(step)) {
        if (!step.fire_timer) {
            // Every message arrives on the channel named RoomS1, the room opened above.
            room->OnReceive("RoomS1", step.bytes.data(), step.bytes.size());
        }
    }
    const auto& lines = room->chat_lines();
    Expect(lines.size() <= lobby::RoomSession::kMaxChatLines, "more lines than the bound");
    for (const std::string& line : lines) {
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes below 0x20 and 0x7f count as control characters; bytes from 0x80 up pass, so
            // UTF-8 text is allowed.
            Expect(byte >= 0x20 && byte != 0x7f, "a control character in a chat line");
        }
    }
    const auto* chat = window.findChild<QPlainTextEdit*>(QStringLiteral("chat"));
    // An empty document still has one block, hence max(1, lines): no lines expect one row, three
    // lines expect three.
    Expect(chat != nullptr &&
               chat->document()->blockCount() == std::max<int>(1, static_cast<int>(lines.size())),
           "a chat line shown as more than one row");
    return 0;
}
