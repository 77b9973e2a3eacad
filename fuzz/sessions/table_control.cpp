// The table control over the fakes of its view and dialogs: after a join, whatever messages of
// the types the sessions handle arrive, with the window's running timers firing between them,
// are taken without harm, until the table's session ends.
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "fuzz/sessions/deal_scripts.h"
#include "fuzz/sessions/message_script.h"
#include "fuzz/support/qt_application.h"
#include "fuzz/support/scratch_home.h"
#include "platform/qtkit/message_boxes.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "testing/log_capture.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    return DealScripts({MessageScript::Timer(0), MessageScript::Timer(1)});
}

}  // namespace fuzzing

namespace {

using fuzzing::TableChoice;

// The table joined as the table tests join it.
class FuzzTable : public table_control_test::DealFixture {
  public:
    explicit FuzzTable(const TableChoice& choice) {
        const int16_t flags =
            static_cast<int16_t>((choice.tournament ? CTable::kTournamentRoom : 0) |
                                 (choice.money ? CTable::kMoneyRoom : 0));
        if (choice.watching) {
            Watch(KibitzAll, flags);
        } else {
            Sit(North, flags, static_cast<Edition>(static_cast<int>(choice.edition)));
        }
        hand_over_.RunAll();
    }

    void Run(fuzzing::MessageScript& script) {
        fuzzing::MessageScript::Step step;
        while (table_->session() != nullptr && script.Next(step)) {
            if (!step.fire_timer) {
                Receive(step.bytes);
            } else if (!view_.timers.empty()) {
                const size_t pick = step.bytes.empty() ? 0 : step.bytes[0] % view_.timers.size();
                table_->OnTimer(std::next(view_.timers.begin(), static_cast<long>(pick))->first);
            }
            hand_over_.RunAll();
        }
    }

  private:
    void TestBody() override {}
};

// Once: the scratch home, message boxes answered without showing, Qt offscreen.
void Prepare() {
    static const bool prepared = [] {
        fuzzing::UseScratchHome();
        setenv(qtkit::QtMessageBoxes::kAnswerBoxesVariable, "1", 1);
        fuzzing::EnsureQtApplication();
        return true;
    }();
    static_cast<void>(prepared);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    testing_support::LogCapture capture;
    fuzzing::MessageScript script({data, size});
    FuzzTable table(TableChoice::Of(script.table()));
    table.Run(script);
    return 0;
}
