// Pictures for a person to look at: the table window empty and with four seated players, and a
// dialog in the table dialogs' look. Each suite checks what was painted where it matters.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <utility>

#include "controls/testing/picture_checks.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/window/tests/table_control_fixture.h"

namespace {

using table_test::Notice;

// A small portrait: a face of `skin` on a ground of `ground`.
std::string Portrait(const QColor& ground, const QColor& skin, const QColor& hair) {
    QImage image(64, 80, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground.darker(140));
    painter.drawRoundedRect(QRectF(8, 52, 48, 40), 18, 18);
    painter.setBrush(hair);
    painter.drawEllipse(QRectF(15, 10, 34, 34));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(18, 16, 28, 32));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// 413: the picture of `name` at `direction`.
table_test::ByteBuilder PictureNotice(const std::string& name, int32_t direction,
                                      const std::string& picture) {
    const auto size = static_cast<int32_t>(picture.size());
    table_test::ByteBuilder notice = Notice(413, 62 + picture.size());
    notice.Text(41, name).I32(54, direction).I32(58, size);
    for (size_t i = 0; i < picture.size(); ++i) {
        notice.U8(62 + i, static_cast<uint8_t>(picture[i]));
    }
    return notice;
}

using TablePictures = window_test::TableControlTest;

// screenshots/tabula1_table_empty.png: the felt with the table, no one seated and a Sit button
// at each seat, the side tab and the chat on the right, the buttons under the felt.
TEST_F(TablePictures, EmptyTable) {
    Open();
    Deliver(table_test::TableInfo({"", "", "", ""}));
    // The user watches every seat: the empty seats offer Sit.
    table_->core().Session()->SetKibitzMode(engine::KibitzAll);
    table_test::ByteBuilder own = Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    own.I32(44 + 448, engine::KibitzAll);
    Deliver(own);
    table_->core().gui()->ShowTable();
    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_table_empty");
    EXPECT_EQ(shown.size(), QSize(1040, 780));
    // The felt is green in the middle of the table, the side panel is dark.
    const QColor felt = shown.pixelColor(360, 470);
    EXPECT_GT(felt.green(), felt.red() + 40);
    EXPECT_LT(shown.pixelColor(1035, 415).lightness(), 80);
    // Each Sit button is drawn over the empty hand's place: its white caption shows.
    for (const int sit : {336, 337, 338, 339}) {
        EXPECT_TRUE(Control(sit)->isVisible()) << sit;
        EXPECT_GT(controls_test::CountInk(
                      shown, Control(sit)->geometry(),
                      [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; }),
                  10)
            << sit;
    }
    // The Leave button shows its picture.
    const QRect leave = Control(201)->geometry();
    EXPECT_GT(controls_test::CountInk(
                  shown, leave.adjusted(4, 4, -4, -4),
                  [&](QPoint p) {
                      return controls_test::ColourDistance(
                                 shown.pixelColor(p),
                                 shown.pixelColor(leave.topLeft() + QPoint(6, 6))) > 100;
                  }),
              10);
}

// A painted text's height is the height of its characters' cell, as a window's logical font
// takes it: the spades totals (16 high) end before the bags beside them (anchors 595 and 596).
TEST_F(TablePictures, SpadesTotalsEndBeforeTheirBags) {
    // Where the felt meets the side panel's edge.
    constexpr int kFeltRight = 718;
    Open();
    OnPaintItems& items = table_->core().paint_items();
    items.AddText("North-South: -490", 351, 400, 16);
    items.AddText("East-West: -490", 353, 400, 16);
    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_table_spades_totals");
    for (const auto& [total, bag] : {std::pair{351, 595}, std::pair{353, 596}}) {
        SCOPED_TRACE(total);
        const QRect line = Control(total)->geometry();
        const QRect ink = controls_test::InkBounds(
            shown, QRect(line.left(), line.top(), kFeltRight - line.left(), line.height()),
            [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; });
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LT(ink.right(), Control(bag)->geometry().left());
        EXPECT_LE(ink.height(), 16);
    }
}

// screenshots/tabula1_table_four_players.png: after 400, 401, 406 and 413, four players sit
// around the table with their names and pictures; the user sits at the bottom. Two seats'
// connection lamps are reported, the other two still wait for theirs.
TEST_F(TablePictures, FourSeatedPlayersWithPictures) {
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "cat", ""}));
    table_test::ByteBuilder own = Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    Deliver(own);
    Deliver(table_test::SeatedNotice("dan", West));
    table_->core().gui()->ShowTable();
    const std::array<std::string, 4> names = {"ann", "bob", "cat", "dan"};
    const std::array<QColor, 4> grounds = {QColor(0x3a, 0x6e, 0xa5), QColor(0x8e, 0x4a, 0x9a),
                                           QColor(0xb0, 0x70, 0x30), QColor(0x2e, 0x7d, 0x6a)};
    const std::array<std::string, 4> portraits = {
        Portrait(grounds[0], QColor(0xf1, 0xc2, 0x9a), QColor(0x5a, 0x3a, 0x1a)),
        Portrait(grounds[1], QColor(0xd9, 0xa0, 0x76), QColor(0x20, 0x20, 0x20)),
        Portrait(grounds[2], QColor(0xf5, 0xd0, 0xb0), QColor(0xd8, 0xb0, 0x40)),
        Portrait(grounds[3], QColor(0x8d, 0x5a, 0x3c), QColor(0x10, 0x10, 0x10)),
    };
    for (int32_t direction = 0; direction < 4; ++direction) {
        Deliver(PictureNotice(names[direction], direction, portraits[direction]));
    }
    // North's and East's connections are known, South's and West's not yet.
    table_->core().gui()->SetConnectionSpeed(North, 1);
    table_->core().gui()->SetConnectionSpeed(East, 5);
    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_table_four_players");
    // The user sits at the bottom: North's picture there, then East left, South top, West
    // right, each shown with its portrait.
    const int pictures[4] = {264, 263, 262, 265};
    for (int32_t direction = 0; direction < 4; ++direction) {
        SCOPED_TRACE(direction);
        QWidget* picture = Control(pictures[direction]);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        EXPECT_GT(controls_test::CountInk(shown, picture->geometry(),
                                          [&](QPoint p) {
                                              return controls_test::ColourDistance(
                                                         shown.pixelColor(p), grounds[direction]) <
                                                     10;
                                          }),
                  500);
    }
    // Every seat's lamp shows a picture, the ones not reported yet too: none is left as bare
    // felt.
    for (const int lamp : {390, 391, 392, 393}) {
        const QRect place = Control(lamp)->geometry();
        EXPECT_GT(controls_test::CountInk(shown, place,
                                          [&](QPoint p) {
                                              const QColor colour = shown.pixelColor(p);
                                              return colour.green() < colour.red() + 40;
                                          }),
                  20)
            << lamp;
    }
    // The names are painted at their labels: light ink over the felt.
    const QRect name(Control(227)->geometry().topLeft(), QSize(60, 16));
    EXPECT_GT(controls_test::CountInk(
                  shown, name, [&](QPoint p) { return shown.pixelColor(p).lightness() > 170; }),
              20);
}

// screenshots/tabula1_table_trick.png: the user (North, at the bottom) declares 1NT; East's
// queen of hearts, the dummy's five of diamonds and West's nine of clubs lie face up before their
// seats.
TEST_F(TablePictures, ATrickOnTheTable) {
    using namespace game_test;
    Open();
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    table_test::ByteBuilder own = Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    Deliver(own);
    table_->core().gui()->ShowTable();
    Deliver(Notice(411, 41));
    for (const table_test::Bytes& message :
         {BoardMessage(), BidMessage(North, engine::kStrainNoTrump, 1),
          BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
          BidMessage(West, engine::kCallPass, 0), CardMessage(East, H(12)),
          CardMessage(South, D(5)), CardMessage(West, C(9))}) {
        Deliver(message);
    }
    const QImage shown = controls_test::SaveScreenshot(window_, "tabula1_table_trick");
    // East plays at the left, the dummy at the top, West at the right; North has not played.
    struct Played {
        int place;
        bool red;
    };
    for (const Played& played : {Played{224, true}, Played{221, true}, Played{222, false}}) {
        SCOPED_TRACE(played.place);
        QWidget* place = Control(played.place);
        ASSERT_TRUE(place->isVisible());
        const QRect face = place->geometry();
        EXPECT_GT(controls_test::CountInk(
                      shown, face, [&](QPoint p) { return shown.pixelColor(p).lightness() > 230; }),
                  face.width() * face.height() / 2);
        const int red = controls_test::CountInk(shown, face, [&](QPoint p) {
            const QColor c = shown.pixelColor(p);
            return c.red() > 150 && c.green() < 90 && c.blue() < 90;
        });
        EXPECT_EQ(red > 20, played.red) << red;
    }
    EXPECT_FALSE(Control(223)->isVisible());
    // The contract, 1NT, is drawn over its canvas at the declarer's seat.
    const QRect contract(Control(285)->geometry().topLeft(), QSize(46, 14));
    EXPECT_GT(controls_test::CountInk(
                  shown, contract, [&](QPoint p) { return shown.pixelColor(p).lightness() < 90; }),
              15);
}

// screenshots/tabula1_dialog_look.png: an empty dialog in the table dialogs' look, in its modal
// frame, its caption painted in white into the background, with OK and Cancel.
TEST_F(TablePictures, EmptyDialogInTheDialogLook) {
    dialogs::DialogLook dialog(244, nullptr);
    dialog.SetCaption("Claim ");
    auto* ok = dialog.AddPictureButton(284, 485, 484, 170, 160);
    dialog.AddPictureButton(207, 226, 227, 270, 160);
    EXPECT_EQ(dialog.client()->size(), QSize(485, 210));
    EXPECT_EQ(ok->size(), QSize(42, 26));
    dialog.SetParentWnd(window_, 415);
    dialog.show();
    const QImage shown = controls_test::SaveScreenshot(&dialog, "tabula1_dialog_look");
    // The caption is white ink in the caption band.
    EXPECT_GT(
        controls_test::CountInk(shown, QRect(0, 0, 80, 18),
                                [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; }),
        10);
    // The dialog sits on its anchor and follows the table window.
    const QPoint anchor = Control(415)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(dialog.pos(), anchor);
    window_->move(window_->pos() + QPoint(30, 20));
    controls_test::ProcessEvents();
    EXPECT_EQ(dialog.pos(), Control(415)->mapToGlobal(QPoint(0, 0)));

    const QColor normal = ok->grab().toImage().pixelColor(20, 13);
    ok->setDown(true);
    EXPECT_NE(ok->grab().toImage().pixelColor(20, 13), normal);
}

}  // namespace
