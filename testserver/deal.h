#pragma once

#include <cstdint>

#include "tabula1/engine/rules/board_info_st.h"

namespace testserver {

// The board of `board_number`: the same four hands for the same number and seed, dealt from a
// shuffle seeded with both (seed 0: with the number alone); the dealer and vulnerability follow
// the number as the client reads them.
BoardInfoSt DealBoard(int32_t board_number, uint32_t seed = 0);

}  // namespace testserver
