#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/registry_store.h"
#include "sundrykit/registry_key.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using game_test::CardMessage;
using testing::Contains;
using testing::ElementsAre;

// A message sent: its type and the value at byte 41.
using Sent = std::pair<int32_t, int>;

// Each run is a line; the options are kept as the dialog opened with them and then answered by
// the test's function, which runs inside the modal run.
class FakeOptionsDialogs : public dialogs::OptionsDialogs {
  public:
    Lines runs;
    dialogs::KibitzerOptions kibitzer;
    dialogs::PlayerOptions player;
    dialogs::HostOptions host;
    dialogs::DirectorOptions director;
    std::function<void(dialogs::KibitzerOptions&)> answer_kibitzer = [](dialogs::KibitzerOptions&) {
    };
    std::function<void(dialogs::PlayerOptions&)> answer_player = [](dialogs::PlayerOptions&) {};
    std::function<void(dialogs::HostOptions&)> answer_host = [](dialogs::HostOptions&) {};
    std::function<void(dialogs::DirectorOptions&)> answer_director = [](dialogs::DirectorOptions&) {
    };

    void RunKibitzer(dialogs::KibitzerOptions& options) override {
        Run("Kibitzer", kibitzer, options, answer_kibitzer);
    }
    void RunPlayer(dialogs::PlayerOptions& options) override {
        Run("Player", player, options, answer_player);
    }
    void RunHost(dialogs::HostOptions& options) override {
        Run("Host", host, options, answer_host);
    }
    void RunDirector(dialogs::DirectorOptions& options) override {
        Run("Director", director, options, answer_director);
    }

  private:
    template <typename Options>
    void Run(const char* name, Options& opened, Options& options,
             const std::function<void(Options&)>& answer) {
        runs.push_back(name);
        opened = options;
        answer(options);
    }
};

// A click on a check box.
void Click(dialogs::OptionChoice& choice) {
    choice.value = !choice.value;
    choice.changed = true;
}

struct OptionsFakes {
    OwnRegistryStore store_;
    FakeOptionsDialogs options_;
};

class OptionsTest : protected OptionsFakes, public DealFixture {
  protected:
    OptionsTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.replay = &replays_;
        dialogs.options = &options_;
        table_->OnInitTable(view_, dialogs);
    }

    void PressOptions() { table_->OnCommand(table::kOptions, 0); }

    // The written setting; none when it was never written.
    static std::optional<uint32_t> Written(const char* name) {
        const std::optional<registry::ValueData> value =
            registry::ReadValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, name);
        if (!value.has_value() || !std::holds_alternative<uint32_t>(*value)) {
            return std::nullopt;
        }
        return std::get<uint32_t>(*value);
    }
    static void Forget(const char* name) {
        registry::DeleteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, name);
    }

    // The values sent at byte 41 of the messages sent, by type.
    std::vector<Sent> SentValues() const {
        std::vector<Sent> values;
        for (const Bytes& message : sent_) {
            values.emplace_back(Field(message, 0), message[41]);
        }
        return values;
    }

    // The selectable entry of the host's list that shows `text`.
    static dialogs::RemovalEntry EntryShowing(const dialogs::HostOptions& options,
                                              const std::string& text) {
        for (const dialogs::RemovalEntry& entry : options.removable) {
            if (entry.text == text) {
                return entry;
            }
        }
        ADD_FAILURE() << "no entry " << text;
        return {};
    }

    std::vector<std::string> RemovalTexts(const std::vector<dialogs::RemovalEntry>& entries) const {
        std::vector<std::string> texts;
        for (const dialogs::RemovalEntry& entry : entries) {
            texts.push_back(entry.text + "/" + std::to_string(entry.direction));
        }
        return texts;
    }
};

// The table's role decides the dialog; no session or no own record opens nothing, and neither
// does a tournament kibitzer whose player mode is not 2.
TEST_F(OptionsTest, TheButtonOpensTheDialogOfTheRole) {
    PressOptions();
    EXPECT_TRUE(options_.runs.empty());

    struct Case {
        const char* what;
        std::function<void()> open;
        const char* dialog;
    };
    const Case cases[] = {
        {"kibitzer", [&] { Watch(engine::KibitzSouth); }, "Kibitzer"},
        {"player", [&] { Sit(South); }, "Player"},
        {"host at North", [&] { Sit(North); }, "Host"},
        {"robot at North", [&] { Sit(South, 0, Game::kBridge, North); }, "Host"},
        {"robot at North, money room", [&] { Sit(South, table::kMoneyRoom, Game::kBridge, North); },
         "Host"},
        {"at North in a money room", [&] { Sit(North, table::kMoneyRoom); }, "Player"},
        {"at North in a tournament room", [&] { Sit(North, table::kTournamentRoom); }, "Player"},
        {"director", [&] { Sit(South, table::kTournamentRoom | table::kDirectorRoom); },
         "Director"},
        {"tournament kibitzer, player mode 0",
         [&] { Watch(engine::KibitzAll, table::kTournamentRoom); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options_.runs.clear();
        c.open();
        PressOptions();
        if (c.dialog != nullptr) {
            EXPECT_THAT(options_.runs, ElementsAre(c.dialog));
        } else {
            EXPECT_TRUE(options_.runs.empty());
        }
    }
}

// The kibitzer's choice of a seat watches it; Cancel keeps the watched seat but not the sounds
// and card size the user clicked.
TEST_F(OptionsTest, TheKibitzerWatchesTheChosenSeat) {
    Watch(engine::KibitzSouth);
    sent_.clear();
    options_.answer_kibitzer = [](dialogs::KibitzerOptions& options) {
        Click(options.large_cards);
        Click(options.sounds);
    };
    PressOptions();
    EXPECT_EQ(options_.kibitzer.names, (std::array<std::string, 4>{"bob", "cat", "dan", "eve"}));
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(Written("CardsSize"), 0u);
    EXPECT_EQ(Written("SoundsEnabled"), 0u);
    EXPECT_EQ(HandAt(table::kTop).large_cards, 0);

    options_.answer_kibitzer = [](dialogs::KibitzerOptions& options) {
        options.kibitz_mode = engine::KibitzNorth;
    };
    PressOptions();
    const std::vector<Bytes> changes = SentOf(FuncTableS_ChangeKibitzModeReq);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(Field(changes[0], 41), engine::KibitzNorth);
    EXPECT_THAT(view_.lines, Contains("Focus(209)"));
}

// OK at the host's dialog applies everything in its order: the seat removed, the card size, the
// chat prohibition, the ban, then the skipped hand with 0; the sounds and pop-ups are written.
TEST_F(OptionsTest, TheHostsChoicesAreAppliedInOrder) {
    Sit(North);
    sent_.clear();
    options_.answer_host = [](dialogs::HostOptions& options) {
        Click(options.sounds);
        Click(options.large_cards);
        Click(options.prohibit_chat);
        Click(options.ban_kibitzers);
        Click(options.popups_disabled);
        options.remove = EntryShowing(options, "South - dan");
        options.skip_hand = true;
        options.ok = true;
    };
    PressOptions();
    EXPECT_THAT(RemovalTexts(options_.host.removable),
                ElementsAre("East - cat/1", "South - dan/2", "West - eve/3"));
    EXPECT_FALSE(options_.host.spades_form);
    EXPECT_THAT(SentValues(), ElementsAre(Sent{FuncTableS_EjectPlayerReq, South},
                                          Sent{FuncTableS_SendProhibitFlagChanged, 1},
                                          Sent{FuncTableS_ChangeBanKibitzerReq, 1},
                                          Sent{FuncTableS_SkipHandReq, 0}));
    EXPECT_EQ(Written("SoundsEnabled"), 0u);
    EXPECT_EQ(Written("CardsSize"), 0u);
    EXPECT_EQ(Written("PopUpDisabled"), 1u);
    EXPECT_FALSE(table_->core().settings().sounds);
    EXPECT_TRUE(table_->core().parts().chat.kibitzer_chat_prohibited());
    EXPECT_TRUE(table_->core().parts().options.ban_kibitzers());
    // Small cards at the top and the bottom; the side hands keep their layout.
    for (const table::ScreenPosition position : {table::kTop, table::kBottom}) {
        EXPECT_EQ(HandAt(position).suit_space, 0.8);
        EXPECT_EQ(HandAt(position).large_cards, 0);
        EXPECT_EQ(HandAt(position).spacing, 0.26);
    }
    EXPECT_EQ(HandAt(table::kLeft).suit_space, -1);

    // The next opening shows the stored choices.
    options_.answer_host = [](dialogs::HostOptions&) {};
    PressOptions();
    EXPECT_TRUE(options_.host.prohibit_chat.value);
    EXPECT_TRUE(options_.host.ban_kibitzers.value);
    EXPECT_TRUE(options_.host.popups_disabled.value);
    EXPECT_FALSE(options_.host.large_cards.value);
}

// The host's chat prohibition and ban belong to the table he made them at: the host of the next
// table finds them off.
TEST_F(OptionsTest, TheNextTableStartsWithoutTheLastTablesBans) {
    Sit(North);
    options_.answer_host = [](dialogs::HostOptions& options) {
        Click(options.prohibit_chat);
        Click(options.ban_kibitzers);
        options.ok = true;
    };
    PressOptions();
    ASSERT_TRUE(table_->core().parts().options.ban_kibitzers());

    Sit(North);
    options_.answer_host = [](dialogs::HostOptions&) {};
    PressOptions();
    EXPECT_FALSE(options_.host.prohibit_chat.value);
    EXPECT_FALSE(options_.host.ban_kibitzers.value);
}

// The host's list names a kibitzer by the kibitzer's name and a seat by its direction: a
// kibitzer called "South" is removed as a kibitzer (305), never the South player.
TEST_F(OptionsTest, AKibitzerNamedSouthIsRemovedAsAKibitzer) {
    Sit(North);
    table_->core().Session()->AddKibitzer("South");
    sent_.clear();
    options_.answer_host = [](dialogs::HostOptions& options) {
        options.remove = EntryShowing(options, "South");
        options.ok = true;
    };
    PressOptions();
    EXPECT_THAT(RemovalTexts(options_.host.removable),
                ElementsAre("South/-1", "East - cat/1", "South - dan/2", "West - eve/3"));
    ASSERT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_LeaveKibitzingReq}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent_[0][41])), "South");
    EXPECT_EQ(Field(sent_[0], 54), -1);
    EXPECT_EQ(sent_[0][58], 0);
    EXPECT_EQ(sent_[0][59], 1);
    EXPECT_EQ(sent_[0][61], 1);
}

// Cancel at the host's dialog keeps the sounds clicked, written at once, and sends nothing;
// table settings clicked before Cancel are dropped.
TEST_F(OptionsTest, TheHostsCancelKeepsOnlyTheSounds) {
    Sit(North);
    sent_.clear();
    options_.answer_host = [](dialogs::HostOptions& options) { Click(options.sounds); };
    PressOptions();
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(Written("SoundsEnabled"), 0u);
    table_->core().PlaySoundEvent("qlAlert");
    EXPECT_TRUE(sounds_.played.empty());

    options_.answer_host = [](dialogs::HostOptions& options) {
        Click(options.prohibit_chat);
        Click(options.ban_kibitzers);
        Click(options.large_cards);
        options.remove = EntryShowing(options, "East - cat");
    };
    Forget("CardsSize");
    HandAt(table::kTop).suit_space = -1;
    PressOptions();
    EXPECT_TRUE(sent_.empty());
    EXPECT_FALSE(Written("CardsSize").has_value());
    EXPECT_FALSE(table_->core().parts().options.ban_kibitzers());
    EXPECT_EQ(HandAt(table::kTop).suit_space, -1);
}

// The window's first reading of the settings sizes the top and bottom hands as the options do,
// writes the setting back and leaves the side hands alone.
TEST_F(OptionsTest, TheWindowSizesTheTopAndBottomHandsFromTheSetting) {
    struct Case {
        std::optional<uint32_t> stored;
        bool large;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{0u, false}, Case{1u, true}}) {
        SCOPED_TRACE(c.stored.has_value() ? std::to_string(*c.stored) : "absent");
        Forget("CardsSize");
        if (c.stored.has_value()) {
            registry::WriteValue(registry::Hive::CurrentUser, RegistryKey::kProductKey, "CardsSize",
                                 *c.stored);
        }
        for (const com::ComPtr<FakeHand>& hand : hands_) {
            hand->large_cards = -1;
            hand->suit_space = -1;
        }
        table_->OnInitTable(view_, Dialogs());
        EXPECT_EQ(Written("CardsSize"), c.large ? 1u : 0u);
        for (const table::ScreenPosition position : {table::kTop, table::kBottom}) {
            EXPECT_EQ(HandAt(position).large_cards, c.large ? 1 : 0);
            EXPECT_EQ(HandAt(position).suit_space, c.large ? 0.2 : 0.8);
            EXPECT_EQ(HandAt(position).spacing, c.large ? 0.32 : 0.26);
        }
        for (const table::ScreenPosition position : {table::kLeft, table::kRight}) {
            EXPECT_EQ(HandAt(position).large_cards, -1);
            EXPECT_EQ(HandAt(position).suit_space, -1);
        }
    }
}

// The card size: a player's and a kibitzer's click counts when it ends on another value, the
// host's whenever it was clicked; the kibitzer's also after Cancel, the player's only after OK.
TEST_F(OptionsTest, TheCardSizeRulesOfEachDialog) {
    struct Case {
        const char* what;
        std::function<void()> open;
        int clicks;
        bool ok;
        bool applied;
    };
    const Case cases[] = {
        {"player, clicked once", [&] { Sit(South); }, 1, true, true},
        {"player, clicked twice", [&] { Sit(South); }, 2, true, false},
        {"player, Cancel", [&] { Sit(South); }, 1, false, false},
        {"host, clicked twice", [&] { Sit(North); }, 2, true, true},
        {"host, Cancel", [&] { Sit(North); }, 1, false, false},
        {"kibitzer, clicked twice", [&] { Watch(engine::KibitzSouth); }, 2, false, false},
        {"kibitzer, without OK", [&] { Watch(engine::KibitzSouth); }, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Forget("CardsSize");
        HandAt(table::kTop).suit_space = -1;
        const bool before = table_->core().settings().large_cards;
        const auto click = [&c](dialogs::OptionChoice& choice) {
            for (int click = 0; click < c.clicks; ++click) {
                Click(choice);
            }
        };
        options_.answer_player = [&](dialogs::PlayerOptions& options) {
            click(options.large_cards);
            options.ok = c.ok;
        };
        options_.answer_host = [&](dialogs::HostOptions& options) {
            click(options.large_cards);
            options.ok = c.ok;
        };
        options_.answer_kibitzer = [&](dialogs::KibitzerOptions& options) {
            click(options.large_cards);
        };
        PressOptions();
        const bool after = c.applied ? (c.clicks % 2 == 1 ? !before : before) : before;
        EXPECT_EQ(table_->core().settings().large_cards, after);
        if (c.applied) {
            EXPECT_EQ(Written("CardsSize"), after ? 1u : 0u);
            EXPECT_EQ(HandAt(table::kTop).suit_space, after ? 0.2 : 0.8);
            EXPECT_EQ(HandAt(table::kTop).spacing, after ? 0.32 : 0.26);
        } else {
            EXPECT_FALSE(Written("CardsSize").has_value());
            EXPECT_EQ(HandAt(table::kTop).suit_space, -1);
        }
    }
}

// A seated player's dialog: the ban only in tournament rooms, sent when clicked; pop-ups kept
// and written when clicked to another value; all four hands forbidden in money rooms and with
// room flag 0x0040.
TEST_F(OptionsTest, ThePlayersBanPopupsAndShowAllHands) {
    Sit(South);
    PressOptions();
    EXPECT_TRUE(options_.player.ban_forbidden);
    EXPECT_FALSE(options_.player.show_all_forbidden);
    EXPECT_EQ(options_.player.names, (std::array<std::string, 4>{"bob", "cat", "ann", "eve"}));

    Sit(South, table::kTournamentRoom);
    sent_.clear();
    options_.answer_player = [](dialogs::PlayerOptions& options) {
        Click(options.ban_kibitzers);
        Click(options.popups_disabled);
        options.ok = true;
    };
    PressOptions();
    EXPECT_FALSE(options_.player.ban_forbidden);
    EXPECT_THAT(SentValues(), ElementsAre(Sent{FuncTableS_ChangeBanKibitzerReq, 1}));
    EXPECT_EQ(Written("PopUpDisabled"), 1u);
    EXPECT_TRUE(table_->core().settings().popups_disabled);

    for (const int16_t flags : {table::kMoneyRoom, table::kNoShowAllHands}) {
        SCOPED_TRACE(flags);
        Sit(South, flags);
        options_.answer_player = [](dialogs::PlayerOptions&) {};
        PressOptions();
        EXPECT_TRUE(options_.player.show_all_forbidden);
    }
}

// The director's Skip hand sends 309 with 1; without it a seat chosen for removal sends 310.
// The sounds are written either way.
TEST_F(OptionsTest, TheDirectorSkipsAHandOrRemovesASeat) {
    Sit(South, table::kTournamentRoom | table::kDirectorRoom);
    sent_.clear();
    options_.answer_director = [](dialogs::DirectorOptions& options) {
        Click(options.sounds);
        options.skip_hand = true;
        options.eject_direction = West;
    };
    PressOptions();
    EXPECT_THAT(RemovalTexts(options_.director.players),
                ElementsAre("North - bob/0", "East - cat/1", "South - ann/2", "West - eve/3"));
    EXPECT_EQ(Written("SoundsEnabled"), 0u);
    options_.answer_director = [](dialogs::DirectorOptions& options) {
        options.eject_direction = West;
    };
    PressOptions();
    EXPECT_THAT(SentValues(), ElementsAre(Sent{FuncTableS_SkipHandReq, 1},
                                          Sent{FuncTableS_EjectPlayerReq, West}));
}

// The spades host's dialog: Skip hand forbidden at a team table; no pop-up choice is written.
TEST_F(OptionsTest, TheSpadesHostAtATeamTable) {
    Sit(North, 0, Game::kSpades);
    table_->core().Session()->GetOptions()->SetKind(TableOptions::kTeamsKind);
    sent_.clear();
    options_.answer_host = [](dialogs::HostOptions& options) {
        Click(options.popups_disabled);
        options.ok = true;
    };
    PressOptions();
    EXPECT_TRUE(options_.host.spades_form);
    EXPECT_TRUE(options_.host.skip_hand_disabled);
    EXPECT_TRUE(sent_.empty());
    EXPECT_FALSE(Written("PopUpDisabled").has_value());
}

// The dummy who switches "Show all four hands" on after the opening lead sees the left and
// right hands at once, and no longer gets the offer to play for a declarer who leaves; switching
// it off turns them face down again.
TEST_F(OptionsTest, ShowAllFourHandsAsDummyDuringThePlay) {
    Sit(South);
    BidOneSpadeByNorth();
    Receive(CardMessage(East, game_test::CardOf(East, 2)));
    ASSERT_EQ(HandAt(table::kLeft).cards_shown, 0);
    options_.answer_player = [](dialogs::PlayerOptions& options) {
        options.show_all_hands.value = true;
        options.ok = true;
    };
    PressOptions();
    for (const table::ScreenPosition side : {table::kLeft, table::kRight}) {
        EXPECT_EQ(HandAt(side).cards_shown, 1);
        EXPECT_EQ(HandAt(side).spacing, 0.26);
    }
    EXPECT_EQ(HandAt(table::kTop).cards_shown, 1);
    EXPECT_TRUE(table_->core().deal_state().all_hands_seen);

    options_.answer_player = [](dialogs::PlayerOptions& options) {
        options.show_all_hands.value = false;
        options.ok = true;
    };
    PressOptions();
    EXPECT_TRUE(options_.player.show_all_hands.value);
    for (const table::ScreenPosition side : {table::kLeft, table::kRight}) {
        EXPECT_EQ(HandAt(side).cards_shown, 0);
    }
    EXPECT_EQ(HandAt(table::kTop).cards_shown, 1);

    table_->PlayerLeftTable("3-12", North, engine::LeftDisconnected);
    EXPECT_FALSE(Armed(table::kDeclarerGoneTimer));
}

// With the option on before the deal, the dummy's hands go down with the side hands faced,
// unless the declarer is a robot.
TEST_F(OptionsTest, TheOptionLaysTheNextDummyOut) {
    for (const bool robot : {false, true}) {
        SCOPED_TRACE(robot);
        Sit(South, 0, Game::kBridge, robot ? North : engine::kNoSeat);
        const auto show_all = [](auto& options) {
            options.show_all_hands.value = true;
            options.ok = true;
        };
        options_.answer_player = show_all;
        options_.answer_host = show_all;
        PressOptions();
        ASSERT_TRUE(table_->core().deal_state().show_all_hands);
        BidOneSpadeByNorth();
        Receive(CardMessage(East, game_test::CardOf(East, 2)));
        for (const table::ScreenPosition side : {table::kLeft, table::kRight}) {
            EXPECT_EQ(HandAt(side).cards_shown, robot ? 0 : 1);
        }
    }
}

// A session that ends inside the dialog: only the focus moves, nothing is applied or sent.
TEST_F(OptionsTest, ASessionEndingDuringTheDialogAppliesNothing) {
    Sit(North);
    sent_.clear();
    options_.answer_host = [this](dialogs::HostOptions& options) {
        Click(options.sounds);
        Click(options.ban_kibitzers);
        options.ok = true;
        table_->SessionLost();
    };
    PressOptions();
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_FALSE(Written("SoundsEnabled").has_value());
    EXPECT_TRUE(table_->core().settings().sounds);
    EXPECT_TRUE(SentOf(FuncTableS_ChangeBanKibitzerReq).empty());
}

// A settings write the store refuses is logged; the setting stays changed at the table.
TEST_F(OptionsTest, AFailedSettingsWriteIsLogged) {
    Sit(North);
    {
        std::ofstream hive(registry::StoreFolder() / "HKEY_CURRENT_USER.hive", std::ios::trunc);
        hive << "quillory-registry 1\nK\tSoftware\nV\tA\tD\t99999999999\n";
    }
    testing_support::LogCapture log;
    options_.answer_host = [](dialogs::HostOptions& options) { Click(options.sounds); };
    PressOptions();
    EXPECT_FALSE(table_->core().settings().sounds);
    EXPECT_THAT(
        log.Texts(),
        Contains(testing::StartsWith("Tabula - the setting SoundsEnabled was not written")));
}

}  // namespace
}  // namespace table_control_test
