// The table session with its game session: after a join, whatever messages of the types they
// handle arrive, in whatever order, are taken without harm, until the session ends; whatever
// the session sends in answer holds at least a message header.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/sessions/deal_scripts.h"
#include "fuzz/sessions/message_script.h"
#include "fuzz/support/scratch_home.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "tabula1/engine/session/tournament_table_c.h"
#include "testing/log_capture.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    return DealScripts();
}

}  // namespace fuzzing

namespace {

void Deliver(TableC& session, const std::vector<uint8_t>& message) {
    session.OnReceive("server", message.data(), message.size());
}

// The table opened as the table control opens it: the user's own record, the table's players
// and the game created.
void Join(TableC& session, table_test::WindowFake& gui, const fuzzing::TableChoice& choice) {
    session.SetSpades(choice.edition == engine::Edition::Game::kSpades);
    session.SetHearts(choice.edition == engine::Edition::Game::kHearts);
    session.SetMoneyPlay(choice.money);
    session.Init(&gui, "ann", "3-12", "192.0.2.1", "Main Room");
    const engine::KibitzMode mode = choice.watching ? engine::KibitzAll : engine::KibitzSeated;
    session.SetKibitzMode(mode);
    session.SetMyDirection(North);
    table_test::ByteBuilder own = table_test::Notice(FuncTableC_AcceptFullSeatcard, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    Deliver(session, own.bytes());
    if (Player* player = session.GetMyPlayer()) {
        player->GetKibitzMode() = mode;
    }
    const std::vector<std::string> names = fuzzing::SeatNames(choice.watching);
    Deliver(session, table_test::TableInfo({names[0], names[1], names[2], names[3]}).bytes());
    Deliver(session, table_test::Notice(FuncTableC_GameCreated, 41).bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::UseScratchHome();
    testing_support::LogCapture capture;
    fuzzing::MessageScript script({data, size});
    const fuzzing::TableChoice choice = fuzzing::TableChoice::Of(script.table());
    Logging log;
    table_test::WindowFake gui;
    std::vector<table_test::Bytes> sent;
    std::unique_ptr<TableC> session =
        choice.tournament ? std::make_unique<TournamentTableC>(log) : std::make_unique<TableC>(log);
    session->SetChannelFactory([&sent](Communicating*, const Logging&) {
        return std::make_unique<table_test::FakeChannel>(sent);
    });
    bool ended = false;
    session->SetEndedHandler([&ended](TableC*) { ended = true; });
    Join(*session, gui, choice);
    fuzzing::MessageScript::Step step;
    while (!ended && !session->IsTerminated() && script.Next(step)) {
        if (!step.fire_timer) {
            Deliver(*session, step.bytes);
        }
    }
    for (const table_test::Bytes& message : sent) {
        if (message.size() < BaseCommSt::kSize) {
            std::abort();
        }
    }
    return 0;
}
