/*
 * Turns a failing result from the board or callpad control into com::ComError carrying that
 * interface's identifier; the arguments pass through unchanged.
 */
#include "tabula1/table/guarded_calls.h"

#include "platform/com/com_error.h"

namespace table {

void SetBoard(IBoardX& board, int16_t vulnerability, int16_t dealer, int32_t board_id,
              int32_t money_mode) {
    com::ThrowIfFailed(board.Set(vulnerability, dealer, board_id, money_mode), IID_IBoardX);
}

void SetLegalBids(ICallpad2& callpad, int16_t bid, int16_t level, int16_t doubling) {
    com::ThrowIfFailed(callpad.SetLegalBids(bid, level, doubling), IID_ICallpad2);
}

}  // namespace table
