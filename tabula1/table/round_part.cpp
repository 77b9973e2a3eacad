/*
 * Runs the game clock's text on the table painting, fires the event for moving to the next round,
 * and opens or closes the content page. The clock object is handed the start and pause counters.
 * Each tick from its thread posts a new text to the window thread, where it is applied only if the
 * table, the clock and the clock's run number are still the same. StopGameClock removes the text
 * and zeroes the start, and SetNewGameClockStart uses up one pending pause.
 */
#include "tabula1/table/round_part.h"

#include <string>

#include "platform/qtkit/hand_over.h"
#include "sundrykit/site_pages.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

namespace table {

namespace {

constexpr int kClockWeight = 400;
constexpr int kClockHeight = 16;

}  // namespace

RoundPart::RoundPart(TableContext& table) : table_(table) {}

void RoundPart::StartGameClock() {
    table_.paint_items().AddText(ClockText(0), kClock, kClockWeight, kClockHeight);
    // Each start gets a new run number, so a tick posted by an earlier clock after a stop or
    // restart is dropped.
    const int run = ++game_clock_run_;
    const TableGuard guard = table_.Guard();
    qtkit::HandOver* hand_over = &table_.HandOver();
    // The clock's thread only posts: the text is replaced on the window thread.
    game_clock_ = std::make_unique<GameClock>(
        table_.Log(), game_clock_start_, pending_pauses_,
        [this, guard, run, hand_over](int seconds) {
            hand_over->Post([this, guard, run, text = ClockText(seconds)] {
                if (!guard.Alive() || game_clock_ == nullptr || game_clock_run_ != run) {
                    return;
                }
                table_.paint_items().ReplaceText(text, kClock, kClockWeight, kClockHeight);
            });
        });
}

void RoundPart::StopGameClock() {
    if (game_clock_ == nullptr) {
        return;
    }
    game_clock_->Stop();
    game_clock_.reset();
    table_.paint_items().RemoveText("", kClock, kClockWeight, kClockHeight);
    game_clock_start_ = 0;
}

void RoundPart::SetNewGameClockStart(int start) {
    // A new start answers one pause; the count never goes below zero.
    if (pending_pauses_ > 0) {
        --pending_pauses_;
    }
    game_clock_start_ = start;
}

void RoundPart::ForgetTable() {
    pending_pauses_ = 0;
    game_clock_start_ = 0;
}

void RoundPart::MoveToNextRound() {
    TableC* session = table_.Session();
    table_.Fire(tabula1_events::kOnMoveToNextRound,
                {com::Variant(session != nullptr ? session->GetTableName() : std::string())});
}

void RoundPart::OpenContentPage() {
    // Money tables open the prizes site's page, the others the bridge site's.
    const std::string address =
        table_.Edition().money()
            ? sundrykit::PageAddress(sundrykit::Site::Prizes, "prizes/content.asp", {})
            : sundrykit::PageAddress(sundrykit::Site::Bridge, "content.asp", {});
    content_page_.Open(address, table_.PageProcessOpener());
}

void RoundPart::CloseContentPage() {
    if (!content_page_.IsOpen()) {
        return;
    }
    minutes_left_ = 0;
    content_page_.Close();
}

}  // namespace table
