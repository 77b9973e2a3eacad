#pragma once

#include <cstdint>

#include "tabula1/engine/rules/board_info_st.h"

// The board of `board_number`: the same four hands for the same number, dealt from a shuffle
// seeded with it; the dealer and vulnerability follow the number as the client reads them.
BoardInfoSt DealBoard(int32_t board_number);
