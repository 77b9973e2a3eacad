#pragma once

#include <cstdint>
#include <string>

#include "controls/callpad/callpad_interfaces.h"
#include "platform/com/com_ptr.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/engine/rules/bid_seq.h"

namespace dialogs {

// The call a bidding-box event stands for: (bid, level, 8) a bid, (0, 0, 8) a pass, (8, 0, 6)
// double, (8, 0, 7) redouble; the explanation empty.
BidSeq CallOfBidBox(int16_t bid, int16_t level, int16_t doubling, bool alert, int32_t board_id);

// The bidding-box dialog without its window: makes the calls the hosted bidding box reports,
// after the legality check, and passes the table's settings on to the box. The window shows,
// places and hides it and runs its message boxes.
class BidBoxDialog : public BidBox {
  public:
    class Window {
      public:
        virtual ~Window() = default;
        // Shown over the table's anchor, or at the bottom right of the screen for a teacher.
        virtual void ShowPlaced(bool teacher) = 0;
        virtual void HideWindow() = 0;
        // A message box with OK.
        virtual void Message(const std::string& text) = 0;
    };

    explicit BidBoxDialog(Window& window) : window_(window) {}

    // The bidding box hosted in the window; null until it exists.
    void Attach(com::ComPtr<ICallpad2> control) { control_ = std::move(control); }

    void Init(TableC* session) override;
    void SetLegalBids(int16_t bid, int16_t level, int16_t doubling) override;
    void ClearTextExplanation() override;
    void OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) override;
    void Show(bool shown) override;

    // The other events of the bidding box, and Enter or Escape in the window (it hides).
    void OnBidExplanationSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert,
                                  const std::string& explanation);
    void OnUndo();
    void OnOkButNoBid();

    bool teacher_call() const { return teacher_call_; }
    const std::string& explanation() const { return explanation_; }

  private:
    void MakeCall(const BidSeq& call);
    bool IsTeacher() const;

    Window& window_;
    bool teacher_call_ = false;
    std::string explanation_;
    TableC* session_ = nullptr;
    com::ComPtr<ICallpad2> control_;
};

}  // namespace dialogs
