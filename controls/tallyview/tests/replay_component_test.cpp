#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "controls/tallyview/tallyview_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "sundrykit/ql_font.h"

namespace {

using com::Variant;
using controls_test::Call;
using testing::ElementsAre;

const QColor kPanelText(200, 248, 184);
const QColor kPanelGround(120, 152, 120);

// Whether a pixel is ink of a colour, as the checks below count it.
bool IsInk(const QImage& picture, QPoint at, const QColor& ink) {
    return controls_test::ColourDistance(picture.pixelColor(at), ink) < 60;
}

// The box of a text's ink as a font draws it in `ink` on `ground`, counted as the checks count
// ink.
QRect InkOf(const QFont& font, const QString& text, const QColor& ink, const QColor& ground) {
    const QRect bounds = QFontMetrics(font).boundingRect(text).adjusted(-4, -4, 4, 4);
    QImage drawn(bounds.size(), QImage::Format_ARGB32);
    drawn.fill(ground);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(-bounds.topLeft(), text);
    painter.end();
    return controls_test::InkBounds(drawn, drawn.rect(),
                                    [&](QPoint at) { return IsInk(drawn, at, ink); });
}

std::string Hand(int first_of_each_suit) {
    std::string text;
    for (int suit = 0; suit < 4; ++suit) {
        const int count = suit == 3 ? 4 : 3;
        for (int card = 0; card < count; ++card) {
            text += static_cast<char>(suit * 13 + first_of_each_suit + card + 1);
        }
    }
    return text;
}

// Counts the paints of the window it watches.
class PaintCount : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

class ReplayControlTest : public testing::Test {
  protected:
    ReplayControlTest() { widget_->show(); }
    ~ReplayControlTest() override {
        events_.reset();
        replay_.Reset();
        controls_test::ProcessEvents();
    }

    QTableWidget* PlayList() const { return widget_->findChild<QTableWidget*>("216"); }

    // Seats, board and the four hands of a board; North at the bottom.
    void FeedSeatsAndHands() {
        const char* names[4] = {"Nora", "Eli", "Sam", "Wendy"};
        for (int16_t seat = 0; seat < 4; ++seat) {
            ASSERT_EQ(replay_->put_Player(seat, names[seat]), S_OK);
            ASSERT_EQ(replay_->put_FlagPlayer(seat, seat), S_OK);
        }
        replay_->put_Vunerability(2);
        replay_->put_BoardID(7);
        ASSERT_EQ(replay_->put_DealerDirection(3), S_OK);
        ASSERT_EQ(replay_->put_BottomHandDirection(0), S_OK);
    }
    void FeedHandsAndRefresh() {
        for (int16_t seat = 0; seat < 4; ++seat) {
            ASSERT_EQ(replay_->put_Hand(seat, Hand(seat * 3)), S_OK);
        }
        ASSERT_EQ(replay_->Refresh(), S_OK);
        controls_test::ProcessEvents();
    }

    // The modules of the hosted controls must be registered before the replay makes them.
    const int32_t versions_ =
        controls_test::VersionOf(CARDFAN_MODULE, "Cardfan.CardfanVerCheck") +
        controls_test::VersionOf(CALLPAD_MODULE, "Callpad.CallpadVerCheck") +
        controls_test::VersionOf(AUCTRAIL_MODULE, "Auctrail.AuctrailVerCheck");
    com::ComPtr<IReplayX> replay_ =
        controls_test::CreateControl<IReplayX>(TALLYVIEW_MODULE, "Tallyview.ReplayX", IID_IReplayX);
    QWidget* widget_ = controls_test::WidgetOf(replay_.get());
    std::unique_ptr<controls_test::EventLog> events_ = std::make_unique<controls_test::EventLog>(
        replay_.get(), DIID__IReplayXEvents,
        std::initializer_list<DISPID>{replay_events::kOnClose});
};

TEST(ReplayModuleTest, TheReplayIsMadeByItsProgIdBesideTheResultsList) {
    EXPECT_EQ(controls_test::VersionOf(TALLYVIEW_MODULE, "Tallyview.TallyviewVerCheck"), 3);
    EXPECT_TRUE(controls_test::CreateControl(TALLYVIEW_MODULE, "Tallyview.Result.1"));
    EXPECT_TRUE(controls_test::CreateControl<IReplayX>(TALLYVIEW_MODULE, "Tallyview.ReplayX.1",
                                                       IID_IReplayX));
}

TEST_F(ReplayControlTest, ABridgeBoardShowsItsHandsPlayResultAndCommentary) {
    ASSERT_EQ(versions_, 9);
    ASSERT_NE(widget_, nullptr);
    ASSERT_EQ(replay_->SetMoneyPlay(0, 0, 0, 0), S_OK);
    FeedSeatsAndHands();
    ASSERT_EQ(replay_->put_CommentatorBoard("Vera"), S_OK);
    ASSERT_EQ(replay_->put_CommentryBoard("A quiet lead against four hearts."), S_OK);
    const int16_t calls[][2] = {{0, 0}, {3, 1}, {0, 0}, {3, 4}, {0, 0}, {0, 0}, {0, 0}};
    for (const auto& call : calls) {
        ASSERT_EQ(replay_->AddBid(call[0], call[1], 0), S_OK);
    }
    for (int16_t trick = 0; trick < 13; ++trick) {
        for (int16_t seat = 0; seat < 4; ++seat) {
            ASSERT_EQ(replay_->AddCard(static_cast<int16_t>(14 - trick), seat, seat == 2 ? 1 : 0,
                                       seat, seat == 0 ? 1 : 0, 0),
                      S_OK);
        }
    }
    ASSERT_EQ(replay_->AddResult("4H+1 S", 450, 6, 'I', 0, ""), S_OK);
    FeedHandsAndRefresh();

    QTableWidget* plays = PlayList();
    ASSERT_EQ(plays->rowCount(), 13);
    EXPECT_EQ(plays->horizontalHeaderItem(1)->text(), "North");
    EXPECT_EQ(plays->item(0, 0)->text(), "1");
    EXPECT_EQ(plays->item(0, 3)->text(), "AH*");
    EXPECT_EQ(plays->item(12, 4)->text(), "2S");
    const QImage picture = controls_test::SaveScreenshot(widget_, "replay_bridge");
    const auto* commentary = widget_->findChild<QPlainTextEdit*>("222");
    EXPECT_TRUE(commentary->isVisible());
    EXPECT_EQ(commentary->toPlainText().toStdString(),
              "A quiet lead against four hearts.\n  Name of commentator  - Vera");
    // The result lines are written in the panel colour beside the commentary.
    const controls_test::InkTest result_ink = [&picture](QPoint at) {
        return controls_test::ColourDistance(picture.pixelColor(at), kPanelText) < 60;
    };
    EXPECT_GT(controls_test::CountInk(picture, QRect(590, 470, 188, 38), result_ink), 20);
    // Marks 0 to 2 show pictures, mark 3 none; West (mark 3) sits on the right with North below.
    EXPECT_TRUE(widget_->findChild<QLabel*>("227")->isVisible());
    EXPECT_FALSE(widget_->findChild<QLabel*>("224")->isVisible());

    QTest::mouseClick(widget_->findChild<QAbstractButton*>("217"), Qt::LeftButton);
    EXPECT_THAT(events_->Take(), ElementsAre("1()"));
}

// Each seat's letter stands in a corner of the table, its name beside it: after the letter at
// the bottom and on the left, before it at the top and on the right; the marks lie by the names.
// On a dark desktop the play list writes black on its green and the commentary black on white.
class DarkReplayControlTest : private controls_test::OnDarkDesktop, public ReplayControlTest {};

TEST_F(DarkReplayControlTest, ThePlayListAndCommentaryKeepTheirColours) {
    const auto* commentary = widget_->findChild<QPlainTextEdit*>("222");
    ASSERT_NE(commentary, nullptr);
    EXPECT_EQ(PlayList()->palette().color(QPalette::Base), QColor(200, 216, 200));
    EXPECT_EQ(PlayList()->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(commentary->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(commentary->palette().color(QPalette::Text), QColor(Qt::black));
}

// Under the dark style of adwaita-qt6 the play list's headings stay black on its green in the
// list's font, each inside its narrow column: whole where the column holds it, else cut short.
class AdwaitaReplayControlTest : private controls_test::OnAdwaitaDarkDesktop,
                                 public ReplayControlTest {};

TEST_F(AdwaitaReplayControlTest, ThePlayListsHeadingsStayInTheirColumns) {
    ASSERT_EQ(replay_->SetMoneyPlay(0, 0, 0, 0), S_OK);
    FeedSeatsAndHands();
    FeedHandsAndRefresh();
    QHeaderView& header = *PlayList()->horizontalHeader();
    EXPECT_EQ(header.font().pixelSize(), TextFont(15, 400).GetFont().pixelSize());
    const QFontMetrics metrics(header.font());
    const std::vector<controls_test::Heading> headings =
        controls_test::Headings(header, QColor(200, 216, 200));
    ASSERT_EQ(headings.size(), 5U);
    for (const controls_test::Heading& heading : headings) {
        SCOPED_TRACE(heading.text.toStdString());
        const int advance = metrics.horizontalAdvance(heading.text);
        ASSERT_FALSE(heading.ink.isEmpty());
        EXPECT_TRUE(heading.section.contains(heading.ink));
        EXPECT_LE(heading.ink.width(), advance);
        if (advance + 8 <= heading.section.width()) {
            EXPECT_GE(heading.ink.width(), advance - 4);
        }
    }
}

TEST_F(ReplayControlTest, EachSeatsLetterNameAndMarkStandInItsCorner) {
    ASSERT_EQ(replay_->SetMoneyPlay(0, 0, 0, 0), S_OK);
    FeedSeatsAndHands();
    FeedHandsAndRefresh();
    const QImage picture = controls_test::SaveScreenshot(widget_, "replay_seats");
    const controls_test::InkTest black = [&picture](QPoint at) {
        return controls_test::ColourDistance(picture.pixelColor(at), Qt::black) < 60;
    };
    struct Seat {
        const char* label;
        QRect letter;
        // Where the name's ink is looked for, clear of the hands, and the edge it keeps to.
        QRect name;
        bool from_left;
        int edge;
        const char* mark;
        QRect mark_place;
        bool marked;
    };
    using qtkit::DialogUnits;
    // North at the bottom: East on the left, South at the top, West (mark 3) on the right.
    const Seat seats[] = {
        {"top", QRect(553, 10, 39, 26), QRect(300, 12, 253, 20), false, 551, "226",
         DialogUnits::Rect(357, 26, 15, 13), true},
        {"bottom", QRect(0, 384, 33, 37), QRect(40, 395, 233, 26), true, 40, "227",
         DialogUnits::Rect(29, 224, 15, 13), true},
        {"left", QRect(10, 10, 23, 26), QRect(40, 10, 233, 26), true, 40, "225",
         DialogUnits::Rect(29, 26, 15, 13), true},
        {"right", QRect(553, 384, 39, 37), QRect(440, 384, 113, 37), false, 551, "224",
         DialogUnits::Rect(357, 224, 15, 13), false},
    };
    for (const Seat& seat : seats) {
        SCOPED_TRACE(seat.label);
        EXPECT_GT(controls_test::CountInk(picture, seat.letter, black), 20);
        const QRect name = controls_test::InkBounds(picture, seat.name, black);
        ASSERT_FALSE(name.isEmpty());
        EXPECT_LE(std::abs((seat.from_left ? name.left() : name.right()) - seat.edge), 3)
            << name.left() << ".." << name.right();
        const QLabel* mark = widget_->findChild<QLabel*>(seat.mark);
        EXPECT_EQ(mark->geometry(), seat.mark_place);
        EXPECT_EQ(mark->isVisible(), seat.marked);
    }
}

// The texts are Tahoma as the kit makes it for their cells: the seats' letters of cell 20, bold,
// the names of 15, bold, the result lines and the play list of 15; the play list's headings in
// its own font, its headings and cells from the left.
TEST_F(ReplayControlTest, TheTextsAreInTheKitsFontsAtTheirCells) {
    ASSERT_EQ(replay_->SetMoneyPlay(0, 0, 0, 0), S_OK);
    FeedSeatsAndHands();
    ASSERT_EQ(replay_->AddCard(12, 3, 1, 0, 1, 0), S_OK);
    ASSERT_EQ(replay_->AddResult("4H+1 S", 450, 6, 'I', 0, ""), S_OK);
    FeedHandsAndRefresh();
    const QImage picture = controls_test::SaveScreenshot(widget_, "replay_fonts");
    struct Painted {
        const char* text;
        QRect area;
        QColor ink;
        QFont font;
        // One line alone in its area: its height is measured too.
        bool alone;
    };
    // North at the bottom: South's letter at the top right, Nora's name at the bottom; the
    // first of the two result lines is the wider.
    const Painted painted[] = {
        {"S", QRect(553, 10, 39, 26), Qt::black, TextFont(20, 700).GetFont(), true},
        {"Nora", QRect(40, 395, 233, 26), Qt::black, TextFont(15, 700).GetFont(), true},
        {"4H+1 S 450", QRect(590, 470, 200, 41), kPanelText, TextFont(15, 400).GetFont(), false},
    };
    for (const Painted& text : painted) {
        SCOPED_TRACE(text.text);
        const QRect ink = controls_test::InkBounds(
            picture, text.area, [&](QPoint at) { return IsInk(picture, at, text.ink); });
        const QRect expected =
            InkOf(text.font, text.text, text.ink, picture.pixelColor(text.area.topLeft()));
        EXPECT_NEAR(ink.width(), expected.width(), 1);
        if (text.alone) {
            EXPECT_NEAR(ink.height(), expected.height(), 1);
        }
    }

    QTableWidget* plays = PlayList();
    const QFont list = TextFont(15, 400).GetFont();
    EXPECT_EQ(plays->font().family(), list.family());
    EXPECT_EQ(plays->font().pixelSize(), list.pixelSize());
    EXPECT_EQ(plays->horizontalHeader()->font().pixelSize(), list.pixelSize());
    EXPECT_TRUE(plays->horizontalHeader()->defaultAlignment() & Qt::AlignLeft);
    EXPECT_TRUE(Qt::Alignment(plays->item(0, 1)->textAlignment()) & Qt::AlignLeft);
}

// A board shown stays still: nothing the window shows asks for another paint while idle.
TEST_F(ReplayControlTest, AShownBoardIsNotPaintedAgainWhileIdle) {
    ASSERT_EQ(replay_->SetHearts(), S_OK);
    ASSERT_EQ(replay_->SetMoneyPlay(0, 0, 2, 0), S_OK);
    FeedSeatsAndHands();
    for (int32_t seat = 0; seat < 4; ++seat) {
        ASSERT_EQ(replay_->AddHeartsPassCards(seat, 1 + seat, 26, 52 - seat), S_OK);
    }
    ASSERT_EQ(replay_->AddHeartsPassDirection(0), S_OK);
    FeedHandsAndRefresh();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget_));
    controls_test::ProcessEvents();
    PaintCount count;
    widget_->installEventFilter(&count);
    QTest::qWait(1000);
    widget_->removeEventFilter(&count);
    EXPECT_LE(count.paints, 1);
    EXPECT_TRUE(widget_->findChild<QLabel*>("228")->isVisible());
    EXPECT_TRUE(widget_->findChild<QLabel*>("227")->isVisible());
}

// The history gets the money play whatever the own seat given, and shows its columns.
TEST_F(ReplayControlTest, TheHistoryGetsMoneyPlayWithAnySeat) {
    ASSERT_EQ(replay_->SetMoneyPlay(1, 0, -1, 0), S_OK);
    const auto* history = widget_->findChild<QTableWidget*>("105");
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->columnCount(), 4);
    EXPECT_EQ(history->horizontalHeaderItem(3)->text(), "You");
}

TEST_F(ReplayControlTest, MoneyPlayHidesSeatHeadingsAndRefusesSeatsOutOfRange) {
    ASSERT_EQ(replay_->SetMoneyPlay(1, 0, 2, 0), S_OK);
    EXPECT_EQ(PlayList()->horizontalHeaderItem(2)->text(), " ");
    EXPECT_EQ(replay_->put_Player(4, "x"), E_INVALIDARG);
    EXPECT_EQ(replay_->put_Hand(-1, "x"), E_INVALIDARG);
    EXPECT_EQ(replay_->put_FlagPlayer(9, 1), E_INVALIDARG);
    EXPECT_EQ(replay_->AddHeartsScore(4, 1), E_INVALIDARG);
    EXPECT_EQ(replay_->AddCard(14, 3, 1, 4, 0, 0), E_INVALIDARG);
    EXPECT_EQ(replay_->put_BottomHandDirection(5), E_INVALIDARG);
    EXPECT_EQ(replay_->put_DealerDirection(-2), E_INVALIDARG);
    int16_t stored = 0;
    ASSERT_EQ(replay_->get_BottomHandDirection(&stored), S_OK);
    EXPECT_EQ(stored, 5);
    // The refused bottom and dealer are not used by the layout.
    EXPECT_EQ(replay_->Refresh(), S_OK);
    EXPECT_EQ(Call(replay_.get(), IReplayX::kDispidPlayer,
                   {Variant(int16_t{1}), Variant(std::string("Eli"))}),
              "");
    EXPECT_EQ(Call(replay_.get(), IReplayX::kDispidPlayer, {Variant(int16_t{1})}), "Eli");
}

// The spades panel has its five blocks; without bags (-1) no penalty and no bags; in money play
// the blocks of the own side, without penalty and bags, and no seat letters.
TEST_F(ReplayControlTest, TheSpadesPanel) {
    struct Case {
        const char* picture;
        int32_t money;
        int16_t bags;
        bool penalty_and_bags;
        bool letters;
    };
    const Case cases[] = {{"replay_spades", 0, 3, true, true},
                          {"replay_spades_no_bags", 0, -1, false, true},
                          {"replay_spades_money", 1, 3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        com::ComPtr<IReplayX> replay = controls_test::CreateControl<IReplayX>(
            TALLYVIEW_MODULE, "Tallyview.ReplayX", IID_IReplayX);
        QWidget* widget = controls_test::WidgetOf(replay.get());
        widget->show();
        ASSERT_EQ(replay->SetSpades(), S_OK);
        ASSERT_EQ(replay->SetMoneyPlay(c.money, 0, 1, 0), S_OK);
        const int bids[4] = {0, 14, 7, 12};
        for (int16_t seat = 0; seat < 4; ++seat) {
            ASSERT_EQ(replay->put_Mades(seat, seat + 1, bids[seat]), S_OK);
        }
        ASSERT_EQ(replay->put_SpadesScores(10, 20, c.bags, c.bags, 150, -80, 0, -100), S_OK);
        ASSERT_EQ(replay->Refresh(), S_OK);
        controls_test::ProcessEvents();
        const QImage picture = controls_test::SaveScreenshot(widget, c.picture);
        const controls_test::InkTest ink = [&picture](QPoint at) {
            return controls_test::ColourDistance(picture.pixelColor(at), kPanelText) < 60;
        };
        // Bids, scores and bonuses always; penalties and bags by the case.
        for (const QRect& block :
             {QRect(5, 425, 110, 80), QRect(125, 425, 145, 80), QRect(280, 425, 110, 80)}) {
            EXPECT_GT(controls_test::CountInk(picture, block, ink), 20) << block.x();
        }
        for (const QRect& block : {QRect(400, 425, 110, 80), QRect(520, 425, 68, 80)}) {
            EXPECT_EQ(controls_test::CountInk(picture, block, ink) > 20, c.penalty_and_bags)
                << block.x();
        }
        // The panel keeps its font however wide its lines run: the scores' two lines, the
        // block's third and fourth.
        const QFont panel = TextFont(15, 400).GetFont();
        const int line_height = QFontMetrics(panel).lineSpacing();
        const QStringList scores = c.money != 0
                                       ? QStringList{"You-Partner : -80", " LHO - RHO : 150"}
                                       : QStringList{"North-South : 150", "East-West : -80"};
        for (int line = 0; line < 2; ++line) {
            const QRect place(125, 425 + (2 + line) * line_height, 145, line_height);
            EXPECT_NEAR(controls_test::InkBounds(picture, place, ink).width(),
                        InkOf(panel, scores[line], kPanelText, kPanelGround).width(), 1)
                << scores[line].toStdString();
        }
        const controls_test::InkTest black = [&picture](QPoint at) {
            return controls_test::ColourDistance(picture.pixelColor(at), Qt::black) < 60;
        };
        EXPECT_EQ(controls_test::CountInk(picture, QRect(553, 10, 39, 26), black) > 20, c.letters);
        EXPECT_FALSE(widget->findChild<QPlainTextEdit*>("222")->isVisible());
        replay.Reset();
        controls_test::ProcessEvents();
    }
}

TEST_F(ReplayControlTest, TheHeartsPanel) {
    ASSERT_EQ(replay_->SetHearts(), S_OK);
    ASSERT_EQ(replay_->SetMoneyPlay(0, 0, 2, 0), S_OK);
    FeedSeatsAndHands();
    for (int32_t seat = 0; seat < 4; ++seat) {
        ASSERT_EQ(replay_->AddHeartsScore(seat, seat * 4), S_OK);
        ASSERT_EQ(replay_->AddHeartsPassCards(seat, 1 + seat, 26, 52 - seat), S_OK);
    }
    ASSERT_EQ(replay_->AddHeartsPassDirection(1), S_OK);
    FeedHandsAndRefresh();
    controls_test::SaveScreenshot(widget_, "replay_hearts");
    QLabel* arrow = widget_->findChild<QLabel*>("228");
    EXPECT_TRUE(arrow->isVisible());
    // A direction out of range is kept and names no arrow.
    EXPECT_EQ(replay_->AddHeartsPassDirection(4), S_OK);
    widget_->repaint();
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(replay_->AddHeartsPassDirection(3), S_OK);
    widget_->repaint();
    EXPECT_FALSE(arrow->isVisible());
    // The notice stands whole in the panel's font, wider than its block as the face is.
    const QImage picture = widget_->grab().toImage();
    const QRect notice = controls_test::InkBounds(picture, QRect(20, 425, 400, 30), [&](QPoint at) {
        return IsInk(picture, at, kPanelText);
    });
    EXPECT_NEAR(notice.width(),
                InkOf(TextFont(15, 400).GetFont(), "Cards were not passed in this hand.",
                      kPanelText, kPanelGround)
                    .width(),
                1);
}

}  // namespace
