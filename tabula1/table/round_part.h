#pragma once

#include <atomic>
#include <memory>

#include "tabula1/table/content_page.h"
#include "tabula1/table/game_clock.h"
#include "tabula1/table/table_context.h"

namespace table {

// The round the deals are played in: the game clock of a money table, the minutes left in the
// round and the content page between rounds.
class RoundPart {
  public:
    explicit RoundPart(TableContext& table);

    // The game clock: its seconds and pauses are handed over by the session's notices.
    void StartGameClock();
    void StopGameClock();
    bool game_clock_running() const { return game_clock_ != nullptr; }
    void PauseGameClock() { ++pending_pauses_; }
    void SetNewGameClockStart(int start);
    int pending_pauses() const { return pending_pauses_; }
    int game_clock_start() const { return game_clock_start_; }
    // A new table: the last table's pauses and start are not the next table's.
    void ForgetTable();

    // The minutes left in the round, from the round's notice; the content page opens between
    // rounds only with enough of them.
    int minutes_left() const { return minutes_left_; }
    void set_minutes_left(int minutes) { minutes_left_ = minutes; }

    // The table finished its round late: the control's event names it.
    void MoveToNextRound();

    void OpenContentPage();
    // Closing the page forgets the minutes left.
    void CloseContentPage();
    bool content_page_open() const { return content_page_.IsOpen(); }

  private:
    TableContext& table_;
    // The game clock's seconds and pauses, changed here and read by its thread.
    std::atomic<int> game_clock_start_{0};
    std::atomic<int> pending_pauses_{0};
    std::unique_ptr<GameClock> game_clock_;
    int game_clock_run_ = 0;
    int minutes_left_ = 0;
    ContentPage content_page_;
};

}  // namespace table
