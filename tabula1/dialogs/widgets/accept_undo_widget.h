#pragma once

#include <QPointer>

#include <string>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/undo_question.h"

class QAbstractButton;
class QLabel;

namespace dialogs {

// The undo question's window (template 360) on the dialogs' look: background 244, caption "Undo
// Response ", over the table window at its template place. "<asker> wants to undo his last
// bid" (or "card"), Accept (1) and Reject (2). The asker's name is plain text.
class AcceptUndoWidget : public DialogLook {
  public:
    static constexpr int kAccept = 1;
    static constexpr int kReject = 2;

    AcceptUndoWidget(QWidget* parent, const std::string& asker, bool call_undo);

    QLabel* asker_label() const { return asker_; }
    QLabel* undone_label() const { return undone_; }
    QAbstractButton* accept_button() const { return accept_; }
    QAbstractButton* reject_button() const { return reject_; }

  private:
    QLabel* asker_;
    QLabel* undone_;
    QAbstractButton* accept_ = nullptr;
    QAbstractButton* reject_ = nullptr;
};

// Runs the undo question modally over the table window, one at a time, and ends it from
// outside.
class UndoQuestionRunner : public UndoQuestion {
  public:
    explicit UndoQuestionRunner(QWidget* table) : table_(table) {}

    int Run(const std::string& asker, bool call_undo) override;
    void End() override;

    AcceptUndoWidget* question() const { return question_; }

  private:
    QWidget* table_;
    QPointer<AcceptUndoWidget> question_;
};

}  // namespace dialogs
