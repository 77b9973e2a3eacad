#pragma once

#include <QDialog>
#include <string>

#include "tabula1/dialogs/bid_explanation.h"
#include "tabula1/dialogs/table_dialogs.h"

class QLineEdit;
class QPushButton;

// The bid explanation dialog's window: "<asker> wants you to explain your bid:", the call, the
// explanation (one line) and OK, which the first change of the explanation enables. There is
// no Cancel and Escape does not close it. The asker's name is shown as plain text.
class BidExplanationWidget : public QDialog {
  public:
    BidExplanationWidget(QWidget* parent, const BidExplanation& model);

    std::string Explanation() const;
    QLineEdit* explanation_edit() const { return edit_; }
    QPushButton* ok_button() const { return ok_; }

    void reject() override {}

  private:
    BidExplanation model_;
    QLineEdit* edit_;
    QPushButton* ok_;
};

// Runs the window modally over the table for each question.
class BidExplanationRunner : public BidExplanationDialog {
  public:
    explicit BidExplanationRunner(QWidget* table) : table_(table) {}
    std::string Run(const std::string& asker, const std::string& call) override;

  private:
    QWidget* table_;
};
