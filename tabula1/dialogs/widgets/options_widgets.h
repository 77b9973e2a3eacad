#pragma once

#include <QPointer>

#include <map>
#include <string>
#include <vector>

#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/options_rules.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace dialogs {

// The windows of the options dialogs, each on the dialogs' look over the options it was opened
// with, which its model fills in as the user clicks. Controls are found by their template ids.
class OptionsWidget : public DialogLook {
  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kSkipHand = 340;
    static constexpr int kLargeCards = 336;
    static constexpr int kBan = 337;
    static constexpr int kRemove = 345;
    static constexpr int kProhibitChat = 402;
    static constexpr int kSounds = 411;
    static constexpr int kPopups = 487;
    static constexpr int kShowAll = 329;

    QCheckBox* box(int id) const;
    QRadioButton* radio(int id) const;
    QAbstractButton* button(int id) const;
    QListWidget* list() const { return list_; }

  protected:
    OptionsWidget(int background, QWidget* parent);

    QCheckBox* AddBox(int id, const char* text, bool checked, QRect place);
    QRadioButton* AddRadio(int id, const char* text, bool checked, QRect place);
    // A sorted list box `id` showing `texts` in their order, none selected.
    QListWidget* AddList(int id, const std::vector<std::string>& texts, QRect place);
    // OK, Cancel and, when `skip_hand`, Skip hand, side by side and centred, their tops at `y`.
    void AddButtons(int y, bool skip_hand);
    // The row selected in the list; -1 for none.
    int SelectedRow() const;

  private:
    std::map<int, QCheckBox*> boxes_;
    std::map<int, QRadioButton*> radios_;
    std::map<int, QAbstractButton*> buttons_;
    QListWidget* list_ = nullptr;
};

// The kibitzer's options (template 319) on background 245: the title, the seat to watch from
// list 321, Large cards and Sounds.
class KibitzerOptionsWidget : public OptionsWidget {
  public:
    KibitzerOptionsWidget(QWidget* parent, KibitzerOptions& options);

    QLabel* title() const { return title_; }

  private:
    dialogs::KibitzerDialog model_;
    QLabel* title_;
};

// A seated player's options on background 230 with the caption "Options ": at bridge tables
// (template 116) what to show when dummy (328, 329), Large cards, Sounds, Disable popup and Ban
// kibitzers from table; at spades and hearts tables (template 691) the same without the
// When-Dummy and pop-up items.
class PlayerOptionsWidget : public OptionsWidget {
  public:
    static constexpr int kPartnerOnly = 328;

    PlayerOptionsWidget(QWidget* parent, PlayerOptions& options);

  private:
    dialogs::PlayerDialog model_;
};

// The host's options on background 230 with the caption "Options ": at bridge tables (template
// 117) the When-Dummy choice (342, 329), Prohibit chat, Sounds, Large cards, Disable popup, Ban
// kibitzers and Remove Player with its list 334; at spades and hearts tables (template 692) the
// same without When-Dummy and pop-ups. OK, Cancel and Skip hand (340).
class HostOptionsWidget : public OptionsWidget {
  public:
    static constexpr int kPartnerOnly = 342;

    HostOptionsWidget(QWidget* parent, HostOptions& options);

  private:
    dialogs::HostDialog model_;
};

// The tournament director's options (template 361) on background 230 without a caption, at
// (100, 100) of the table window: the empty, disabled table note, Remove Player, whose box takes
// no click, over its list, which stays disabled, Sounds, OK, Cancel and Skip hand.
class DirectorOptionsWidget : public OptionsWidget {
  public:
    static constexpr int kTableNote = 209;

    DirectorOptionsWidget(QWidget* parent, DirectorOptions& options);

  private:
    dialogs::DirectorDialog model_;
};

// Runs the options dialogs modally over the table window, one at a time.
class OptionsDialogRunner : public OptionsDialogs {
  public:
    explicit OptionsDialogRunner(QWidget* table) : table_(table) {}

    void RunKibitzer(KibitzerOptions& options) override;
    void RunPlayer(PlayerOptions& options) override;
    void RunHost(HostOptions& options) override;
    void RunDirector(DirectorOptions& options) override;

    // The dialog that runs now; null when none does.
    OptionsWidget* open() const { return open_; }

  private:
    QWidget* table_;
    QPointer<OptionsWidget> open_;
};

}  // namespace dialogs
