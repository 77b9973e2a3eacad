#pragma once

#include <array>
#include <string>
#include <vector>

#include "logging/seat_direction.h"
#include "platform/com/dispatch.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/table/content_page.h"
#include "tabula1/table/deal_state.h"
#include "tabula1/table/table_guard.h"
#include "tabula1/table/teacher_state.h"

class ChatC;
class GameC;
class GUIkibitzer;
class GuiAuctrailCtl;
class GuiResultsCtl;
class Logging;
class OnPaintItems;
class ShowPlayerTurn;
class TableC;
class IAuctrail;
class IBoardX;
class IControlWidget;
class IHand;
struct Contract;
namespace dialogs {
struct TableDialogs;
}
namespace qtkit {
class HandOver;
}

namespace table {

class SeatMap;
class SeatRecords;
class TableView;
struct TableSettings;

// The generations of the window counted by `window` and of the open `session` (none when null).
TableGeneration GenerationOf(uint64_t window, const TableC* session);

// What a topic of the table control may ask of the table: the window it draws through and the
// window's dialogs, the open session and its game, the edition and the opening parameters, the
// log, the hand-over to the window thread, sounds, the control's events, the guard for nested
// event loops and what the outside opens; the pieces several topics share; and the sessions it
// holds. The table control implements it; tests give a fake one.
class TableContext {
  public:
    // The window (a detached one that shows nothing while there is none) and its dialogs.
    virtual TableView& View() = 0;
    virtual const dialogs::TableDialogs& Dialogs() const = 0;
    // The open session; null when none.
    virtual TableC* Session() = 0;
    // The open session's game; null when none.
    GameC* Game();
    // The own record's kibitz mode; the session's before the record arrived; none without a
    // session.
    engine::KibitzMode OwnKibitzMode();
    // The chat session of the shown table; null when none.
    virtual ChatC* ChatSession() = 0;

    virtual const engine::Edition& Edition() const = 0;
    // The room flags the table was opened with.
    virtual int RoomFlags() const = 0;
    virtual const std::string& UserName() const = 0;
    virtual const std::string& RoomName() const = 0;
    virtual int PlayerMode() const = 0;
    // The caption of the table's message boxes: the edition's name.
    virtual const std::string& Caption() const = 0;

    virtual Logging& Log() = 0;
    virtual qtkit::HandOver& HandOver() = 0;
    // Plays the sound of the event when sounds are on and the scheme names a file.
    virtual void PlaySoundEvent(const std::string& event) = 0;
    // Raises an event of _ITabula2Events.
    virtual void Fire(DISPID dispid, const std::vector<com::Variant>& args = {}) = 0;
    // Taken before a nested event loop: tells afterwards whether the table is still the same.
    virtual TableGuard Guard() const = 0;

    // Opens a page of the service in the user's browser.
    virtual void OpenInBrowser(const std::string& address) = 0;
    // Starts a browser process of its own on a page.
    virtual ContentPage::Opener PageProcessOpener() = 0;
    // Opens a file of the user's data folder with the desktop's opener.
    virtual void OpenFile(const std::string& path) = 0;
    // Puts a control's widget on the table window at the rectangle; nothing without a window.
    virtual void EmbedControl(IControlWidget& control, int left, int top, int width,
                              int height) = 0;

    // The pieces of the table several topics draw on.
    virtual SeatRecords& seats() = 0;
    virtual SeatMap& seat_map() = 0;
    virtual TableSettings& settings() = 0;
    virtual OnPaintItems& paint_items() = 0;
    virtual ShowPlayerTurn& turn_indicators() = 0;
    virtual GuiResultsCtl& results_control() = 0;
    virtual GuiAuctrailCtl& auctrail() = 0;
    // The bidding history's own interface, for what its wrapper does not cover; null when the
    // window has none.
    virtual IAuctrail* history() = 0;
    // The board panel; null when the window has none.
    virtual IBoardX* board() = 0;
    virtual GUIkibitzer& kibitzers() = 0;
    // The names the seats show at a money table, by direction.
    virtual std::array<std::string, 4>& seat_names() = 0;
    // Whether the user teaches this table, and what the teacher set for the others.
    virtual TeacherState& teacher_state() = 0;
    // The deal's state that parts above set and parts below read.
    virtual DealState& deal_state() = 0;

    // The sessions the table holds: the chat session of the open session opened afresh (the
    // earlier one ended, the new one given the session's own record) or dropped; the session
    // blocked, terminated and forgotten (one inside its own notice is freed once the notice is
    // done), after `line` and the user name in the log.
    virtual void OpenChat() = 0;
    virtual void DropChat() = 0;
    virtual void ForgetSession(const char* line) = 0;

    // The place the session holds for the user, as the server granted it; none without a
    // session.
    engine::KibitzMode GrantedKibitzMode();
    // Whether the teacher's control holds the user: the user's own control when he teaches,
    // the teacher's block otherwise.
    bool TeacherControl();
    // The teacher's control holds the user, a student: his automatic moves wait.
    bool HeldByTeacher();
    // The hand control at the direction's screen position; null when missing.
    IHand* HandOf(Direction direction);
    // Shows an OK box once the received message is done (a box needs a modal loop, which never
    // runs inside one), while the session is the same.
    void PostBox(std::string text, std::string caption);
    // The dummy of the open game's deal at a bridge table; engine::kNoSeat without a game and
    // in spades and hearts, which have none whatever seat the game session keeps.
    Direction Dummy();
    // The partner of a seat in bridge and spades; engine::kNoSeat in hearts, where each plays
    // for himself.
    Direction Partner(Direction seat);

  protected:
    ~TableContext() = default;
};

}  // namespace table
