// The window and the real table control together: clicks on the window's buttons and on the
// hosted controls reach the table's handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/testing/event_log.h"
#include "tabula1/dialogs/player_details_widget.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/window/tests/table_control_fixture.h"

namespace {

using testing::ElementsAre;

using WindowWithTableTest = window_test::TableControlTest;

template <class I>
com::ComPtr<I> Hosted(IUnknown* control, const IID& iid) {
    com::ComPtr<I> answer;
    if (control != nullptr) {
        com::ComPtr<IUnknown>(control).As(iid, &answer);
    }
    return answer;
}

// A watcher at an empty table takes the bottom seat with its Sit button.
TEST_F(WindowWithTableTest, ASitClickTakesTheSeat) {
    Open();
    Deliver(table_test::TableInfo({"", "", "", ""}));
    table_->session()->SetKibitzMode(KibitzAll);
    table_test::ByteBuilder own = table_test::Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    own.I32(44 + 448, KibitzAll);
    Deliver(own);
    table_->gui()->ShowTable();
    ASSERT_TRUE(Control(336)->isVisible());

    QTest::mouseClick(Control(336), Qt::LeftButton);
    for (const int sit : {336, 337, 338, 339}) {
        EXPECT_FALSE(Control(sit)->isVisible()) << sit;
    }
    EXPECT_TRUE(table_->paint_items().Items().empty());
}

// The user (North, at the bottom) declares 1NT; after East's lead a double click on a card of
// the dummy's hand at the top plays that card.
TEST_F(WindowWithTableTest, ACardDoubleClickedInAHandIsPlayed) {
    using namespace game_test;
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    Deliver(table_test::Notice(411, 41));
    ASSERT_NE(table_->session()->GetGame(), nullptr);
    for (const table_test::Bytes& message :
         {BoardMessage(), BidMessage(North, engine::kStrainNoTrump, 1),
          BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
          BidMessage(West, engine::kCallPass, 0), CardMessage(East, H(2))}) {
        Deliver(message);
    }
    // The dummy's diamonds, faces up in the top hand.
    com::ComPtr<IHand> top = Hosted<IHand>(window().Control(217), IID_IHand);
    ASSERT_TRUE(top);
    for (int16_t slot = 0; slot < 13; ++slot) {
        top->AddCard(static_cast<int16_t>(D(2 + slot) - 1), slot);
    }
    top->ShowCards(1);
    top->Enable(1);
    top->ShowCtrl(1);
    window().Show(217, true);
    sent_.clear();

    QWidget* hand = Control(217);
    QTest::mouseDClick(hand, Qt::LeftButton, {}, QPoint(hand->width() / 2, hand->height() / 2));
    ASSERT_EQ(SentTypes(), (std::vector<int32_t>{602}));
    const table_test::Bytes& played = sent_.back();
    EXPECT_EQ(played[41], South);
    EXPECT_GE(played[45], D(2));
    EXPECT_LE(played[45], D(14));
}

// A click on a seated player's picture is raised to the table's sink, beside any other host;
// the table shows that player's details, and closing their window ends the dialog.
TEST_F(WindowWithTableTest, APictureClickIsRaisedFromTheSeat) {
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "", ""}));
    com::ComPtr<ISeatcardCtl> left = Hosted<ISeatcardCtl>(window().Control(263), IID_ISeatcardCtl);
    ASSERT_TRUE(left);
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    std::string file = bytes.toStdString();
    left->SetPicture(&file);
    window().Show(263, true);
    controls_test::EventLog events(left.get(), DIID__ISeatcardCtlEvents,
                                   {seatcard_events::kClickPicture});
    std::string shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* details = dynamic_cast<PlayerDetailsWidget*>(QApplication::activeModalWidget())) {
            shown = details->details().user_name;
            details->close();
        }
    });
    QTest::mouseClick(Control(263), Qt::LeftButton, {}, QPoint(12, 20));
    EXPECT_THAT(events.Take(), ElementsAre("1(12,20)"));
    EXPECT_EQ(shown, "bob");
}

}  // namespace
