#pragma once

#include <string>

#include "tabula1/table/listener_list.h"
#include "tabula1/table/table_context.h"
#include "tabula1/table/table_ending.h"

namespace table {

class ConventionPart;
class AuctionPart;
class DealPart;
class HandsPart;
class ResultsPart;
class VideoPart;

// The end of a table: the refusals of the server, the Leave button, leaving with the
// application, the fall-back when the server never confirms and the loss of the connection.
// Every path runs once a table (TableEnding) and raises OnLeaveTable at most once.
class LeavingPart {
  public:
    // What happens as the user leaves, told to each part above that reacts, in the order they
    // were added; a part overrides the events it reacts to.
    class Listener {
      public:
        // The user confirmed leaving with the application.
        virtual void OnLeaveConfirmed() {}
        // The user leaves the table with the application, its table cleared.
        virtual void OnLeavingWithApplication() {}
        // The seated or watching user's place at the table is given up.
        virtual void OnPlaceGivenUp() {}

      protected:
        ~Listener() = default;
    };

    LeavingPart(TableContext& table, ConventionPart& convention, ResultsPart& results,
                VideoPart& video, HandsPart& hands, AuctionPart& auction, DealPart& deal);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    TableEnding& ending() { return ending_; }
    const TableEnding& ending() const { return ending_; }

    void SeatTaken();
    void JoinRejected(const std::string& name, int reason);
    void KibitzingNotAllowed();
    void EnableLeave();
    void OnLeaveButton();
    // Timer 40: the server never confirmed the leave.
    void OnLeaveFallbackTimer();
    void LeaveAndExit();
    void SessionLost();

    void RaiseLeaveTable();
    // The table ends for good: no timer runs on, the chat and the details dialog go, and the
    // session is forgotten.
    void EndOwnSession();
    void CloseDetailsDialog();
    // The card dialog hidden, the details and the room view closed.
    void CloseTableWindows();
    // The user's own seat or watch is gone: the call box and the replay off, the chat closed, and
    // the leave raised unless a tournament keeps its player at the table.
    void CloseOwnPlace(const char* operation);
    // Hides the hands, pictures and role icons of the four seats.
    void ClearSeats();
    // The exit page of a money session; nothing for an empty path.
    void OpenExitPage(const std::string& path);

  private:
    // Runs once a table: blocks the session, drops the chat, shows the box, sends the leave,
    // forgets the session and raises OnLeaveTable.
    void EndOfTable(const std::string& text, const std::string& caption, const char* line,
                    bool hide_call_box);
    void PrepareLeaveTable();
    // The Leave button's question and, on Yes, the leave.
    void AskAndLeave(TableC& session);

    TableContext& table_;
    ConventionPart& convention_;
    ResultsPart& results_;
    VideoPart& video_;
    HandsPart& hands_;
    AuctionPart& auction_;
    DealPart& deal_;
    ListenerList<Listener> listeners_;
    TableEnding ending_;
};

}  // namespace table
