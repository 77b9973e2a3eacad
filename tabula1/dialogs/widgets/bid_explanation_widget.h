#pragma once

#include <string>

#include <QPointer>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/bid_explanation.h"
#include "tabula1/dialogs/models/bid_explanation_dialog.h"

class QAbstractButton;
class QLineEdit;

namespace dialogs {

// The bid explanation dialog's window (template 112) on the dialogs' look: background 244,
// caption "Bid explaination", at (0, 0) of the table window. "<asker (209)> wants you to
// explain your bid:" and the call (211), the explanation (267, one line) and OK (1, its picture
// stretched to the button), which the first change of the explanation enables; Enter is OK
// while OK is enabled. There is no Cancel and Escape does not close it. The asker's name is
// shown as plain text.
class BidExplanationWidget : public DialogLook {
  public:
    BidExplanationWidget(QWidget* parent, const BidExplanation& model);

    std::string Explanation() const;
    QLineEdit* explanation_edit() const { return edit_; }
    QAbstractButton* ok_button() const { return ok_; }

  private:
    BidExplanation model_;
    QLineEdit* edit_;
    QAbstractButton* ok_;
};

// Runs the window modally over the table for each question.
class BidExplanationRunner : public BidExplanationDialog {
  public:
    explicit BidExplanationRunner(QWidget* table) : table_(table) {}
    std::string Run(const std::string& asker, const std::string& call) override;

  private:
    QWidget* table_;
    QPointer<BidExplanationWidget> open_;
};

}  // namespace dialogs
