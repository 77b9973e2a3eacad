#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/unknown.h"

namespace tallyview {

// One played card as the replay keeps it.
struct PlayRecord {
    int16_t level = 0;
    int16_t suit = 0;
    int16_t wins_trick = 0;
    int16_t direction = 0;
    int16_t leads_trick = 0;
    int16_t time = 0;
};

// One call as it was passed on to the bidding history.
struct ReplayCall {
    int16_t bid = 0;
    int16_t level = 0;
    int16_t alert = 0;
};

// A card of a hand as the hand control shows it: the control's card 0 to 51, and whether a
// suit gap comes before it.
struct LaidCard {
    int16_t card = 0;
    bool gap_before = false;
};

// What the board replay was fed, in the order of the feed, and what it shows from it. Every
// direction and seat is checked before it indexes anything; nothing of the window is here.
class ReplayModel {
  public:
    static constexpr int kNoMark = -1;
    static constexpr int kNoPassing = 3;
    static constexpr size_t kMaxCards = 52;

    // Screen slots of the four hands.
    static constexpr int kTop = 0;
    static constexpr int kBottom = 1;
    static constexpr int kLeft = 2;
    static constexpr int kRight = 3;

    static bool IsDirection(int value) { return value >= 0 && value <= 3; }

    // Stored as given; E_INVALIDARG for a direction outside 0 to 3, which the rotation
    // (respectively the auction's start) does not take. A dealer out of range sits in no slot:
    // the board panel shows it at the bottom.
    HRESULT SetBottom(int16_t direction);
    HRESULT SetDealer(int16_t direction);
    int16_t bottom() const { return bottom_; }
    int16_t dealer() const { return dealer_; }

    void SetBoardId(int32_t board_id) { board_id_ = board_id; }
    int32_t board_id() const { return board_id_; }
    void SetVulnerability(int16_t vulnerability) { vulnerability_ = vulnerability; }
    int16_t vulnerability() const { return vulnerability_; }

    HRESULT SetName(int direction, const std::string& name);
    HRESULT SetMark(int direction, int32_t mark);
    // The dummy's text is rearranged for the trump suit of result line 1.
    HRESULT SetHand(int direction, const std::string& hand);
    const std::string& name(int direction) const { return names_.at(direction); }
    const std::string& hand(int direction) const { return hands_.at(direction); }
    int mark(int direction) const { return marks_.at(direction); }

    void AddCall(int16_t bid, int16_t level, int16_t alert) {
        calls_.push_back({bid, level, alert});
    }
    const std::vector<ReplayCall>& calls() const { return calls_; }

    // E_INVALIDARG for a 53rd card, which is not kept, and for a direction outside 0 to 3,
    // whose card is kept in its trick but shown in no column.
    HRESULT AddCard(const PlayRecord& card);
    const std::vector<PlayRecord>& cards() const { return cards_; }
    // The play list: a row per trick, its number then the cards of North, East, South, West.
    const std::vector<std::array<std::string, 5>>& play_rows() const { return play_rows_; }

    // Appends to line 1 and names the dummy; E_INVALIDARG (after that) for a scoring mode other
    // than 'I' and 'M'.
    HRESULT AddResult(const std::string& text, int32_t score, int16_t result, int16_t scoring_mode,
                      int16_t adjusted, const std::string& adjusted_text);
    const std::string& line1() const { return line1_; }
    const std::string& line2() const { return line2_; }
    int dummy() const { return dummy_; }

    void SetCommentator(const std::string& name) { commentator_ = name; }
    // Followed by the commentator's name known at this moment.
    void SetCommentary(const std::string& text);
    const std::string& commentary() const { return commentary_; }

    void SetSpades() { spades_ = true; }
    void SetHearts() { hearts_ = true; }
    void SetMoneyPlay(bool money, bool tournament, int16_t own_direction, bool rubber);
    bool spades() const { return spades_; }
    bool hearts() const { return hearts_; }
    bool money() const { return money_; }
    bool tournament() const { return tournament_; }
    bool rubber() const { return rubber_; }
    int16_t own_direction() const { return own_direction_; }
    // The play list gets its columns with the first SetMoneyPlay.
    bool play_list_ready() const { return play_list_ready_; }

    HRESULT SetMade(int direction, int32_t made, int32_t bid);
    void SetSpadesScores(int16_t ns_bonus, int16_t ew_bonus, int16_t ns_bags, int16_t ew_bags,
                         int16_t ns_score, int16_t ew_score, int16_t ns_penalty,
                         int16_t ew_penalty);
    HRESULT SetPassedCards(int direction, int32_t card1, int32_t card2, int32_t card3);
    // 3 is no passing; a value outside 0 to 3 names no arrow.
    void SetPassDirection(int32_t direction);
    int pass_direction() const { return pass_direction_; }
    const std::string& passed_cards(int direction) const { return passed_.at(direction); }

    // The direction in a slot, and the slot of a direction, for the bottom in force.
    int DirectionAt(int slot) const;
    int SlotOf(int direction) const;
    // The dealer as the board panel counts it with North at the top, and the vulnerability
    // turned with the table.
    int16_t ScreenDealer() const;
    int16_t ScreenVulnerability() const;
    // What the board panel is given at Refresh.
    struct BoardPanel {
        int16_t vulnerability = 0;
        int16_t dealer = 0;
        int32_t board_id = 0;
        int32_t money_mode = 0;
    };
    BoardPanel Panel() const;
    // The cards of the hand in a slot, in the order of its text.
    std::vector<LaidCard> LaidOut(int slot) const;

    // The lower panel of spades: bids and tricks, scores, bonuses, penalties, bags; the last two
    // empty when bags are not counted. Lines end in "\r".
    struct SpadesPanel {
        std::string bids, scores, bonuses, penalties, bags;
    };
    SpadesPanel Spades() const;
    // The passed-cards panel of hearts.
    std::string PassedCards() const;
    // The picture of the pass arrow; 0 for none.
    int PassArrow() const;

    // The text of a card value 1 to 52 ("AS"); empty for any other value.
    static std::string CardText(int32_t value);

  private:
    std::string BidMade(int direction) const;

    int16_t bottom_ = 2;
    int16_t rotation_bottom_ = 2;
    int16_t dealer_ = 2;
    int32_t board_id_ = 0;
    int16_t vulnerability_ = 1;
    std::array<std::string, 4> names_{};
    std::array<std::string, 4> hands_{};
    std::array<int, 4> marks_{kNoMark, kNoMark, kNoMark, kNoMark};
    std::vector<ReplayCall> calls_;
    std::vector<PlayRecord> cards_;
    std::vector<std::array<std::string, 5>> play_rows_;
    std::string line1_;
    std::string line2_;
    int dummy_ = -1;
    std::string commentary_;
    std::string commentator_;
    bool spades_ = false;
    bool hearts_ = false;
    bool money_ = false;
    bool tournament_ = false;
    bool rubber_ = false;
    int16_t own_direction_ = 2;
    bool play_list_ready_ = false;
    std::array<int32_t, 4> made_{};
    std::array<int32_t, 4> bid_{};
    // North-South and East-West: bonus, penalty, bags, score.
    std::array<int16_t, 2> bonus_{};
    std::array<int16_t, 2> penalty_{};
    std::array<int16_t, 2> bags_{};
    std::array<int16_t, 2> score_{};
    std::array<std::string, 4> passed_{};
    int pass_direction_ = kNoPassing;
};

}  // namespace tallyview
