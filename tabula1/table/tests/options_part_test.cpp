#include "tabula1/table/options_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_settings.h"
#include "tabula1/table/tests/fake_controls.h"
#include "tabula1/table/tests/seated_fake_fixture.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace {

using testing::ElementsAre;

// Each dialog answers by clicking its sounds box and the choice the test names; `during` runs
// inside it, as received messages do.
class ClickingOptionsDialogs : public dialogs::OptionsDialogs {
  public:
    std::vector<std::string> runs;
    std::function<void()> during = [] {};
    bool show_all_hands = false;

    void RunKibitzer(dialogs::KibitzerOptions& options) override {
        runs.push_back("Kibitzer");
        Answer(options.sounds);
    }
    void RunPlayer(dialogs::PlayerOptions& options) override {
        runs.push_back("Player");
        if (show_all_hands) {
            Click(options.show_all_hands);
        }
        options.ok = true;
        Answer(options.sounds);
    }
    void RunHost(dialogs::HostOptions& options) override {
        runs.push_back("Host");
        Click(options.ban_kibitzers);
        options.ok = true;
        Answer(options.sounds);
    }
    void RunDirector(dialogs::DirectorOptions& options) override {
        runs.push_back("Director");
        options.skip_hand = true;
        Answer(options.sounds);
    }

  private:
    static void Click(dialogs::OptionChoice& choice) {
        choice.value = !choice.value;
        choice.changed = true;
    }
    void Answer(dialogs::OptionChoice& sounds) {
        Click(sounds);
        during();
    }
};

class OptionsPartTest : public table_test::SeatedFakeFixture {
  protected:
    OptionsPartTest() { table_.dialogs.options = &dialogs_; }

    // The user directs a tournament room and watches every hand.
    void Direct() {
        table_.edition.SetRoom(engine::Edition::kTournament, true);
        table_.room_flags = table::kDirectorRoom;
        Watch(engine::KibitzAll);
    }

    // The settings are written to a store of the test's own.
    testing_support::ScratchFolder folder_;
    testing_support::ScopedEnvironment registry_{"QUILLORY_REGISTRY", folder_.path().c_str()};
    ClickingOptionsDialogs dialogs_;
    table::OptionsPart& options_ = table_.parts().options;
};

// What a dialog applies depends on what became of the table while it ran: the director's sounds
// are the user's own and kept once the session has gone; the host's choices all go with it.
TEST_F(OptionsPartTest, ADialogOutlivedByItsSessionKeepsOnlyTheDirectorsSounds) {
    struct Case {
        const char* role;
        bool session_ends;
        bool sounds_after;
        size_t sends;
    };
    for (const Case& c : {Case{"Host", true, true, 0}, Case{"Host", false, false, 1},
                          Case{"Director", false, false, 1}, Case{"Director", true, false, 0}}) {
        SCOPED_TRACE(std::string(c.role) + (c.session_ends ? " ended" : " kept"));
        table_.table_settings.sounds = true;
        dialogs_.runs.clear();
        if (std::string(c.role) == "Host") {
            Sit(North);
        } else {
            Direct();
        }
        dialogs_.during = [this, &c] {
            if (c.session_ends) {
                table_.EndSession();
            }
        };

        options_.OnOptions();

        EXPECT_THAT(dialogs_.runs, ElementsAre(c.role));
        EXPECT_EQ(table_.table_settings.sounds, c.sounds_after);
        EXPECT_EQ(table_.sent.size(), c.sends);
        // The chat edit takes the focus back whenever the table is still there.
        EXPECT_THAT(table_.view.lines, testing::Contains("Focus(209)"));
        table_.sent.clear();
        table_.view.lines.clear();
        table_.edition = {};
        table_.room_flags = 0;
    }
}

// The show-all-hands choice decides the dummy's view and marks the deal until it is cleared.
TEST_F(OptionsPartTest, TheDummysViewFollowsTheShowAllHandsChoice) {
    Sit(East);
    std::array<com::ComPtr<table_control_test::FakeHand>, 4> hands;
    for (int position = 0; position < 4; ++position) {
        hands[position] = com::MakeObject<table_control_test::FakeHand>();
        table_.seat_records[position].hand = hands[position];
    }
    const auto faces_shown = [&hands] {
        std::vector<int> shown;
        for (int position = 0; position < 4; ++position) {
            if (hands[position]->cards_shown == 1) {
                shown.push_back(position);
            }
        }
        return shown;
    };
    options_.ShowHandsToDummy();
    // The declarer's hand across.
    EXPECT_THAT(faces_shown(), ElementsAre(table::kTop));

    dialogs_.show_all_hands = true;
    options_.OnOptions();
    ASSERT_THAT(dialogs_.runs, ElementsAre("Player"));
    EXPECT_TRUE(table_.deal.show_all_hands);
    EXPECT_TRUE(table_.deal.all_hands_seen);
    options_.ShowHandsToDummy();
    EXPECT_THAT(faces_shown(), ElementsAre(table::kLeft, table::kTop, table::kRight));

    // Switched off again, the deal stays marked as seen.
    options_.OnOptions();
    EXPECT_FALSE(table_.deal.show_all_hands);
    EXPECT_TRUE(table_.deal.all_hands_seen);
}

}  // namespace
