/*
 * Checks how ParseServerOptions turns a list of command-line arguments into a ServerOptions,
 * returning an empty string when it succeeds and a message naming the problem when it does not.
 * One test passes every option at once and reads each field back, one maps the edition names and
 * the defaults, and one feeds arguments that must be refused. The refusal messages are matched by
 * a fragment, and each refused parse must leave the table name that was set beforehand as it was.
 */
#include "testserver/server_options.h"

#include <gtest/gtest.h>

namespace {

// The two flags --dummy-plays and --rubber take no value, so the arguments after each are read as
// the next option; "--undo reject" comes back as undo_accepted being false rather than as its own
// value.
TEST(ServerOptions, ReadsEveryOption) {
    testserver::ServerOptions options;
    ASSERT_EQ(testserver::ParseServerOptions({"--port",
                                              "0",
                                              "--table",
                                              "12-3456",
                                              "--edition",
                                              "bridge",
                                              "--robots",
                                              "2",
                                              "--first-board",
                                              "3",
                                              "--boards",
                                              "4",
                                              "--log-folder",
                                              "/tmp/logs",
                                              "--dummy-plays",
                                              "--drop-socket-at-card",
                                              "5",
                                              "--silent-at-card",
                                              "9",
                                              "--seed",
                                              "42",
                                              "--pace",
                                              "800",
                                              "--claims",
                                              "reject",
                                              "--undo",
                                              "reject",
                                              "--room",
                                              "tournament",
                                              "--director",
                                              "Dee",
                                              "--rubber"},
                                             options),
              "");
    // Port 0 is accepted and read back as given, while 65536 is refused in the third test.
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.table.table_name, "12-3456");
    EXPECT_EQ(options.table.robots, 2);
    EXPECT_EQ(options.table.first_board, 3);
    EXPECT_EQ(options.table.board_count, 4);
    EXPECT_TRUE(options.table.dummy_plays);
    EXPECT_EQ(options.log_folder, "/tmp/logs");
    EXPECT_EQ(options.drop_socket_at_card, 5);
    EXPECT_EQ(options.silent_at_card, 9);
    // The seed is compared as unsigned, and "800" for --pace becomes 800 milliseconds.
    EXPECT_EQ(options.table.seed, 42u);
    EXPECT_EQ(options.table.pace, std::chrono::milliseconds(800));
    EXPECT_EQ(options.table.claims, testserver::ClaimAnswer::kReject);
    EXPECT_FALSE(options.table.undo_accepted);
    EXPECT_EQ(options.table.room, testserver::Room::kTournament);
    EXPECT_EQ(options.table.director, "Dee");
    EXPECT_TRUE(options.table.rubber);
}

// Each edition name is parsed on its own fresh options, and the edition name is printed when its
// check fails.
TEST(ServerOptions, ServesEachEdition) {
    const std::vector<std::pair<std::string, engine::Edition::Game>> cases = {
        {"bridge", engine::Edition::Game::kBridge},
        {"spades", engine::Edition::Game::kSpades},
        {"hearts", engine::Edition::Game::kHearts}};
    for (const auto& [name, edition] : cases) {
        testserver::ServerOptions options;
        ASSERT_EQ(testserver::ParseServerOptions({"--edition", name}, options), "");
        EXPECT_EQ(options.table.edition, edition) << name;
    }
    testserver::ServerOptions options;
    // With no arguments the edition is bridge and the table name is "1"; the same options are then
    // parsed again with the tournament room, and the name becomes "1-1", so the default name
    // follows the room even when a name is already present.
    ASSERT_EQ(testserver::ParseServerOptions({}, options), "");
    EXPECT_EQ(options.table.edition, engine::Edition::Game::kBridge);
    EXPECT_EQ(options.table.table_name, "1");
    // A tournament's table is named by its round and its number.
    ASSERT_EQ(testserver::ParseServerOptions({"--room", "tournament"}, options), "");
    EXPECT_EQ(options.table.table_name, "1-1");
}

// Each case pairs the arguments with a fragment of the expected message: four robots is refused as
// a table without end while five is a bad argument, "12x" is not a port, board 0 cannot be the
// first, a missing value is named by its option, and a tournament table must be round-dash-number,
// so both "T1" and "-1" fail.
TEST(ServerOptions, RefusesWhatItCannotServe) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--table", "Eight888"}, "longer than 7"},
        {{"--robots", "5"}, "bad argument --robots 5"},
        {{"--robots", "4"}, "without end"},
        {{"--pace", "10001"}, "bad argument --pace"},
        {{"--claims", "maybe"}, "claims are answered by play, accept or reject"},
        {{"--undo", "never"}, "an undo is answered by accept or reject"},
        {{"--port", "65536"}, "bad argument --port"},
        {{"--port", "12x"}, "bad argument --port"},
        {{"--first-board", "0"}, "bad argument --first-board"},
        {{"--boards"}, "--boards needs a value"},
        {{"--edition", "chess"}, "edition chess"},
        {{"--room", "casino"}, "not in casino"},
        {{"--rubber", "--edition", "spades"}, "a rubber is played at bridge only"},
        {{"--room", "tournament", "--table", "T1"}, "round and its number, such as 1-1"},
        {{"--room", "tournament", "--table", "-1"}, "round and its number, such as 1-1"},
        {{"stray"}, "unknown argument stray"},
    };
    for (const auto& [arguments, reason] : cases) {
        testserver::ServerOptions options;
        // Setting a name first lets the check below show that a refused parse does not overwrite
        // it.
        options.table.table_name = "kept";
        const std::string problem = testserver::ParseServerOptions(arguments, options);
        // Only the fragment has to be found, so the message may carry more text; the whole message
        // is printed when it is missing.
        EXPECT_NE(problem.find(reason), std::string::npos) << problem;
        EXPECT_EQ(options.table.table_name, "kept");
    }
}

}  // namespace
