#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_fields.h"

// The table notices about seats and kibitzers. Each is a whole message: the 41-byte header,
// then the fields at the offsets Fields gives. Read refuses (false, the reason in `problem`,
// `out` untouched) a message too short for its fields; a seat is read as sent, for the session
// to check where it names one of its own.

// 402: a player asks the seated user to let them join at `direction`; the player's details
// follow.
struct AskJoinAsPlayerSt {
    static constexpr size_t kSize = 58;

    std::string name;
    int32_t direction = 0;
    std::vector<uint8_t> details;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.I32(54, self.direction);
        io.TrailingBytes(58, self.details);
    }
    static bool Read(std::span<const uint8_t> message, AskJoinAsPlayerSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "join request");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 404: the seated players refused the user's request to join.
struct JoinRejectedSt {
    static constexpr size_t kSize = 79;

    std::string name;
    int32_t direction = 0;
    int32_t reason = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.I32(54, self.direction);
        io.I32(75, self.reason);
    }
    static bool Read(std::span<const uint8_t> message, JoinRejectedSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "join refusal");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 405: the user's request to join at `direction` was accepted. It has the 79 bytes of a join
// answer, of which the name and seat of the player accepted are read. The seat is read as sent:
// the answer ends the wait for it whatever seat it names.
struct JoinAcceptedSt {
    static constexpr size_t kSize = 79;

    std::string name;
    int32_t direction = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(58, 13, self.name);
        io.I32(71, self.direction);
    }
    static bool Read(std::span<const uint8_t> message, JoinAcceptedSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "join acceptance");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 406: a player sat down: the player's block, the seat and the seat's timer.
struct PlayerSeatedSt {
    static constexpr size_t kBlockSize = 512;
    static constexpr size_t kSize = 562;

    std::array<uint8_t, kBlockSize> block{};
    int32_t direction = 0;
    int32_t timer = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Bytes(41, self.block);
        io.I32(553, self.direction);
        io.I32(558, self.timer);
    }
    static bool Read(std::span<const uint8_t> message, PlayerSeatedSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "seated player");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 406 at a tournament table, where the seat's timer is not read.
struct TournamentPlayerSeatedSt {
    static constexpr size_t kSize = 557;

    std::array<uint8_t, PlayerSeatedSt::kBlockSize> block{};
    int32_t direction = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Bytes(41, self.block);
        io.I32(553, self.direction);
    }
    static bool Read(std::span<const uint8_t> message, TournamentPlayerSeatedSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "seated player");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 407: a user watches the table in `mode`; sent as 306 to ask for it.
struct KibitzRequestSt {
    static constexpr size_t kSize = 61;

    std::string name;
    // Set in the request (306) when the user changes what he watches; not read from 407.
    bool mode_change = false;
    // A mode outside 0 to 6 reads as KibitzNone.
    int32_t mode = 0;
    bool director = false;
    bool second = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.Flag(54, self.mode_change);
        io.I32(55, self.mode);
        io.Flag(59, self.director);
        io.Flag(60, self.second);
        io.Bound(self.mode, engine::KibitzSeated, engine::KibitzNone, int32_t{engine::KibitzNone});
    }
    static bool Read(std::span<const uint8_t> message, KibitzRequestSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "kibitzer");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 408: the player at `direction` left.
struct PlayerLeftSt {
    static constexpr size_t kSize = 49;

    int32_t direction = 0;
    int32_t reason = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.direction);
        io.I32(45, self.reason);
    }
    static bool Read(std::span<const uint8_t> message, PlayerLeftSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "player leaving");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 409: a kibitzer left.
struct KibitzerLeftSt {
    static constexpr size_t kSize = 58;

    std::string name;
    bool end_of_stay = false;
    bool second = false;
    bool third = false;
    bool ejected = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.Flag(54, self.end_of_stay);
        io.Flag(55, self.second);
        io.Flag(56, self.third);
        io.Flag(57, self.ejected);
    }
    static bool Read(std::span<const uint8_t> message, KibitzerLeftSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "kibitzer leaving");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 418: the time left in the tournament round.
struct RoundTimeSt {
    static constexpr size_t kSize = 57;

    int32_t seconds = 0;
    int32_t round = 0;
    int32_t rounds = 0;
    int32_t kind = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.seconds);
        io.I32(45, self.round);
        io.I32(49, self.rounds);
        io.I32(53, self.kind);
    }
    static bool Read(std::span<const uint8_t> message, RoundTimeSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "round time");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
