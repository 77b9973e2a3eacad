#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A 128-bit identifier of a class, an interface or a type library, written
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
struct GUID {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    uint8_t data4[8] = {};

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
    friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;

namespace com {

namespace guid_detail {

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of `count` hex digits at `text[at]`, or nothing.
constexpr std::optional<uint32_t> Hex(std::string_view text, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count; ++i) {
        int digit = HexDigit(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

}  // namespace guid_detail

// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits in either case); nothing for any
// other text.
constexpr std::optional<GUID> ParseGuid(std::string_view text) {
    if (text.size() != 38 || text[0] != '{' || text[37] != '}' || text[9] != '-' ||
        text[14] != '-' || text[19] != '-' || text[24] != '-') {
        return std::nullopt;
    }
    GUID guid;
    auto data1 = guid_detail::Hex(text, 1, 8);
    auto data2 = guid_detail::Hex(text, 10, 4);
    auto data3 = guid_detail::Hex(text, 15, 4);
    if (!data1 || !data2 || !data3) {
        return std::nullopt;
    }
    guid.data1 = *data1;
    guid.data2 = static_cast<uint16_t>(*data2);
    guid.data3 = static_cast<uint16_t>(*data3);
    constexpr size_t kByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (size_t i = 0; i < 8; ++i) {
        auto byte = guid_detail::Hex(text, kByteAt[i], 2);
        if (!byte) {
            return std::nullopt;
        }
        guid.data4[i] = static_cast<uint8_t>(*byte);
    }
    return guid;
}

// A GUID written in the source; a malformed text does not compile.
consteval GUID GuidLiteral(std::string_view text) {
    std::optional<GUID> guid = ParseGuid(text);
    if (!guid) {
        throw "malformed GUID literal";
    }
    return *guid;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::string ToString(const GUID& guid);

}  // namespace com

template <>
struct std::hash<GUID> {
    size_t operator()(const GUID& guid) const noexcept {
        uint64_t high = (uint64_t{guid.data1} << 32) | (uint64_t{guid.data2} << 16) | guid.data3;
        uint64_t low = 0;
        for (uint8_t byte : guid.data4) {
            low = (low << 8) | byte;
        }
        return std::hash<uint64_t>()(high ^ (low * 0x9E3779B97F4A7C15ull));
    }
};
