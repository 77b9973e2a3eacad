#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "controls/tallyview/tallyview_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/widgets/bid_box_widget.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {
namespace {

using testing::Contains;

// Buttons of the bidding box: 1D (the second bid of level 1) and OK.
constexpr int kOneDiamondButton = 202;
constexpr int kOkButton = 239;

// A whole bridge board through the real hands, bidding history, board panel, results list and
// bidding box, from the byte messages of the engine's fake channel: the user (South) bids
// through the bidding box, declares 1D and plays the own and the dummy's cards; each seat holds
// one suit, so diamonds win every trick after the first lead.
class WholeBoardTest : public testing::Test {
  protected:
    WholeBoardTest() {
        RegistryKey::EnsureProductKey();
        // The bidding-box module is registered for the dialog's host.
        controls_test::CreateControl(CALLPAD_MODULE, "Callpad.Callpad2");
        bid_box_ = std::make_unique<dialogs::BidBoxWidget>(&felt_);
        constexpr int kHands[4] = {218, 219, 217, 220};
        for (size_t position = 0; position < 4; ++position) {
            hands_[position] =
                controls_test::CreateControl<IHand>(CARDFAN_MODULE, "Cardfan1.Hand", IID_IHand);
            view_.hosted[kHands[position]] = hands_[position].get();
        }
        history_ = controls_test::CreateControl<IAuctrail>(AUCTRAIL_MODULE, "Auctrail.Auctrail",
                                                           IID_IAuctrail);
        board_ =
            controls_test::CreateControl<IBoardX>(CALLPAD_MODULE, "Callpad.BoardX", IID_IBoardX);
        results_ = controls_test::CreateControl<IResult>(TALLYVIEW_MODULE, "Tallyview.Result",
                                                         IID_IResult);
        view_.hosted[table::kBiddingHistory] = history_.get();
        view_.hosted[table::kBoard] = board_.get();
        view_.hosted[table::kResults] = results_.get();

        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        services.prepare_session = [this](TableC& session) {
            session.SetChannelFactory([this](Communicating*, const Logging&) {
                return std::make_unique<table_test::FakeChannel>(sent_);
            });
        };
        table_ = com::MakeObject<CTable>(services);
        dialogs::TableDialogs dialogs;
        dialogs.bid_box = &bid_box_->dialog();
        table_->OnInitTable(view_, dialogs);
        Lay();
    }
    ~WholeBoardTest() override {
        table_->OnDestroy();
        hand_over_.RunAll();
        controls_test::ProcessEvents();
    }

    // The controls' windows laid out as on the felt, for the pictures.
    void Lay() {
        felt_.resize(1120, 650);
        // The felt's own ground only: a style sheet would lay it under every control too.
        felt_.setAutoFillBackground(true);
        QPalette felt = felt_.palette();
        felt.setColor(QPalette::Window, QColor(0x1f, 0x6b, 0x3a));
        felt_.setPalette(felt);
        const QRect places[4] = {
            {250, 470, 400, 130}, {20, 150, 130, 380}, {250, 20, 400, 130}, {750, 150, 130, 380}};
        for (size_t position = 0; position < 4; ++position) {
            QWidget* hand = controls_test::WidgetOf(hands_[position].get());
            hand->setParent(&felt_);
            hand->setGeometry(places[position]);
        }
        QWidget* history = controls_test::WidgetOf(history_.get());
        history->setParent(&felt_);
        history->setGeometry(280, 200, 220, 180);
        QWidget* board = controls_test::WidgetOf(board_.get());
        board->setParent(&felt_);
        board->setGeometry(540, 200, 120, 90);
        QWidget* results = controls_test::WidgetOf(results_.get());
        results->setParent(&felt_);
        results->setGeometry(900, 20, 210, 610);
        felt_.show();
    }

    void Receive(const Bytes& message) {
        table_->core().Session()->OnReceive("server", message.data(), message.size());
        controls_test::ProcessEvents();
    }
    // Presses a button of the bidding box by its id.
    void Press(int id) {
        auto* button = bid_box_->findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The user plays `value` from the hand at the screen position, as its card select does.
    void Play(table::ScreenPosition position, int value) {
        int16_t slot = -1;
        ASSERT_EQ(hands_[position]->FindCard(static_cast<int16_t>(value), &slot), S_OK);
        ASSERT_GE(slot, 0) << value;
        if (position == table::kBottom) {
            table_->OnCardSelectBottom(0, 0, slot);
        } else {
            table_->OnCardSelectTop(0, 0, slot);
        }
    }
    void Fire(int timer) {
        ASSERT_TRUE(view_.timers.count(timer) != 0) << timer;
        table_->OnTimer(timer);
    }
    std::vector<int32_t> SentTypes() const {
        std::vector<int32_t> types;
        for (const Bytes& message : sent_) {
            types.push_back(table_test::TypeOf(message));
        }
        return types;
    }

    std::array<com::ComPtr<IHand>, 4> hands_;
    com::ComPtr<IAuctrail> history_;
    com::ComPtr<IBoardX> board_;
    com::ComPtr<IResult> results_;
    QWidget felt_;
    std::unique_ptr<dialogs::BidBoxWidget> bid_box_;
    qtkit::ManualHandOver hand_over_;
    RecordingSoundPlayer sounds_;
    gui_testing::RecordingTableView view_;
    std::vector<Bytes> sent_;
    com::ComPtr<CTable> table_;
};

TEST_F(WholeBoardTest, ABridgeBoardFromTheDealToTheResultsList) {
    ASSERT_TRUE(bid_box_->hosted());
    table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    table_->NewTable("3-12", 0, 0);
    table_->core().Session()->SetMyDirection(South);
    ByteBuilder own = table_test::Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    table_->core().Session()->OnReceive("server", own.bytes().data(), own.bytes().size());
    table_->core().Session()->GetMyPlayer()->GetKibitzMode() = engine::KibitzSeated;
    table_->core().Session()->GetMyPlayer()->SetTeacher(false);
    const ByteBuilder info = table_test::TableInfo({"bob", "cat", "ann", "dan"});
    table_->core().Session()->OnReceive("server", info.bytes().data(), info.bytes().size());
    Receive(table_test::Notice(411, 41).bytes());

    Receive(game_test::BoardMessage());
    Receive(game_test::BidMessage(North, engine::kCallPass, 0));
    Receive(game_test::BidMessage(East, engine::kCallPass, 0));
    Fire(table::kYourTurnTimer);
    ASSERT_TRUE(bid_box_->isVisible());
    sent_.clear();
    Press(kOneDiamondButton);
    Press(kOkButton);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{601});
    EXPECT_EQ(sent_[0][45], engine::kStrainDiamonds);
    EXPECT_FALSE(bid_box_->isVisible());
    Receive(game_test::BidMessage(South, engine::kStrainDiamonds, 1));
    Receive(game_test::BidMessage(West, engine::kCallPass, 0));
    controls_test::SaveScreenshot(&felt_, "table_board_auction");
    Receive(game_test::BidMessage(North, engine::kCallPass, 0));
    Receive(game_test::BidMessage(East, engine::kCallPass, 0));

    // West leads; the user plays the dummy's card (top) and the own (bottom) in turn.
    sent_.clear();
    Receive(game_test::CardMessage(West, engine_test::C(2)));
    Play(table::kTop, engine_test::S(2));
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    Play(table::kBottom, engine_test::D(2));
    for (int rank = 3; rank <= 13; ++rank) {
        Play(table::kBottom, engine_test::D(rank));
        Receive(game_test::CardMessage(West, engine_test::C(rank)));
        Play(table::kTop, engine_test::S(rank));
        Receive(game_test::CardMessage(East, engine_test::H(rank)));
        if (rank == 7) {
            controls_test::SaveScreenshot(&felt_, "table_board_play");
        }
    }
    Play(table::kBottom, engine_test::D(14));
    Receive(game_test::CardMessage(West, engine_test::C(14)));
    // The dummy's last card is played for the declarer.
    Fire(table::kMainWorkTimer);
    Receive(game_test::CardMessage(East, engine_test::H(14)));
    const std::vector<int32_t> played = SentTypes();
    EXPECT_EQ(std::count(played.begin(), played.end(), 602), 26);

    // The score is in the results list; the deal-over step asks for the next deal.
    EXPECT_EQ(results_->CheckUsBoardExists(700), S_OK);
    EXPECT_TRUE(table_->core().parts().deal.deal_over());
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(SentTypes(), Contains(313));
    controls_test::ProcessEvents();
    const QImage score = controls_test::SaveScreenshot(&felt_, "table_board_score");
    EXPECT_EQ(score.size(), felt_.size());
    EXPECT_EQ(table_->core().Session()->GetGame()->GetPlaying().GetTricksNS(), 13);
}

}  // namespace
}  // namespace table_control_test
