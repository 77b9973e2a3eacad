// What one table leaves behind on the control: every table opens on the same control, so what
// the last one showed must end when the next is opened, and what a table paints must go when
// the user leaves it or stops playing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/registry/registry_store.h"
#include "tabula1/dialogs/models/leave_countdown_dialog.h"
#include "tabula1/dialogs/models/lobby_view_dialogs.h"
#include "tabula1/dialogs/models/rubber_score_sheet_model.h"
#include "tabula1/dialogs/tests/lobby_view_fixtures.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/hearts_passing.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/video_part.h"

namespace table_control_test {
namespace {

// The countdown and the room view count their runs; the rubber sheet is the real model. The
// registry is the test's own, for the video link.
struct NextTableFakes : OwnRegistryStore {
    // Run only counts how often the leave countdown is asked for and reports false; the money
    // countdown case needs exactly one run over both tables.
    class Countdown : public dialogs::LeaveCountdownDialog {
      public:
        bool Run(int, std::function<bool()>) override {
            ++runs;
            return false;
        }
        void End() override {}
        void SetWaitText(const std::string&) override {}
        int runs = 0;
    };
    // Counts how often the room view is opened; the room view case expects none once the next
    // table is opened.
    class RoomView : public dialogs::LobbyViewDialogs {
      public:
        void Run(const Logging&, dialogs::LobbyViewRequest) override { ++runs; }
        void Close() override {}
        int runs = 0;
    };
    Countdown countdown_;
    RoomView room_view_;
    // The real rubber model is used so its totals and rows show what the last table left in it.
    dialogs::RubberScoreSheetModel rubber_sheet_;
};

// Bases are built in the order listed, so the fakes exist before DealFixture and are destroyed
// after it.
class NextTableTest : protected NextTableFakes, public DealFixture {
  protected:
    NextTableTest() {
        // The fixture's dialogs are taken and four are swapped for this test's own before the
        // table is initialised, once for all tests.
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.leave_countdown = &countdown_;
        dialogs.rubber_score_sheet = &rubber_sheet_;
        dialogs.replay = &replays_;
        dialogs.lobby_view = &room_view_;
        table_->OnInitTable(view_, dialogs);
    }

    // Opens "3-12" as a team match the way `how` names, the user's record and the table's
    // information received, so the table is shown.
    void OpenTeamTable(const std::string& how) {
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
        int32_t result = 0;
        engine::KibitzMode mode = engine::KibitzSeated;
        // The first way opens the table anew; the other two join a table that already exists.
        if (how == "NewTable") {
            table_->NewTable("3-12", 0, 0);
        } else if (how == "JoinTable as a player") {
            table_->JoinTable("3-12", South, 1, &result);
            // Joining as a player alone does not set the user's seat, so it is set to South by
            // hand.
            table_->core().Session()->SetMyDirection(South);
        } else {
            mode = engine::KibitzSouth;
            table_->JoinTable("3-12", South, mode, &result);
            table_->SetKibitzMode(mode);
        }
        // Every way must be accepted with result 0 before the record and information are
        // delivered.
        ASSERT_EQ(result, 0);
        SendOwnRecord(mode);
        // A seated user gets names for his own seat; a watcher is named at no seat.
        ByteBuilder info = table_test::TableInfo(
            mode == engine::KibitzSeated ? Names(table_->core().Session()->GetMyDirection())
                                         : Names(engine::kNoSeat));
        // The table kind is set to teams so the title is built as a team match.
        info.I32(table_test::kTableKind, TableOptions::kTeamsKind);
        Deliver(info);
    }

    // The user leaves the table, and the server never confirms.
    void LeaveTable() {
        // The leave question is answered Yes in advance, so the command goes on to leave.
        view_.answers = {table::TableView::kYes};
        table_->OnCommand(table::kLeave, 0);
        // With no confirmation from the server, the fallback timer is what ends the table; it is
        // fired only if the command armed it.
        if (Armed(table::kLeaveFallbackTimer)) {
            Fire(table::kLeaveFallbackTimer);
        }
    }

    // Fires the timer if it runs, as the window's loop would.
    void FireIfArmed(int timer) {
        if (Armed(timer)) {
            Fire(timer);
        }
    }

    // Each paint item as its anchor and text.
    std::vector<std::string> Painted() const {
        std::vector<std::string> items;
        for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
            // Each item reads as its anchor and text, as "289:0", the form the expected lists use.
            items.push_back(std::to_string(item.anchor) + ":" + item.text);
        }
        return items;
    }
};

TEST_F(NextTableTest, TheTeamMatchEndsWithItsTable) {
    for (const std::string how : {"NewTable", "JoinTable as a player", "JoinTable watching"}) {
        SCOPED_TRACE(how);
        // Each pass opens a fresh first table by NewTable with team info, whatever way the next
        // one opens.
        OpenTeamTable("NewTable");
        table_->ShowTeamInfo(8, "2-6");
        ASSERT_EQ(TextsAt(table::kTitle),
                  std::vector<std::string>{"Team Table: 12 in Round: 3 (Unrated), Other Table - "
                                           "2-6, Number of boards in match: 8"});
        OpenTeamTable(how);
        // The next title has no other table and 0 boards; its rating also reads "(unrated)" where
        // the first read "(Unrated)".
        EXPECT_EQ(TextsAt(table::kTitle),
                  std::vector<std::string>{"Team Table: 12 in Round: 3 (unrated), No Other Table "
                                           "yet, Number of boards in match: 0"});
    }
}

// Names, turn arrows and the contract stay painted on nothing once the user leaves the table,
// gives up his seat to watch, or is reseated as the reconnecting player. Leaving clears the
// table afterwards, which paints the trick counts at 0.
TEST_F(NextTableTest, WhatATablePaintedGoesWithTheUsersPlace) {
    const auto leave = [this] { LeaveTable(); };
    const auto watch = [this] {
        // Giving up the seat to watch South, without leaving the table.
        table_->ChangeKibitzMode(engine::KibitzSouth, false, engine::kNoSeat, true);
    };
    struct Case {
        const char* name;
        std::function<void()> step;
        std::vector<std::string> left;
    };
    // Leaving keeps only the two trick counts at 0; watching leaves nothing at all.
    const Case cases[] = {{"leaving", leave, {"289:0", "290:0"}}, {"watching", watch, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sit(South);
        BidOneSpadeByNorth();
        // More than two items are painted before the step, so an empty list afterwards proves
        // something was taken away.
        ASSERT_GT(Painted().size(), 2U);
        c.step();
        EXPECT_EQ(Painted(), c.left);
    }

    table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    // The third way: a new table whose user is put at South while watching South.
    table_->NewTable("3-12", 1, South);
    table_->SetKibitzMode(engine::KibitzSouth);
    SendOwnRecord(engine::KibitzSouth);
    Deliver(table_test::TableInfo(Names(engine::kNoSeat)));
    ASSERT_FALSE(Painted().empty());
    // Losing the own South seat must clear every paint item.
    table_->PlayerLeftTable("3-12", South, engine::LeftTable);
    EXPECT_EQ(Painted(), std::vector<std::string>{});
}

// A second table opened on the control after a first that had each kind of state a table
// keeps: nothing of the first shows on the second.
TEST_F(NextTableTest, NothingOfTheFirstTableShowsOnTheNext) {
    using Shown = std::vector<std::string>;
    // Collects the texts at the given anchors that contain part.
    const auto texts = [this](std::initializer_list<int> anchors, const std::string& part) {
        Shown found;
        for (const int anchor : anchors) {
            for (const std::string& text : TextsAt(anchor)) {
                if (text.find(part) != std::string::npos) {
                    found.push_back(text);
                }
            }
        }
        return found;
    };
    // Yields "id:text" when the view lists that text under that control, else nothing.
    const auto items = [this](int id, const std::string& text) {
        return view_.HasItem(id, text) ? Shown{std::to_string(id) + ":" + text} : Shown{};
    };
    // Opens a table whose user sits North; Init's last argument is 1 here, where every other case
    // passes 0.
    const auto rubber_table = [this] {
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 1);
        table_->NewTable("3-12", 0, 0);
        SendOwnRecord(engine::KibitzSeated);
        Deliver(table_test::TableInfo(Names(North)));
    };
    // The next table's deal is bid, the user not its dummy, and the main work timer, which runs
    // all along, ticks.
    const auto next_deal_ticks = [this] {
        Sit(East);
        BidOneSpadeByNorth();
        // Sent messages are cleared so only what the tick sends is checked.
        sent_.clear();
        table_->OnTimer(table::kMainWorkTimer);
    };
    const auto hearts_passing = [this] {
        // A pass status and then the board, so the hearts hand is in its passing stage.
        Receive(game_test::PassStatusMessage(1, false, false));
        Receive(game_test::BoardMessage());
    };
    constexpr const char* kDebugKey = "Software\\Quillory\\Debug";
    // Both room flags at once, for the money countdown.
    constexpr int16_t kMoneyTournament = table::kMoneyRoom | table::kTournamentRoom;
    struct Case {
        const char* state;
        std::function<void()> first;
        std::function<void()> next;
        std::function<Shown()> shown;
        // The state waits for the hand-over or a timer, so the first table shows nothing of it
        // yet.
        bool pending = false;
    };
    const Case cases[] = {
        {"team match",
         [&] {
             OpenTeamTable("NewTable");
             table_->ShowTeamInfo(8, "2-6");
         },
         [&] { OpenTeamTable("NewTable"); }, [&] { return texts({table::kTitle}, "2-6"); }},
        {"money seats", [&] { Sit(South, table::kMoneyRoom); }, [&] { Sit(South); },
         [&] {
             Shown found;
             // Any of these seat labels left in the four name labels counts as the money table's
             // naming.
             for (const char* name : {"You", "LHO", "Partner", "RHO"}) {
                 for (const Shown& more :
                      {texts({kNameLabel[0], kNameLabel[1], kNameLabel[2], kNameLabel[3]}, name)}) {
                     found.insert(found.end(), more.begin(), more.end());
                 }
             }
             return found;
         }},
        // The last table's countdown never runs; the next table's own does.
        {"money countdown",
         [&] {
             Sit(South, kMoneyTournament);
             table_->ShowLeave4Money();
         },
         [&] {
             Sit(South, kMoneyTournament);
             table_->ShowLeave4Money();
         },
         [&] {
             // After the first table runs is still 0, shown as "0 countdowns"; after the next it
             // must be exactly 1.
             return countdown_.runs == 1 ? Shown{}
                                         : Shown{std::to_string(countdown_.runs) + " countdowns"};
         }},
        {"rubber sheet",
         [&] {
             rubber_table();
             RubberBoardResultSt board;
             board.board_number = 1;
             // A single below-the-line score of 120, so both the total and the rows show it.
             board.points = {0, 0, 120, 0};
             board.ns_total = 120;
             table_->UpdateRubberBoardResult(&board);
         },
         rubber_table,
         [&] {
             return rubber_sheet_.first_total() != 0 ||
                            !rubber_sheet_.rows(dialogs::kBelowFirst).empty()
                        ? Shown{"the rubber"}
                        : Shown{};
         }},
        {"student lock",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             table_->TeacherBlockFlagReceive(true);
         },
         [&] { Sit(South); },
         [&] {
             return table_->core().teacher_state().blocked_by_teacher ? Shown{"the lock"} : Shown{};
         }},
        {"spades bets",
         [&] {
             Sit(South, 0, Game::kSpades);
             // West's bet of 5 is stored and shown, so any value other than -1 at position 1
             // counts as it still standing.
             table_->StoreSpadesBet(West, 5);
             table_->ShowSpadesBets();
         },
         [&] { Sit(South, 0, Game::kSpades); },
         [&] {
             return table_->core().parts().spades.BetAtPosition(1) != -1 ? Shown{"5"} : Shown{};
         }},
        {"spades game end",
         [&] {
             Sit(South, 0, Game::kSpades);
             // A North-South total of 510 is set before the game end is checked, and the sheet
             // lines come only later.
             table_->core().Session()->SetSpadesTotalNS(510);
             table_->core().parts().spades.CheckSpadesGameEnd();
         },
         [&] {
             Sit(South, 0, Game::kSpades);
             // A tick of the main work timer lets anything left pending from the last table show
             // at the next one.
             table_->OnTimer(table::kMainWorkTimer);
         },
         [&] { return spades_sheets_.lines; }, true},
        {"hearts passing",
         [&] {
             Sit(South, 0, Game::kHearts);
             hearts_passing();
             table_->OnPassingCardSelectBottom(0, 0, 0);
         },
         [&] { Sit(South, 0, Game::kHearts); },
         [&] {
             return table_->core().parts().hearts.pass_selection().At(0) != -1
                        ? Shown{"a pass card"}
                        : Shown{};
         }},
        {"automatic hearts pass",
         [&] {
             // The automatic-play flag makes the pass wait for the timer instead of the user.
             Sit(South, static_cast<int16_t>(table::kAutomaticPlay), Game::kHearts);
             hearts_passing();
         },
         [&] {
             Sit(South, 0, Game::kHearts);
             hearts_passing();
             sent_.clear();
             // The tick at the next table must send no pass of the last table's cards.
             table_->OnTimer(table::kMainWorkTimer);
         },
         [&] { return SentOf(FuncGame_PassHeartsCards).empty() ? Shown{} : Shown{"a pass"}; },
         true},
        {"kibitzers and their selection",
         [&] {
             Sit(South);
             table_->AddKibitzerToMyTable("kim", engine::KibitzAll, false, false);
             // The kibitzer is selected as well as listed, so both must go.
             view_.SelectItem(table::kKibitzerList, "kim");
         },
         [&] { Sit(South); }, [&] { return items(table::kKibitzerList, "kim"); }},
        {"chat and its private target",
         [&] {
             Sit(South);
             table_->AddKibitzerToMyTable("kim", engine::KibitzAll, false, false);
             table_->ChatMsg("hello", "kim", "Table");
             view_.SelectItem(table::kChatTargets, "kim");
             // The control's text is set too, so choosing the target reads "kim".
             view_.controls[table::kChatTargets].text = "kim";
             table_->core().parts().chat.OnChatTargetChosen();
         },
         [&] { Sit(South); },
         [&] {
             Shown found = items(table::kChatTargets, "kim");
             for (const std::string& line : view_.Items(table::kChatList)) {
                 if (line.find("hello") != std::string::npos) {
                     found.push_back(line);
                 }
             }
             if (view_.private_target) {
                 found.emplace_back("the private target");
             }
             return found;
         }},
        // A director who watches the next table as anyone else is no director there.
        {"director",
         [&] {
             Sit(South);
             // The same name is added as a director at the first table and as a plain kibitzer at
             // the next, so any "Director td" line at the next is left over.
             table_->core().parts().players.AddKibitzerToMyTable("td", true, false);
         },
         [&] {
             Sit(South);
             table_->core().parts().players.AddKibitzerToMyTable("td", false, false);
             table_->KibitzerLeftTable("td", true, false, false, false);
         },
         [&] {
             Shown found;
             for (const std::string& line : view_.Items(table::kChatList)) {
                 if (line.find("Director td") != std::string::npos) {
                     found.push_back(line);
                 }
             }
             return found;
         }},
        {"paint items",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
         },
         [&] { Watch(engine::KibitzSouth); },
         [&] {
             Shown found;
             // The turn arrows of the four seats.
             const std::set<int> arrows{281, 385, 279, 386, 280, 384, 282, 387};
             for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
                 if (arrows.count(item.anchor) != 0) {
                     found.push_back(std::to_string(item.anchor));
                 }
             }
             return found;
         }},
        {"claim and undo questions",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             table_->AcceptRejectClaim(West, 13, "all mine");
             table_->AcceptRejectUndo(West, false, 1);
         },
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
         },
         [&] {
             Shown found = claims_.lines;
             found.insert(found.end(), undo_question_.lines.begin(), undo_question_.lines.end());
             return found;
         },
         true},
        {"deal over",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             Logging log;
             // The score of a finished deal with 13 tricks; the next table's tick must send no
             // game-over.
             table_->ShowScore(Contract(), North, 13, CScore(log, false));
         },
         next_deal_ticks,
         [&] { return SentOf(FuncTableS_GameOver).empty() ? Shown{} : Shown{"a GameOver"}; }, true},
        // The next table numbers its boards from 1 as well: its first deal is announced, though
        // the last table was left before a turn to call was shown.
        {"new-deal notice",
         [&] {
             Sit(South);
             Receive(game_test::BoardMessage());
         },
         [&] {
             Sit(South);
             Receive(game_test::BoardMessage());
         },
         [&] {
             for (const std::string& line : view_.Items(table::kChatList)) {
                 if (line.find("New deal has started.") != std::string::npos) {
                     return Shown{};
                 }
             }
             return Shown{"no new-deal notice"};
         },
         true},
        // The user's turn came just before the table ended; the timer that brings the box up
        // fires at the next table.
        {"turn to call",
         [&] {
             Sit(South);
             ReceiveAll({game_test::BoardMessage(),
                         game_test::BidMessage(North, engine::kCallPass, 0),
                         game_test::BidMessage(East, engine::kCallPass, 0)});
         },
         [&] {
             Sit(South);
             // The turn timer fires at the next table; the bidding box must stay hidden.
             Fire(table::kYourTurnTimer);
         },
         [&] { return bid_box_.shown ? Shown{"the bidding box"} : Shown{}; }, true},
        {"leave question after the user's call",
         [&] {
             Sit(South);
             ReceiveAll({game_test::BoardMessage(),
                         game_test::BidMessage(North, engine::kCallPass, 0),
                         game_test::BidMessage(East, engine::kCallPass, 0)});
             // The call is added straight to the game and must be accepted with 0.
             ASSERT_EQ(table_->core().Session()->GetGame()->AddBid(BidSeq(0, 0, false, "", 700)),
                       0);
         },
         [&] { Sit(South); },
         [&] {
             // The call changes the leave text away from 118, and the next table must have it back
             // at 118.
             return table_->core().parts().auction.leave_text() == 118
                        ? Shown{}
                        : Shown{"the text after a call"};
         }},
        {"bidding box marked shown",
         [&] {
             Sit(South);
             ReceiveAll({game_test::BoardMessage(),
                         game_test::BidMessage(North, engine::kCallPass, 0),
                         game_test::BidMessage(East, engine::kCallPass, 0)});
             // The turn timer fires here so the box is marked shown.
             Fire(table::kYourTurnTimer);
         },
         [&] { Sit(South); },
         [&] {
             return table_->core().parts().auction.bid_box_shown() ? Shown{"the mark"} : Shown{};
         }},
        {"hearts cards received",
         [&] {
             Sit(South, 0, Game::kHearts);
             ReceiveAll({game_test::PassStatusMessage(table::kPassRight, false, false),
                         game_test::BoardMessage()});
             HeartsGameAdditionalInfoSt info;
             info.passed[West] = {{engine_test::D(9), engine_test::D(8), engine_test::D(7)}, West};
             table_->core().gui()->AddHeartsPassingCards(&info);
         },
         [&] {
             // The next table's deal is under way, the user's cards passed before he came.
             Sit(South, 0, Game::kHearts);
             ReceiveAll({game_test::PassStatusMessage(table::kPassRight, true, true),
                         game_test::BoardMessage()});
         },
         [&] {
             const std::string& status = HandAt(table::kBottom).passing.back();
             // A bottom-hand status starting "1," other than "1,0,0,0" counts as cards still
             // marked from the last table.
             return status.starts_with("1,") && status != "1,0,0,0"
                        ? Shown{"cards marked " + status}
                        : Shown{};
         },
         true},
        {"explanation request",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             table_->ExplainBid(West, 1);
         },
         next_deal_ticks, [&] { return explanation_.asked; }, true},
        // The money table's timers end with it: the panel's close and the exit after the
        // purchase page would throw the user out of the next table.
        {"money panel",
         [&] {
             Sit(South, table::kMoneyRoom);
             table_->ShowNextBoard4Money(60, 5, true);
         },
         [&] {
             Sit(South, table::kMoneyRoom);
             // The close timer, if the last table left it armed, fires at the next one; the panel
             // must not show and the session must remain.
             FireIfArmed(table::kMoneyCloseTimer);
         },
         [&] {
             Shown found;
             if (view_.controls[table::kNextBoard].shown) {
                 found.emplace_back("the panel");
             }
             if (table_->core().Session() == nullptr) {
                 found.emplace_back("the user thrown out");
             }
             return found;
         }},
        {"money exit",
         [&] {
             Sit(South, table::kMoneyRoom);
             table_->ShowNextBoard4Money(60, 5, true);
             // Asking to add money from the panel is what arms the exit timer.
             table_->OnCommand(table::kAddMoney, 0);
         },
         [&] {
             Sit(South, table::kMoneyRoom);
             FireIfArmed(table::kMoneyExitTimer);
         },
         [&] {
             return table_->core().Session() == nullptr ? Shown{"the user thrown out"} : Shown{};
         },
         true},
        // A player came back with the clock's time, then another left: the next table's
        // clock neither stands still nor starts from that time.
        {"money clock",
         [&] {
             Sit(South, table::kMoneyRoom);
             // A start time of 300 followed by a pause, so both the pending pause and the start
             // time are set.
             table_->core().gui()->SetNewStartGameTimer(300);
             table_->core().gui()->SetPauseGameTimer();
         },
         [&] { Sit(South, table::kMoneyRoom); },
         [&] {
             const table::RoundPart& round = table_->core().parts().round;
             Shown found;
             if (round.pending_pauses() != 0) {
                 found.emplace_back("a pause");
             }
             if (round.game_clock_start() != 0) {
                 found.emplace_back("the start " + std::to_string(round.game_clock_start()));
             }
             return found;
         }},
        // The declarer of the last table left the user's dummy seat; the next table's user is
        // the dummy of a declarer's seat that is empty.
        {"declarer gone question",
         [&] {
             Sit(South);
             BidOneSpadeByNorth();
             // North, the declarer, leaves disconnected while the user is the dummy at South.
             Deliver(table_test::Notice(FuncTableC_PlayerLeft, 49)
                         .I32(41, North)
                         .I32(45, engine::LeftDisconnected));
         },
         [&] {
             // The next table is opened by hand so its North seat is empty from the start.
             OpenTable(0, Game::kBridge);
             table_->core().Session()->SetMyDirection(South);
             SendOwnRecord(engine::KibitzSeated);
             Deliver(table_test::TableInfo({"", "cat", "ann", "eve"}));
             Deliver(table_test::Notice(411, 41));
             BidOneSpadeByNorth();
             // If the declarer-gone timer runs, no box naming the declarer's disconnection may
             // appear.
             FireIfArmed(table::kDeclarerGoneTimer);
         },
         [&] {
             Shown found;
             for (const std::string& box : Boxes()) {
                 if (box.find("Declarer has been disconected") != std::string::npos) {
                     found.push_back(box);
                 }
             }
             return found;
         },
         true},
        // The last table's answer came with its passes; the next table's answer comes without.
        {"replay",
         [&] {
             Sit(South, 0, Game::kHearts);
             GameInfoMessageSt game;
             game.board.board_id = 812;
             table_->ReplayBoard(&game);
             HeartsGameAdditionalInfoSt passes;
             table_->SetHeartsReplayAdditionalInfo(&passes);
         },
         [&] {
             Sit(South, 0, Game::kHearts);
             // A replay timer left armed by the last table fires first, then the next table asks
             // for board 813.
             FireIfArmed(table::kReplayTimer);
             GameInfoMessageSt game;
             game.board.board_id = 813;
             table_->ReplayBoard(&game);
             Fire(table::kReplayTimer);
         },
         [&] {
             Shown found;
             for (const RecordingReplayDialogs::Run& run : replays_.runs) {
                 // Only board 813 may be replayed, and without the passes the last table received.
                 if (run.board_id != 813) {
                     found.push_back("board " + std::to_string(run.board_id));
                 }
                 if (run.has_hearts_info) {
                     found.emplace_back("the last table's passes");
                 }
             }
             return found;
         },
         true},
        {"room view",
         [&] {
             Sit(South);
             // The room message asks for the room view, which the next table's timer must not
             // open.
             Receive(dialogs_test::Room());
         },
         [&] {
             Sit(South);
             FireIfArmed(table::kLobbyViewTimer);
         },
         [&] { return room_view_.runs == 0 ? Shown{} : Shown{"the room view"}; }, true},
        {"video link",
         [&] {
             Sit(South);
             // Keys in the test's own registry, so the video properties are read as present.
             ASSERT_TRUE(registry::CreateKey(
                 registry::Hive::LocalMachine,
                 "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CONF.EXE"));
             ASSERT_TRUE(registry::CreateKey(registry::Hive::CurrentUser, kDebugKey));
             ASSERT_TRUE(registry::WriteValue(registry::Hive::CurrentUser, kDebugKey, "Video", 1U));
             table_->core().gui()->GetVideoProperties();
             table_->core().gui()->VideoStarted();
             // The own seat is lost, which ends the table without the leave request.
             table_->PlayerLeftTable("3-12", South, engine::LeftTable);
         },
         [&] { Sit(South); },
         [&] { return table_->core().parts().video.video_known() ? Shown{"the link"} : Shown{}; }},
        {"convention card",
         [&] {
             Sit(South);
             card_dialogs_.Create()->Show();
         },
         [&] { Sit(South); },
         [&] { return card_dialogs_.dialog.visible ? Shown{"the card"} : Shown{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.first();
        // For a pending case shown() must be empty at the first table, for the others non-empty,
        // so each case proves it set up its state before the table is left.
        EXPECT_NE(c.shown().empty(), !c.pending) << "the first table had none";
        LeaveTable();
        c.next();
        // Work queued for the hand-over runs before the next table is checked, so nothing of the
        // first table can arrive late.
        hand_over_.RunAll();
        EXPECT_EQ(c.shown(), Shown{});
    }
}

// A teacher who watches every seat has the echo of each card he plays skipped; a seated player
// gets no echo of his own card, so at the next table the card after his own is taken.
TEST_F(NextTableTest, TheNextTableTakesTheCardAfterTheOwn) {
    // Raises a card-select event on the given hand with fixed arguments.
    const auto select_first_card = [this](table::ScreenPosition position) {
        HandAt(position).Raise(
            cardfan_events::kCardSelect,
            {com::Variant(int32_t{30}), com::Variant(int32_t{5}), com::Variant(int16_t{0})});
    };
    Watch(engine::KibitzAll);
    BidOneSpadeByNorth();
    // Teacher mode makes the card played from East's fan be treated as the teacher's own play.
    table_->core().teacher_state().teacher_mode = true;
    select_first_card(
        static_cast<table::ScreenPosition>(table_->core().seat_map().PositionOf(East)));
    // Exactly one card is sent for the teacher's play.
    ASSERT_EQ(SentOf(FuncGame_PlayCard).size(), 1u);
    LeaveTable();

    Sit(East);
    BidOneSpadeByNorth();
    // At the next table the user sits East and plays from the bottom, his own hand, which gets no
    // echo.
    select_first_card(table::kBottom);
    Receive(game_test::CardMessage(South, game_test::CardOf(South, 2)));
    // West to play shows South's card after the user's own was taken as South's play, not skipped
    // as an echo left from the last table.
    EXPECT_EQ(table_->core().Session()->GetGame()->GetPlaying().GetNextPlayer(), West);
}

}  // namespace
}  // namespace table_control_test
