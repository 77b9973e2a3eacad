#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The common shape of the readers of received messages that carry a fixed part and arrays
// whose lengths are counts inside the message. A reader is given the message with its length
// and checks that the counts fit before anything is read: a reader that is not ok() yields
// empty lists and no entries. A reader logs nothing: whoever drops the message logs problem().
class ListReader {
  public:
    ListReader() = default;
    ListReader(const ListReader&) = delete;
    ListReader& operator=(const ListReader&) = delete;
    virtual ~ListReader() = default;

    bool ok() const { return problem_.empty(); }
    // Why the message was refused; empty when ok().
    const std::string& problem() const { return problem_; }
    // The entries of each array, whole; empty when the reader is not ok().
    std::span<const uint8_t> GetFirstList() const { return first_; }
    std::span<const uint8_t> GetSecondList() const { return second_; }

  protected:
    // Entry `index` of `list`, or an empty span for a negative index or one past the end.
    static std::span<const uint8_t> Entry(std::span<const uint8_t> list, size_t entry_size,
                                          int index);
    // Marks the reader refused for `problem` and empties its lists.
    void Refuse(std::string problem);

    std::span<const uint8_t> first_;
    std::span<const uint8_t> second_;

  private:
    std::string problem_;
};
