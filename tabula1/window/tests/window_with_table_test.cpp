// The window and the real table control together: clicks on the window's buttons and on the
// hosted controls reach the table's handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "platform/bytes/codepage.h"
#include "platform/com/control_widget.h"
#include "tabula1/conventioncard/card_dialog_widget.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"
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
    table_->core().Session()->SetKibitzMode(engine::KibitzAll);
    table_test::ByteBuilder own = table_test::Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    own.I32(44 + 448, engine::KibitzAll);
    Deliver(own);
    table_->core().gui()->ShowTable();
    ASSERT_TRUE(Control(336)->isVisible());

    QTest::mouseClick(Control(336), Qt::LeftButton);
    for (const int sit : {336, 337, 338, 339}) {
        EXPECT_FALSE(Control(sit)->isVisible()) << sit;
    }
    EXPECT_TRUE(table_->core().paint_items().Items().empty());
}

// The user (North, at the bottom) declares 1NT; after East's lead a double click on a card of
// the dummy's hand at the top plays that card.
TEST_F(WindowWithTableTest, ACardDoubleClickedInAHandIsPlayed) {
    using namespace game_test;
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    Deliver(table_test::Notice(411, 41));
    ASSERT_NE(table_->core().Session()->GetGame(), nullptr);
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
    // The picture, and with it the place a press counts on, is made at its first paint.
    Control(263)->grab();
    controls_test::EventLog events(left.get(), DIID__ISeatcardCtlEvents,
                                   {seatcard_events::kClickPicture});
    std::string shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* details =
                dynamic_cast<dialogs::PlayerDetailsWidget*>(QApplication::activeModalWidget())) {
            shown = details->details().user_name;
            details->close();
        }
    });
    QTest::mouseClick(Control(263), Qt::LeftButton, {}, QPoint(12, 20));
    EXPECT_THAT(events.Take(), ElementsAre("1(12,20)"));
    EXPECT_EQ(shown, "bob");
}

// Chooses the item of the next popup menu that shows `text`, once the menu runs.
void ChooseFromMenu(const QString& text) {
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The CC button's menu shows a received card in the card dialog, a window of its own over the
// table window; our card goes out from the dialog's "Set CC".
TEST_F(WindowWithTableTest, TheCcButtonShowsCardsInTheCardDialog) {
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    conventioncard::ConventionCard theirs;
    theirs.page(0).Type(442, "Strong club, caf\u00e9");
    const std::string wire = bytes::Utf8ToCp1252(theirs.GetCardText());
    const int32_t length = static_cast<int32_t>(63 + wire.size() + 1);
    Deliver(table_test::Notice(416, length)
                .Text(41, "bob")
                .I32(55, East)
                .I32(59, length)
                .Text(63, wire));

    ChooseFromMenu("Their Convention Card");
    QTest::mouseClick(Control(325), Qt::LeftButton);
    auto* dialog = window().findChild<conventioncard::CardDialogWidget*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->windowTitle(), "Opponent convention card");
    EXPECT_EQ(dialog->model().card().page(0).Text(442), "Strong club, caf\u00e9");

    ChooseFromMenu("Our Convention Card");
    QTest::mouseClick(Control(325), Qt::LeftButton);
    EXPECT_EQ(window().findChildren<conventioncard::CardDialogWidget*>().size(), 1);
    EXPECT_EQ(dialog->windowTitle(), "Our convention card");
    dialog->model().card().page(0).Type(442, "Precision");
    sent_.clear();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == "Set CC") {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{320});
    const std::string sent(sent_[0].begin() + 63, sent_[0].end() - 1);
    EXPECT_NE(sent.find("General Approach -  :<Precision>"), std::string::npos);
}

// A control the table puts on its window, as the video control, lies in a host window of that
// place with a sunken edge round it.
TEST_F(WindowWithTableTest, AnEmbeddedControlLiesInASunkenHost) {
    const com::ComPtr<IControlWidget> control = controls_test::CreateControl<IControlWidget>(
        SEATCARD_MODULE, "Seatcard.SeatcardCtl", IID_IControlWidget);
    ASSERT_TRUE(control);
    table_->core().EmbedControl(*control, 620, 400, 165, 148);
    QWidget* picture = control->GetWidget();
    auto* host = qobject_cast<QFrame*>(picture->parentWidget());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->parentWidget(), window_);
    EXPECT_EQ(host->geometry(), QRect(620, 400, 165, 148));
    EXPECT_EQ(host->frameShape(), QFrame::WinPanel);
    EXPECT_EQ(host->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(picture->geometry(), host->contentsRect());
}

}  // namespace
