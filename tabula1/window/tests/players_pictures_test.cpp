// Pictures for a person to look at: the player-details dialogs of bridge and spades with a
// picture, asking whether to accept the player, and the kibitzers page of the side tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/window/tests/table_control_fixture.h"
#include "wirelink/protocol/message_type.h"

namespace {

std::vector<uint8_t> PlayerPortrait() {
    QImage image(64, 80, QImage::Format_RGB32);
    image.fill(QColor(70, 110, 160));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(QRectF(15, 10, 34, 34));
    painter.setBrush(QColor(230, 190, 160));
    painter.drawEllipse(QRectF(18, 16, 28, 32));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

dialogs::PlayerDetails Asking(bool spades) {
    dialogs::PlayerDetails details;
    details.edition = engine::Edition(
        spades ? engine::Edition::Game::kSpades : engine::Edition::Game::kBridge, 0);
    details.accept_mode = true;
    details.direction = East;
    details.user_name = "bob";
    details.full_name = "Bob <b>Smith</b>";
    details.country = "Norway";
    details.self_description = "Likes a weak two and a strong club.";
    details.preferred_system = "2/1";
    details.level = 'I';
    details.mp_rating = 54.125;
    details.imp_rating = 0.5;
    details.elo_rating = 1234;
    details.top_player = true;
    details.newcomer = true;
    details.picture = PlayerPortrait();
    return details;
}

class PlayersPictures : public window_test::TableControlTest {
  protected:
    // The kibitzers page of table "3-12" shown with these kibitzers: its list.
    QListWidget* KibitzersPage(const std::vector<std::string>& names) {
        Open();
        for (const std::string& name : names) {
            table_->AddKibitzerToMyTable(name, engine::KibitzNorth, false, false);
        }
        table_->core().parts().results.SelectSidePage("Kibitzers");
        controls_test::ProcessEvents();
        return qobject_cast<QListWidget*>(Control(215));
    }
};

// screenshots/tabula1_player_details_bridge.png and _spades.png.
TEST_F(PlayersPictures, DetailsAskingToAcceptAPlayerWithAPicture) {
    for (const bool spades : {false, true}) {
        SCOPED_TRACE(spades);
        dialogs::PlayerDetailsWidget dialog(window_, Asking(spades));
        dialog.show();
        controls_test::ProcessEvents();
        ASSERT_NE(dialog.picture(), nullptr);
        EXPECT_TRUE(dialog.picture()->isVisible());
        EXPECT_NE(dialog.button(dialogs::PlayerDetailsDialog::kAccept), nullptr);
        EXPECT_EQ(dialog.button(dialogs::PlayerDetailsDialog::kOk), nullptr);
        controls_test::SaveScreenshot(
            &dialog, spades ? "tabula1_player_details_spades" : "tabula1_player_details_bridge");
    }
}

// screenshots/tabula1_kibitzers_page.png. A changed selection asks for that kibitzer's details
// once; choosing the selected name again asks nothing.
TEST_F(PlayersPictures, KibitzersPageAsksForTheChosenKibitzer) {
    QListWidget* list = KibitzersPage({"zed", "kim", "amy"});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);

    sent_.clear();
    list->setCurrentRow(1);
    list->setCurrentRow(1);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0][0] | sent_[0][1] << 8, FuncTableS_GetKibitzerDetails);
    list->setCurrentRow(0);
    list->setCurrentRow(1);
    EXPECT_EQ(sent_.size(), 3u);
    QWidget* page = Control(window::kKibitzersPage);
    const QImage shown = controls_test::SaveScreenshot(page, "tabula1_kibitzers_page");
    // The list has its template's place under its label, which reads in light ink on the
    // panel's dark ground; three names need no scroll bar.
    EXPECT_EQ(list->geometry(), qtkit::DialogUnits::Rect(0, 12, 109, 144));
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    const QRect label(0, 0, page->width(), list->y());
    EXPECT_GT(controls_test::CountInk(
                  shown, label, [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; }),
              40);
    EXPECT_LT(shown.pixelColor(page->width() - 3, 3).lightness(), 60);
}

// Kibitzers coming and going leave the user's chosen kibitzer chosen and the list where it was
// scrolled, and ask for no one's details.
TEST_F(PlayersPictures, KibitzersComingAndGoingKeepTheChoiceAndTheScroll) {
    std::vector<std::string> names;
    for (int kibitzer = 10; kibitzer < 70; ++kibitzer) {
        names.push_back("k" + std::to_string(kibitzer));
    }
    QListWidget* list = KibitzersPage(names);
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(12);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 10);
    bar->setValue(5);
    sent_.clear();

    table_->AddKibitzerToMyTable("zoe", engine::KibitzNorth, false, false);
    table_->KibitzerLeftTable("K69", false, false, false, false);
    table_->KibitzerLeftTable("k68", false, false, false, false);
    controls_test::ProcessEvents();
    EXPECT_EQ(list->count(), 59);
    EXPECT_EQ(list->item(list->count() - 1)->text(), "zoe");
    EXPECT_EQ(table_->core().kibitzers().names().size(), 59u);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "k22");
    EXPECT_TRUE(list->currentItem()->isSelected());
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(sent_.empty());
}

// Only the user's click or key chooses a kibitzer: the list taking the keyboard with no one
// chosen, which makes its first row current, asks for no one's details.
TEST_F(PlayersPictures, OnlyTheUsersClickOrKeyChoosesAKibitzer) {
    QListWidget* list = KibitzersPage({"zed", "kim", "amy"});
    ASSERT_NE(list, nullptr);
    sent_.clear();

    QFocusEvent tab_in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &tab_in);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(table_->core().kibitzers().GetSelected(), "");

    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(table_->core().kibitzers().GetSelected(), "kim");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(sent_.size(), 2u);
    EXPECT_EQ(table_->core().kibitzers().GetSelected(), "zed");
}

}  // namespace
