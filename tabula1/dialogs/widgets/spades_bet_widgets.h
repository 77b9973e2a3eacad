#pragma once

#include <memory>
#include <string>

#include "platform/com/sink_table.h"
#include "platform/qtkit/control_host.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/spades_bet_dialogs.h"

namespace dialogs {

// The spades bet dialog's window (template 674, 134 x 124 dialog units) filled by the bet box
// it hosts, over the table window's anchor 466 or, for a teacher, at the bottom right of the
// screen. Only the table shows and hides it: Enter and Escape leave it as it is.
class SpadeBoxWidget : public DialogLook, private SpadesBoxWindow {
  public:
    explicit SpadeBoxWidget(QWidget* table_window);
    ~SpadeBoxWidget() override;

    SpadeBoxDialog& dialog() { return dialog_; }
    // Creating the bet box failed when false.
    bool hosted() const { return hosted_; }

    void done(int) override {}

  private:
    void ShowPlaced(bool teacher) override;
    void HideWindow() override;
    void Message(const std::string& text) override;

    QWidget* table_window_;
    SpadeBoxDialog dialog_;
    qtkit::ControlHost host_;
    std::unique_ptr<com::SinkTable> sinks_;
    bool hosted_ = false;
};

// The show-cards dialog's window (template 687, 134 x 124 dialog units) filled by the
// show-cards control it hosts, over the table window's anchor 466. Only the table shows and hides
// it: Enter and Escape leave it as it is.
class ShowCardsBoxWidget : public DialogLook, private SpadesBoxWindow {
  public:
    explicit ShowCardsBoxWidget(QWidget* table_window);
    ~ShowCardsBoxWidget() override;

    ShowCardsDialog& dialog() { return dialog_; }
    bool hosted() const { return hosted_; }

    void done(int) override {}

  private:
    void ShowPlaced(bool teacher) override;
    void HideWindow() override;
    void Message(const std::string& text) override;

    QWidget* table_window_;
    ShowCardsDialog dialog_;
    qtkit::ControlHost host_;
    std::unique_ptr<com::SinkTable> sinks_;
    bool hosted_ = false;
};

}  // namespace dialogs
