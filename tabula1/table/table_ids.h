#pragma once

// Controls, pictures and timers of the table window (dialog 103) by their ids.
namespace table {

// Buttons and edits.
inline constexpr int kLeave = 201;
inline constexpr int kHelp = 202;
inline constexpr int kTeacher = 207;
inline constexpr int kCopyMessage = 208;
inline constexpr int kChatEdit = 209;
inline constexpr int kChatList = 211;
inline constexpr int kKibitzerList = 215;
inline constexpr int kMinimize = 230;
inline constexpr int kViewLobby = 242;
inline constexpr int kLegend = 250;
inline constexpr int kSideTab = 255;
inline constexpr int kClaim = 271;
inline constexpr int kChatTargets = 292;
inline constexpr int kSendChat = 296;
inline constexpr int kOptions = 323;
inline constexpr int kCc = 325;
inline constexpr int kUndo = 327;
inline constexpr int kTd = 348;
inline constexpr int kRobot = 350;
inline constexpr int kNew = 379;
inline constexpr int kAddMoney = 380;
inline constexpr int kRank = 407;
inline constexpr int kBoardWinners = 408;
inline constexpr int kReplyToSender = 448;
inline constexpr int kNextBoard = 488;
inline constexpr int kMoneyLeave = 489;
inline constexpr int kPassCards = 515;
// The button of the show-last-trick page.
inline constexpr int kShowLastTrick = 482;
// Sit buttons by screen position: bottom, left, top, right.
inline constexpr int kSit[4] = {336, 338, 339, 337};

// Hosted controls; the hands and pictures are in the seat records.
inline constexpr int kBiddingHistory = 216;
inline constexpr int kBoard = 277;
inline constexpr int kResults = 324;

// Windows of the side tab that are dialogs of the table, not controls of dialog 103; the view
// shows and hides them by these ids.
inline constexpr int kKibitzersWindow = 1001;
inline constexpr int kLastTrickWindow = 1002;
inline constexpr int kSecondLastTrickWindow = 1003;
inline constexpr int kShowLastTrickDialog = 1004;
inline constexpr int kRubberScoreSheet = 1005;
// The card places of the last-trick pages by screen position: bottom, left, top, right. The
// second page (spades and hearts) has places of its own.
inline constexpr int kLastTrickCards[4] = {254, 253, 251, 252};
inline constexpr int kSecondLastTrickCards[4] = {1254, 1253, 1251, 1252};

// Paint anchors.
inline constexpr int kTitle = 326;
inline constexpr int kClock = 355;
inline constexpr int kExposedText = 447;
inline constexpr int kTeacherNotice = 432;
inline constexpr int kPassDirection = 395;
inline constexpr int kPassArrows[3] = {394, 388, 389};
inline constexpr int kUserLine = 349;
inline constexpr int kTimeUsed = 354;
inline constexpr int kRoundCounter = 360;
// Spades: the running totals, their heading and the bag pictures.
inline constexpr int kSpadesTotalNS = 351;
inline constexpr int kSpadesTotalHeading = 352;
inline constexpr int kSpadesTotalEW = 353;
inline constexpr int kBagsNS = 595;
inline constexpr int kBagsEW = 596;

// The money next-board panel: its frame, texts, progress bar and the picture it hides.
inline constexpr int kMoneyFrame = 503;
inline constexpr int kMoneyConfirmText = 504;
inline constexpr int kMoneyCloseText = 505;
inline constexpr int kMoneyCashText = 506;
inline constexpr int kMoneyUnderline = 512;
inline constexpr int kMoneyPicture = 514;
inline constexpr int kMoneyProgress = 495;

// Lamps by screen position: bottom, left, top, right.
inline constexpr int kLamp[4] = {390, 392, 391, 393};

// Timers.
inline constexpr int kMainWorkTimer = 10;
// Opens the replay dialog of a kept board.
inline constexpr int kReplayTimer = 20;
inline constexpr int kYourTurnTimer = 30;
inline constexpr int kLeaveFallbackTimer = 40;
inline constexpr int kTrickShownTimer = 50;
// Opens the view-lobby dialog of a kept room view.
inline constexpr int kLobbyViewTimer = 60;
// End the spades board sheet and final sheet.
inline constexpr int kSpadesSheetTimer = 90;
inline constexpr int kSpadesFinalTimer = 100;
// The teacher's change of control takes effect.
inline constexpr int kTeacherTimer = 70;
// The money next-board panel: the progress bar's step and the table's close; the answer a
// moment after an automatic next board, and the leave a moment after the purchase page or a
// money session's exit page opens.
inline constexpr int kMoneyStepTimer = 110;
inline constexpr int kMoneyCloseTimer = 120;
inline constexpr int kMoneyAnswerTimer = 150;
inline constexpr int kMoneyExitTimer = 160;
// The bid sound a moment after the your-turn timer brought the window up.
inline constexpr int kBidSoundTimer = 170;
// Close the hearts board sheet and the hearts final sheet.
inline constexpr int kHeartsSheetTimer = 130;
inline constexpr int kHeartsFinalTimer = 140;

// Text fonts: height and weight.
inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;
// The seats' name labels.
inline constexpr int kSeatNameHeight = 14;

}  // namespace table
