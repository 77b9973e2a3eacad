#pragma once

#include <QPointer>

#include <string>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/claim_dialogs.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace dialogs {

// The claim dialog's window (template 113) on the dialogs' look: background 244, caption
// "Claim ", at the bottom right of the screen. "I wish to claim" [choice or typed number] "of
// the remaining" [tricks left] "tricks", the explanation, and for a director's or teacher's
// claim the side. OK ends it with 284 and keeps the entry, Cancel with 207.
class ClaimWidget : public DialogLook {
  public:
    static constexpr int kOk = 284;
    static constexpr int kCancel = 207;

    ClaimWidget(QWidget* parent, int tricks_left, bool side_choice);

    // The entry kept at OK; tricks -1 until then.
    const ClaimEntry& entry() const { return entry_; }
    QComboBox* choice() const { return choice_; }
    QPlainTextEdit* explanation_edit() const { return explanation_; }
    QRadioButton* north_south() const { return north_south_; }
    QRadioButton* east_west() const { return east_west_; }
    QAbstractButton* ok_button() const { return ok_; }
    QAbstractButton* cancel_button() const { return cancel_; }

  private:
    void OnOk();

    int tricks_left_;
    bool side_choice_;
    ClaimEntry entry_;
    QComboBox* choice_;
    QPlainTextEdit* explanation_;
    QRadioButton* north_south_;
    QRadioButton* east_west_;
    QAbstractButton* ok_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
};

// The claim question's window (template 114) on the dialogs' look: background 244, caption
// "Claim Response", at the bottom right of the screen. "<claimer> claims for a total of <n>
// tricks", the explanation read-only (none when 255 characters or more), Accept (1) and Reject
// (2). Every text is plain text.
class AcceptClaimWidget : public DialogLook {
  public:
    static constexpr int kAccept = 1;
    static constexpr int kReject = 2;

    AcceptClaimWidget(QWidget* parent, const std::string& claimer, int total,
                      const std::string& explanation);

    QLabel* claimer_label() const { return claimer_; }
    QLabel* total_label() const { return total_; }
    QPlainTextEdit* explanation_view() const { return explanation_; }
    QAbstractButton* accept_button() const { return accept_; }
    QAbstractButton* reject_button() const { return reject_; }

  private:
    QLabel* claimer_;
    QLabel* total_;
    QPlainTextEdit* explanation_;
    QAbstractButton* accept_ = nullptr;
    QAbstractButton* reject_ = nullptr;
};

// Runs the claim windows modally over the table window, one of each at a time, and ends them
// from outside.
class ClaimDialogRunner : public ClaimDialogs {
  public:
    explicit ClaimDialogRunner(QWidget* table) : table_(table) {}

    ClaimEntry RunClaim(int tricks_left, bool side_choice) override;
    void EndClaim() override;
    int RunAcceptClaim(const std::string& claimer, int total,
                       const std::string& explanation) override;
    void EndAcceptClaim() override;

    ClaimWidget* claim() const { return claim_; }
    AcceptClaimWidget* question() const { return question_; }

  private:
    QWidget* table_;
    QPointer<ClaimWidget> claim_;
    QPointer<AcceptClaimWidget> question_;
};

}  // namespace dialogs
