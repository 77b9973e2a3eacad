#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/director_dialogs.h"
#include "tabula1/dialogs/models/legend_dialog.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/teacher_board_dialog.h"
#include "tabula1/engine/session/user_data_folder.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using game_test::BidMessage;
using game_test::BoardMessage;
using testing::ElementsAre;

// The legend and the teacher's question: each run is a line; the teacher's answers `typed`.
class FakeLegendTeacher : public dialogs::LegendDialog, public dialogs::TeacherBoardDialog {
  public:
    Lines lines;
    std::optional<int> typed;

    void Run(const engine::Edition& edition) override {
        lines.push_back(std::string("Legend(") + (edition.spades() ? "spades" : "") +
                        (edition.tournament() ? "tournament" : "") + ")");
    }
    std::optional<int> Run(int board_id) override {
        lines.push_back("Teacher(" + std::to_string(board_id) + ")");
        return typed;
    }
};

class FakeDirectorDialogs : public dialogs::DirectorDialogs {
  public:
    Lines lines;
    std::optional<dialogs::EjectEntry> eject;
    std::optional<dialogs::ScoreAdjustment> adjustment;
    // Runs inside the adjust dialog, as received messages do in its loop.
    std::function<void()> during;

    std::optional<dialogs::EjectEntry> RunEject() override {
        lines.push_back("Eject");
        return eject;
    }
    std::optional<dialogs::ScoreAdjustment> RunAdjustScore(int board_number) override {
        lines.push_back("Adjust(" + std::to_string(board_number) + ")");
        if (during) {
            auto run = std::move(during);
            run();
        }
        return adjustment;
    }
};

struct TeacherDirectorFakes {
    FakeLegendTeacher legend_teacher_;
    FakeDirectorDialogs director_;
    std::vector<std::string> opened_;
};

class TeacherDirectorTest : protected TeacherDirectorFakes, public DealFixture {
  protected:
    TeacherDirectorTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.replay = &replays_;
        dialogs.legend = &legend_teacher_;
        dialogs.teacher_board = &legend_teacher_;
        dialogs.director = &director_;
        table_->OnInitTable(view_, dialogs);
    }

    // The teacher watches every seat of a full teaching table with a board dealt.
    void TeacherWatches() {
        Watch(engine::KibitzAll, table::kTeachingRoom);
        table_->core().Session()->GetMyPlayer()->SetTeacher(true);
        // The students.
        for (const Direction seat : {North, East, South, West}) {
            table_->core().Session()->GetPlayer(seat)->SetTeacher(false);
        }
        Receive(BoardMessage());
        ASSERT_TRUE(table_->core().teacher_state().teacher_mode);
    }

    void PressTeacher() { table_->OnCommand(table::kTeacher, 0); }

    // The flags of the 334s sent since the last look.
    std::vector<int> BlockRequests() {
        std::vector<int> flags;
        for (const Bytes& message : SentOf(FuncTableS_BlockFromTeacher)) {
            flags.push_back(message[41]);
        }
        sent_.clear();
        return flags;
    }

    std::vector<int> HandsEnabled() {
        std::vector<int> enabled;
        for (const auto& hand : hands_) {
            enabled.push_back(hand->enabled);
        }
        return enabled;
    }

    bool ChatMentions(const std::string& text) {
        for (const std::string& row : view_.controls[table::kChatList].items) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    int ClaimPicture() { return view_.controls[table::kClaim].picture; }
};

// Taking control sends 334 at once and freezes the table behind the wait window; timer 70
// then applies it. Giving it back does the same the other way.
TEST_F(TeacherDirectorTest, TheTeacherTakesAndRelinquishesControl) {
    TeacherWatches();
    sent_.clear();
    wait_.lines.clear();
    EXPECT_EQ(view_.controls[table::kTeacher].text, "Take control");

    PressTeacher();
    EXPECT_THAT(BlockRequests(), ElementsAre(1));
    EXPECT_EQ(view_.controls[table::kTeacher].text, "Relinquish control");
    EXPECT_TRUE(table_->core().parts().teaching.TeacherInControl());
    EXPECT_TRUE(table_->core().Session()->GetMyPlayer()->HasTakenControl());
    EXPECT_EQ(view_.timers[table::kTeacherTimer], 5000);
    EXPECT_THAT(wait_.lines, ElementsAre("Show(       Please wait...)"));
    EXPECT_TRUE(table_->core().teacher_state().frozen);
    EXPECT_EQ(ClaimPicture(), 341);
    EXPECT_THAT(HandsEnabled(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(view_.focused, table::kChatEdit);

    Fire(table::kTeacherTimer);
    EXPECT_FALSE(Armed(table::kTeacherTimer));
    EXPECT_EQ(wait_.lines.back(), "Hide");
    EXPECT_THAT(TextsAt(table::kTeacherNotice),
                ElementsAre("You are now controlling the bidding and play."));
    EXPECT_FALSE(table_->core().teacher_state().frozen);
    EXPECT_EQ(view_.timers[table::kYourTurnTimer], 500);
    // Watching all seats in the auction, the teacher calls for every seat.
    EXPECT_TRUE(bid_box_.shown);

    PressTeacher();
    EXPECT_THAT(BlockRequests(), ElementsAre(0));
    EXPECT_EQ(view_.controls[table::kTeacher].text, "Take control");
    EXPECT_FALSE(table_->core().Session()->GetMyPlayer()->HasTakenControl());
    Fire(table::kTeacherTimer);
    EXPECT_TRUE(TextsAt(table::kTeacherNotice).empty());
    EXPECT_FALSE(bid_box_.shown);
    // A teacher watching every seat without control cannot claim.
    EXPECT_TRUE(table_->core().teacher_state().frozen);
}

// An empty seat refuses control with a box and sends nothing; a player taking it lifts the
// refusal. A student leaving while the teacher controls gives control back at once.
TEST_F(TeacherDirectorTest, AVacantSeatRefusesControlAndALeavingStudentEndsIt) {
    TeacherWatches();
    sent_.clear();
    table_->PlayerLeftTable("3-12", North, engine::LeftTable);
    EXPECT_EQ(table_->core().parts().teaching.vacant_seats(), 1);
    PressTeacher();
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(Quillory,You can not take control - because "
                                     "there is a vacant seat)"));
    EXPECT_TRUE(BlockRequests().empty());
    EXPECT_EQ(view_.controls[table::kTeacher].text, "Take control");
    EXPECT_FALSE(Armed(table::kTeacherTimer));

    table_->AddPlayerToMyTable("fred", North);
    EXPECT_EQ(table_->core().parts().teaching.vacant_seats(), 0);
    PressTeacher();
    EXPECT_THAT(BlockRequests(), ElementsAre(1));
    Fire(table::kTeacherTimer);

    table_->PlayerLeftTable("3-12", East, engine::LeftTable);
    EXPECT_THAT(BlockRequests(), ElementsAre(0));
    EXPECT_FALSE(table_->core().parts().teaching.TeacherInControl());
    EXPECT_EQ(view_.controls[table::kTeacher].text, "Take control");
    EXPECT_TRUE(Armed(table::kTeacherTimer));
}

// A blocked student's window shows the notice, hides the bidding box keeping its mark and
// disables every hand; unblocked in the play, only the hand whose turn it is comes back.
TEST_F(TeacherDirectorTest, StudentsAreBlockedAndUnblocked) {
    Sit(East);
    Receive(BoardMessage());
    Receive(BidMessage(North, engine::kCallPass, 0));
    Fire(table::kYourTurnTimer);
    ASSERT_TRUE(bid_box_.shown);

    table_->TeacherBlockFlagReceive(true);
    EXPECT_TRUE(table_->core().teacher_state().blocked_by_teacher);
    EXPECT_TRUE(ChatMentions("The teacher is now controlling the bidding and play"));
    EXPECT_THAT(TextsAt(table::kTeacherNotice),
                ElementsAre("Your teacher is now controlling the bidding and play."));
    EXPECT_FALSE(bid_box_.shown);
    EXPECT_TRUE(table_->core().parts().auction.bid_box_shown());
    EXPECT_THAT(HandsEnabled(), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(table_->core().teacher_state().frozen);
    table_->OnClaim();
    EXPECT_TRUE(claims_.lines.empty());

    table_->TeacherBlockFlagReceive(false);
    EXPECT_TRUE(ChatMentions("You can now bid and play as usual."));
    EXPECT_TRUE(TextsAt(table::kTeacherNotice).empty());
    EXPECT_TRUE(bid_box_.shown);
    EXPECT_FALSE(table_->core().teacher_state().frozen);

    // In the play: 1S by North; East leads.
    Sit(East);
    BidOneSpadeByNorth();
    table_->TeacherBlockFlagReceive(true);
    EXPECT_THAT(HandsEnabled(), ElementsAre(0, 0, 0, 0));
    table_->TeacherBlockFlagReceive(false);
    const int east = table_->core().seat_map().PositionOf(East);
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(hands_[position]->enabled, position == east ? 1 : 0) << position;
    }

    // The teacher leaving frees the students.
    table_->TeacherBlockFlagReceive(true);
    table_->core().Session()->GetPlayer(West)->SetTeacher(true);
    table_->PlayerLeftTable("3-12", West, engine::LeftTable);
    EXPECT_FALSE(table_->core().teacher_state().blocked_by_teacher);
    EXPECT_FALSE(table_->core().teacher_state().frozen);
    EXPECT_TRUE(TextsAt(table::kTeacherNotice).empty());
}

// The teacher's own window ignores the students' flag, and so does a table without a deal.
TEST_F(TeacherDirectorTest, TheBlockFlagNeedsAStudentAndADeal) {
    TeacherWatches();
    table_->TeacherBlockFlagReceive(true);
    EXPECT_FALSE(table_->core().teacher_state().blocked_by_teacher);
    Sit(East);
    table_->TeacherBlockFlagReceive(true);
    EXPECT_FALSE(table_->core().teacher_state().blocked_by_teacher);
}

// A player calls the director with the TD button and dismisses the call with it; the server's
// cancellation redraws it too.
TEST_F(TeacherDirectorTest, APlayerCallsAndDismissesTheDirector) {
    Sit(South, table::kTournamentRoom);
    sent_.clear();
    table_->OnCommand(table::kTd, 0);
    EXPECT_TRUE(table_->core().parts().teaching.director_called());
    EXPECT_EQ(view_.controls[table::kTd].picture, 334);
    table_->OnCommand(table::kTd, 0);
    EXPECT_FALSE(table_->core().parts().teaching.director_called());
    EXPECT_EQ(view_.controls[table::kTd].picture, 333);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_CallTD, FuncTableS_DismissTD}));

    table_->OnCommand(table::kTd, 0);
    table_->CancellCallForTD();
    EXPECT_FALSE(table_->core().parts().teaching.director_called());
    EXPECT_EQ(view_.controls[table::kTd].picture, 333);
}

// The director's menu: the eject dialog's entry goes out as 316 (name, reason, flag), "Set
// Call" sends 317, a dismissed menu or dialog nothing.
TEST_F(TeacherDirectorTest, TheDirectorsMenuEjectsAndSetsACall) {
    Sit(South, table::kTournamentRoom | table::kDirectorRoom);
    sent_.clear();
    view_.menu_choices = {32769, 32769, 32772, 0};
    director_.eject = dialogs::EjectEntry{"mallory", "slow play", false};
    table_->OnCommand(table::kTd, 0);
    ASSERT_EQ(view_.menus.size(), 1u);
    EXPECT_EQ(view_.menus[0].first, table::kTd);
    EXPECT_EQ(view_.menus[0].second, (table::TableView::MenuItems{{32769, "&Eject Player"},
                                                                  {32772, "&Set Call"},
                                                                  {32778, "&View Previous Chat"},
                                                                  {32770, "&Adjust Score"}}));
    const std::vector<Bytes> ejected = SentOf(FuncTableS_EjectPlayerFromContest);
    ASSERT_EQ(ejected.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&ejected[0][41])), "mallory");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&ejected[0][58])), "slow play");
    EXPECT_EQ(ejected[0][258], 0);

    director_.eject.reset();
    table_->OnCommand(table::kTd, 0);
    table_->OnCommand(table::kTd, 0);
    table_->OnCommand(table::kTd, 0);
    EXPECT_THAT(director_.lines, ElementsAre("Eject", "Eject"));
    EXPECT_EQ(SentTypes(),
              (std::vector<int32_t>{FuncTableS_EjectPlayerFromContest, FuncTableS_CallTD}));
    EXPECT_FALSE(table_->core().parts().teaching.director_called());
}

// The director's tools cancel the table's call (327); outside a tournament nothing goes out.
TEST_F(TeacherDirectorTest, TheDirectorCancelsTheTablesCall) {
    Sit(South, table::kTournamentRoom | table::kDirectorRoom);
    sent_.clear();
    testing_support::LogCapture log;
    EXPECT_EQ(table_->CancellTableCall(), 0u);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_CancellTableCall}));
    EXPECT_TRUE(log.Contains("Tabula - CancellTableCall ann"));

    Sit(South);
    sent_.clear();
    EXPECT_EQ(table_->CancellTableCall(), 0u);
    EXPECT_THAT(sent_, testing::IsEmpty());
}

// "View Previous Chat" writes the director's saved chat into the data folder and opens that
// file, whatever the table's name holds.
TEST_F(TeacherDirectorTest, ThePreviousChatOpensOnlyTheDataFolderFile) {
    CTable::Services services;
    services.hand_over = &hand_over_;
    services.prepare_session = [this](TableC& session) {
        session.SetChannelFactory([this](Communicating*, const Logging&) {
            return std::make_unique<table_test::FakeChannel>(sent_);
        });
    };
    services.open_file = [this](const std::string& path) { opened_.push_back(path); };
    com::ComPtr<CTable> table = com::MakeObject<CTable>(services);
    gui_testing::RecordingTableView view;
    table->OnInitTable(view, dialogs::TableDialogs{});
    table->Init("Main Room", table::kTournamentRoom | table::kDirectorRoom, "ann", "10.0.0.5", 0,
                "", "", 0, 0, 0, 0);
    const std::string hostile = "../$(x);|";
    table->NewTable(hostile, 0, 0);
    view.menu_choices = {32778};
    table->OnCommand(table::kTd, 0);

    ASSERT_EQ(opened_.size(), 1u);
    const std::filesystem::path opened(opened_[0]);
    EXPECT_EQ(opened.parent_path(), engine::user_files::DataFolder());
    EXPECT_EQ(opened.filename().string().find_first_of("/$();|"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(opened));
    table->OnDestroy();
    hand_over_.RunAll();
}

// The adjust-score dialog of the results list sends 326 for an earlier board; the deal being
// played takes 617, and without a deal nothing goes out.
TEST_F(TeacherDirectorTest, TheAdjustScoreDialogSendsTheAdjustment) {
    Sit(South, table::kTournamentRoom | table::kDirectorRoom);
    sent_.clear();
    director_.adjustment =
        dialogs::ScoreAdjustment{4, engine::kStrainHearts, West, engine::kDoubled, 9, "revoke"};
    table_->OnAdjust(77, 5, 12);
    EXPECT_THAT(director_.lines, ElementsAre("Adjust(5)"));
    const std::vector<Bytes> earlier = SentOf(FuncTableS_AdjustScoreReq);
    ASSERT_EQ(earlier.size(), 1u);
    EXPECT_EQ(Field(earlier[0], 41), 77);
    EXPECT_EQ(Field(earlier[0], 45), 12);
    EXPECT_EQ(Field(earlier[0], 49), 4);
    EXPECT_EQ(Field(earlier[0], 53), 9);
    EXPECT_EQ(Field(earlier[0], 57), engine::kStrainHearts);
    EXPECT_EQ(Field(earlier[0], 61), engine::kDoubled);
    EXPECT_EQ(Field(earlier[0], 65), West);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&earlier[0][69])), "revoke");

    sent_.clear();
    EXPECT_EQ(
        table_->AdjustScoreReq(0, 0, 3, engine::kStrainNoTrump, North, engine::kUndoubled, 8, ""),
        0u);
    EXPECT_TRUE(sent_.empty());
    Receive(BoardMessage());
    sent_.clear();
    table_->AdjustScoreReq(0, 0, 3, engine::kStrainNoTrump, North, engine::kUndoubled, 8, "");
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncGame_AdjustScore});

    // Cancel sends nothing; a player's window has no adjust dialog.
    sent_.clear();
    director_.adjustment.reset();
    table_->OnAdjust(77, 5, 12);
    Sit(South, table::kTournamentRoom);
    sent_.clear();
    director_.adjustment = dialogs::ScoreAdjustment{};
    table_->OnAdjust(77, 5, 12);
    EXPECT_THAT(director_.lines, ElementsAre("Adjust(5)", "Adjust(5)"));
    EXPECT_TRUE(sent_.empty());
}

// The director's menu adjusts the deal being played: its dialog is captioned with the board's
// number and its OK sends 617. Without a deal the entry is greyed; a new deal arriving while
// the dialog is open takes no adjustment meant for the one before.
TEST_F(TeacherDirectorTest, TheDirectorsMenuAdjustsTheDealBeingPlayed) {
    Sit(South, table::kTournamentRoom | table::kDirectorRoom);
    view_.menu_choices = {32770};
    director_.adjustment =
        dialogs::ScoreAdjustment{4, engine::kStrainHearts, West, engine::kDoubled, 9, "revoke"};
    table_->OnCommand(table::kTd, 0);
    EXPECT_THAT(view_.greyed_commands.back(), ElementsAre(32770));
    EXPECT_TRUE(director_.lines.empty());

    Receive(BoardMessage(3, 702));
    sent_.clear();
    view_.menu_choices = {32770};
    table_->OnCommand(table::kTd, 0);
    EXPECT_TRUE(view_.greyed_commands.back().empty());
    EXPECT_THAT(director_.lines, ElementsAre("Adjust(3)"));
    const std::vector<Bytes> adjusted = SentOf(FuncGame_AdjustScore);
    ASSERT_EQ(adjusted.size(), 1u);
    EXPECT_EQ(Field(adjusted[0], 41), 0);
    EXPECT_EQ(Field(adjusted[0], 45), 0);
    EXPECT_EQ(Field(adjusted[0], 49), 4);
    EXPECT_EQ(Field(adjusted[0], 53), 9);
    EXPECT_EQ(Field(adjusted[0], 57), engine::kStrainHearts);
    EXPECT_EQ(Field(adjusted[0], 61), engine::kDoubled);
    EXPECT_EQ(Field(adjusted[0], 65), West);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&adjusted[0][69])), "revoke");

    sent_.clear();
    view_.menu_choices = {32770};
    director_.during = [this] { Receive(BoardMessage(4, 703)); };
    table_->OnCommand(table::kTd, 0);
    EXPECT_THAT(SentOf(FuncGame_AdjustScore), testing::IsEmpty());
}

// The legend by edition and room, then the chat takes the focus.
TEST_F(TeacherDirectorTest, TheLegendFollowsTheEditionAndTheRoom) {
    const struct {
        int16_t flags;
        Game game;
        const char* line;
    } cases[] = {
        {0, Game::kBridge, "Legend()"},
        {table::kTournamentRoom, Game::kBridge, "Legend(tournament)"},
        {table::kTournamentRoom, Game::kSpades, "Legend(spadestournament)"},
    };
    for (const auto& c : cases) {
        OpenTable(c.flags, c.game);
        legend_teacher_.lines.clear();
        view_.focused = 0;
        table_->OnCommand(table::kLegend, 0);
        EXPECT_THAT(legend_teacher_.lines, ElementsAre(c.line));
        EXPECT_EQ(view_.focused, table::kChatEdit);
    }
}

// "Get hand" asks for the typed board, unless it is the current one at a table without a name;
// Cancel asks for nothing.
TEST_F(TeacherDirectorTest, TheTeacherAsksForTheTypedBoard) {
    TeacherWatches();
    const int current = table_->core().Session()->GetGame()->GetCurrentBoard()->GetBoardId();
    sent_.clear();
    legend_teacher_.typed = current + 5;
    table_->core().parts().teaching.AskEducationBoard();
    legend_teacher_.typed = current;
    table_->core().parts().teaching.AskEducationBoard();
    legend_teacher_.typed.reset();
    table_->core().parts().teaching.AskEducationBoard();
    EXPECT_EQ(legend_teacher_.lines, Lines(3, "Teacher(" + std::to_string(current) + ")"));
    const std::vector<Bytes> asked = SentOf(FuncGame_GetEduBoard);
    // The table has a name, so the current board is asked for again.
    ASSERT_EQ(asked.size(), 2u);
}

// A skipped hand clears the table and offers a watcher every empty seat, outside tournaments.
TEST_F(TeacherDirectorTest, ASkippedHandOffersTheEmptySeatsToAWatcher) {
    for (const int16_t flags : {int16_t{0}, int16_t{table::kTournamentRoom}}) {
        SCOPED_TRACE(flags);
        Watch(engine::KibitzNorth, flags);
        Deliver(table_test::Notice(408, 49).I32(41, West).I32(45, engine::LeftTable));
        Deliver(table_test::Notice(408, 49).I32(41, East).I32(45, engine::LeftTable));
        for (const int sit : table::kSit) {
            view_.Show(sit, false);
        }
        view_.SetTimer(table::kMainWorkTimer, 500);
        table_->SkipHand();
        EXPECT_FALSE(Armed(table::kMainWorkTimer));
        EXPECT_EQ(table_->core().parts().auction.leave_text(), 118);
        for (const Direction direction : {North, East, South, West}) {
            const bool offered = flags == 0 && (direction == East || direction == West);
            EXPECT_EQ(
                view_.controls[table::kSit[table_->core().seat_map().PositionOf(direction)]].shown,
                offered)
                << direction;
        }
    }
}

}  // namespace
}  // namespace table_control_test
