/*
 * Declares three money notices whose Fields list offsets from byte 41, just past the header, and
 * whose Read and Write hand each record and its size to the shared record helpers. A received
 * message shorter than kSize is refused before any field is read.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// The table notices of a table played for money. Whole messages, read as seating_notices.h
// says; amounts are IEEE doubles.

// 434: the server asks whether to play the next board for `amount`.
struct NextBoard4MoneySt {
    // 54 = 41 + 4 for value at 41 + 8 for the double at 45 + 1 for the flag at 53.
    static constexpr size_t kSize = 54;

    int32_t value = 0;
    double amount = 0;
    bool flag = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.value);
        io.F64(45, self.amount);
        io.Flag(53, self.flag);
    }
    static bool Read(std::span<const uint8_t> message, NextBoard4MoneySt& out,
                     std::string& problem) {
        // The label names this notice in `problem` when the message is refused.
        return engine::records::ReadRecord(message, kSize, out, problem, "next board offer");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 435: the table's money category.
struct MoneyCategoryInfoSt {
    // 73 = 41 + 8 + 8 + 4 + 4 + 8: three doubles and two 32-bit integers in the order Fields lists
    // them.
    static constexpr size_t kSize = 73;

    double first = 0;
    double second = 0;
    int32_t third = 0;
    int32_t fourth = 0;
    double fifth = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.F64(41, self.first);
        io.F64(49, self.second);
        io.I32(57, self.third);
        io.I32(61, self.fourth);
        io.F64(65, self.fifth);
    }
    static bool Read(std::span<const uint8_t> message, MoneyCategoryInfoSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "money category");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 436: the user's cash balance.
struct CashBalanceSt {
    // 49 = 41 + 8, the single double starting right after the header.
    static constexpr size_t kSize = 49;

    double balance = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.F64(41, self.balance);
    }
    static bool Read(std::span<const uint8_t> message, CashBalanceSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "cash balance");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
