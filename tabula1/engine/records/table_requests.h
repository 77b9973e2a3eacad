#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// The requests a session sends to its table. Each is a whole message, built with
// `records::Message(type, record)`; Read takes one back (the loopback server, tests) and
// refuses (false, the reason in `problem`, `out` untouched) one too short for its fields.

// A request of its header only (GameOver, CallTD, GetBoard, ...).
struct HeaderOnlySt {
    static constexpr size_t kSize = 41;

    template <typename Self, typename Io>
    static void Fields(Self&, Io&) {}
    static bool Read(std::span<const uint8_t> message, HeaderOnlySt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// A request naming a user (GetMyFullPlayer, GetFullInfoLobby, GetPlayerDetails), 54 bytes.
struct NameRequestSt {
    static constexpr size_t kSize = 54;

    std::string name;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
    }
    static bool Read(std::span<const uint8_t> message, NameRequestSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "name request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// A request of one byte, a flag or a small value (the prohibit flag, block from teacher, exposed
// hand, ban on kibitzers, dummy instead of declarer, suit broken), 42 bytes.
struct ByteRequestSt {
    static constexpr size_t kSize = 42;

    uint8_t value = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.U8(41, self.value);
    }
    static bool Read(std::span<const uint8_t> message, ByteRequestSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "flag request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 309 and 310: a value, or the direction of the player to eject, 45 bytes.
struct ValueRequestSt {
    static constexpr size_t kSize = 45;

    int32_t value = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.value);
    }
    static bool Read(std::span<const uint8_t> message, ValueRequestSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "value request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// Refresh: the user's name and whether the request comes from opening the table, 55 bytes.
struct RefreshRequestSt {
    static constexpr size_t kSize = 55;

    std::string name;
    bool from_open_table = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.Flag(54, self.from_open_table);
    }
    static bool Read(std::span<const uint8_t> message, RefreshRequestSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "refresh request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// GetGameInfo: the board and game asked for, 49 bytes.
struct GameInfoRequestSt {
    static constexpr size_t kSize = 49;

    int32_t board_id = 0;
    int32_t game_id = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.board_id);
        io.I32(45, self.game_id);
    }
    static bool Read(std::span<const uint8_t> message, GameInfoRequestSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           "game information request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 304, 305 and 312, 62 bytes: a seat taken or given up.
struct SeatRequestSt {
    static constexpr size_t kSize = 62;

    std::string name;
    // -1 when none.
    int32_t direction = 0;
    // A kibitzer stops watching in order to sit at `direction`.
    bool take_seat = false;
    // 1 in every request that gives up the seat or the watching place for good.
    uint8_t leave = 0;
    // The table host removes a kibitzer.
    bool ejected = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.I32(54, self.direction);
        io.Flag(58, self.take_seat);
        io.U8(59, self.leave);
        io.Flag(61, self.ejected);
    }
    static bool Read(std::span<const uint8_t> message, SeatRequestSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "seat request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// A name and a seat: the request to join (303, 193 bytes) and the picture request (314,
// 63 bytes).
template <size_t Size>
struct NamedSeatRequestSt {
    static constexpr size_t kSize = Size;

    std::string name;
    int32_t direction = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.I32(54, self.direction);
    }
    static bool Read(std::span<const uint8_t> message, NamedSeatRequestSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "seat request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
using JoinRequestSt = NamedSeatRequestSt<193>;
using PictureRequestSt = NamedSeatRequestSt<63>;

// 311, 46 bytes: the kibitz mode asked for and a flag.
struct KibitzModeRequestSt {
    static constexpr size_t kSize = 46;

    int32_t mode = 0;
    bool flag = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.mode);
        io.Flag(45, self.flag);
    }
    static bool Read(std::span<const uint8_t> message, KibitzModeRequestSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "kibitz mode request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 307 and 308, 79 bytes: the seated user's answer to a player who asked to sit.
struct JoinAnswerSt {
    static constexpr size_t kSize = 79;

    std::string answering_name;
    int32_t answering_direction = 0;
    std::string name;
    int32_t direction = 0;
    // Zero in an answer.
    int32_t reason = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.answering_name);
        io.I32(54, self.answering_direction);
        io.Text(58, 13, self.name);
        io.I32(71, self.direction);
        io.I32(75, self.reason);
    }
    static bool Read(std::span<const uint8_t> message, JoinAnswerSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "join answer");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// GetKibitzerDetails, 67 bytes: the kibitzer and the user who asks.
struct KibitzerDetailsRequestSt {
    static constexpr size_t kSize = 67;

    std::string name;
    std::string asking_name;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.Text(54, 13, self.asking_name);
    }
    static bool Read(std::span<const uint8_t> message, KibitzerDetailsRequestSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           "kibitzer details request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// The answer to a money table's next-board offer, 47 bytes.
struct NextBoardReplySt {
    static constexpr size_t kSize = 47;

    uint8_t first = 0;
    uint8_t second = 0;
    int32_t direction = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.U8(41, self.first);
        io.U8(42, self.second);
        io.I32(43, self.direction);
    }
    static bool Read(std::span<const uint8_t> message, NextBoardReplySt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "next board answer");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// AddFriend, 75 bytes: the user, the other player and the relation the user gives them.
struct FriendRequestSt {
    static constexpr size_t kSize = 75;

    std::string user_name;
    std::string name;
    int32_t relation = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.user_name);
        io.Text(54, 13, self.name);
        io.I32(71, self.relation);
    }
    static bool Read(std::span<const uint8_t> message, FriendRequestSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "friend request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// EjectPlayerFromContest, 259 bytes: the player, a value, the reason and a flag.
struct EjectFromContestSt {
    static constexpr size_t kSize = 259;
    static constexpr size_t kReasonWidth = 200;

    std::string name;
    int32_t value = 0;
    std::string reason;
    uint8_t flag = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Name(41, 13, self.name);
        io.I32(54, self.value);
        io.Name(58, kReasonWidth, self.reason);
        io.U8(258, self.flag);
    }
    static bool Read(std::span<const uint8_t> message, EjectFromContestSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "eject request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
