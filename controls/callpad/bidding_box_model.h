#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace callpad {

// Control identifiers of the bidding box.
inline constexpr int kFirstBidButton = 201;
inline constexpr int kBidButtonCount = 35;
inline constexpr int kPassButton = 236;
inline constexpr int kDoubleButton = 237;
inline constexpr int kRedoubleButton = 238;
inline constexpr int kOkButton = 239;
inline constexpr int kAlertButton = 240;
inline constexpr int kUndoButton = 241;
inline constexpr int kNoDoubleButton = 253;

inline constexpr char kExplanationPrompt[] = "Bid explanation:";
inline constexpr int kExplanationLimit = 40;

// A call in the bidding box's own codes: a contract bid is (denomination 1-5, level 1-7, 8),
// pass (0, 0, 8), double (8, 0, 6), redouble (8, 0, 7).
struct CallCodes {
    short bid = 0;
    short level = 0;
    short isdouble = 0;
    bool operator==(const CallCodes&) const = default;
};

// One picture registration of the bidding box's store: key, normal and selected resource ids
// (0 for none).
struct PictureEntry {
    int key = 0;
    int normal = 0;
    int alternate = 0;
};

// Which picture of the store a button shows.
struct ButtonPicture {
    int key = 0;
    bool alternate = false;
    bool operator==(const ButtonPicture&) const = default;
};

// What pressing OK came to.
struct OkResult {
    enum class Kind { NoBid, Declined, Chosen };
    Kind kind = Kind::NoBid;
    CallCodes call;
    short alert = 0;
    std::string explanation;
};

// State and rules of the bidding box: which calls may be chosen, the chosen call, the alert,
// the explanation and the confirmation of high bids. Selection and alert change only through
// Press, never while a button is drawn.
class BiddingBoxModel {
  public:
    // Asks the player a yes/no question; true means yes.
    using Confirm = std::function<bool(const std::string& question)>;

    void SetLegalBids(short bid, short level, short doubling);
    // True the first time, when the UNDO pictures must be registered.
    bool EnableUndo();
    void SetTeacher() { teacher_ = true; }
    void ClearTextExplanation() { explanation_.clear(); }

    // The mouse went down on a button: ALERT switches, a call that may be chosen becomes the
    // selection. Anything else is left as it is.
    void Press(int id);
    OkResult Ok(std::string_view edit_text, const Confirm& confirm);
    void UndoClicked() { selected_ = 0; }

    bool IsShown(int id) const;
    bool IsGreyed(int id) const;
    ButtonPicture Picture(int id, bool pressed) const;

    int selected() const { return selected_; }
    bool alert() const { return alert_; }
    int lowest_legal_index() const { return lowest_legal_index_; }
    int doubling_button() const { return doubling_button_; }
    bool undo_shown() const { return undo_shown_; }
    const std::string& explanation() const { return explanation_; }

    // The pictures registered when the box is created, and those of UNDO.
    static std::vector<PictureEntry> Pictures();
    static PictureEntry UndoPictures();
    // The call a button stands for; none for OK, ALERT, UNDO and NoDouble.
    static std::optional<CallCodes> Encode(int id);
    // The question asked before a high bid is confirmed; none when no question is due.
    static std::optional<std::string> ConfirmationQuestion(const CallCodes& call);
    // The explanation taken from the edit's text: at most 40 characters, without the prompt.
    static std::string ExplanationFrom(std::string_view edit_text);

  private:
    int selected_ = 0;
    bool alert_ = false;
    int lowest_legal_index_ = 0;
    int doubling_button_ = kNoDoubleButton;
    bool undo_shown_ = false;
    bool teacher_ = false;
    std::string explanation_;
};

}  // namespace callpad
