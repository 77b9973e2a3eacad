/*
 * Runs the deal's timed work on the window thread and keeps a money table's game clock. The main
 * work timer does at most one due step per tick and then returns. The your-turn timer raises the
 * call box, or the spades bet turn, and starts the bid sound timer. The game clock runs on its own
 * thread and posts each new text to the window thread. Each clock start gets a run number, so
 * posts from a stopped clock are dropped.
 */
#include <memory>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

using namespace table;

// The timers of the table window that run the deal's work on the window thread, and the game
// clock of a money table.

namespace {

constexpr int kClockWeight = 400;
constexpr int kClockHeight = 16;
constexpr int kBidSoundDelay = 100;

}  // namespace

// One step a tick, the first that is due: an automatic call, an automatic pass, an automatic
// card, the end of the deal, the explanations asked of the user.
void CTable::OnMainWorkTimer() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // TakeAutomaticCall gives 1 for a first call and 2 for a later one; any other value moves on
    // to the next step.
    if (const int call = Deal().TakeAutomaticCall(); call == 1 || call == 2) {
        const bool first = call == 1;
        if (edition_.spades()) {
            log_.Add(DebugStep, "Tabula OnTimer - Making first bid, ShowCardsDlg - hide ");
            // At spades the cards are marked shown and the show-cards dialog hidden before the bet
            // is sent, so the bet box is not held back.
            Spades().MarkOwnCardsShown();
            if (dialogs_.show_cards != nullptr) {
                dialogs_.show_cards->Show(false);
            }
            ShowMyCards();
            if (dialogs_.spades_bet_box != nullptr) {
                dialogs_.spades_bet_box->OnBidSelected(0, 3, 0, 0);
            }
        } else if (dialogs_.bid_box != nullptr) {
            log_.Add(DebugStep, first ? "Tabula OnTimer - Making first bid "
                                      : "Tabula OnTimer - Making not first bid ");
            // Three diamonds as the first call, pass otherwise.
            dialogs_.bid_box->OnBidSelected(first ? 2 : 0, first ? 3 : 0, 0, 0);
        }
        // Returning here keeps each tick to a single step.
        return;
    }
    if (Hearts().automatic_pass()) {
        Hearts().PassAutomatically();
        return;
    }
    // -1 and 0 both mean no automatic card is waiting.
    if (automatic_card_ != -1 && automatic_card_ != 0) {
        log_.Add(DebugStep, "Tabula OnTimer - Playing automatic card ");
        const Card card(automatic_card_);
        // The card is cleared before it is played, so a later tick does not play it again.
        automatic_card_ = -1;
        if (game != nullptr) {
            game->PlayCard(card);
        }
        return;
    }
    if (Deal().TakeDealOver()) {
        log_.Add(DebugNotice, "Tabula - OnTimer: ShowScore");
        if (session_ != nullptr) {
            log_.Add(DebugNotice, "Tabula - OnTimer: direction %s",
                     DirectionName(session_->GetMyDirection()));
            log_.Add(DebugNotice, "Tabula - OnTimer: kibitzMode %d",
                     static_cast<int>(OwnKibitzMode()));
            log_.Add(DebugStep, "Tabula - OnTimer: Calling GameOver");
            session_->GameOver();
        }
        Results().SelectSidePage("Results");
        StopGameClock();
        // Outside tournaments and money play, spades shows totals and then the board sheet, which
        // leads to the final sheet; hearts shows its score sheet.
        if (edition_.spades() && !IsTournament() && !edition_.money() && session_ != nullptr) {
            ShowSpadesTotals();
            Spades().RunSpadesBoardSheet();
            return;
        }
        if (edition_.hearts() && !IsTournament() && !edition_.money() && session_ != nullptr) {
            Hearts().ShowHeartsScoreSheet();
        }
        return;
    }
    // A final sheet deferred by an open board sheet runs on a later tick.
    if (Spades().final_sheet_due()) {
        Spades().RunSpadesFinalSheet();
        return;
    }
    if (Deal().explanations_waiting()) {
        Deal().AnswerExplanationRequests();
    }
}

void CTable::OnYourTurnTimer() {
    view_->KillTimer(kYourTurnTimer);
    // The box takes the focus when it comes up: a user typing a chat line keeps typing.
    const bool chatting = view_->HasFocus(kChatEdit);
    // Under automatic play the user is never offered the turn.
    if ((room_flags_ & table::kAutomaticPlay) != 0) {
        return;
    }
    Fire(tabula1_events::kOnRequestToMaximize);
    view_->SetTimer(kBidSoundTimer, kBidSoundDelay);
    if (!edition_.spades() && dialogs_.bid_box != nullptr) {
        dialogs_.bid_box->ClearTextExplanation();
    }
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    // A seated teacher who is the next bidder still acts under teacher control.
    const bool teacher_acts = teacher_mode_ && me != nullptr &&
                              me->GetKibitzMode() == KibitzSeated &&
                              session_->GetMyDirection() == Deal().next_bidder();
    if (!TeacherControl() || teacher_acts) {
        if (edition_.spades()) {
            Spades().ShowBetTurn();
        } else {
            ShowCallBox(true);
        }
    }
    // The chat edit gets the focus back only if it had it when the timer fired.
    if (chatting) {
        view_->Focus(kChatEdit);
    }
}

void CTable::OnBidSoundTimer() {
    view_->KillTimer(kBidSoundTimer);
    PlaySoundEvent("qlBid");
}

void CTable::StartGameClock() {
    paint_items_->AddText(table::ClockText(0), kClock, kClockWeight, kClockHeight);
    // Every start takes a new run number. If run 3 is stopped and run 4 started, a late post from
    // run 3 sees 3 ≠ 4 and changes nothing.
    const int run = ++game_clock_run_;
    const TableGuard guard = Guard();
    qtkit::HandOver* hand_over = hand_over_;
    // The clock's thread only posts: the text is replaced on the window thread.
    game_clock_ = std::make_unique<GameClock>(
        game_clock_start_, pending_pauses_, [this, guard, run, hand_over](int seconds) {
            // The text is built on the clock's thread and carried by value to the window thread.
            hand_over->Post([this, guard, run, text = table::ClockText(seconds)] {
                if (!guard.Alive() || game_clock_ == nullptr || game_clock_run_ != run) {
                    return;
                }
                paint_items_->ReplaceText(text, kClock, kClockWeight, kClockHeight);
            });
        });
}

void CTable::StopGameClock() {
    if (game_clock_ == nullptr) {
        return;
    }
    game_clock_->Stop();
    game_clock_.reset();
    paint_items_->RemoveText("", kClock, kClockWeight, kClockHeight);
    // The start value goes back to zero for the next clock.
    game_clock_start_ = 0;
}
