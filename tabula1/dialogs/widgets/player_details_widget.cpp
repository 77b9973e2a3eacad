/*
 * Builds the player information window from PlayerDetails, using a PlayerDetailsDialog model for
 * the title, ratings, level text, badges, whether the marks are enabled, and what each command
 * does. The layout runs from top to bottom on a running row in dialog units, and bridge editions
 * add the IMP and DAR rating lines and the preferred system. Every mark click and every button
 * command goes to Click, which asks the model and accepts the dialog when the model says the
 * command ends it. Closing the window ends it as rejected. PlayerDetailsRunner opens the window
 * over the lobby view or the table and returns the dialog's Answer.
 */
#include "tabula1/dialogs/widgets/player_details_widget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "controls/seatcard/seatcard_interfaces.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

constexpr int kBackground = 230;
constexpr int kOkPicture = 485;
constexpr int kOkPressed = 484;
constexpr int kAcceptPicture = 350;
constexpr int kAcceptPressed = 348;
constexpr int kRejectPicture = 349;
constexpr int kRejectPressed = 347;
constexpr int kPictureControl = 365;
// The faces of the Friend and Undesirable choices.
constexpr int kFriendPicture = 314;
constexpr int kUndesirablePicture = 317;

// With `heavy`, HeavyFont is applied at its default height.
QLabel* Label(QWidget* parent, const QString& text, QRect place, bool heavy = false) {
    QLabel* label = PlainLabel(parent, text, place);
    if (heavy) {
        label->setFont(HeavyFont(label->font()));
    }
    return label;
}

// Dialog units of the templates: the name fields under the ratings are wide enough for a full
// name of 29 characters; the picture and the badges stand to the right of the self description.
constexpr int kNameFieldWidth = 128;
constexpr int kPictureX = 152;
constexpr int kPictureWidth = 45;
constexpr int kPictureHeight = 56;

// Read-only, with the full text as its tooltip; the cursor goes to 0 so the start of a text wider
// than the field stays in view.
QLineEdit* Field(QWidget* parent, const std::string& text, QRect place) {
    auto* field = new QLineEdit(QString::fromStdString(text), parent);
    field->setReadOnly(true);
    field->setGeometry(place);
    field->setToolTip(field->text());
    field->setCursorPosition(0);
    return field;
}

}  // namespace

PlayerDetailsWidget::PlayerDetailsWidget(QWidget* parent, const PlayerDetails& details)
    : DialogLook(kBackground, parent), model_(details) {
    using qtkit::DialogUnits;
    const bool bridge = details.edition.bridge();
    SetTemplateSize(bridge ? DialogUnits::Size(204, 265) : DialogUnits::Size(202, 230));
    SetCaption("Player Information ", 5, 0);

    QWidget* area = client();
    title_ =
        Label(area, QString::fromStdString(model_.Title()), DialogUnits::Rect(10, 12, 186, 14));
    title_->setObjectName(QStringLiteral("311"));
    title_->setFont(HeavyFont(title_->font(), 20));

    Label(area, bridge ? "MP Rating:" : "ELO Rating:", DialogUnits::Rect(10, 32, 50, 9));
    Label(area, QString::fromStdString(model_.FirstRating()), DialogUnits::Rect(62, 32, 50, 9));
    if (bridge) {
        Label(area, "IMP Rating:", DialogUnits::Rect(10, 44, 50, 9));
        Label(area, QString::fromStdString(model_.SecondRating()),
              DialogUnits::Rect(62, 44, 50, 9));
        Label(area, "DAR Rating:", DialogUnits::Rect(10, 56, 50, 9));
    }

    // Starts below the rating lines: the bridge lines at 32, 44 and 56, otherwise one line at 32.
    int row = bridge ? 70 : 46;
    const struct {
        const char* label;
        const std::string& text;
    } names[] = {{"Full Name:", details.full_name},
                 {"User Name:", details.user_name},
                 {"Country:", details.country}};
    for (const auto& name : names) {
        Label(area, name.label, DialogUnits::Rect(10, row + 2, 54, 9), true);
        Field(area, name.text, DialogUnits::Rect(66, row, kNameFieldWidth, 12));
        // Rows are 14 units apart: at bridge tables the name rows sit at 70, 84 and 98, Player
        // Level at 112, Preferred System at 126 and Self Description at 140.
        row += 14;
    }

    Label(area, "Player Level", DialogUnits::Rect(10, row + 2, 50, 9));
    Field(area, model_.LevelText(), DialogUnits::Rect(62, row, 80, 12));
    row += 14;
    if (bridge) {
        Label(area, "Preferred System:", DialogUnits::Rect(10, row + 2, 68, 9));
        Field(area, details.preferred_system, DialogUnits::Rect(80, row, 64, 12));
        row += 14;
    }
    Label(area, "Self Description:", DialogUnits::Rect(10, row, 80, 9));
    auto* description = new QPlainTextEdit(QString::fromStdString(details.self_description), area);
    description->setReadOnly(true);
    description->setGeometry(DialogUnits::Rect(10, row + 10, 136, kPictureHeight - 10));
    // The picture's top matches the Self Description label's top, to the right of the text box.
    const int picture_top = row;
    for (const PlayerDetailsDialog::Badge& badge : model_.Badges()) {
        // Badge slots are 8 units wide from control 315, so 315 sits at x 152 and 316 at 160, each
        // just under the picture.
        const int slot = badge.control - 315;
        auto* icon = new QLabel(area);
        icon->setObjectName(QString::number(badge.control));
        icon->setPixmap(TablePicture(badge.picture));
        icon->setGeometry(DialogUnits::Rect(kPictureX + 8 * slot, row + kPictureHeight + 2, 8, 10));
    }
    row += kPictureHeight + 14;

    // The marks with their label in their frame.
    auto* frame = new QGroupBox(area);
    frame->setGeometry(DialogUnits::Rect(6, row, 192, 28));
    auto* marks_label = Label(area, "Mark this player as:", DialogUnits::Rect(8, row + 4, 80, 9));
    marks_label->setObjectName(QStringLiteral("369"));
    // The group makes the three radios exclusive; Neutral starts checked only when the player is
    // neither friend nor undesirable.
    auto* group = new QButtonGroup(this);
    const struct {
        int id;
        const char* text;
        int x;
        int width;
        int picture;
        bool checked;
    } marks[] = {{PlayerDetailsDialog::kFriend, "Friend", 8, 56, kFriendPicture, details.is_friend},
                 {PlayerDetailsDialog::kUndesirable, "Undesirable", 66, 74, kUndesirablePicture,
                  details.undesirable},
                 {PlayerDetailsDialog::kNeutral, " Neutral", 142, 54, 0,
                  !details.is_friend && !details.undesirable}};
    const bool enabled = model_.MarksEnabled();
    marks_label->setEnabled(enabled);
    for (const auto& entry : marks) {
        auto* radio = new QRadioButton(entry.text, area);
        radio->setObjectName(QString::number(entry.id));
        radio->setGeometry(DialogUnits::Rect(entry.x, row + 15, entry.width, 10));
        // A picture of 0 means no icon, which is the case only for Neutral.
        if (entry.picture != 0) {
            const QPixmap face = TablePicture(entry.picture);
            radio->setIcon(QIcon(face));
            // Sized by the device-independent size, so a high-density pixmap does not show at its
            // raw pixel size.
            radio->setIconSize(face.deviceIndependentSize().toSize());
        }
        radio->setChecked(entry.checked);
        radio->setEnabled(enabled);
        group->addButton(radio, entry.id);
        // The id is captured by value, because `entry` goes out of scope after the loop.
        connect(radio, &QRadioButton::clicked, this, [this, id = entry.id] { Click(id); });
    }
    row += 32;

    const int bottom = DialogUnits::Y(row);
    // Accept mode shows Accept and Reject; otherwise only OK.
    if (details.accept_mode) {
        AddPictureButton(PlayerDetailsDialog::kAccept, kAcceptPicture, kAcceptPressed,
                         DialogUnits::X(40), bottom);
        AddPictureButton(PlayerDetailsDialog::kReject, kRejectPicture, kRejectPressed,
                         DialogUnits::X(110), bottom);
    } else {
        AddPictureButton(PlayerDetailsDialog::kOk, kOkPicture, kOkPressed, DialogUnits::X(85),
                         bottom);
    }
    // Enter gives OK in accept mode too, where OK is hidden: it accepts.
    for (const int id :
         {PlayerDetailsDialog::kOk, PlayerDetailsDialog::kAccept, PlayerDetailsDialog::kReject}) {
        // All three commands are routed in both modes, and the model decides what each one does.
        OnCommand(id, [this, id] { Click(id); });
    }

    // The picture, decoded once by the picture control; none without bytes.
    if (!details.picture.empty() && SUCCEEDED(host_.Create(CLSID_SeatcardCtl))) {
        picture_ = host_.Embed(
            area, DialogUnits::Rect(kPictureX, picture_top, kPictureWidth, kPictureHeight));
        com::ComPtr<ISeatcardCtl> control;
        // show is called only when both the embedding and the interface query succeed.
        if (picture_ != nullptr && SUCCEEDED(host_.Query(IID_ISeatcardCtl, &control))) {
            picture_->setObjectName(QString::number(kPictureControl));
            // The bytes are copied into a std::string, whose address is what SetPicture takes.
            std::string bytes(details.picture.begin(), details.picture.end());
            control->SetPicture(&bytes);
            picture_->show();
        }
    }
    raise();
}

QAbstractButton* PlayerDetailsWidget::button(int id) const {
    // Finds a PictureButton child whose object name is the id; null when there is none.
    return findChild<qtkit::PictureButton*>(QString::number(id));
}

QRadioButton* PlayerDetailsWidget::mark(int id) const {
    return findChild<QRadioButton*>(QString::number(id));
}

void PlayerDetailsWidget::closeEvent(QCloseEvent* event) {
    // The close is accepted and the run ends as Rejected, without any command going to the model.
    event->accept();
    done(QDialog::Rejected);
}

void PlayerDetailsWidget::Click(int id) {
    // The dialog stays open when the model does not end it.
    if (model_.OnCommand(id)) {
        accept();
    }
}

PlayerDetailsAnswer PlayerDetailsRunner::Run(const PlayerDetails& details) {
    // The lobby view is used only when the details come from it and a lobby_view callback is set;
    // a null result falls back to the table.
    QWidget* over = details.from_lobby_view && lobby_view_ ? lobby_view_() : nullptr;
    // A join question can come while other details are shown: it opens over them.
    return RunModal(
        open_, PlayerDetailsAnswer{},
        [&] { return new PlayerDetailsWidget(over != nullptr ? over : table_, details); },
        [](PlayerDetailsWidget& dialog, int) { return dialog.Answer(); });
}

void PlayerDetailsRunner::Close() {
    // Ends the open details window as Rejected; it does nothing when none is open.
    if (open_ != nullptr) {
        open_->done(QDialog::Rejected);
    }
}

}  // namespace dialogs
