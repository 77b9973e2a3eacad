#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The notices of a table that wait while the user answers a question that holds the end of the
// table: from the first notice that would end it (the seat or the join refused, the table
// closed, watching refused), that notice and every one after it are kept, in order, until they
// are taken back once the answer is in.
class HeldNotices {
  public:
    struct Notice {
        std::string sender;
        std::vector<uint8_t> bytes;
    };

    void Hold() { holding_ = true; }
    // Notices kept stay until taken; none is kept from now on unless some already are.
    void Release() { holding_ = false; }
    bool empty() const { return kept_.empty(); }

    // True when the notice waits, kept here. Once any is kept every later one waits too, so
    // that they are taken back in the order they came.
    bool Keep(const std::string& sender, std::span<const uint8_t> message);
    // The notice kept first, removed; the next Keep lets it through.
    std::optional<Notice> Take();

  private:
    bool holding_ = false;
    bool passing_ = false;
    std::deque<Notice> kept_;
};
