// The hosted controls fed with server data as the table feeds them: the table control over the
// fakes of its view, with the real bidding history (calls, alerts and explanations), the four
// hands, the board panel and the results list (results as the server's doubles) in their
// places. After a join, whatever messages of the types the sessions handle arrive, with the
// window's running timers firing between them, are taken without harm.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz/sessions/fuzz_table.h"
#include "platform/com/creation.h"
#include "platform/com/module_loader.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "testing/log_capture.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    std::vector<Seed> seeds = DealScripts({MessageScript::Timer(0)});
    using record_fixtures::F64;
    // Results of the own table and of another one, with doubles a server should not send.
    testing_support::ByteBuilder own = record_fixtures::BridgeResults().Text(53, "3-12");
    testing_support::ByteBuilder huge = record_fixtures::BridgeResults();
    F64(F64(huge, 74 + 89, 3e9), 74 + 97, -1e300);
    testing_support::ByteBuilder spades = record_fixtures::SpadesResults().Text(53, "3-12");
    F64(spades, 70 + 88, std::numeric_limits<double>::quiet_NaN());
    for (const uint8_t table : {TableChoice::Byte(engine::Edition::Game::kBridge),
                                TableChoice::Byte(engine::Edition::Game::kSpades)}) {
        seeds.push_back(MessageScript::Write(
            table, {MessageScript::Message(own.bytes()), MessageScript::Message(huge.bytes()),
                    MessageScript::Message(spades.bytes()),
                    MessageScript::Message(record_fixtures::GameState().bytes())}));
    }
    return seeds;
}

}  // namespace fuzzing

namespace {

// The real controls, made from their built modules; they outlive the table that holds them.
struct RealControls {
    RealControls() {
        for (auto& hand : hands) {
            hand = Make("Cardfan1.Hand");
        }
        history = Make("Auctrail.Auctrail");
        board = Make("Callpad.BoardX");
        results = Make("Tallyview.Result");
    }

    static com::ComPtr<IUnknown> Make(const char* prog_id) {
        com::ComPtr<IUnknown> control;
        if (FAILED(CoCreateInstance(prog_id, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                    control.PutVoid())) ||
            control == nullptr) {
            std::abort();
        }
        return control;
    }

    std::array<com::ComPtr<IUnknown>, 4> hands;
    com::ComPtr<IUnknown> history;
    com::ComPtr<IUnknown> board;
    com::ComPtr<IUnknown> results;
};

// The table with the real controls in the places of the fakes.
class HostingTable : protected RealControls, public fuzzing::FuzzTable {
  public:
    HostingTable() {
        constexpr int kHands[4] = {218, 219, 217, 220};
        for (size_t position = 0; position < 4; ++position) {
            view_.hosted[kHands[position]] = hands[position].get();
        }
        view_.hosted[table::kBiddingHistory] = history.get();
        view_.hosted[table::kBoard] = board.get();
        view_.hosted[table::kResults] = results.get();
        table_->OnInitTable(view_, Dialogs());
    }
};

// Once: the table control's set-up, the controls' modules registered in its store.
void Prepare() {
    static const bool prepared = [] {
        fuzzing::PrepareTableControl();
        for (const char* module :
             {CARDFAN_MODULE, AUCTRAIL_MODULE, CALLPAD_MODULE, TALLYVIEW_MODULE}) {
            if (FAILED(com::RegisterModuleFile(module))) {
                std::abort();
            }
        }
        return true;
    }();
    static_cast<void>(prepared);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    testing_support::LogCapture capture;
    fuzzing::MessageScript script({data, size});
    HostingTable table;
    table.Join(fuzzing::TableChoice::Of(script.table()));
    table.Run(script);
    return 0;
}
