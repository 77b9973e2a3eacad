/*
 * Builds the four options windows on a shared base, OptionsWidget. The base creates check boxes,
 * radio buttons, one list and a centred row of picture buttons, and records each by template id so
 * that box, radio and button can find it. Each derived constructor lays out its controls from top
 * to bottom with a running row in dialog units. It takes each control's first state from the
 * options passed in and connects every click to its model, which updates those options. OK and
 * Skip hand pass the list's selected row to the model before ending the dialog, and Cancel only
 * ends it. OptionsDialogRunner opens any of the four through one QPointer.
 */
#include "tabula1/dialogs/widgets/options_widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kKibitzerBackground = 245;
constexpr int kOptionsBackground = 230;
constexpr int kRemovalList = 334;
constexpr int kKibitzList = 321;
constexpr int kButtonGap = 16;

constexpr const char* kPartnerOnlyText = "Show Partner's hand only";
constexpr const char* kShowAllText = "Show all four hands";
constexpr const char* kBanText = "Ban kibitzers from table";
constexpr const char* kProhibitText = "Prohibit chat  for kibitzers";
constexpr const char* kRemoveText = "Remove Player from table";
constexpr const char* kSelectText = "Select player to remove:";

// A height of 0 is passed through to HeavyFont unchanged.
QLabel* HeavyLabel(QWidget* parent, const char* text, QRect place, int height = 0) {
    QLabel* label = PlainLabel(parent, QString::fromLatin1(text), place);
    label->setFont(HeavyFont(label->font(), height));
    return label;
}

// Keeps the entries' order, so a list row index is also the index of its entry, which
// SelectedRow's result relies on when the models get it.
std::vector<std::string> TextsOf(const std::vector<RemovalEntry>& entries) {
    std::vector<std::string> texts;
    for (const RemovalEntry& entry : entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

}  // namespace

OptionsWidget::OptionsWidget(int background, QWidget* parent) : DialogLook(background, parent) {
    // A choice that cannot be made reads dimmed on the cloth.
    QPalette palette = this->palette();
    // Set on the dialog's palette, so child controls that do not set their own palette show
    // disabled text in this colour.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x93, 0xab, 0x9b));
    setPalette(palette);
}

QCheckBox* OptionsWidget::box(int id) const {
    // Null for an id that was never added.
    const auto found = boxes_.find(id);
    return found != boxes_.end() ? found->second : nullptr;
}

QRadioButton* OptionsWidget::radio(int id) const {
    const auto found = radios_.find(id);
    return found != radios_.end() ? found->second : nullptr;
}

QAbstractButton* OptionsWidget::button(int id) const {
    const auto found = buttons_.find(id);
    return found != buttons_.end() ? found->second : nullptr;
}

QCheckBox* OptionsWidget::AddBox(int id, const char* text, bool checked, QRect place) {
    auto* box = new QCheckBox(QString::fromLatin1(text), client());
    box->setObjectName(QString::number(id));
    box->setChecked(checked);
    box->setGeometry(place);
    // A second control with the same id replaces the map entry; the earlier one stays on screen
    // but can no longer be found.
    boxes_[id] = box;
    return box;
}

QRadioButton* OptionsWidget::AddRadio(int id, const char* text, bool checked, QRect place) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), client());
    radio->setObjectName(QString::number(id));
    radio->setChecked(checked);
    radio->setGeometry(place);
    radios_[id] = radio;
    return radio;
}

QListWidget* OptionsWidget::AddList(int id, const std::vector<std::string>& texts, QRect place) {
    // Only one list is kept: a second call replaces list_ for SelectedRow and list().
    list_ = new QListWidget(client());
    list_->setObjectName(QString::number(id));
    for (const std::string& text : texts) {
        list_->addItem(QString::fromStdString(text));
    }
    list_->setGeometry(place);
    return list_;
}

void OptionsWidget::AddButtons(int y, bool skip_hand) {
    struct Face {
        int id;
        int normal;
        int pressed;
    };
    // Each face pairs a normal picture with its pressed picture.
    std::vector<Face> faces = {{kOk, 485, 484}, {kCancel, 226, 227}};
    if (skip_hand) {
        faces.push_back({kSkipHand, 352, 351});
    }
    std::vector<qtkit::PictureButton*> row;
    // Starting at minus one gap makes n buttons count n-1 gaps. With buttons 60 and 50 pixels
    // wide, the row is -16+76+66 = 126; in a 300-pixel client, OK goes to 87 and Cancel to 163.
    int row_width = -kButtonGap;
    for (const Face& face : faces) {
        // Created at x 0 to learn each width; they are moved into place once the row width is
        // known. `y` is already in pixels.
        qtkit::PictureButton* button = AddPictureButton(face.id, face.normal, face.pressed, 0, y);
        row_width += button->width() + kButtonGap;
        row.push_back(button);
        buttons_[face.id] = button;
    }
    int x = (client()->width() - row_width) / 2;
    for (qtkit::PictureButton* button : row) {
        button->move(x, y);
        x += button->width() + kButtonGap;
    }
}

int OptionsWidget::SelectedRow() const {
    // -1 when there is no list or nothing is selected; otherwise the row of the first selected
    // item.
    if (list_ == nullptr) {
        return -1;
    }
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

KibitzerOptionsWidget::KibitzerOptionsWidget(QWidget* parent, KibitzerOptions& options)
    : OptionsWidget(kKibitzerBackground, parent), model_(options) {
    setObjectName(QStringLiteral("319"));
    SetTemplateSize(DialogUnits::Size(144, 142));
    title_ = HeavyLabel(client(), "Kibitzer Options", DialogUnits::Rect(8, 14, 128, 16), 20);
    title_->setObjectName(QStringLiteral("319"));
    HeavyLabel(client(), "Choose to kibitz:", DialogUnits::Rect(8, 32, 128, 10))
        ->setObjectName(QStringLiteral("320"));
    std::vector<std::string> texts;
    // The list rows follow the model's entries in order, so the selected row indexes those
    // entries.
    for (const dialogs::KibitzEntry& entry : model_.entries()) {
        texts.push_back(entry.text);
    }
    AddList(kKibitzList, texts, DialogUnits::Rect(8, 44, 128, 52));
    connect(AddBox(kLargeCards, "Large cards", options.large_cards.value,
                   DialogUnits::Rect(8, 100, 64, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickLargeCards(); });
    connect(AddBox(kSounds, "Sounds", options.sounds.value, DialogUnits::Rect(76, 100, 60, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickSounds(); });
    AddButtons(DialogUnits::Y(118), false);
    // The model gets the selected row, or -1 for none, before the dialog ends.
    OnCommand(kOk, [this] {
        model_.Ok(SelectedRow());
        done(kOk);
    });
    OnCommand(kCancel, [this] { done(kCancel); });
}

PlayerOptionsWidget::PlayerOptionsWidget(QWidget* parent, PlayerOptions& options)
    : OptionsWidget(kOptionsBackground, parent), model_(options) {
    SetCaption("Options ", 5, 0);
    // `row` is the running top in dialog units: 14 at spades tables, and 60 at bridge tables,
    // after the When-Dummy group.
    int row = 14;
    if (!options.spades_form) {
        setObjectName(QStringLiteral("116"));
        SetTemplateSize(DialogUnits::Size(181, 131));
        PlainLabel(client(), QStringLiteral("When Dummy:"), DialogUnits::Rect(8, 14, 80, 10))
            ->setObjectName(QStringLiteral("327"));
        auto* group = new QGroupBox(client());
        group->setGeometry(DialogUnits::Rect(6, 24, 169, 32));
        // Exactly one radio starts checked, chosen by show_all_hands; only Show all can be
        // disabled by the model's rule.
        const bool all = options.show_all_hands.value;
        connect(AddRadio(kPartnerOnly, kPartnerOnlyText, !all, DialogUnits::Rect(12, 28, 158, 12)),
                &QAbstractButton::clicked, this, [this] { model_.ChooseShowAll(false); });
        QRadioButton* show_all =
            AddRadio(kShowAll, kShowAllText, all, DialogUnits::Rect(12, 41, 158, 12));
        show_all->setEnabled(model_.show_all_enabled());
        connect(show_all, &QAbstractButton::clicked, this, [this] { model_.ChooseShowAll(true); });
        row = 60;
    } else {
        setObjectName(QStringLiteral("691"));
        SetTemplateSize(DialogUnits::Size(186, 71));
    }
    connect(AddBox(kLargeCards, "Large cards", options.large_cards.value,
                   DialogUnits::Rect(8, row, 80, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickLargeCards(); });
    connect(AddBox(kSounds, "Sounds", options.sounds.value, DialogUnits::Rect(92, row, 80, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickSounds(); });
    // Each row of check boxes takes 13 units; the buttons go 18 units below the last row's top.
    row += 13;
    if (!options.spades_form) {
        connect(AddBox(kPopups, "Disable popup", options.popups_disabled.value,
                       DialogUnits::Rect(8, row, 160, 12)),
                &QAbstractButton::clicked, this, [this] { model_.ClickPopups(); });
        row += 13;
    }
    QCheckBox* ban =
        AddBox(kBan, kBanText, options.ban_kibitzers.value, DialogUnits::Rect(8, row, 165, 12));
    ban->setEnabled(model_.ban_enabled());
    connect(ban, &QAbstractButton::clicked, this, [this] { model_.ClickBan(); });
    AddButtons(DialogUnits::Y(row + 18), false);
    OnCommand(kOk, [this] {
        model_.Ok();
        done(kOk);
    });
    OnCommand(kCancel, [this] { done(kCancel); });
}

HostOptionsWidget::HostOptionsWidget(QWidget* parent, HostOptions& options)
    : OptionsWidget(kOptionsBackground, parent), model_(options) {
    SetCaption("Options ");
    // Bridge tables get the When-Dummy group and Disable popup; spades tables skip both, and the
    // other rows move up.
    const bool bridge = !options.spades_form;
    setObjectName(bridge ? QStringLiteral("117") : QStringLiteral("692"));
    SetTemplateSize(bridge ? DialogUnits::Size(223, 268) : DialogUnits::Size(224, 198));
    int row = 14;
    if (bridge) {
        PlainLabel(client(), QStringLiteral("When Dummy:"), DialogUnits::Rect(8, 14, 80, 10));
        auto* group = new QGroupBox(client());
        group->setGeometry(DialogUnits::Rect(6, 24, 211, 32));
        const bool all = options.show_all_hands.value;
        connect(AddRadio(kPartnerOnly, kPartnerOnlyText, !all, DialogUnits::Rect(12, 28, 200, 12)),
                &QAbstractButton::clicked, this, [this] { model_.ChooseShowAll(false); });
        QRadioButton* show_all =
            AddRadio(kShowAll, kShowAllText, all, DialogUnits::Rect(12, 41, 200, 12));
        show_all->setEnabled(model_.show_all_enabled());
        connect(show_all, &QAbstractButton::clicked, this, [this] { model_.ChooseShowAll(true); });
        row = 60;
    }
    connect(AddBox(kProhibitChat, kProhibitText, options.prohibit_chat.value,
                   DialogUnits::Rect(8, row, 205, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickProhibitChat(); });
    row += 13;
    connect(AddBox(kSounds, "Sounds", options.sounds.value, DialogUnits::Rect(8, row, 100, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickSounds(); });
    connect(AddBox(kLargeCards, "Large cards", options.large_cards.value,
                   DialogUnits::Rect(112, row, 100, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickLargeCards(); });
    row += 13;
    if (bridge) {
        connect(AddBox(kPopups, "Disable popup", options.popups_disabled.value,
                       DialogUnits::Rect(8, row, 205, 12)),
                &QAbstractButton::clicked, this, [this] { model_.ClickPopups(); });
        row += 13;
    }
    connect(AddBox(kBan, kBanText, options.ban_kibitzers.value, DialogUnits::Rect(8, row, 205, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickBan(); });
    row += 13;
    // Starts unchecked whatever the options say; each click tells the model and then reads
    // list_enabled again, so the list follows the box.
    QCheckBox* remove = AddBox(kRemove, kRemoveText, false, DialogUnits::Rect(8, row, 205, 12));
    row += 16;
    PlainLabel(client(), QString::fromLatin1(kSelectText), DialogUnits::Rect(8, row, 205, 10));
    row += 12;
    // The list is 88 units tall at bridge tables and 80 otherwise, and the buttons go 10 units
    // below its bottom.
    const int list_height = bridge ? 88 : 80;
    AddList(kRemovalList, TextsOf(model_.entries()),
            DialogUnits::Rect(8, row, bridge ? 207 : 208, list_height));
    list()->setEnabled(model_.list_enabled());
    connect(remove, &QAbstractButton::clicked, this, [this] {
        model_.ClickRemove();
        list()->setEnabled(model_.list_enabled());
    });
    AddButtons(DialogUnits::Y(row + list_height + 10), true);
    // Not null here, because AddButtons was given skip_hand true.
    button(kSkipHand)->setEnabled(model_.skip_hand_enabled());
    OnCommand(kOk, [this] {
        model_.Ok(SelectedRow());
        done(kOk);
    });
    OnCommand(kSkipHand, [this] {
        // Skip hand also passes the selected row, -1 for none.
        model_.SkipHand(SelectedRow());
        done(kSkipHand);
    });
    OnCommand(kCancel, [this] { done(kCancel); });
}

DirectorOptionsWidget::DirectorOptionsWidget(QWidget* parent, DirectorOptions& options)
    : OptionsWidget(kOptionsBackground, parent), model_(options) {
    setObjectName(QStringLiteral("361"));
    SetTemplateSize(DialogUnits::Size(179, 169));
    // Placed at (100, 100) of the parent's top-level window, or with no reference window when
    // there is no parent.
    PlaceAtTemplatePosition(parent != nullptr ? parent->window() : nullptr, 100, 100);
    PlainLabel(client(), QStringLiteral("Table Note:"), DialogUnits::Rect(8, 14, 80, 10))
        ->setObjectName(QStringLiteral("341"));
    auto* note = new QLineEdit(client());
    note->setObjectName(QString::number(kTableNote));
    note->setGeometry(DialogUnits::Rect(8, 26, 163, 14));
    note->setEnabled(false);
    connect(AddBox(kSounds, "Sounds", options.sounds.value, DialogUnits::Rect(8, 46, 163, 12)),
            &QAbstractButton::clicked, this, [this] { model_.ClickSounds(); });
    // Not checkable, so clicks do not toggle it, and no model call is connected.
    AddBox(kRemove, kRemoveText, false, DialogUnits::Rect(8, 59, 163, 12))->setCheckable(false);
    PlainLabel(client(), QString::fromLatin1(kSelectText), DialogUnits::Rect(8, 74, 163, 10));
    AddList(kRemovalList, TextsOf(model_.entries()), DialogUnits::Rect(8, 86, 163, 50));
    // The list stays disabled, and neither OK nor Skip hand reads a row here; OK ends the dialog
    // without any model call.
    list()->setEnabled(false);
    AddButtons(DialogUnits::Y(146), true);
    OnCommand(kOk, [this] { done(kOk); });
    OnCommand(kSkipHand, [this] {
        model_.SkipHand();
        done(kSkipHand);
    });
    OnCommand(kCancel, [this] { done(kCancel); });
}

namespace {

// All four kinds share one QPointer, and the dialog's result is ignored, because the model has
// already written the choices into `options`.
template <typename Widget, typename Options>
void RunOptions(QPointer<OptionsWidget>& open, QWidget* table, Options& options) {
    RunOneModal(
        open, false, [&] { return new Widget(table, options); },
        [](OptionsWidget&, int) { return true; });
}

}  // namespace

void OptionsDialogRunner::RunKibitzer(KibitzerOptions& options) {
    RunOptions<KibitzerOptionsWidget>(open_, table_, options);
}

void OptionsDialogRunner::RunPlayer(PlayerOptions& options) {
    RunOptions<PlayerOptionsWidget>(open_, table_, options);
}

void OptionsDialogRunner::RunHost(HostOptions& options) {
    RunOptions<HostOptionsWidget>(open_, table_, options);
}

void OptionsDialogRunner::RunDirector(DirectorOptions& options) {
    RunOptions<DirectorOptionsWidget>(open_, table_, options);
}

}  // namespace dialogs
