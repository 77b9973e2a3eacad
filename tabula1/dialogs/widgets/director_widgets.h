#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>

#include "tabula1/dialogs/models/director_dialogs.h"
#include "tabula1/dialogs/models/director_tools.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace dialogs {

// The director's "Remove Player" dialog (template 335), an ordinary dialog with its caption in
// its title bar: the player's name (209), the reason (278) and "Player can rejoin the
// tournament" (279), which with OK (1, the default button) wait for a name; Cancel (2) and
// Escape empty the name and the reason.
class EjectWidget : public QDialog {
  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit EjectWidget(QWidget* parent);

    // The entry kept at OK.
    const EjectEntry& entry() const { return entry_; }
    QLineEdit* name_edit() const { return name_; }
    QPlainTextEdit* reason_edit() const { return reason_; }
    QCheckBox* rejoin_box() const { return rejoin_; }
    QAbstractButton* ok_button() const { return ok_; }
    QAbstractButton* cancel_button() const { return cancel_; }

    void reject() override;

  private:
    void OnNameChanged();

    EjectDialogModel model_;
    EjectEntry entry_;
    QLineEdit* name_;
    QPlainTextEdit* reason_;
    QCheckBox* rejoin_;
    QAbstractButton* ok_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
};

// The director's adjust-score dialog (336), an ordinary dialog captioned with the board number
// in its title bar: the contract (level, strain, doubling), the declarer, the tricks the
// declaring side took and the reason; OK (1, the default button) keeps the adjustment, Cancel
// (2) and Escape keep none.
class AdjustScoreWidget : public QDialog {
  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    AdjustScoreWidget(QWidget* parent, int board_number);

    const ScoreAdjustment& adjustment() const { return adjustment_; }
    QComboBox* level() const { return level_; }
    QComboBox* strain() const { return strain_; }
    QComboBox* doubling() const { return doubling_; }
    QComboBox* declarer() const { return declarer_; }
    QComboBox* tricks() const { return tricks_; }
    QPlainTextEdit* reason_edit() const { return reason_; }
    QAbstractButton* ok_button() const { return ok_; }
    QAbstractButton* cancel_button() const { return cancel_; }

    void reject() override;

  private:
    ScoreAdjustment adjustment_;
    QComboBox* level_;
    QComboBox* strain_;
    QComboBox* doubling_;
    QComboBox* declarer_;
    QComboBox* tricks_;
    QPlainTextEdit* reason_;
    QAbstractButton* ok_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
};

// Runs the director's dialogs modally over the table window, one of each at a time.
class DirectorDialogRunner : public DirectorDialogs {
  public:
    explicit DirectorDialogRunner(QWidget* table) : table_(table) {}

    std::optional<EjectEntry> RunEject() override;
    std::optional<ScoreAdjustment> RunAdjustScore(int board_number) override;

    EjectWidget* eject() const { return eject_; }
    AdjustScoreWidget* adjust() const { return adjust_; }

  private:
    QWidget* table_;
    QPointer<EjectWidget> eject_;
    QPointer<AdjustScoreWidget> adjust_;
};

}  // namespace dialogs
