#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/bid_box_dialog.h"
#include "tabula1/dialogs/models/bid_explanation_dialog.h"
#include "tabula1/dialogs/models/claim_dialogs.h"
#include "tabula1/dialogs/models/hearts_score_sheets.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/spades_bet_dialogs.h"
#include "tabula1/dialogs/models/spades_score_sheets.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/undo_question.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/fake_card_dialog.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {

using Lines = std::vector<std::string>;

// The table's dialogs as fakes that write each call as a line.
class FakeBidBox : public dialogs::BidBox {
  public:
    Lines lines;
    bool shown = false;

    void Init(TableC*) override { lines.push_back("Init"); }
    void SetLegalBids(int16_t bid, int16_t level, int16_t doubling) override {
        lines.push_back("SetLegalBids(" + std::to_string(bid) + "," + std::to_string(level) + "," +
                        std::to_string(doubling) + ")");
    }
    void ClearTextExplanation() override { lines.push_back("ClearTextExplanation"); }
    void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) override {
        lines.push_back("OnBidSelected(" + std::to_string(bid) + "," + std::to_string(level) + "," +
                        std::to_string(doubling) + "," + std::to_string(alert) + ")");
    }
    void Show(bool show) override {
        shown = show;
        if (show && on_show) {
            on_show();
        }
    }

    // Runs when the box comes up, as a window taking the focus would.
    std::function<void()> on_show;
};

// The window of the real bidding box's model: whether it is shown, and its messages ("Illegal
// bid").
class FakeBidBoxWindow : public dialogs::BidBoxDialog::Window {
  public:
    Lines messages;
    bool shown = false;
    void ShowPlaced(bool) override { shown = true; }
    void HideWindow() override { shown = false; }
    void Message(const std::string& text) override { messages.push_back(text); }
};

class FakeWait : public dialogs::WaitWindow {
  public:
    Lines lines;
    void ShowCentred(const std::string& text) override { lines.push_back("Show(" + text + ")"); }
    void Hide() override { lines.push_back("Hide"); }
};

class FakeNotice : public dialogs::NoticeWindow {
  public:
    Lines texts;
    void ShowCentred(const std::string& text) override { texts.push_back(text); }
    void Hide() override {}
};

// Answers each question with `answer`; `during` runs inside the dialog, as received messages
// do in its loop.
class FakeExplanationDialog : public dialogs::BidExplanationDialog {
  public:
    Lines asked;
    std::string answer = "natural";
    std::function<void()> during;

    std::string Run(const std::string& asker, const std::string& call) override {
        asked.push_back(asker + ":" + call);
        if (during) {
            auto run = std::move(during);
            run();
        }
        return answer;
    }
};

// The claim dialogs: each run answers `entry` or `answer` unless ended meanwhile; `during`
// runs inside the dialog.
class FakeClaimDialogs : public dialogs::ClaimDialogs {
  public:
    Lines lines;
    dialogs::ClaimEntry entry;
    int answer = 1;
    std::function<void()> during;

    dialogs::ClaimEntry RunClaim(int tricks_left, bool side_choice) override {
        lines.push_back("RunClaim(" + std::to_string(tricks_left) +
                        (side_choice ? ",sides)" : ")"));
        return Ran() ? dialogs::ClaimEntry{} : entry;
    }
    void EndClaim() override {
        lines.push_back("EndClaim");
        ended_ = true;
    }
    int RunAcceptClaim(const std::string& claimer, int total,
                       const std::string& explanation) override {
        lines.push_back("RunAcceptClaim(" + claimer + "," + std::to_string(total) + "," +
                        explanation + ")");
        return Ran() ? -1 : answer;
    }
    void EndAcceptClaim() override {
        lines.push_back("EndAcceptClaim");
        ended_ = true;
    }

  private:
    // Runs `during` once; true when the dialog was ended meanwhile.
    bool Ran() {
        ended_ = false;
        if (during) {
            auto run = std::move(during);
            run();
        }
        return ended_;
    }
    bool ended_ = false;
};

class FakeUndoQuestion : public dialogs::UndoQuestion {
  public:
    Lines lines;
    int answer = 1;
    std::function<void()> during;

    int Run(const std::string& asker, bool call_undo) override {
        lines.push_back("Run(" + asker + (call_undo ? ",bid)" : ",card)"));
        ended_ = false;
        if (during) {
            auto run = std::move(during);
            run();
        }
        return ended_ ? -1 : answer;
    }
    void End() override {
        lines.push_back("End");
        ended_ = true;
    }

  private:
    bool ended_ = false;
};

// The window of a spades dialog: whether it is shown, and its messages.
class FakeSpadesBoxWindow : public dialogs::SpadesBoxWindow {
  public:
    Lines messages;
    bool shown = false;
    void ShowPlaced(bool) override { shown = true; }
    void HideWindow() override { shown = false; }
    void Message(const std::string& text) override { messages.push_back(text); }
};

// The spades sheets: each run keeps what it showed; `during` runs inside the sheet.
class FakeSpadesSheets : public dialogs::SpadesScoreSheets {
  public:
    Lines lines;
    std::function<void()> during;

    int RunBoardSheet(const dialogs::SpadesBoardSheet& sheet) override {
        std::string line = "Board(" + std::to_string(sheet.board_number);
        for (size_t seat = 0; seat < 4; ++seat) {
            line += "," + std::to_string(sheet.bets[seat]) + "/" + std::to_string(sheet.made[seat]);
        }
        lines.push_back(line + "," + std::to_string(sheet.ns_score) + "," +
                        std::to_string(sheet.ew_score) + ")");
        return Ran();
    }
    void EndBoardSheet() override { lines.push_back("EndBoard"); }
    int RunFinalSheet(int north_south, int east_west) override {
        lines.push_back("Final(" + std::to_string(north_south) + "," + std::to_string(east_west) +
                        ")");
        return Ran();
    }
    void EndFinalSheet() override { lines.push_back("EndFinal"); }

  private:
    int Ran() {
        if (during) {
            auto run = std::move(during);
            run();
        }
        return 1;
    }
};

// The hearts sheets: each run is written as a line and answers `answer`, or the result it was
// ended with; `during` runs inside the sheet, as received messages and timers do.
class FakeHeartsSheets : public dialogs::HeartsScoreSheets {
  public:
    std::vector<std::string> lines;
    int answer = 1;
    std::function<void()> during;

    int RunBoardSheet(int board_number, const std::array<int, 4>& points) override {
        lines.push_back("Board(" + std::to_string(board_number) + Join(points) + ")");
        return Run();
    }
    int RunFinalSheet(const std::array<int, 4>& totals) override {
        lines.push_back("Final(" + Join(totals).substr(1) + ")");
        return Run();
    }
    void EndBoardSheet(int result) override { End("EndBoard", result); }
    void EndFinalSheet(int result) override { End("EndFinal", result); }

  private:
    static std::string Join(const std::array<int, 4>& scores) {
        std::string text;
        for (const int score : scores) {
            text += "," + std::to_string(score);
        }
        return text;
    }
    int Run() {
        open_ = true;
        ended_ = answer;
        if (during) {
            auto run = std::move(during);
            run();
        }
        open_ = false;
        return ended_;
    }
    void End(const std::string& what, int result) {
        lines.push_back(what + "(" + std::to_string(result) + ")");
        if (open_) {
            ended_ = result;
        }
    }
    bool open_ = false;
    int ended_ = 0;
};

struct FakeDialogs {
    FakeBidBox bid_box_;
    FakeWait wait_;
    FakeNotice notice_;
    FakeExplanationDialog explanation_;
    FakeCardDialogs card_dialogs_;
    FakeClaimDialogs claims_;
    FakeUndoQuestion undo_question_;
    // The spades dialogs' own models over fake windows.
    FakeSpadesBoxWindow bet_box_window_;
    FakeSpadesBoxWindow show_cards_window_;
    dialogs::SpadeBoxDialog bet_box_{bet_box_window_};
    dialogs::ShowCardsDialog show_cards_{show_cards_window_};
    FakeSpadesSheets spades_sheets_;
    FakeHeartsSheets sheets_;

    dialogs::TableDialogs Dialogs() {
        dialogs::TableDialogs dialogs;
        dialogs.bid_box = &bid_box_;
        dialogs.wait = &wait_;
        dialogs.notice = &notice_;
        dialogs.explanation = &explanation_;
        dialogs.convention_card = &card_dialogs_;
        dialogs.claims = &claims_;
        dialogs.undo_question = &undo_question_;
        dialogs.spades_bet_box = &bet_box_;
        dialogs.show_cards = &show_cards_;
        dialogs.spades_sheets = &spades_sheets_;
        dialogs.hearts_sheets = &sheets_;
        return dialogs;
    }
};

// A table with a deal in a chosen state: the user "ann" seated or watching, the other seats
// bob, cat and dan clockwise from North (the user takes the name of the seat), the game created;
// the tests deliver the game messages of the engine's fixtures and fire the window's timers.
class DealFixture : protected FakeDialogs, public TableFixture {
  protected:
    using Game = engine::Edition::Game;

    DealFixture() : TableFixture(Dialogs()) {}

    // A trick of the fixture's deal: each seat from `leader` on plays its suit's card of `rank`.
    static std::vector<Bytes> TrickLedBy(Direction leader, int rank) {
        std::vector<Bytes> cards;
        for (int step = 0; step < 4; ++step) {
            const Direction seat = RotateDirection(leader, step);
            cards.push_back(game_test::CardMessage(seat, game_test::CardOf(seat, rank)));
        }
        return cards;
    }

    void OpenTable(int16_t flags, Game game) {
        table_->Init("Main Room", flags, "ann", "10.0.0.5", 0, "", "",
                     game == Game::kSpades ? 1 : 0, 0, game == Game::kHearts ? 1 : 0, 0);
        table_->NewTable("3-12", 0, 0);
    }

    std::array<std::string, 4> Names(Direction own) const {
        std::array<std::string, 4> names{"bob", "cat", "dan", "eve"};
        if (own != engine::kNoSeat) {
            names[static_cast<size_t>(own)] = "ann";
        }
        return names;
    }

    void SendOwnRecord(engine::KibitzMode mode) {
        ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = mode;
    }

    // The user sits at `me`; the game is created, no board yet. A seat `robot` holds a robot.
    void Sit(Direction me, int16_t flags = 0, Game game = Game::kBridge,
             Direction robot = engine::kNoSeat) {
        OpenTable(flags, game);
        table_->core().Session()->SetMyDirection(me);
        SendOwnRecord(engine::KibitzSeated);
        ByteBuilder table = table_test::TableInfo(Names(me));
        if (robot != engine::kNoSeat) {
            table.U8(table_test::RobotFlagOf(static_cast<size_t>(robot)), 1);
        }
        Deliver(table);
        Deliver(table_test::Notice(411, 41));
        ASSERT_NE(table_->core().Session()->GetGame(), nullptr);
    }

    // The user watches in `mode`.
    void Watch(engine::KibitzMode mode, int16_t flags = 0, Game game = Game::kBridge) {
        OpenTable(flags, game);
        table_->SetKibitzMode(mode);
        SendOwnRecord(mode);
        Deliver(table_test::TableInfo(Names(engine::kNoSeat)));
        Deliver(table_test::Notice(411, 41));
        ASSERT_NE(table_->core().Session()->GetGame(), nullptr);
    }

    void Receive(const game_test::Bytes& message) { Deliver(message); }
    void ReceiveAll(const std::vector<game_test::Bytes>& messages) {
        for (const game_test::Bytes& message : messages) {
            Receive(message);
        }
    }

    // A board (dealer North) and the calls from North: 1S by North, then passes; North
    // declares, South is the dummy.
    void BidOneSpadeByNorth() {
        using namespace game_test;
        ReceiveAll({BoardMessage(), BidMessage(North, engine::kStrainSpades, 1),
                    BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
                    BidMessage(West, engine::kCallPass, 0)});
    }

    bool Armed(int timer) const { return view_.timers.count(timer) != 0; }
    // Fires a timer of the window as its loop would: only one that runs.
    void Fire(int timer) {
        ASSERT_TRUE(Armed(timer)) << "timer " << timer << " is not running";
        table_->OnTimer(timer);
    }

    FakeHand& HandAt(table::ScreenPosition position) { return *hands_[position]; }
};

}  // namespace table_control_test
