#pragma once

#include <memory>

#include <QString>

#include "controls/callpad/bidding_box_model.h"
#include "controls/common/button_panel.h"

namespace controls {
class BitmapStore;
}  // namespace controls
namespace qtkit {
class LimitedInput;
}  // namespace qtkit
class QLineEdit;

namespace callpad {

// The bidding box's window: the background, the owner-drawn call buttons, OK, ALERT or UNDO
// and the explanation field. Presses go to the model; what the player confirms comes out as
// signals.
class BiddingBoxWidget : public controls::ButtonPanel {
    Q_OBJECT

  public:
    // Registers the button pictures in `store`. The window shares the model and the store with
    // its control, so that it may outlive the control by the call it is in.
    BiddingBoxWidget(std::shared_ptr<BiddingBoxModel> model,
                     std::shared_ptr<controls::BitmapStore> store, QWidget* parent = nullptr);

    // Shows the buttons the model shows and redraws them.
    void Refresh();
    // Puts the prompt back into the explanation field, with the caret after it.
    void ResetExplanation();
    // How high bids are confirmed (a Yes/No message box unless replaced).
    void SetConfirm(BiddingBoxModel::Confirm confirm) { confirm_ = std::move(confirm); }

    QLineEdit* ExplanationField() const { return edit_; }

  signals:
    void OkButNoBid();
    void BidExplanationSelected(callpad::CallCodes call, short alert, const QString& explanation);
    void UndoClicked();

  protected:
    bool event(QEvent* event) override;
    void DrawButton(QPainter& painter, int id, bool down) override;

  private:
    void AddCallButton(int id, const QString& text, int x, int y, int width, int height);
    void OkClicked();
    void UndoButtonClicked();

    std::shared_ptr<BiddingBoxModel> model_;
    std::shared_ptr<controls::BitmapStore> store_;
    QLineEdit* edit_ = nullptr;
    qtkit::LimitedInput* explanation_limit_ = nullptr;
    BiddingBoxModel::Confirm confirm_;
    // While the confirmation question runs its own event loop, OkClicked is still on the stack:
    // an end of the window asked for meanwhile waits until the question is answered.
    bool asking_ = false;
    bool ended_while_asking_ = false;
};

}  // namespace callpad
