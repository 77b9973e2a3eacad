#pragma once

#include <cstdint>

#include "controls/callpad/callpad_interfaces.h"

// Calls of the hosted controls whose failure the caller must see: each throws com::ComError
// with the result and the interface's identifier when the control refuses.
namespace table {

void SetBoard(IBoardX& board, int16_t vulnerability, int16_t dealer, int32_t board_id,
              int32_t money_mode);
void SetLegalBids(ICallpad2& callpad, int16_t bid, int16_t level, int16_t doubling);

}  // namespace table
