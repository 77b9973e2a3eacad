#pragma once

#include <optional>
#include <vector>

namespace betpad {

// Control identifier of the button of bet n (0 nil, 1 to 13) is 200 + n.
inline constexpr int kNilButton = 200;
inline constexpr int kHighestBet = 13;

// A bet as the bet box reports it: (0, tricks, 1 for nil else 0, 0).
struct BetCodes {
    short bid = 0;
    short level = 0;
    short isdouble = 0;
    short alert = 0;
    bool operator==(const BetCodes&) const = default;
};

// One button's pictures: normal, and "not available" as the alternate.
struct BetPictures {
    int key = 0;
    int normal = 0;
    int not_available = 0;
};

// State and rules of the spades bet box: bets above the highest legal bet are not available.
class BetBoxModel {
  public:
    void SetLegalBet(short bet) { highest_legal_bet_ = bet; }
    void Refresh() { highest_legal_bet_ = kHighestBet; }

    bool IsAvailable(int id) const { return id - kNilButton <= highest_legal_bet_; }
    // The bet a click on button `id` reports; none for a bet that is not available.
    std::optional<BetCodes> Click(int id) const;

    short highest_legal_bet() const { return highest_legal_bet_; }

    static std::vector<BetPictures> Pictures();

  private:
    short highest_legal_bet_ = kHighestBet;
};

}  // namespace betpad
