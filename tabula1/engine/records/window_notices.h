#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_fields.h"

// Table notices the session passes on to the table window: flags, exposed hands, the team
// line, pictures and convention cards. Whole messages, read as seating_notices.h says.

// 422, 426, 428 and 429: one flag (prohibit, teacher's block, expose all, put expose all).
struct TableFlagSt {
    static constexpr size_t kSize = 42;

    bool flag = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Flag(41, self.flag);
    }
    static bool Read(std::span<const uint8_t> message, TableFlagSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "table flag");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 427: which of the four seats (each named) shows its hand.
struct ExposeHandSt {
    static constexpr size_t kSize = 125;
    static constexpr size_t kNameWidth = 16;

    // -1 where the value is no seat.
    std::array<int32_t, 4> directions{};
    std::array<std::string, 4> names;
    std::array<bool, 4> exposed{};

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        for (size_t seat = 0; seat < 4; ++seat) {
            io.I32(41 + 4 * seat, self.directions[seat]);
            io.Text(57 + kNameWidth * seat, kNameWidth, self.names[seat]);
            io.Flag(121 + seat, self.exposed[seat]);
            io.Bound(self.directions[seat], North, West, -1);
        }
    }
    static bool Read(std::span<const uint8_t> message, ExposeHandSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "exposed hands");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 433: the team number and a text that runs to the end of the message.
struct TeamInfoSt {
    static constexpr size_t kSize = 45;

    int32_t number = 0;
    std::string text;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.number);
        io.TrailingText(45, self.text);
    }
    static bool Read(std::span<const uint8_t> message, TeamInfoSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "team information");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 413: the picture of the player at `direction` (-1 for none); the bytes the message holds of
// its length, none for a length of 0 or less.
struct PlayerPictureSt {
    static constexpr size_t kSize = 62;

    std::string name;
    int32_t direction = 0;
    std::vector<uint8_t> picture;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.name);
        io.I32(54, self.direction);
        io.SizedBytes(58, 62, self.picture);
    }
    static bool Read(std::span<const uint8_t> message, PlayerPictureSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "player picture");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 416: a convention card, its text running to the end of the message; sent as 320 or 341.
struct ConventionCardSt {
    static constexpr size_t kSize = 63;

    std::string owner;
    bool teacher = false;
    int32_t direction = 0;
    // The message's size in bytes, as its sender gives it.
    int32_t size = 0;
    std::string card;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.owner);
        io.Flag(54, self.teacher);
        io.I32(55, self.direction);
        io.I32(59, self.size);
        io.TrailingText(63, self.card);
    }
    static bool Read(std::span<const uint8_t> message, ConventionCardSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "convention card");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
