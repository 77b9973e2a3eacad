#pragma once

class ConventionCardDialogs;

namespace dialogs {

class BidBox;
class BidExplanationDialog;
class ClaimDialogs;
class DirectorDialogs;
class HeartsScoreSheets;
class LeaveCountdownDialog;
class LegendDialog;
class LobbyViewDialogs;
class MoneySpadesSheetDialog;
class NoticeWindow;
class OptionsDialogs;
class PlayerDetailsDialogs;
class ReplayDialogs;
class RubberScoreSheet;
class ShowCardsBox;
class SpadesBetBox;
class SpadesScoreSheets;
class TeacherBoardDialog;
class UndoQuestion;
class WaitWindow;

// The dialogs the table control calls in its window, each through the interface in the header
// named for it. Each real dialog implements its interface; until it exists the table has a null
// pointer and shows nothing in its place.
struct TableDialogs {
    RubberScoreSheet* rubber_score_sheet = nullptr;
    NoticeWindow* notice = nullptr;
    BidBox* bid_box = nullptr;
    WaitWindow* wait = nullptr;
    BidExplanationDialog* explanation = nullptr;
    ReplayDialogs* replay = nullptr;
    // The convention-card dialog, made on first use.
    ConventionCardDialogs* convention_card = nullptr;
    ClaimDialogs* claims = nullptr;
    UndoQuestion* undo_question = nullptr;
    PlayerDetailsDialogs* player_details = nullptr;
    LobbyViewDialogs* lobby_view = nullptr;
    SpadesBetBox* spades_bet_box = nullptr;
    ShowCardsBox* show_cards = nullptr;
    SpadesScoreSheets* spades_sheets = nullptr;
    LegendDialog* legend = nullptr;
    TeacherBoardDialog* teacher_board = nullptr;
    DirectorDialogs* director = nullptr;
    HeartsScoreSheets* hearts_sheets = nullptr;
    OptionsDialogs* options = nullptr;
    LeaveCountdownDialog* leave_countdown = nullptr;
    MoneySpadesSheetDialog* money_spades_sheet = nullptr;
};

}  // namespace dialogs
