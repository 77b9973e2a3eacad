/*
 * Tests the options dialogs of the table (kibitzer, player, host and director) both as models and
 * as Qt windows. Each model is built on an options struct, and the tests read its answers back
 * from that same struct: OK, Skip hand, the chosen row and each box's value and changed flag. The
 * window tests queue a zero-delay timer before each blocking Run call, so the scripted clicks
 * happen while the modal dialog is open. The last tests check the kibitzer title font and which
 * dialogs paint a caption in their background's caption band.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "sundrykit/ql_font.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/options_rules.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/dialogs/widgets/message_widgets.h"
#include "tabula1/dialogs/widgets/money_dialog_widgets.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/table/options_role.h"

namespace dialogs {

namespace {

using dialogs::KibitzEntry;

// Collects the entry texts in list order, so a whole list can be compared with one EXPECT_EQ.
std::vector<std::string> Texts(const std::vector<KibitzEntry>& entries) {
    std::vector<std::string> texts;
    for (const KibitzEntry& entry : entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

// Same as the kibitzer overload, for removal entries.
std::vector<std::string> Texts(const std::vector<RemovalEntry>& entries) {
    std::vector<std::string> texts;
    for (const RemovalEntry& entry : entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

// Returns the first row whose text matches, or -1 if none does; where two entries share a text,
// callers add an offset to reach the later one.
int RowOf(const std::vector<RemovalEntry>& entries, const std::string& text) {
    for (size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].text == text) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

// The seat of each entry is kept with it: a player named like a seat or like "All players", or
// two seats showing one name, never pick another seat.
TEST(KibitzerOptionsTest, EachEntryAsksForItsOwnSeat) {
    // Names are indexed North, East, South, West, and an empty name is an empty seat. In these
    // cases the mode is the seat index plus one and "All players" asks for 5: in the first case
    // zed at index 0 gives "zed (North)" and 1, and Amy at index 2 gives "Amy (South)" and 3.
    const struct {
        std::array<std::string, 4> names;
        std::vector<std::string> texts;
        std::vector<int> modes;
    } cases[] = {
        {{"zed", "", "Amy", ""}, {"All players", "Amy (South)", "zed (North)"}, {5, 3, 1}},
        {{"South", "", "North (East)", ""},
         {"All players", "North (East) (South)", "South (North)"},
         {5, 3, 1}},
        {{"", "sam", "", "sam"}, {"All players", "sam (East)", "sam (West)"}, {5, 2, 4}},
        {{"", "All players", "", ""}, {"All players", "All players (East)"}, {5, 2}},
        {{"", "", "", ""}, {"All players"}, {5}},
    };
    for (const auto& c : cases) {
        KibitzerOptions options;
        options.names = c.names;
        dialogs::KibitzerDialog dialog(options);
        EXPECT_EQ(Texts(dialog.entries()), c.texts);
        // A fresh options struct and dialog for each row keep one row's answer from showing up in
        // the next row's check.
        for (size_t row = 0; row < c.modes.size(); ++row) {
            KibitzerOptions chosen;
            chosen.names = c.names;
            dialogs::KibitzerDialog choosing(chosen);
            choosing.Ok(static_cast<int>(row));
            EXPECT_EQ(chosen.kibitz_mode, c.modes[row]) << c.texts[row];
            EXPECT_FALSE(chosen.kibitz_flag);
        }
    }
    // OK without a selection, or with a row the list no longer has, asks for nothing.
    KibitzerOptions options;
    options.names = {"ann", "", "", ""};
    dialogs::KibitzerDialog dialog(options);
    // Row -1 is no selection and row 2 is past the two entries "All players" and "ann (North)";
    // kibitz_mode keeps its starting -1 both times.
    for (int row : {-1, 2}) {
        dialog.Ok(row);
        EXPECT_EQ(options.kibitz_mode, -1);
    }
}

// Click flips the value and sets changed. Changed stays true after a second click restores the
// value, so it records that the box was clicked, not that the value differs.
TEST(OptionsDialogsTest, ABoxClickedTwiceIsChangedAndKeepsItsValue) {
    OptionChoice choice{true, false};
    dialogs::Click(choice);
    EXPECT_FALSE(choice.value);
    EXPECT_TRUE(choice.changed);
    dialogs::Click(choice);
    EXPECT_TRUE(choice.value);
    EXPECT_TRUE(choice.changed);
}

// "adam" sorting before "Ann" shows that the ordering ignores case.
TEST(OptionsDialogsTest, ListsSortWithoutRegardToCase) {
    std::vector<std::string> texts = {"zoe", "Bob", "bob", "East - eve", "adam", "Ann"};
    std::sort(texts.begin(), texts.end(), dialogs::ListOrder);
    EXPECT_EQ(texts, (std::vector<std::string>{"adam", "Ann", "Bob", "bob", "East - eve", "zoe"}));
}

// A money room forbids showing all four hands; outside tournament rooms banning is forbidden.
TEST(PlayerOptionsTest, ForbiddenChoicesOpenOffAndTakeNoClick) {
    // Building the dialog clears the value of each forbidden choice. Later clicks leave both value
    // and changed false, and Ok still sets ok.
    PlayerOptions options;
    options.show_all_hands.value = true;
    options.show_all_forbidden = true;
    options.ban_kibitzers.value = true;
    options.ban_forbidden = true;
    dialogs::PlayerDialog dialog(options);
    EXPECT_FALSE(options.show_all_hands.value);
    EXPECT_FALSE(dialog.show_all_enabled());
    EXPECT_FALSE(options.ban_kibitzers.value);
    EXPECT_FALSE(dialog.ban_enabled());
    dialog.ChooseShowAll(true);
    dialog.ClickBan();
    EXPECT_FALSE(options.show_all_hands.value);
    EXPECT_FALSE(options.show_all_hands.changed);
    EXPECT_FALSE(options.ban_kibitzers.value);
    EXPECT_FALSE(options.ban_kibitzers.changed);
    EXPECT_FALSE(options.ok);
    dialog.Ok();
    EXPECT_TRUE(options.ok);

    // Without the forbidden flags both controls are enabled, and ClickBan flips the preset true to
    // false and marks it changed.
    PlayerOptions open;
    open.ban_kibitzers.value = true;
    dialogs::PlayerDialog allowed(open);
    EXPECT_TRUE(allowed.show_all_enabled());
    EXPECT_TRUE(allowed.ban_enabled());
    allowed.ChooseShowAll(true);
    allowed.ClickBan();
    EXPECT_TRUE(open.show_all_hands.value);
    EXPECT_TRUE(open.show_all_hands.changed);
    EXPECT_FALSE(open.ban_kibitzers.value);
    EXPECT_TRUE(open.ban_kibitzers.changed);
}

// Kibitzers come first with no seat and their own name; each occupied seat follows as "Seat -
// name" with its index as direction. The host's seat and empty seats are left out, so nina (North,
// the host) and South are missing from the host's list.
TEST(RemovalEntriesTest, TheHostListsKibitzersAndTheOtherSeatsTheDirectorEverySeat) {
    const std::array<std::string, 4> players = {"nina", "eve", "", "walt"};
    const std::vector<RemovalEntry> host = table::HostRemovalEntries({"zoe", ""}, players, North);
    ASSERT_EQ(Texts(host), (std::vector<std::string>{"zoe", "East - eve", "West - walt"}));
    EXPECT_EQ(host[0].direction, engine::kNoSeat);
    EXPECT_EQ(host[0].kibitzer, "zoe");
    EXPECT_EQ(host[1].direction, 1);
    EXPECT_EQ(host[2].direction, 3);
    // Seat entries carry no kibitzer name; their direction alone identifies them.
    EXPECT_TRUE(host[2].kibitzer.empty());
    // A host away from North (North was empty when he sat) is left out wherever he sits.
    EXPECT_EQ(Texts(table::HostRemovalEntries({}, {"nina", "eve", "sam", "walt"}, South)),
              (std::vector<std::string>{"North - nina", "East - eve", "West - walt"}));
    // The director's list keeps North, because no seat is excluded for a host.
    const std::vector<RemovalEntry> director = table::DirectorRemovalEntries(players);
    EXPECT_EQ(Texts(director),
              (std::vector<std::string>{"North - nina", "East - eve", "West - walt"}));
    // North is direction 0, in line with the host entries' East 1 and West 3.
    EXPECT_EQ(director[0].direction, 0);
}

// Host at North, with kibitzers whose names collide with the seat texts ("South", and "West -
// walt" twice in the list), so the tests can tell a removal taken from an entry's data from one
// taken from its text.
class HostOptionsTest : public testing::Test {
  protected:
    HostOptionsTest() {
        // A kibitzer named like a seat, and one like a seat's entry.
        options_.removable = table::HostRemovalEntries({"South", "West - walt", "bob"},
                                                       {"nina", "", "sue", "walt"}, North);
    }

    // Cases that need a clean start copy this rather than change it.
    HostOptions options_;
};

// Kibitzers and seats are sorted together by text, and both "West - walt" rows stay in the list.
// Each ClickRemove toggles the remove mode, and the list is enabled only while that mode is on.
TEST_F(HostOptionsTest, TheListIsSortedAndEnabledOnlyWhileRemoving) {
    dialogs::HostDialog dialog(options_);
    EXPECT_EQ(Texts(dialog.entries()), (std::vector<std::string>{"bob", "South", "South - sue",
                                                                 "West - walt", "West - walt"}));
    EXPECT_FALSE(dialog.list_enabled());
    dialog.ClickRemove();
    EXPECT_TRUE(dialog.list_enabled());
    dialog.ClickRemove();
    EXPECT_FALSE(dialog.list_enabled());
}

// The removal is the selected entry's data, taken at OK or Skip hand only in remove mode.
TEST_F(HostOptionsTest, OkRemovesTheSelectedEntryByItsData) {
    // An occurrence of 1 picks the second row with that text. A null kibitzer marks a case that
    // expects no removal, and its -9 direction is never checked. For "West - walt", occurrence 0
    // gives the kibitzer (direction -1) and occurrence 1 the seat (direction 3).
    const struct {
        const char* text;
        int occurrence;
        bool remove_mode;
        int direction;
        const char* kibitzer;
    } cases[] = {
        {"South - sue", 0, true, 2, ""},
        {"South", 0, true, -1, "South"},
        {"West - walt", 0, true, -1, "West - walt"},
        {"West - walt", 1, true, 3, ""},
        {"South - sue", 0, false, -9, nullptr},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so ok and remove from one case don't leak into the
        // next.
        HostOptions options = options_;
        dialogs::HostDialog dialog(options);
        int row = RowOf(dialog.entries(), c.text) + c.occurrence;
        if (c.remove_mode) {
            dialog.ClickRemove();
        }
        // Ok sets ok in every case, removal or not.
        dialog.Ok(row);
        EXPECT_TRUE(options.ok);
        if (c.kibitzer == nullptr) {
            EXPECT_FALSE(options.remove.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(options.remove.has_value()) << c.text;
        EXPECT_EQ(options.remove->direction, c.direction) << c.text;
        EXPECT_EQ(options.remove->kibitzer, c.kibitzer) << c.text;
    }
    // Remove mode on but nothing selected removes nobody.
    dialogs::HostDialog dialog(options_);
    dialog.ClickRemove();
    dialog.Ok(-1);
    EXPECT_TRUE(options_.ok);
    EXPECT_FALSE(options_.remove.has_value());
}

// Two clicks on prohibit chat bring the value back to true but leave it marked changed. SkipHand
// with a row acts as OK and also takes the removal.
TEST_F(HostOptionsTest, SkipHandCountsAsOkUnlessItIsDisabled) {
    options_.prohibit_chat.value = true;
    dialogs::HostDialog dialog(options_);
    dialog.ClickProhibitChat();
    dialog.ClickProhibitChat();
    dialog.ClickRemove();
    dialog.SkipHand(RowOf(dialog.entries(), "South - sue"));
    EXPECT_TRUE(options_.skip_hand);
    EXPECT_TRUE(options_.ok);
    ASSERT_TRUE(options_.remove.has_value());
    EXPECT_EQ(options_.remove->direction, 2);
    EXPECT_TRUE(options_.prohibit_chat.value);
    EXPECT_TRUE(options_.prohibit_chat.changed);

    // A spades team table cannot skip.
    HostOptions team;
    team.spades_form = true;
    team.skip_hand_disabled = true;
    dialogs::HostDialog spades(team);
    EXPECT_FALSE(spades.skip_hand_enabled());
    spades.SkipHand(-1);
    EXPECT_FALSE(team.skip_hand);
    EXPECT_FALSE(team.ok);
}

// In the host's dialog the forbidden show-all choice is cleared and disabled. ChooseShowAll(true)
// is ignored, yet ChooseShowAll(false) still counts as a change.
TEST(HostShowAllTest, ARobotPartnerForbidsShowingAllFourHands) {
    HostOptions options;
    options.show_all_hands.value = true;
    options.show_all_forbidden = true;
    dialogs::HostDialog dialog(options);
    EXPECT_FALSE(options.show_all_hands.value);
    EXPECT_FALSE(dialog.show_all_enabled());
    dialog.ChooseShowAll(true);
    EXPECT_FALSE(options.show_all_hands.value);
    dialog.ChooseShowAll(false);
    EXPECT_TRUE(options.show_all_hands.changed);
}

// The director sees every seat but chooses none: the list stays disabled and no seat is ever
// given for removal; Skip hand is the one action.
TEST(DirectorOptionsTest, NoSeatIsChosenAndSkipHandIsKept) {
    // The director's entries are sorted by text, so North no longer comes first.
    DirectorOptions options;
    options.players = table::DirectorRemovalEntries({"nina", "eve", "sue", "walt"});
    dialogs::DirectorDialog dialog(options);
    EXPECT_EQ(Texts(dialog.entries()), (std::vector<std::string>{"East - eve", "North - nina",
                                                                 "South - sue", "West - walt"}));
    // SkipHand takes no row here, so eject_direction stays kNoSeat while the sounds click is still
    // reported.
    dialog.ClickSounds();
    dialog.SkipHand();
    EXPECT_TRUE(options.skip_hand);
    EXPECT_EQ(options.eject_direction, engine::kNoSeat);
    EXPECT_TRUE(options.sounds.changed);
}

// The windows: OK reads the selected row, Cancel still answers the boxes, the host's list
// follows the remove box, and the director's remove box takes no click.
TEST(OptionsWidgetTest, TheWindowsAnswerWhatWasClicked) {
    // The runner opens each dialog modally over this widget; open() returns the dialog that is up,
    // and nullptr once it has closed.
    QWidget table;
    OptionsDialogRunner runner(&table);
    KibitzerOptions kibitzer;
    kibitzer.names = {"zed", "", "Amy", ""};
    // This must be queued before RunKibitzer, which blocks until the dialog closes; the lambda
    // then runs inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        OptionsWidget& dialog = *runner.open();
        ASSERT_EQ(dialog.list()->count(), 3);
        EXPECT_EQ(dialog.list()->item(1)->text(), QStringLiteral("Amy (South)"));
        dialog.list()->setCurrentRow(1);
        dialog.box(OptionsWidget::kSounds)->click();
        // Enter in the list presses OK.
        QTest::keyClick(dialog.list(), Qt::Key_Return);
    });
    runner.RunKibitzer(kibitzer);
    // Row 1, "Amy (South)", asks for mode 3, the same as in the model test.
    EXPECT_EQ(kibitzer.kibitz_mode, 3);
    EXPECT_TRUE(kibitzer.sounds.changed);
    EXPECT_EQ(runner.open(), nullptr);

    KibitzerOptions cancelled;
    cancelled.names = kibitzer.names;
    // With Cancel the selected row is not used (kibitz_mode stays -1), but the large-cards click
    // is still reported.
    QTimer::singleShot(0, [&] {
        runner.open()->list()->setCurrentRow(2);
        runner.open()->box(OptionsWidget::kLargeCards)->click();
        runner.open()->button(OptionsWidget::kCancel)->click();
    });
    runner.RunKibitzer(cancelled);
    EXPECT_EQ(cancelled.kibitz_mode, -1);
    EXPECT_TRUE(cancelled.large_cards.value);
    EXPECT_TRUE(cancelled.large_cards.changed);

    PlayerOptions money;
    money.show_all_hands.value = true;
    money.show_all_forbidden = true;
    money.ban_forbidden = true;
    // The forbidden show-all choice opens on the partner-only radio, and ban opens disabled and
    // unchecked.
    QTimer::singleShot(0, [&] {
        OptionsWidget& dialog = *runner.open();
        EXPECT_TRUE(dialog.radio(PlayerOptionsWidget::kPartnerOnly)->isChecked());
        EXPECT_FALSE(dialog.radio(OptionsWidget::kShowAll)->isEnabled());
        EXPECT_FALSE(dialog.box(OptionsWidget::kBan)->isEnabled());
        EXPECT_FALSE(dialog.box(OptionsWidget::kBan)->isChecked());
        dialog.box(OptionsWidget::kPopups)->click();
        dialog.button(OptionsWidget::kOk)->click();
    });
    runner.RunPlayer(money);
    EXPECT_TRUE(money.ok);
    EXPECT_TRUE(money.popups_disabled.changed);

    HostOptions host;
    // Nobody sits at East or West and North is the host, so the list holds "South" and "South -
    // sue", with the kibitzer "South" at row 0.
    host.removable = table::HostRemovalEntries({"South"}, {"nina", "", "sue", ""}, North);
    QTimer::singleShot(0, [&] {
        OptionsWidget& dialog = *runner.open();
        EXPECT_EQ(dialog.box(OptionsWidget::kProhibitChat)->text(),
                  QStringLiteral("Prohibit chat  for kibitzers"));
        EXPECT_FALSE(dialog.list()->isEnabled());
        dialog.box(OptionsWidget::kRemove)->click();
        EXPECT_TRUE(dialog.list()->isEnabled());
        dialog.list()->setCurrentRow(0);
        dialog.box(OptionsWidget::kBan)->click();
        // Skip hand in remove mode ends the dialog as OK and also carries the selected kibitzer's
        // removal.
        dialog.button(OptionsWidget::kSkipHand)->click();
    });
    runner.RunHost(host);
    EXPECT_TRUE(host.ok);
    EXPECT_TRUE(host.skip_hand);
    ASSERT_TRUE(host.remove.has_value());
    EXPECT_EQ(host.remove->kibitzer, "South");
    EXPECT_EQ(host.remove->direction, engine::kNoSeat);

    HostOptions team;
    team.spades_form = true;
    team.skip_hand_disabled = true;
    QTimer::singleShot(0, [&] {
        OptionsWidget& dialog = *runner.open();
        // The spades form has no show-all radio, so radio() returns nullptr for it.
        EXPECT_EQ(dialog.radio(OptionsWidget::kShowAll), nullptr);
        EXPECT_FALSE(dialog.button(OptionsWidget::kSkipHand)->isEnabled());
        dialog.box(OptionsWidget::kSounds)->click();
        dialog.button(OptionsWidget::kCancel)->click();
    });
    runner.RunHost(team);
    EXPECT_FALSE(team.ok);
    EXPECT_TRUE(team.sounds.changed);

    DirectorOptions director;
    director.players = table::DirectorRemovalEntries({"nina", "eve", "sue", "walt"});
    QTimer::singleShot(0, [&] {
        OptionsWidget& dialog = *runner.open();
        // The director's remove box ignores the click, and the list stays disabled.
        dialog.box(OptionsWidget::kRemove)->click();
        EXPECT_FALSE(dialog.box(OptionsWidget::kRemove)->isChecked());
        EXPECT_FALSE(dialog.list()->isEnabled());
        dialog.button(OptionsWidget::kSkipHand)->click();
    });
    runner.RunDirector(director);
    EXPECT_TRUE(director.skip_hand);
    EXPECT_EQ(director.eject_direction, engine::kNoSeat);
}

// The kibitzer's title is heavy in a cell of 20 pixels and "Choose to kibitz:" heavy at the
// dialog's own size, both made from the dialog's font by the kit's font class.
TEST(KibitzerOptionsTest, TheTitleIsHeavyInACellOf20Pixels) {
    KibitzerOptions options;
    KibitzerOptionsWidget widget(nullptr, options);
    const QFont title = widget.title()->font();
    // The expected size comes from the kit's font class itself, given a cell of 20, weight 900 and
    // the dialog's family, so the test follows that class's rounding.
    EXPECT_EQ(title.pixelSize(), QLfont(20, 900, widget.font().family()).GetFont().pixelSize());
    EXPECT_EQ(title.weight(), QFont::Black);
    // The label is found by its object name.
    const QLabel* choose = widget.findChild<QLabel*>(QStringLiteral("320"));
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->font().pixelSize(), widget.font().pixelSize());
    EXPECT_EQ(choose->font().weight(), QFont::Black);
}

// Each dialog shows the caption its template gives it in the caption band of its background,
// and keeps the band empty where the template gives none: the leave countdown, the teacher's
// board, the director's options and the wait window have none, the host's options "Options ".
TEST(DialogCaptions, AsTheTemplatesGiveThem) {
    // These outlive the lambdas that capture them by reference.
    HostOptions host;
    DirectorOptions director;
    struct Case {
        const char* name;
        std::function<DialogLook*()> make;
        std::string caption;
    };
    const Case cases[] = {
        {"leave countdown",
         [] { return new LeaveCountdownWidget(nullptr, 120, [] { return false; }); }, ""},
        {"teacher's board", [] { return new TeacherWidget(nullptr, 7); }, ""},
        {"host options", [&] { return new HostOptionsWidget(nullptr, host); }, "Options "},
        {"director options", [&] { return new DirectorOptionsWidget(nullptr, director); }, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Every dialog is made without a parent, so the unique_ptr owns and deletes it.
        std::unique_ptr<DialogLook> dialog(one.make());
        dialog->show();
        EXPECT_EQ(dialog->caption(), one.caption);
        // Near-white pixels (lightness above 230) are counted in the top 120 by 16 band of the
        // grabbed client. Caption text should give more than 10, and an empty band none.
        const QImage shown = dialog->client()->grab().toImage();
        const int white = controls_test::CountInk(shown, QRect(0, 0, 120, 16), [&](QPoint p) {
            return shown.pixelColor(p).lightness() > 230;
        });
        if (one.caption.empty()) {
            EXPECT_EQ(white, 0);
        } else {
            EXPECT_GT(white, 10);
        }
    }
    // The wait window's caption bar has no title: a blank one, where an empty one would show
    // the program's name.
    WaitWindowWidget wait(nullptr);
    EXPECT_EQ(wait.windowTitle(), QStringLiteral(" "));
}

}  // namespace

}  // namespace dialogs
