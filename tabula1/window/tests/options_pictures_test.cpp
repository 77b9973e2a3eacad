// Pictures for a person to look at: each options dialog over the table window, filled as the
// Options button fills it for the user's role.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <string>

#include "controls/testing/picture_checks.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/options_rules.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/table/options_role.h"
#include "tabula1/window/tests/table_control_fixture.h"

namespace {

class OptionsPictures : public window_test::TableControlTest {
  protected:
    OptionsPictures() : runner_(window_) {}

    // Runs the dialog `run` opens: `fill` clicks in it, then the screenshot `name` is taken,
    // every text is checked to show whole, and Cancel ends it.
    void Shoot(const std::string& name, const std::function<void()>& run,
               const std::function<void(dialogs::OptionsWidget&)>& fill = {}) {
        bool shot = false;
        QTimer::singleShot(0, [&] {
            dialogs::OptionsWidget* dialog = runner_.open();
            ASSERT_NE(dialog, nullptr);
            if (fill) {
                fill(*dialog);
            }
            ExpectTextsWhole(*dialog);
            const QImage shown = controls_test::SaveScreenshot(dialog, name);
            EXPECT_EQ(shown.size(), dialog->size() * dialog->devicePixelRatio());
            shot = true;
            dialog->button(dialogs::OptionsWidget::kCancel)->click();
        });
        run();
        EXPECT_TRUE(shot) << name;
    }

    // Every static text, box and radio button is as large as its text and inside the dialog.
    static void ExpectTextsWhole(const QWidget& dialog) {
        const QRect inside = dialog.rect().adjusted(2, 2, -2, -2);
        for (const QWidget* child : dialog.findChildren<QWidget*>()) {
            const bool text = qobject_cast<const QLabel*>(child) != nullptr ||
                              qobject_cast<const QCheckBox*>(child) != nullptr ||
                              qobject_cast<const QRadioButton*>(child) != nullptr;
            if (!text) {
                continue;
            }
            const QString what = child->property("text").toString();
            EXPECT_LE(child->sizeHint().width(), child->width()) << what.toStdString();
            EXPECT_LE(child->sizeHint().height(), child->height()) << what.toStdString();
            EXPECT_TRUE(inside.contains(child->geometry())) << what.toStdString();
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            EXPECT_TRUE(inside.contains(button->geometry())) << button->objectName().toStdString();
        }
    }

    dialogs::OptionsDialogRunner runner_;
};

// screenshots/tabula1_options_kibitzer.png: two players seated, North chosen;
// tabula1_options_player_money.png: a bridge player in a money room, all four hands and the ban
// not to be had; tabula1_options_player_spades.png: a spades player in a tournament room.
TEST_F(OptionsPictures, KibitzerAndPlayers) {
    Open();
    dialogs::KibitzerOptions kibitzer;
    kibitzer.names = {"nina", "", "sue", ""};
    kibitzer.sounds.value = true;
    Shoot(
        "tabula1_options_kibitzer", [&] { runner_.RunKibitzer(kibitzer); },
        [](dialogs::OptionsWidget& dialog) {
            ASSERT_EQ(dialog.list()->count(), 3);
            dialog.list()->setCurrentRow(1);
        });

    dialogs::PlayerOptions money;
    money.names = {"ann", "omar", "sue", "walt"};
    money.show_all_hands.value = true;
    money.show_all_forbidden = true;
    money.ban_forbidden = true;
    money.sounds.value = true;
    Shoot("tabula1_options_player_money", [&] { runner_.RunPlayer(money); });

    dialogs::PlayerOptions spades;
    spades.spades_form = true;
    spades.ban_kibitzers.value = true;
    spades.large_cards.value = true;
    Shoot("tabula1_options_player_spades", [&] { runner_.RunPlayer(spades); });
}

// screenshots/tabula1_options_host.png: a bridge host with two kibitzers and players at East and
// West, removing one of them; tabula1_options_host_spades.png: a spades host at a team table, no
// skipping; tabula1_options_director.png: a director at a full table.
TEST_F(OptionsPictures, HostsAndDirector) {
    Open();
    dialogs::HostOptions host;
    host.removable = table::HostRemovalEntries({"kim", "lou"}, {"ann", "omar", "", "walt"}, North);
    host.sounds.value = true;
    host.prohibit_chat.value = true;
    Shoot(
        "tabula1_options_host", [&] { runner_.RunHost(host); },
        [](dialogs::OptionsWidget& dialog) {
            ASSERT_EQ(dialog.list()->count(), 4);
            EXPECT_FALSE(dialog.list()->isEnabled());
            dialog.box(dialogs::OptionsWidget::kRemove)->click();
            dialog.list()->setCurrentRow(2);
        });

    dialogs::HostOptions team;
    team.spades_form = true;
    team.skip_hand_disabled = true;
    team.removable = table::HostRemovalEntries({"kim"}, {"ann", "omar", "sue", "walt"}, North);
    team.ban_kibitzers.value = true;
    Shoot("tabula1_options_host_spades", [&] { runner_.RunHost(team); });

    dialogs::DirectorOptions director;
    director.players = table::DirectorRemovalEntries({"ann", "omar", "sue", "walt"});
    director.sounds.value = true;
    Shoot("tabula1_options_director", [&] { runner_.RunDirector(director); });
}

}  // namespace
