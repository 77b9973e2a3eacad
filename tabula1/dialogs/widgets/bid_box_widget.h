#pragma once

#include <memory>
#include <string>

#include "platform/com/sink_table.h"
#include "platform/qtkit/control_host.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/bid_box_dialog.h"

namespace dialogs {

// The bidding-box dialog's window: a popup of the bidding box's template size (108 x 170
// dialog units) hosting the bidding box, placed over the table window's anchor 414 or, for a
// teacher, at the bottom right of the screen. Only the table shows and hides it: Enter and Escape
// leave it as it is.
class BidBoxWidget : public DialogLook, private BidBoxDialog::Window {
  public:
    explicit BidBoxWidget(QWidget* table_window);
    ~BidBoxWidget() override;

    // What the table calls; creating the bidding box failed when `hosted()` is false.
    BidBoxDialog& dialog() { return dialog_; }
    bool hosted() const { return hosted_; }

  private:
    void ShowPlaced(bool teacher) override;
    void HideWindow() override;
    void Message(const std::string& text) override;

    QWidget* table_window_;
    BidBoxDialog dialog_;
    qtkit::ControlHost host_;
    std::unique_ptr<com::SinkTable> sinks_;
    bool hosted_ = false;
};

}  // namespace dialogs
