/*
 * Keeps the message catalogue in one X-macro list, so the enum and the name lookup are generated
 * from the same lines. The list is expanded here into MessageType enumerators, and in
 * message_type.cpp into switch cases that return the stringized name. Adding a line adds both the
 * constant and its log name. A number listed twice would be accepted by the enum but makes
 * duplicate case labels, which fail to compile in the switch. Numbers missing from the list, such
 * as 315, 618 or kRoomMessageType's 106, name as empty.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The numbered catalogue of messages: one line per type, X(name, number). The numbers are the
// protocol; the names are the ones the log lines use. 106 (a room message of the lobby module)
// has no name.
#define QUILLORY_MESSAGE_TYPES(X)                                              \
    /* Made up by the communications library; 229 and 230 go to the server. */ \
    X(FuncC_OpenChannel, 229)                                                  \
    X(FuncC_CloseChannel, 230)                                                 \
    X(FuncC_ConnectionSpeed, 231)                                              \
    X(FuncC_ClientLoseSession, 801)                                            \
    /* Table requests, client to server. */                                    \
    X(FuncTableS_Refresh, 300)                                                 \
    X(FuncTableS_GetMyFullPlayer, 301)                                         \
    X(FuncTableS_GetGameInfo, 302)                                             \
    X(FuncTableS_JoinAsPlayerReq, 303)                                         \
    X(FuncTableS_LeaveTableReq, 304)                                           \
    X(FuncTableS_LeaveKibitzingReq, 305)                                       \
    X(FuncTableS_JoinAsKibitzerReq, 306)                                       \
    X(FuncTableS_AskJoinTableRejected, 307)                                    \
    X(FuncTableS_AskJoinTableAccepted, 308)                                    \
    X(FuncTableS_SkipHandReq, 309)                                             \
    X(FuncTableS_EjectPlayerReq, 310)                                          \
    X(FuncTableS_ChangeKibitzModeReq, 311)                                     \
    X(FuncTableS_Sit, 312)                                                     \
    X(FuncTableS_GameOver, 313)                                                \
    X(FuncTableS_GetPlayerPicture, 314)                                        \
    X(FuncTableS_EjectPlayerFromContest, 316)                                  \
    X(FuncTableS_CallTD, 317)                                                  \
    X(FuncTableS_DismissTD, 318)                                               \
    X(FuncTableS_AddFriend, 319)                                               \
    X(FuncTableS_DistributeCCReq, 320)                                         \
    X(FuncTableS_RequestVideoConnection, 321)                                  \
    X(FuncTableS_ConfirmVideoConnection, 322)                                  \
    X(FuncTableS_StartedVideoConnection, 323)                                  \
    X(FuncTableS_StoppedVideoConnection, 324)                                  \
    X(FuncTableS_AdjustScoreReq, 326)                                          \
    X(FuncTableS_CancellTableCall, 327)                                        \
    X(FuncTableS_GetKibitzerDetails, 330)                                      \
    X(FuncTableS_SendProhibitFlagChanged, 331)                                 \
    X(FuncTableS_GetFullInfoLobby, 332)                                        \
    X(FuncTableS_GetPlayerDetails, 333)                                        \
    X(FuncTableS_BlockFromTeacher, 334)                                        \
    X(FuncTableS_SetExposeHand, 336)                                           \
    X(FuncTableS_SuitBroken, 338)                                              \
    X(FuncTableS_ChangeBanKibitzerReq, 339)                                    \
    X(FuncTableS_SetDummyInsteadDeclarer, 340)                                 \
    X(FuncTableS_DistributeCCReqTeacher, 341)                                  \
    X(FuncTableS_SendReplyNextBoard4Money, 342)                                \
    /* Table notices, server to client (500 travels both ways). */             \
    X(FuncTableC_AcceptFullTableInfo, 400)                                     \
    X(FuncTableC_AcceptFullSeatcard, 401)                                      \
    X(FuncTableC_AskJoinAsPlayer, 402)                                         \
    X(FuncTableC_JoinRejected, 404)                                            \
    X(FuncTableC_JoinAccepted, 405)                                            \
    X(FuncTableC_PlayerSeated, 406)                                            \
    X(FuncTableC_PlayerKibitzing, 407)                                         \
    X(FuncTableC_PlayerLeft, 408)                                              \
    X(FuncTableC_KibitzerLeft, 409)                                            \
    X(FuncTableC_TableClosed, 410)                                             \
    X(FuncTableC_GameCreated, 411)                                             \
    X(FuncTableC_AcceptPlayerPicture, 413)                                     \
    X(FuncTableC_AcceptBoardResults, 414)                                      \
    X(FuncTableC_AcceptGameInfo, 415)                                          \
    X(FuncTableC_AcceptCC, 416)                                                \
    X(FuncTableC_AcceptRoundTime, 418)                                         \
    X(FuncTableC_AcceptOneBoardResult, 419)                                    \
    X(FuncTableC_CancellAllCalls, 420)                                         \
    X(FuncTableC_ShowKibitzerDetails, 421)                                     \
    X(FuncTableC_AcceptProhibitFlag, 422)                                      \
    X(FuncTableC_AcceptFullInfoLobby, 423)                                     \
    X(FuncTableC_ShowPlayerDetailsViewLobby, 424)                              \
    X(FuncChat_TourResults, 425)                                               \
    X(FuncTableC_AcceptBlockFromTeacher, 426)                                  \
    X(FuncTableC_AcceptExposeHand, 427)                                        \
    X(FuncTableC_AcceptExposeAll, 428)                                         \
    X(FuncTableC_PutExposeAll, 429)                                            \
    X(FuncTableC_SendSpadesInfo, 430)                                          \
    X(FuncTableC_KibitzingNotAllowed, 431)                                     \
    X(FuncTableC_DummyInsteadDeclarer, 432)                                    \
    X(FuncTableC_ShowTeamInfo, 433)                                            \
    X(FuncTableC_RequestNextBoard4Money, 434)                                  \
    X(FuncTableC_ShowMoneyCategoryInfo, 435)                                   \
    X(FuncTableC_UpdateCashBalance4Money, 436)                                 \
    X(FuncTableC_SendHeartsInfo, 437)                                          \
    X(FuncTableC_HeartsGameAdditionalInfo, 438)                                \
    X(FuncTableC_HeartsPassingRobotInfo, 439)                                  \
    X(FuncTableC_RubberBoardResult, 440)                                       \
    X(FuncTableC_RubberGameResult, 441)                                        \
    X(FuncTableC_RubberGameWinner, 442)                                        \
    X(FuncTableC_SavedPrevChatToTD, 443)                                       \
    X(FuncChat_Message, 500)                                                   \
    /* Game messages. */                                                       \
    X(FuncGame_GetBoard, 600)                                                  \
    X(FuncGame_AddBid, 601)                                                    \
    X(FuncGame_PlayCard, 602)                                                  \
    X(FuncGame_GetFullInfo, 603)                                               \
    X(FuncGame_AskForBidExplanation, 604)                                      \
    X(FuncGame_SetBidExplanation, 605)                                         \
    X(FuncGame_AcceptBidExplanation, 606)                                      \
    X(FuncGame_RegisterClaimReq, 607)                                          \
    X(FuncGame_AcceptRejectClaim, 608)                                         \
    X(FuncGame_AcceptClaim, 609)                                               \
    X(FuncGame_ClaimRejected, 610)                                             \
    X(FuncGame_ClaimAccepted, 611)                                             \
    X(FuncGame_UndoReq, 612)                                                   \
    X(FuncGame_AcceptRejectUndo, 613)                                          \
    X(FuncGame_AcceptUndo, 614)                                                \
    X(FuncGame_UndoRejected, 615)                                              \
    X(FuncGame_UndoAccepted, 616)                                              \
    X(FuncGame_AdjustScore, 617)                                               \
    X(FuncGame_GetEduBoard, 619)                                               \
    X(FuncGame_AnswerEducationBoard, 620)                                      \
    X(FuncGame_PassHeartsCards, 621)                                           \
    X(FuncGame_GetHeartsPassStatus, 622)

// The enum is unscoped with an int32_t base, so names like FuncGame_PlayCard convert implicitly
// and compare directly with a header's type field or a plain number, as the tests do with 602 and
// 400. Being unscoped, every name lands in the enclosing global scope and must not clash with
// other globals. A type read off the wire that matches no line is still a valid int32_t, but it
// equals no enumerator.
enum MessageType : int32_t {
// Each X(name, number) becomes "name = number,"; the trailing comma after the last entry is
// allowed in an enum. The helper is undefined right after so that its short name does not leak
// into files that include this header.
#define QUILLORY_MESSAGE_ENUM(name, number) name = number,
    QUILLORY_MESSAGE_TYPES(QUILLORY_MESSAGE_ENUM)
#undef QUILLORY_MESSAGE_ENUM
};

// Type of the room message whose acknowledgement the room channel waits for when it closes.
constexpr int32_t kRoomMessageType = 106;

// The catalogue name of a message type ("FuncGame_AddBid"), or an empty text when it has none.
std::string_view MessageTypeName(int32_t type);
