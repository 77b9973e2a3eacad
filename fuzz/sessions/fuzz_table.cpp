/*
 * Drives the table control fixture from a fuzz input. Join seats the user at North or watches
 * every seat, as the table byte chose, and Run then turns each script step into a received message
 * or a timer firing. After each of these the queued work on hand_over_ is run, so the next step
 * meets a settled table. PrepareTableControl sets the process-wide environment once, before any
 * FuzzTable is made.
 */
#include "fuzz/sessions/fuzz_table.h"

#include <cstdlib>
#include <iterator>

#include "fuzz/support/qt_application.h"
#include "fuzz/support/scratch_home.h"
#include "platform/qtkit/message_boxes.h"
#include "tabula1/table/room_flags.h"

namespace fuzzing {

void FuzzTable::Join(const TableChoice& choice) {
    // The tournament and money bits are ORed together; a choice with neither set gives flags of 0.
    const int16_t flags = static_cast<int16_t>((choice.tournament ? table::kTournamentRoom : 0) |
                                               (choice.money ? table::kMoneyRoom : 0));
    if (choice.watching) {
        Watch(engine::KibitzAll, flags);
    } else {
        Sit(North, flags, choice.edition);
    }
    // Runs what the join left on hand_over_ before the script's first step arrives.
    hand_over_.RunAll();
}

void FuzzTable::Run(MessageScript& script) {
    MessageScript::Step step;
    // Stops as soon as the core holds no session, so no later step reaches a table whose session
    // ended.
    while (table_->core().Session() != nullptr && script.Next(step)) {
        if (!step.fire_timer) {
            Receive(step.bytes);
        } else if (!view_.timers.empty()) {
            // The first body byte picks a running timer modulo their count: with 3 timers, byte 7
            // picks index 1, and an empty body picks index 0.
            const size_t pick = step.bytes.empty() ? 0 : step.bytes[0] % view_.timers.size();
            table_->OnTimer(std::next(view_.timers.begin(), static_cast<long>(pick))->first);
        }
        hand_over_.RunAll();
    }
}

void PrepareTableControl() {
    // The lambda runs only on the first call; later calls just see the stored static.
    static const bool prepared = [] {
        UseScratchHome();
        setenv(qtkit::QtMessageBoxes::kAnswerBoxesVariable, "1", 1);
        EnsureQtApplication();
        return true;
    }();
    static_cast<void>(prepared);
}

}  // namespace fuzzing
