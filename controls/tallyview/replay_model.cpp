/*
 * Keeps what the board replay is fed and derives what it shows. Setters store seats, hands, calls,
 * cards, result lines and spades or hearts scores, and most check the direction against 0 to 3
 * first. AddResult must run before the dummy's SetHand: it names the dummy and writes the trump
 * letter that the hand is rearranged by. The readers turn this state into screen terms.
 * DirectionAt and SlotOf rotate the seats around the last valid bottom, and Panel, LaidOut, Spades
 * and PassedCards build the panel contents.
 */
#include "controls/tallyview/replay_model.h"

#include "sundrykit/suit_letter.h"

namespace tallyview {

namespace {

constexpr const char* kNameOfCommentator = "\r\n  Name of commentator  - ";

// Codes run in blocks of 13 per suit, so codes 1 to 13 give suit 0 and code 27 gives 26 / 13 = 2.
int SuitOfCode(unsigned char code) {
    return (code - 1) / 13;
}

// Levels 11 to 14 print as J, Q, K, A, levels above 14 print as "?", and every level up to 10
// prints as its number.
std::string RankText(int level) {
    static const char* const kHigh[] = {"J", "Q", "K", "A"};
    if (level > 10) {
        return level <= 14 ? kHigh[level - 11] : "?";
    }
    return std::to_string(level);
}

}  // namespace

// The value is stored even when refused, so bottom() reports it. Only a valid direction moves the
// rotation: after 7, bottom() is 7 while the seats stay turned around the last good bottom.
HRESULT ReplayModel::SetBottom(int16_t direction) {
    bottom_ = direction;
    if (!IsDirection(direction)) {
        return E_INVALIDARG;
    }
    rotation_bottom_ = direction;
    return S_OK;
}

// The value is kept even when refused; ScreenDealer then finds it in no slot and uses the bottom.
HRESULT ReplayModel::SetDealer(int16_t direction) {
    dealer_ = direction;
    return IsDirection(direction) ? S_OK : E_INVALIDARG;
}

HRESULT ReplayModel::SetName(int direction, const std::string& name) {
    if (!IsDirection(direction)) {
        return E_INVALIDARG;
    }
    names_[direction] = name;
    return S_OK;
}

HRESULT ReplayModel::SetMark(int direction, int32_t mark) {
    if (!IsDirection(direction)) {
        return E_INVALIDARG;
    }
    // A mark outside 0 to 3 is ignored but still returns S_OK, so the previous mark stays.
    if (mark >= 0 && mark <= 3) {
        marks_[direction] = mark;
    }
    return S_OK;
}

HRESULT ReplayModel::SetHand(int direction, const std::string& hand) {
    if (!IsDirection(direction)) {
        return E_INVALIDARG;
    }
    hands_[direction] = hand;
    if (direction != dummy_ || line1_.size() < 2) {
        return S_OK;
    }
    // Runs of one suit in the first 13 cards; a hand in the sender's order has at most four.
    const size_t length = std::min<size_t>(hand.size(), 13);
    std::array<std::string, 4> runs{};
    size_t run = 0;
    for (size_t at = 0; at < length; ++at) {
        const auto code = static_cast<unsigned char>(hand[at]);
        if (at > 0 && SuitOfCode(code) != SuitOfCode(static_cast<unsigned char>(hand[at - 1]))) {
            // Each change of suit opens the next run. A fifth run means the hand is not in suit
            // blocks, so it stays as stored.
            if (++run == runs.size()) {
                return S_OK;
            }
        }
        runs[run] += hand[at];
    }
    std::array<int, 4> order{};
    // For a line such as "4H 420" the second character is the trump letter. A line beginning
    // "Adjusted: " yields 'd', and it and any letter but C, D or H leave the hand alone. For H,
    // the order {1,0,2,3} puts run 1 first, then runs 0, 2 and 3.
    switch (line1_[1]) {
        case 'C':
            order = {3, 1, 0, 2};
            break;
        case 'D':
            order = {2, 0, 1, 3};
            break;
        case 'H':
            order = {1, 0, 2, 3};
            break;
        default:
            return S_OK;
    }
    std::string arranged;
    for (const int index : order) {
        arranged += runs[index];
    }
    // Cards past the thirteenth are appended unchanged.
    hands_[direction] = arranged + hand.substr(length);
    return S_OK;
}

HRESULT ReplayModel::AddCard(const PlayRecord& card) {
    // The 53rd card is refused before anything changes.
    if (cards_.size() >= kMaxCards) {
        return E_INVALIDARG;
    }
    const size_t count = cards_.size();
    // Every fourth card opens a row labelled with its trick number: cards 0 to 3 go to trick "1",
    // and card 4 opens "2".
    if (count % 4 == 0) {
        play_rows_.push_back({std::to_string(count / 4 + 1)});
    }
    cards_.push_back(card);
    // A card of no seat is kept, so that the later cards stay in their tricks, but has no
    // column to show in.
    if (!IsDirection(card.direction)) {
        return E_INVALIDARG;
    }
    std::string text = RankText(card.level) + SuitLetter(card.suit);
    if (card.wins_trick == 1) {
        text += "*";
    }
    // Column 0 holds the trick number, so direction d lands in column d + 1; card 6 from East (1)
    // goes to row 1, column 2.
    play_rows_[count / 4][static_cast<size_t>(card.direction) + 1] = text;
    return S_OK;
}

HRESULT ReplayModel::AddResult(const std::string& text, int32_t score, int16_t result,
                               int16_t scoring_mode, int16_t adjusted,
                               const std::string& adjusted_text) {
    if (adjusted != 0) {
        line1_ += "Adjusted: ";
    }
    if (money_ && text != "All pass" && !text.empty()) {
        line1_ += text.substr(0, text.size() - 1);
    } else {
        line1_ += text;
    }
    line1_ += " " + std::to_string(score);
    // The last letter picks the seat across from it as dummy: N gives 2, E gives 3, S gives 0, W
    // gives 1. Any other letter keeps the previous dummy.
    if (!text.empty()) {
        switch (text.back()) {
            case 'N':
                dummy_ = 2;
                break;
            case 'E':
                dummy_ = 3;
                break;
            case 'S':
                dummy_ = 0;
                break;
            case 'W':
                dummy_ = 1;
                break;
            default:
                break;
        }
    }
    line2_ = adjusted != 0 ? ", " : "\n";
    line2_ += std::to_string(result) + " ";
    if (scoring_mode == 'I') {
        line2_ += "IMP";
    } else if (scoring_mode == 'M') {
        line2_ += "%";
    } else {
        return E_INVALIDARG;
    }
    if (adjusted != 0) {
        line2_ += "\n(" + adjusted_text + ") ";
    }
    return S_OK;
}

void ReplayModel::SetCommentary(const std::string& text) {
    commentary_ = text;
    // The commentator's name is read now, so it must be set first to appear; empty commentary gets
    // no name line.
    if (!text.empty()) {
        commentary_ += kNameOfCommentator + commentator_;
    }
}

void ReplayModel::SetMoneyPlay(bool money, bool tournament, int16_t own_direction, bool rubber) {
    money_ = money;
    tournament_ = tournament;
    rubber_ = rubber;
    // Every call marks the play list ready, whatever its flags. An own direction outside 0 to 3
    // keeps the previous one.
    play_list_ready_ = true;
    if (IsDirection(own_direction)) {
        own_direction_ = own_direction;
    }
}

HRESULT ReplayModel::SetMade(int direction, int32_t made, int32_t bid) {
    if (!IsDirection(direction)) {
        return E_INVALIDARG;
    }
    made_[direction] = made;
    bid_[direction] = bid;
    return S_OK;
}

void ReplayModel::SetSpadesScores(int16_t ns_bonus, int16_t ew_bonus, int16_t ns_bags,
                                  int16_t ew_bags, int16_t ns_score, int16_t ew_score,
                                  int16_t ns_penalty, int16_t ew_penalty) {
    bonus_ = {ns_bonus, ew_bonus};
    bags_ = {ns_bags, ew_bags};
    score_ = {ns_score, ew_score};
    penalty_ = {ns_penalty, ew_penalty};
}

HRESULT ReplayModel::SetPassedCards(int direction, int32_t card1, int32_t card2, int32_t card3) {
    if (!IsDirection(direction)) {
        return E_INVALIDARG;
    }
    passed_[direction] = CardText(card1) + "; " + CardText(card2) + "; " + CardText(card3);
    return S_OK;
}

void ReplayModel::SetPassDirection(int32_t direction) {
    pass_direction_ = direction;
}

// Slots top, bottom, left, right add 2, 0, 1, 3 to the bottom direction. With bottom 2 the top is
// (2+2)%4 = 0, the left 3 and the right 1; slot & 3 keeps any slot index in range.
int ReplayModel::DirectionAt(int slot) const {
    static constexpr int kTurn[4] = {2, 0, 1, 3};
    return (rotation_bottom_ + kTurn[slot & 3]) % 4;
}

// Inverts DirectionAt by search. A value outside 0 to 3 matches no slot and falls back to the
// bottom.
int ReplayModel::SlotOf(int direction) const {
    for (int slot = 0; slot < 4; ++slot) {
        if (DirectionAt(slot) == direction) {
            return slot;
        }
    }
    return kBottom;
}

int16_t ReplayModel::ScreenDealer() const {
    // Maps slots top, bottom, left, right to the panel's 0, 2, 3, 1, so with bottom 2 a dealer 0
    // at the top shows as 0.
    static constexpr int16_t kScreen[4] = {0, 2, 3, 1};
    return kScreen[SlotOf(dealer_)];
}

int16_t ReplayModel::ScreenVulnerability() const {
    // With direction 1 or 3 at the bottom, values 1 and 2 swap as 3 - v; all other values pass
    // through.
    if ((rotation_bottom_ == 1 || rotation_bottom_ == 3) &&
        (vulnerability_ == 1 || vulnerability_ == 2)) {
        return static_cast<int16_t>(3 - vulnerability_);
    }
    return vulnerability_;
}

ReplayModel::BoardPanel ReplayModel::Panel() const {
    // Spades and hearts show no vulnerability and give money play directly as the mode.
    if (spades_ || hearts_) {
        return {0, ScreenDealer(), board_id_, money_ ? 1 : 0};
    }
    // The mode is 1 only for money play in a tournament, and 0 otherwise.
    const int32_t money_mode = money_ && !tournament_ ? 0 : (money_ ? 1 : 0);
    return {ScreenVulnerability(), ScreenDealer(), board_id_, money_mode};
}

std::vector<LaidCard> ReplayModel::LaidOut(int slot) const {
    std::vector<LaidCard> laid;
    int previous_suit = -1;
    // Codes outside 1 to 52 are skipped. A gap is marked at each change of suit, never before the
    // first card: code 14 after code 13 gives card 13 with a gap.
    for (const char character : hands_[DirectionAt(slot)]) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 1 || code > 52) {
            continue;
        }
        const int suit = SuitOfCode(code);
        laid.push_back(
            {static_cast<int16_t>(code - 1), previous_suit != -1 && suit != previous_suit});
        previous_suit = suit;
    }
    return laid;
}

std::string ReplayModel::BidMade(int direction) const {
    const int32_t bid = bid_[direction];
    std::string text;
    // A bid of 0 shows as N and 14 as DN; bids under 10 get two leading spaces.
    if (bid == 0) {
        text = "  N";
    } else if (bid == 14) {
        text = "DN";
    } else {
        text = (bid < 10 ? "  " : "") + std::to_string(bid);
    }
    return text + "      " + std::to_string(made_[direction]) + "\r";
}

ReplayModel::SpadesPanel ReplayModel::Spades() const {
    SpadesPanel panel;
    const auto pair = [](const char* title, const char* first, const char* second,
                         const std::array<int16_t, 2>& values) {
        return std::string(title) + "\r\r" + first + std::to_string(values[0]) + "\r" + second +
               std::to_string(values[1]) + "\r";
    };
    if (money_) {
        static const char* const kLabels[4] = {
            "   You  : ", "   LHO  : ", "Partner : ", "   RHO  : "};
        panel.bids = "            Bid - Made:\r";
        for (int seat = 0; seat < 4; ++seat) {
            // Labels go by position relative to the own seat: with own direction 1, seat 1 is You,
            // 2 is LHO, 3 is Partner and 0 is RHO.
            panel.bids += kLabels[(seat - own_direction_ + 4) % 4] + BidMade(seat);
        }
        const bool north_south = own_direction_ == 0 || own_direction_ == 2;
        // Pair values are stored North-South first, so for an East-West player they are swapped to
        // put the own pair first.
        const auto ours = [north_south](const std::array<int16_t, 2>& values) {
            return north_south ? values : std::array<int16_t, 2>{values[1], values[0]};
        };
        panel.bonuses = pair(" Bonus: ", "You-Partner : ", " LHO - RHO : ", ours(bonus_));
        panel.scores = pair(" Scores: ", "You-Partner : ", " LHO - RHO : ", ours(score_));
        return panel;
    }
    panel.bids = "          Bid - Made:\r";
    panel.bids += "North : " + BidMade(0) + "South : " + BidMade(2) + "East    : " + BidMade(1) +
                  "West  : " + BidMade(3);
    panel.bonuses = pair(" Bonus: ", "North-South : ", "East-West : ", bonus_);
    panel.scores = pair(" Scores: ", "North-South : ", "East-West : ", score_);
    // Penalties and bags are shown only when neither pair's bags is -1, and only outside money
    // play, which returned above.
    if (bags_[0] != -1 && bags_[1] != -1) {
        panel.penalties = pair(" Penalty: ", "North-South : ", "East-West : ", penalty_);
        panel.bags = pair(" Bags: ", "North-South : ", "East-West : ", bags_);
    }
    return panel;
}

std::string ReplayModel::PassedCards() const {
    if (pass_direction_ == kNoPassing) {
        return "Cards were not passed in this hand.";
    }
    return "       Passed cards:\rNorth  : " + passed_[0] + "\rEast    : " + passed_[1] +
           "\rSouth : " + passed_[2] + "\rWest  : " + passed_[3] + "\r";
}

int ReplayModel::PassArrow() const {
    // Directions 0 to 2 pick a picture number; 3 (no passing) and any other value give 0.
    static constexpr int kArrows[3] = {231, 229, 230};
    return pass_direction_ >= 0 && pass_direction_ <= 2 ? kArrows[pass_direction_] : 0;
}

std::string ReplayModel::CardText(int32_t value) {
    // Value 1 gives rank 2 of suit 0, 13 gives A of suit 0, and 14 gives rank 2 of suit 1.
    if (value < 1 || value > 52) {
        return "";
    }
    return RankText((value - 1) % 13 + 2) + SuitLetter((value - 1) / 13);
}

}  // namespace tallyview
