#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace table {

// The generations of a table control's window, session and game at one moment; 0 for a session
// or game that is not there.
struct TableGeneration {
    uint64_t window = 0;
    uint64_t session = 0;
    uint64_t game = 0;
    friend bool operator==(const TableGeneration&, const TableGeneration&) = default;
};

// Taken before a nested event loop (a modal dialog, a message box, a posted closure), it tells
// afterwards whether the table is still the one it was taken of. Messages are delivered inside
// such a loop and can end the table, replace its window, end its session, open another or start
// a new game. A freed object's address can be taken by a new one, so the guard compares
// generation numbers, never addresses.
class TableGuard {
  public:
    // What the guard asks for the generations now; used only while `alive` holds.
    class Source {
      public:
        virtual TableGeneration Generation() const = 0;

      protected:
        ~Source() = default;
    };

    TableGuard(std::weak_ptr<bool> alive, const Source& source)
        : alive_(std::move(alive)), source_(&source), taken_(source.Generation()) {}

    // The control still exists.
    bool Alive() const {
        const std::shared_ptr<bool> alive = alive_.lock();
        return alive != nullptr && *alive;
    }
    // The control still exists with the same window.
    bool SameWindow() const { return Alive() && source_->Generation().window == taken_.window; }
    // The control still exists with the same window and the session it had, which it had.
    bool SameSession() const {
        if (!Alive() || taken_.session == 0) {
            return false;
        }
        const TableGeneration now = source_->Generation();
        return now.window == taken_.window && now.session == taken_.session;
    }
    // The control still exists with the same window, session and game, which it had.
    bool SameGame() const {
        return Alive() && taken_.session != 0 && source_->Generation() == taken_;
    }

  private:
    std::weak_ptr<bool> alive_;
    const Source* source_;
    TableGeneration taken_;
};

}  // namespace table
