#pragma once

#include <array>
#include <string>

#include "logging/seat_direction.h"
#include "tabula1/dialogs/models/expose_hand_dialog.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/table_context.h"

class Board;
class Player;
class TournamentTableC;

namespace table {

class AuctionPart;
class ChatPart;
class ClaimsPart;
class ConventionPart;
class HandsPart;
class PlayPart;
class UndoPart;

// The teacher's and the director's tools at the table: the teacher takes control of the
// students' bidding and play and gives it back, asks for a board, exposes all hands and skips
// the hand from the Options menu; the students' windows lock and unlock. The director's TD menu
// ejects a player, sets a call, shows the table's earlier chat and adjusts a score; a player
// calls the director. And the legend of the edition.
class TeachingPart : public LeavingPart::Listener {
  public:
    static constexpr int kGetHandCommand = 32773;
    static constexpr int kExposeCommand = 32774;
    static constexpr int kSkipHandCommand = 32775;
    static constexpr int kSetCardCommand = 32776;

    TeachingPart(TableContext& table, ChatPart& chat, ConventionPart& convention,
                 ClaimsPart& claims, HandsPart& hands, AuctionPart& auction, PlayPart& play,
                 UndoPart& undo);

    // A new table: no control taken, nothing blocked or exposed, the director not called.
    void Reset();
    // A deal starts: its teacher or privileged user is the teacher of the table, and counts
    // the empty seats.
    void StartTeacherMode(Player* me);

    // The teacher's control.
    void OnTeacherButton();
    // Timer 70: the teacher's change of control takes effect.
    void OnTeacherTimer();
    // The teacher sits down: the Teacher button offers to take control.
    void OfferControl();
    // The teacher controls the students' bidding and play (the Teacher button reads
    // "Relinquish control").
    bool TeacherInControl() const {
        return table_.teacher_state().teacher_mode && !take_control_caption_;
    }
    void TeacherBlockFlagReceive(bool blocked);
    // The seats left empty at a teacher's table; control cannot be taken while one is.
    void CountVacantSeats();
    int vacant_seats() const { return vacant_seats_; }
    void FillVacantSeat() { --vacant_seats_; }
    // A player left: a leaving teacher frees the students; the teacher counts the empty seat
    // and gives control back.
    void TeacherControlOnLeaving(const Player* leaving);
    // The teacher leaves the table in control: control is given back and the students are
    // released at once.
    void GiveBackControlOnLeaving();

    // The teacher's menu of the Options button and the board the teacher asks for: the one
    // typed in the teacher's dialog unless it is the current one at a table without a name.
    void ShowTeacherMenu();
    void AskEducationBoard();
    void AnswerEducationBoard(unsigned int board_id, bool found);

    // Exposed hands: the teacher's flag and notice, the students' hands laid out by it.
    bool exposed_all() const { return exposed_all_; }
    // The seats and their flag as the teacher last sent them.
    const CExposeHandDlg& exposed_hands() const { return exposed_hands_; }
    void PutExposeAll(bool exposed);
    void AcceptExposeAll(bool exposed, bool announce);
    // A new deal: the teacher's notice of exposed hands, or a seated student's hands laid out by
    // the flag.
    void ShowExposedState();

    // The director.
    void OnDirectorMenu();
    void CancellCallForTD();
    bool director_called() const { return director_called_; }
    // The director's tools. Each answers the request's result (0 when nothing was sent).
    unsigned long CallTD();
    // Cancels the table's call of the director.
    unsigned long CancellTableCall();
    unsigned long EjectPlayerFromContest(const std::string& name, const std::string& reason,
                                         int value, bool can_rejoin);
    // Opens the chat saved for the director, written into the user's data folder.
    void ViewPreviousChat();
    void OnAdjust(int32_t board_id, int32_t board_number, int32_t game_id);
    // Board 0 adjusts the deal being played (617), another an earlier board (326).
    unsigned long AdjustScoreReq(int board_id, int game_id, int level, int strain,
                                 Direction declarer, int doubling, int tricks,
                                 const std::string& reason);

    void OnLegend();

  private:
    // What leaving tells.
    void OnLeaveConfirmed() override;
    void OnPlaceGivenUp() override;

    // The teacher's request goes out; timer 70 applies it.
    void ChangeTeacherControl(bool take);
    void ApplyStudentBlock(bool blocked);
    void SetAllHandsEnabled(bool enabled);
    void SetLegalCallsFromAuction();
    void TeacherSkipHand();
    // Sends the exposed-all flag and shows or removes the teacher's notice of it.
    void ExposeHands();
    // The teacher's notice "Hands are exposed.", shown once or removed.
    void ShowExposedNotice(bool shown);
    TournamentTableC* TournamentSession();
    // The board of the deal being played; null when none.
    const Board* CurrentBoard();
    void ShowTDMenu();
    // The director's adjust-score dialog of a board; its OK sends the adjustment.
    void AdjustScore(int board_id, int board_number, int game_id);
    void RedrawDirectorButton();

    TableContext& table_;
    ChatPart& chat_;
    ConventionPart& convention_;
    ClaimsPart& claims_;
    HandsPart& hands_;
    AuctionPart& auction_;
    PlayPart& play_;
    UndoPart& undo_;
    int vacant_seats_ = 0;
    bool take_control_caption_ = true;
    bool director_called_ = false;
    bool exposed_all_ = false;
    CExposeHandDlg exposed_hands_;
};

}  // namespace table
