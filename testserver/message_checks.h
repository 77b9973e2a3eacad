#pragma once

#include <cstdint>
#include <span>
#include <string>

// The sizes the client's messages have: each request is sent with the exact size of its type.
namespace testserver {

// Empty when `message`, of `type`, has its type's size (a convention card its own length, a
// chat line at least its fixed part), or when the type is none the client sends; else the
// reason.
std::string CheckSize(int32_t type, std::span<const uint8_t> message);

}  // namespace testserver
