#pragma once

#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/table/table_guard.h"

class GameC;
class Logging;
class TableC;
class TableView;
struct TableDialogs;
namespace qtkit {
class HandOver;
}

// What a topic of the table control may ask of the table: the window it draws through and the
// window's dialogs, the open session and its game, the edition, the log, the hand-over to the
// window thread, sounds, the control's events and the guard for nested event loops. The table
// control implements it; tests give a fake one.
class TableContext {
  public:
    // The window (a detached one that shows nothing while there is none) and its dialogs.
    virtual TableView& View() = 0;
    virtual const TableDialogs& Dialogs() const = 0;
    // The open session; null when none.
    virtual TableC* Session() = 0;
    // The open session's game; null when none.
    GameC* Game();
    virtual const engine::Edition& Edition() const = 0;
    // The room flags the table was opened with.
    virtual int RoomFlags() const = 0;
    virtual const std::string& UserName() const = 0;
    virtual Logging& Log() = 0;
    virtual qtkit::HandOver& HandOver() = 0;
    // Plays the sound of the event when sounds are on and the scheme names a file.
    virtual void PlaySoundEvent(const std::string& event) = 0;
    // Raises an event of _ITabula2Events.
    virtual void Fire(DISPID dispid, const std::vector<com::Variant>& args = {}) = 0;
    // Taken before a nested event loop: tells afterwards whether the table is still the same.
    virtual TableGuard Guard() const = 0;

  protected:
    ~TableContext() = default;
};
