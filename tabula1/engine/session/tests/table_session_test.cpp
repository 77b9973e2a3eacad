/*
 * Tests TableC's outgoing requests and local state through the TableSessionTest fixture. Open runs
 * Init against a fake channel that collects each sent message in sent_. Each request is compared
 * byte for byte with a Request built field by field, and notices are fed in through Receive. The
 * cases cover refusal before Init, convention cards, who sends the game-over request, friend
 * lists, the video pairing and handshake, money-play bags, small state flags, Terminate, and a
 * session freed after its own loss callback through a posted hand-over.
 */
#include "tabula1/engine/session/table_c.h"

#include <gtest/gtest.h>

#include "platform/qtkit/manual_hand_over.h"
#include "tabula1/engine/players/player_c.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"
#include "wirelink/protocol/message_type.h"

namespace table_test {
namespace {

// Init hands the channel one space-separated line built from Open's arguments, keeps that channel
// and starts with no kibitz mode.
TEST_F(TableSessionTest, InitOpensTheTablesChannel) {
    Open();
    EXPECT_EQ(channel_->init, "192.0.2.1 Table3-12 ann 0 120 3");
    EXPECT_EQ(table_->GetComm(), channel_);
    EXPECT_EQ(table_->GetKibitzMode(), engine::KibitzNone);
    EXPECT_FALSE(table_->IsTerminated());
}

// When the factory yields no channel, Init returns kTableOutOfMemory and the session stays
// uninitialized, so a later Refresh is refused.
TEST_F(TableSessionTest, InitWithoutAChannelReportsTheAllocationFailure) {
    table_->SetChannelFactory([](Communicating*, const Logging&) { return nullptr; });
    EXPECT_EQ(table_->Init(&gui_, "ann", "3-12", "192.0.2.1", ""),
              engine::ToUnsignedLong(engine::kTableOutOfMemory));
    EXPECT_TRUE(capture_.Contains("Init - Memory allocation error - error allocating session"));
    EXPECT_EQ(table_->Refresh(true), engine::ToUnsignedLong(engine::kSessionNotInitialized));
}

// Every request made before Init sends nothing and says so with its own name.
TEST_F(TableSessionTest, RequestsBeforeInitAreRefused) {
    ExpectRefused(
        *table_, capture_,
        {
            {"Refresh - not initialized", [](TableC& t) { return t.Refresh(false); }},
            {"GetMyFullPlayer - not initialized", [](TableC& t) { return t.GetMyFullPlayer(); }},
            {"GetGameInfo - Session not initialized.",
             [](TableC& t) { return t.GetGameInfo(1, 2); }},
            {"DistributeCCReq - Session not initialized.",
             [](TableC& t) { return t.DistributeCCReq("card", false, false); }},
            {"SendProhibitChatChanged - not initialized",
             [](TableC& t) { return t.SendProhibitFlagChanged(true); }},
            {"GetFullInfoLobby - Session not initialized.",
             [](TableC& t) { return t.GetFullInfoLobby("bob"); }},
            {"GetPlayerInformation - Session not initialized.",
             [](TableC& t) { return t.GetPlayerInformation("bob"); }},
            {"BlockFromTeacher - Session not initialized.",
             [](TableC& t) { return t.BlockFromTeacher(true); }},
            {"EjectKibitzerReq - Session not initialized.",
             [](TableC& t) { return t.EjectKibitzerReq("kim", false, -1, 1); }},
            {"ChangeBanKibitzerReq - Session not initialized.",
             [](TableC& t) { return t.ChangeBanKibitzerReq(1); }},
            {"SendReplyNextBoard4Money - not initialized",
             [](TableC& t) { return t.SendReplyNextBoard4Money(1, 0); }},
            {"Request video connection - Session not initialized.",
             [](TableC& t) { return t.RequestVideoConnection(East); }},
        });
    // SetExposeHand is refused with the same code. GameOver returns kSuccess while uninitialized
    // but sends nothing either.
    EXPECT_EQ(table_->SetExposeHand(true), engine::ToUnsignedLong(engine::kSessionNotInitialized));
    EXPECT_EQ(table_->GameOver(), engine::ToUnsignedLong(engine::kSuccess));
    EXPECT_TRUE(sent_.empty());
}

// An empty user name leaves Refresh refused, as if Init had not run.
TEST_F(TableSessionTest, RefreshNeedsTheUserName) {
    Open("");
    EXPECT_EQ(table_->Refresh(true), engine::ToUnsignedLong(engine::kSessionNotInitialized));
    EXPECT_TRUE(sent_.empty());
}

// Each request against its layout, built field by field.
TEST_F(TableSessionTest, RequestsAreBuiltByteByByte) {
    // The 13-character name fills the text field at 41 exactly, so the next field starts at 54
    // right after it; the 330 request places its second name there.
    Open("a-name-of-13+");
    table_->SetMyDirection(West);
    // AdjustScoreReq's first two arguments come out at 41 and 45 in swapped order, and its
    // 300-character text is cut to 255. A name with a non-ASCII character is sent as one Latin-1
    // byte. EjectKibitzerReq without a seat sends -1 and sets the flag at 59; with a seat it sends
    // that seat and sets the flag at 58.
    ExpectRequests(
        *table_, sent_,
        {
            {"300", [](TableC& t) { return t.Refresh(true); },
             Request(300, 55).Text(41, "a-name-of-13+").U8(54, 1)},
            {"301", [](TableC& t) { return t.GetMyFullPlayer(); },
             Request(301, 54).Text(41, "a-name-of-13+")},
            {"302", [](TableC& t) { return t.GetGameInfo(11, 22); },
             Request(302, 49).I32(41, 11).I32(45, 22)},
            {"326",
             [](TableC& t) {
                 return t.AdjustScoreReq(5, 6, 3, 10, 4, 6, 2, std::string(300, 'x'));
             },
             Request(326, 324)
                 .I32(41, 6)
                 .I32(45, 5)
                 .I32(49, 3)
                 .I32(53, 10)
                 .I32(57, 4)
                 .I32(61, 6)
                 .I32(65, 2)
                 .Text(69, std::string(255, 'x'))},
            {"331", [](TableC& t) { return t.SendProhibitFlagChanged(true); },
             Request(331, 42).U8(41, 1)},
            {"332", [](TableC& t) { return t.GetFullInfoLobby("bob"); },
             Request(332, 54).Text(41, "bob")},
            {"333", [](TableC& t) { return t.GetPlayerInformation("Jos\u00e9"); },
             Request(333, 54).Text(41, "Jos\xe9")},
            {"334", [](TableC& t) { return t.BlockFromTeacher(false); }, Request(334, 42)},
            {"336", [](TableC& t) { return t.SetExposeHand(true); }, Request(336, 42).U8(41, 1)},
            {"330", [](TableC& t) { return t.GetKibitzerDetails("kim"); },
             Request(330, 67).Text(41, "kim").Text(54, "a-name-of-13+")},
            {"305", [](TableC& t) { return t.EjectKibitzerReq("kim", false, 2, 1); },
             Request(305, 62).Text(41, "kim").I32(54, -1).U8(59, 1).U8(61, 1)},
            {"305 to a seat", [](TableC& t) { return t.EjectKibitzerReq("kim", true, 2, 0); },
             Request(305, 62).Text(41, "kim").I32(54, 2).U8(58, 1).U8(61, 1)},
            {"339", [](TableC& t) { return t.ChangeBanKibitzerReq(1); },
             Request(339, 42).U8(41, 1)},
            {"340", [](TableC& t) { return t.SetDummyInsteadDeclarer(1); },
             Request(340, 42).U8(41, 1)},
            {"342", [](TableC& t) { return t.SendReplyNextBoard4Money(1, 2); },
             Request(342, 47).U8(41, 1).U8(42, 2).I32(43, West)},
            {"324", [](TableC& t) { return t.StopVideo(); },
             Request(324, 49).I32(41, -1).I32(45, 3)},
        });
}

TEST_F(TableSessionTest, ConventionCardIsTheTextPlusSixtyFourBytes) {
    Open();
    table_->SetMyDirection(South);
    for (const bool money : {false, true}) {
        sent_.clear();
        // The size field holds 69: the text "2/1 é" takes 5 bytes in Latin-1 plus 64, and the last
        // byte is the terminating 0. Money play switches the request type from 320 to 341.
        ASSERT_EQ(table_->DistributeCCReq("2/1 \u00e9", true, money), 0u);
        ASSERT_EQ(sent_.size(), 1u);
        const ByteBuilder expected = Request(money ? 341 : 320, 69)
                                         .Text(41, "ann")
                                         .U8(54, 1)
                                         .I32(55, South)
                                         .I32(59, 69)
                                         .Text(63, "2/1 \xe9");
        EXPECT_EQ(sent_[0], expected.bytes());
        EXPECT_EQ(sent_[0].back(), 0);
    }
    sent_.clear();
    // An empty card sends nothing, is logged, and still ends with result 0.
    EXPECT_EQ(table_->DistributeCCReq("", false, false), 0u);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(capture_.Texts().back(), "DistributeCCReq - End. result = 0");
    EXPECT_TRUE(capture_.Contains("DistributeCCReq - empty ConventionCard passed"));
}

// A game session whose deal has its dummy at a given seat.
class DealtGame : public GameC {
  public:
    // GameC's constructor runs first; the test then sets the protected dummy seat and the scored
    // flag directly.
    DealtGame(GameTable* table, BaseTableGui* gui, Logging& log, int32_t dummy, bool scored)
        : GameC(table, gui, log, false, false, false) {
        dummy_ = dummy;
        deal_scored_ = scored;
    }
};

// Who asks for the next deal: every seated player but the dummy, or with the dummy playing for
// the declarer, every one but the declarer; nobody who watches.
TEST_F(TableSessionTest, GameOverSenders) {
    struct Case {
        engine::KibitzMode mode;
        Direction me;
        bool dummy_plays;
        bool sends;
    };
    // Every game the session makes has South as dummy and a scored deal.
    table_->SetGameFactory([](GameTable* table, BaseTableGui* gui, Logging& log, bool, bool, bool) {
        return std::make_unique<DealtGame>(table, gui, log, South, true);
    });
    Open();
    // South as dummy does not ask. North and East do. When the dummy plays for the declarer, South
    // asks and North, the declarer opposite, does not. A watcher never asks.
    for (const Case& c : {Case{engine::KibitzSeated, South, false, false},
                          Case{engine::KibitzSeated, North, false, true},
                          Case{engine::KibitzSeated, East, false, true},
                          Case{engine::KibitzSeated, South, true, true},
                          Case{engine::KibitzSeated, North, true, false},
                          Case{engine::KibitzSouth, East, false, false}}) {
        SCOPED_TRACE(std::to_string(c.me) + (c.dummy_plays ? " dummy plays" : ""));
        table_->SetKibitzMode(c.mode);
        table_->SetMyDirection(c.me);
        table_->SetDummyInsteadDeclarerFlag(c.dummy_plays);
        table_->SetDealRunning(true);
        table_->GameStarted();
        sent_.clear();
        table_->GameOver();
        EXPECT_EQ(SentTypes(),
                  c.sends ? std::vector<int32_t>{FuncTableS_GameOver} : std::vector<int32_t>{});
        // The running-deal flag is cleared whether or not a request was sent.
        EXPECT_FALSE(table_->IsDealRunning());
    }
}

// A 313 belongs to the deal it ends: when the next deal has started before the window asks,
// nothing is sent, unless that deal is over as well. North asks; South is the dummy.
TEST_F(TableSessionTest, GameOverAfterTheNextDealStarted) {
    struct Case {
        const char* what;
        std::vector<bool> games_scored;
        bool sends;
    };
    const std::vector<Case> cases = {
        {"the deal scored", {true}, true},
        {"the next deal under way", {true, false}, false},
        {"the next deal over too", {true, true}, true},
        {"a deal the window ended", {false}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from a fresh table. The factory pops one scored flag for each
        // GameStarted, so the games take the flags in the order listed.
        Renew();
        std::vector<bool> scored = each.games_scored;
        table_->SetGameFactory(
            [&scored](GameTable* table, BaseTableGui* gui, Logging& log, bool, bool, bool) {
                const bool this_one = scored.front();
                scored.erase(scored.begin());
                return std::make_unique<DealtGame>(table, gui, log, South, this_one);
            });
        Open();
        table_->SetKibitzMode(engine::KibitzSeated);
        table_->SetMyDirection(North);
        for (size_t game = 0; game < each.games_scored.size(); ++game) {
            table_->GameStarted();
        }
        sent_.clear();
        table_->GameOver();
        EXPECT_EQ(SentTypes(),
                  each.sends ? std::vector<int32_t>{FuncTableS_GameOver} : std::vector<int32_t>{});
    }
}

TEST_F(TableSessionTest, FriendsNeedTheOwnRecord) {
    Open();
    // Without the own player record, AddFriend returns 0 and sends nothing.
    EXPECT_EQ(table_->AddFriend("Bob"), 0u);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(TableSessionTest, FriendListsFollowTheRelation) {
    Open();
    table_->SetOwnPlayer(std::make_shared<PlayerC>(log_));
    Player* me = table_->GetMyPlayer();
    // Each change sends one 319 request with a relation code at 71, and the own record follows the
    // change at once. Only one relation holds at a time, so making a friend undesirable drops the
    // friend mark.
    ASSERT_EQ(table_->AddFriend("Bob"), 0u);
    EXPECT_TRUE(me->IsFriend("bob"));
    ASSERT_EQ(table_->AddUndesirable("Bob"), 0u);
    EXPECT_FALSE(me->IsFriend("bob"));
    EXPECT_TRUE(me->IsUndesirable("bob"));
    // Names match regardless of case: "BOB" clears the mark set for "Bob".
    ASSERT_EQ(table_->SetNeutral("BOB"), 0u);
    EXPECT_FALSE(me->IsUndesirable("bob"));
    ASSERT_EQ(sent_.size(), 3u);
    EXPECT_EQ(sent_[1], Request(319, 75).Text(41, "ann").Text(54, "Bob").I32(71, 1).bytes());
    EXPECT_EQ(TypeOf(sent_[2]), FuncTableS_AddFriend);
    EXPECT_EQ(sent_[2][71], 2);
}

TEST_F(TableSessionTest, OwnRecordSurvivesTheRemovalOfItsSeat) {
    Open();
    auto me = std::make_shared<PlayerC>(log_);
    me->SetUserName("ann");
    // The own record is held by both the seat and the session's own-record slot. After the seat is
    // removed and the local reference dropped, the session's copy keeps it alive until Terminate
    // clears it.
    ASSERT_EQ(table_->AddPlayer(me, South), 0u);
    table_->SetOwnPlayer(me);
    me.reset();
    ASSERT_EQ(table_->RemovePlayer(South), 0u);
    ASSERT_NE(table_->GetMyPlayer(), nullptr);
    EXPECT_EQ(table_->GetMyPlayer()->GetUserName(), "ann");
    table_->Terminate();
    EXPECT_EQ(table_->GetMyPlayer(), nullptr);
}

// Video runs between North and East and between South and West.
TEST_F(TableSessionTest, VideoPairRule) {
    Open();
    table_->SetMyDirection(South);
    // South's partner for video is West, so a request to North sends nothing and returns 0.
    EXPECT_EQ(table_->RequestVideoConnection(North), 0u);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(table_->RequestVideoConnection(West), 0u);
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(321, 49).I32(41, West).I32(45, South).bytes()}));
}

TEST_F(TableSessionTest, VideoRequestIsAnsweredWithPropertiesOnlyForThePartner) {
    Open();
    table_->SetMyDirection(North);
    gui_.video = {"192.0.2.9", 1};
    // A request from West, which is not North's partner, gets a bare 322. East's request gets the
    // window's address and level as well, and the window is asked to set up video.
    Receive(Notice(321, 49).I32(41, North).I32(45, West));
    Receive(Notice(321, 49).I32(41, North).I32(45, East));
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[0], Request(322, 69).I32(41, West).I32(45, North).bytes());
    EXPECT_EQ(
        sent_[1],
        Request(322, 69).I32(41, East).I32(45, North).Text(49, "192.0.2.9").I32(65, 1).bytes());
    EXPECT_EQ(gui_.video.level, 4);
    EXPECT_EQ(gui_.Shown(), Lines{"InitVideoConnection()"});

    // With level 0, even the partner gets a bare 322 answer.
    gui_.video = {"192.0.2.9", 0};
    sent_.clear();
    Receive(Notice(321, 49).I32(41, North).I32(45, East));
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(322, 69).I32(41, East).I32(45, North).bytes()}));
}

TEST_F(TableSessionTest, ConfirmationStartsVideoOnlyFromThePartnerAskedWithAnAddress) {
    Open();
    table_->SetMyDirection(South);
    const auto confirm = [](int32_t sender, const std::string& address) {
        return Notice(322, 69).I32(41, South).I32(45, sender).Text(49, address).I32(65, 1);
    };
    // A confirmation counts only after this side asked that partner. Until then it is ignored.
    Receive(confirm(West, "192.0.2.9"));
    EXPECT_TRUE(sent_.empty());

    ASSERT_EQ(table_->RequestVideoConnection(West), 0u);
    sent_.clear();
    Receive(confirm(North, "192.0.2.9"));
    // Each malformed address is ignored, even from the partner who was asked.
    for (const std::string address :
         {"192.0.2", "1.2.3.4;rm", "256.1.1.1", "1..2.3", "01234.1.1.1", ""}) {
        Receive(confirm(West, address));
    }
    EXPECT_TRUE(sent_.empty());
    EXPECT_TRUE(gui_.Shown().empty());

    // A valid confirmation from the asked partner sets up and starts video, answers with 323 and
    // records West as partner. A repeated confirmation shows nothing.
    Receive(confirm(West, "192.0.2.9"));
    EXPECT_EQ(gui_.Shown(), (Lines{"InitVideoConnection()", "StartVideoConnection(3)"}));
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(323, 49).I32(41, West).I32(45, South).bytes()}));
    EXPECT_EQ(table_->GetVideoPartner(), West);

    gui_.calls.clear();
    Receive(confirm(West, "192.0.2.9"));
    EXPECT_TRUE(gui_.Shown().empty());
}

TEST_F(TableSessionTest, MoneyPlayMarksBagsUnlessRubber) {
    // Money play marks the spades bags as -1 on a non-rubber table; a rubber table keeps them at
    // 0.
    table_->SetMoneyPlay(true);
    EXPECT_EQ(table_->GetSpadesBagsNS(), -1);
    EXPECT_EQ(table_->GetSpadesBagsEW(), -1);
    TableC rubber(log_);
    rubber.SetRubber(true);
    rubber.SetMoneyPlay(true);
    EXPECT_TRUE(rubber.IsMoneyPlay());
    EXPECT_EQ(rubber.GetSpadesBagsNS(), 0);
}

TEST_F(TableSessionTest, SmallStateRules) {
    table_->SetReconnectPlayer(true, East);
    // Clearing the reconnect flag keeps the direction set earlier, so East remains.
    table_->SetReconnectPlayer(false, West);
    EXPECT_FALSE(table_->IsReconnectPlayer());
    EXPECT_EQ(table_->GetReconnectDirection(), East);
    // An unknown key reads as 0.
    EXPECT_EQ(table_->GetValue("never"), 0);
    table_->SetValue("x", 4);
    EXPECT_EQ(table_->GetValue("x"), 4);
    table_->SetCountAsPlayedFlag();
    // Taking the count-as-played flag also clears it, so a second take returns false.
    EXPECT_TRUE(table_->TakeCountAsPlayedFlag());
    EXPECT_FALSE(table_->TakeCountAsPlayedFlag());
}

TEST_F(TableSessionTest, TerminateWithoutAChannelStillEmptiesTheTable) {
    table_->SetTableName("3-12");
    table_->AddKibitzer("kim");
    auto player = std::make_shared<PlayerC>(log_);
    player->SetUserName("bob");
    table_->AddPlayer(player, East);
    // Terminate works without Init: it drops players and kibitzers, clears the name and marks the
    // table terminated.
    EXPECT_EQ(table_->Terminate(), 0u);
    EXPECT_EQ(table_->GetPlayerCount(), 0);
    EXPECT_TRUE(table_->GetKibitzers().empty());
    EXPECT_EQ(table_->GetTableName(), "");
    EXPECT_TRUE(table_->IsTerminated());
}

// The table control's reaction to the loss ends the table inside the callback; the session is
// handed to its owner afterwards and freed exactly once, later.
TEST_F(TableSessionTest, SessionEndedInsideItsCallbackIsFreedOnceAfterIt) {
    // ManualHandOver holds posted tasks until RunAll, standing in for the window's event loop.
    qtkit::ManualHandOver window;
    int ended = 0;
    Open();
    ProbeTable* session = table_.release();
    // The ended handler only posts the delete. Deleting inside the callback would free the session
    // while OnReceive is still running.
    session->SetEndedHandler([&](TableC* done) {
        ++ended;
        window.Post([done] { delete done; });
    });
    gui_.on_session_lost = [session] { session->Terminate(); };
    // The callback ends the session in the middle of OnReceive. OnReceive still writes its closing
    // line afterwards, and that must be the last record.
    session->OnReceive("", Notice(801, 41).bytes().data(), 41);

    EXPECT_EQ(ended, 1);
    EXPECT_EQ(window.pending(), 1u);
    const Lines texts = capture_.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.back(), "OnReceive - delete this ");
    // Running the posted task frees the session. The ended handler is not called a second time.
    window.RunAll();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace table_test
