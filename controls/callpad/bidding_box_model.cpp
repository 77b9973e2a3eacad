/*
 * Holds the bidding box's rules: which call buttons are greyed or shown, what a mouse-down
 * selects, what OK reports, and which picture each button paints. SetLegalBids resets the
 * selection and the alert, and Press changes them. Ok turns the selection into call codes, asks
 * for confirmation of a high bid unless teacher mode is set, and clears the selection once a call
 * is chosen. Static helpers give the picture registrations, each button's codes, the high-bid
 * question and the explanation taken from the edit's text.
 */
#include "controls/callpad/bidding_box_model.h"

#include <algorithm>

#include "platform/bytes/utf8_text.h"

namespace callpad {

namespace {

// A bid code of 8 means no contract bid is left, which greys all 35 bid buttons.
constexpr int kNoBidPossible = 8;
constexpr short kContractKind = 8;
constexpr short kDoubleKind = 6;
constexpr short kRedoubleKind = 7;

// Greyed pictures are kept under 30000 plus their resource id.
constexpr int kGreyedKeyBase = 30000;
constexpr int kGreyedOneClub = 266;
constexpr int kGreyedClubs = 270;
constexpr int kGreyedSuits = 264;
constexpr int kGreyedNoTrump = 265;

bool IsBidButton(int id) {
    return id >= kFirstBidButton && id < kFirstBidButton + kBidButtonCount;
}

bool IsCallButton(int id) {
    return IsBidButton(id) || id == kPassButton || id == kDoubleButton || id == kRedoubleButton;
}

// Index 0 (one club) has its own greyed picture; otherwise the column decides. Index 5 (two clubs)
// takes the clubs picture, index 9 (two no trump) the no-trump one, and the rest take the suit
// picture.
int GreyedKey(int id) {
    const int index = id - kFirstBidButton;
    if (index == 0) {
        return kGreyedKeyBase + kGreyedOneClub;
    }
    switch (index % 5) {
        case 0:
            return kGreyedKeyBase + kGreyedClubs;
        case 4:
            return kGreyedKeyBase + kGreyedNoTrump;
        default:
            return kGreyedKeyBase + kGreyedSuits;
    }
}

}  // namespace

// The expression level * 5 + bid - 6 gives the index of the lowest legal bid. For example, bid 3
// at level 2 gives 7, so indexes 0 to 6 are greyed; the clamp keeps the result within 0 to 35.
void BiddingBoxModel::SetLegalBids(short bid, short level, short doubling) {
    if (bid == kNoBidPossible) {
        lowest_legal_index_ = kBidButtonCount;
    } else {
        // Pass stays available whatever the host sends.
        lowest_legal_index_ = std::clamp(level * 5 + bid - 6, 0, kBidButtonCount);
    }
    // Any doubling code other than 6 or 7 shows the NoDouble button instead.
    if (doubling == kDoubleKind) {
        doubling_button_ = kDoubleButton;
    } else if (doubling == kRedoubleKind) {
        doubling_button_ = kRedoubleButton;
    } else {
        doubling_button_ = kNoDoubleButton;
    }
    // A new set of legal bids drops any earlier selection and alert.
    selected_ = 0;
    alert_ = false;
}

bool BiddingBoxModel::EnableUndo() {
    const bool first = !undo_shown_;
    undo_shown_ = true;
    return first;
}

void BiddingBoxModel::Press(int id) {
    // ALERT switches only while it is shown, which holds only until UNDO has been enabled.
    if (id == kAlertButton) {
        if (IsShown(id)) {
            alert_ = !alert_;
        }
        return;
    }
    // Greyed bids and a hidden double or redouble cannot be selected. OK, UNDO and NoDouble are
    // not call buttons.
    if (IsCallButton(id) && IsShown(id) && !IsGreyed(id)) {
        selected_ = id;
    }
}

OkResult BiddingBoxModel::Ok(std::string_view edit_text, const Confirm& confirm) {
    OkResult result;
    // A selection of 0 encodes to none, so OK then reports NoBid.
    const std::optional<CallCodes> call = Encode(selected_);
    if (!call) {
        return result;
    }
    // The explanation is stored even if the player then declines the question.
    explanation_ = ExplanationFrom(edit_text);
    if (!teacher_) {
        if (const auto question = ConfirmationQuestion(*call); question && !confirm(*question)) {
            result.kind = OkResult::Kind::Declined;
            return result;
        }
    }
    result.kind = OkResult::Kind::Chosen;
    result.call = *call;
    result.alert = alert_ ? 1 : 0;
    result.explanation = explanation_;
    // Only a chosen call clears the selection, so a second OK without a new press reports NoBid. A
    // declined call keeps its selection.
    selected_ = 0;
    return result;
}

bool BiddingBoxModel::IsShown(int id) const {
    switch (id) {
        case kDoubleButton:
        case kRedoubleButton:
        case kNoDoubleButton:
            // Only one of the three doubling buttons is shown at a time, the one SetLegalBids
            // chose.
            return id == doubling_button_;
        case kAlertButton:
            return !undo_shown_;
        case kUndoButton:
            return undo_shown_;
        default:
            return true;
    }
}

bool BiddingBoxModel::IsGreyed(int id) const {
    return IsBidButton(id) && id < kFirstBidButton + lowest_legal_index_;
}

ButtonPicture BiddingBoxModel::Picture(int id, bool pressed) const {
    switch (id) {
        case kOkButton:
        case kUndoButton:
            // OK and UNDO show their alternate while held down, ALERT shows it while the alert is
            // on, and NoDouble never shows it.
            return {id, pressed};
        case kAlertButton:
            return {id, alert_};
        case kNoDoubleButton:
            return {id, false};
        default:
            // A greyed bid paints the greyed picture of its column; any other call shows its
            // alternate while it is selected.
            if (IsGreyed(id)) {
                return {GreyedKey(id), false};
            }
            return {id, id == selected_};
    }
}

std::vector<PictureEntry> BiddingBoxModel::Pictures() {
    // One club has its own pair, and the other bids share pictures by column: index 7 takes 224
    // and 251.
    std::vector<PictureEntry> pictures{{kFirstBidButton, 267, 269}};
    for (int index = 1; index < kBidButtonCount; ++index) {
        const int column = index % 5;
        pictures.push_back({kFirstBidButton + index, 222 + column, 249 + column});
    }
    pictures.insert(pictures.end(), {{kPassButton, 237, 243},
                                     {kDoubleButton, 228, 246},
                                     {kRedoubleButton, 235, 245},
                                     {kOkButton, 238, 247},
                                     {kAlertButton, 239, 248},
                                     {kNoDoubleButton, 262, 0}});
    // These are the keys GreyedKey returns, and none of them has an alternate.
    for (const int greyed : {kGreyedOneClub, kGreyedClubs, kGreyedSuits, kGreyedNoTrump}) {
        pictures.push_back({kGreyedKeyBase + greyed, greyed, 0});
    }
    return pictures;
}

PictureEntry BiddingBoxModel::UndoPictures() {
    return {kUndoButton, 254, 255};
}

std::optional<CallCodes> BiddingBoxModel::Encode(int id) {
    if (IsBidButton(id)) {
        const int index = id - kFirstBidButton;
        // For example, index 7 gives (3, 2, 8), which is denomination 3 at level 2.
        return CallCodes{static_cast<short>(index % 5 + 1), static_cast<short>(index / 5 + 1),
                         kContractKind};
    }
    switch (id) {
        case kPassButton:
            return CallCodes{0, 0, kContractKind};
        case kDoubleButton:
            return CallCodes{kNoBidPossible, 0, kDoubleKind};
        case kRedoubleButton:
            return CallCodes{kNoBidPossible, 0, kRedoubleKind};
        default:
            return std::nullopt;
    }
}

std::optional<std::string> BiddingBoxModel::ConfirmationQuestion(const CallCodes& call) {
    static constexpr const char* kStrains[] = {"C", "D", "H", "S", "NT"};
    // Only contract bids can be questioned, and pass is excluded because its bid code is 0.
    if (call.isdouble != kContractKind || call.bid < 1 || call.bid > 5) {
        return std::nullopt;
    }
    // The question is due from 4NT upward, meaning level 4 with denomination 5 or any level from
    // 5. For example, 5C gives "Are you sure you want to bid 5C".
    if (call.level < 5 && !(call.level == 4 && call.bid == 5)) {
        return std::nullopt;
    }
    return "Are you sure you want to bid " + std::to_string(call.level) + kStrains[call.bid - 1];
}

std::string BiddingBoxModel::ExplanationFrom(std::string_view edit_text) {
    // The text is first cut to 40 characters. Everything up to and including the first prompt is
    // then dropped, so "Bid explanation:weak" gives "weak".
    const std::string_view text =
        bytes::FirstCharacters(edit_text, static_cast<size_t>(kExplanationLimit));
    const std::string_view prompt = kExplanationPrompt;
    if (const size_t at = text.find(prompt); at != std::string_view::npos) {
        return std::string(text.substr(at + prompt.size()));
    }
    return std::string(text);
}

}  // namespace callpad
