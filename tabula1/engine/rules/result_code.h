#pragma once

#include <cstdint>
#include <string_view>

// The catalogue of the engine's result codes: one line per meaning, X(name, value). A failure
// has the high bit set. Where two meanings share a value (a session without a channel and a
// chat line that could not be sent; an illegal card and an illegal call) each has its name.
#define QUILLORY_ENGINE_RESULTS(X)                                                      \
    X(Success, 0x00000000u)                                                             \
    /* The table session. */                                                            \
    X(TableException, 0x80000001u) /* caught in the dispatch of a notice */             \
    X(TableOutOfMemory, 0x80000002u)                                                    \
    X(SessionNotInitialized, 0x80000003u) /* no channel or no user name yet */          \
    X(NullMessage, 0x80000004u)           /* no message, or one short of its fields */  \
    X(InvalidDirection, 0x80070057u)      /* a seat outside 0 to 3 */                   \
    /* The chat session. */                                                             \
    X(ChatSendFailed, 0x80000003u) /* no connection, or a failure on the way */         \
    X(ChatNoPlayer, 0x00000001u)   /* a line before the own player was given */         \
    /* The game session and the play. */                                                \
    X(GameMessageRefused, 0x80000005u)                                                  \
    X(IllegalPlay, 0x80007006u)                                                         \
    X(IllegalCall, 0x80007006u)                                                         \
    X(CardNotInHand, 0x80007001u)                                                       \
    X(PlayIsFull, 0x80009001u) /* a card after the thirteenth trick */                  \
    /* Results the server writes into a notice's header. */                             \
    X(SeatTaken, 0x80004000u)                                                           \
    X(PlayerDoesNotExist, 0x80004001u)                                                  \
    X(PlayerExcluded, 0x80004002u)                                                      \
    X(GameCreationFailed, 0x80004005u) /* the table is not full: the hand is skipped */ \
    /* Outcomes of a game-creation request (411) the session tells apart. */            \
    X(NoMoreBoardsAllowed, 8200u)                                                       \
    X(FinishedRound, 8201u)                                                             \
    X(FinishedTournament, 8202u)                                                        \
    X(MoveToNextRound, 8203u)                                                           \
    X(NoPreparedBoards, 8208u)                                                          \
    X(SpadesRubberFinished, 8214u)                                                      \
    X(OtherTableRubberFinished, 8215u)                                                  \
    X(LeaveForMoney, 8216u)

namespace engine {

// Every result of the engine's own operations and every result field it tells apart.
using ResultCode = int32_t;

#define QUILLORY_ENGINE_RESULT_CONSTANT(name, value) \
    inline constexpr ResultCode k##name = static_cast<ResultCode>(value);
QUILLORY_ENGINE_RESULTS(QUILLORY_ENGINE_RESULT_CONSTANT)
#undef QUILLORY_ENGINE_RESULT_CONSTANT

// The catalogue name of a code for a log line ("SeatTaken"), the first one where a value has
// several; an empty text for a value outside the catalogue.
std::string_view ResultCodeName(ResultCode code);

// The value a code has on the operations whose documents fix an unsigned long result: its 32
// bits, never widened with the sign.
constexpr unsigned long ToUnsignedLong(ResultCode code) {
    return static_cast<uint32_t>(code);
}

}  // namespace engine
