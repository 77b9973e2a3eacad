#include "tabula1/dialogs/widgets/player_details_widget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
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

QLabel* Label(QWidget* parent, const QString& text, QRect place, bool heavy = false) {
    QLabel* label = PlainLabel(parent, text, place);
    if (heavy) {
        label->setFont(HeavyFont(label->font()));
    }
    return label;
}

// The picture and the badges stand to the right of the name fields, which are wide enough for
// a full name of 29 characters (dialog units).
constexpr int kPictureX = 200;
constexpr int kNameFieldWidth = 128;
// The smallest face a field's text is shrunk to so that it shows whole.
constexpr int kSmallestFieldPixels = 8;
// The frame and margins of a line edit around its text.
constexpr int kFieldPadding = 8;

QLineEdit* Field(QWidget* parent, const std::string& text, QRect place) {
    auto* field = new QLineEdit(QString::fromStdString(text), parent);
    field->setReadOnly(true);
    field->setGeometry(place);
    // A long text (a full name) is written smaller rather than cut at the field's edge.
    QFont font = field->font();
    if (font.pixelSize() <= 0) {
        font.setPixelSize(QFontInfo(font).pixelSize());
    }
    while (font.pixelSize() > kSmallestFieldPixels &&
           QFontMetrics(font).horizontalAdvance(field->text()) + kFieldPadding > place.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    field->setFont(font);
    field->setToolTip(field->text());
    field->setCursorPosition(0);
    return field;
}

}  // namespace

PlayerDetailsWidget::PlayerDetailsWidget(QWidget* parent, const PlayerDetails& details)
    : DialogLook(kBackground, parent), model_(details) {
    using qtkit::DialogUnits;
    const bool bridge = details.edition.bridge();
    SetCaption("Player Information ", 5, 0);

    QWidget* area = client();
    title_ =
        Label(area, QString::fromStdString(model_.Title()), DialogUnits::Rect(10, 12, 180, 14));
    title_->setFont(HeavyFont(title_->font(), 20));

    Label(area, "Full Name:", DialogUnits::Rect(10, 32, 54, 9), true);
    Field(area, details.full_name, DialogUnits::Rect(66, 30, kNameFieldWidth, 12));
    Label(area, "User Name:", DialogUnits::Rect(10, 46, 54, 9), true);
    Field(area, details.user_name, DialogUnits::Rect(66, 44, kNameFieldWidth, 12));
    Label(area, "Country:", DialogUnits::Rect(10, 60, 54, 9), true);
    Field(area, details.country, DialogUnits::Rect(66, 58, kNameFieldWidth, 12));

    Label(area, bridge ? "MP Rating:" : "ELO Rating:", DialogUnits::Rect(10, 76, 50, 9));
    Label(area, QString::fromStdString(model_.FirstRating()), DialogUnits::Rect(62, 76, 50, 9));
    if (bridge) {
        Label(area, "IMP Rating:", DialogUnits::Rect(10, 88, 50, 9));
        Label(area, QString::fromStdString(model_.SecondRating()),
              DialogUnits::Rect(62, 88, 50, 9));
        Label(area, "DAR Rating:", DialogUnits::Rect(10, 100, 50, 9));
    }

    for (const PlayerDetailsDialog::Badge& badge : model_.Badges()) {
        const int slot = badge.control - 315;
        auto* icon = new QLabel(area);
        icon->setObjectName(QString::number(badge.control));
        icon->setPixmap(TablePicture(badge.picture));
        icon->setGeometry(DialogUnits::Rect(kPictureX + 9 * slot, 90, 8, 10));
    }

    int row = bridge ? 114 : 100;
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
    description->setGeometry(DialogUnits::Rect(10, row + 10, 184, 30));
    row += 44;

    auto* marks_label = Label(area, "Mark this player as:", DialogUnits::Rect(10, row, 80, 9));
    auto* group = new QButtonGroup(this);
    const struct {
        int id;
        const char* text;
        int x;
        bool checked;
    } marks[] = {{PlayerDetailsDialog::kFriend, "Friend", 10, details.is_friend},
                 {PlayerDetailsDialog::kUndesirable, "Undesirable", 62, details.undesirable},
                 {PlayerDetailsDialog::kNeutral, " Neutral", 130,
                  !details.is_friend && !details.undesirable}};
    const bool enabled = model_.MarksEnabled();
    marks_label->setEnabled(enabled);
    for (const auto& entry : marks) {
        auto* radio = new QRadioButton(entry.text, area);
        radio->setObjectName(QString::number(entry.id));
        radio->setGeometry(DialogUnits::Rect(entry.x, row + 11, 64, 10));
        radio->setChecked(entry.checked);
        radio->setEnabled(enabled);
        group->addButton(radio, entry.id);
        connect(radio, &QRadioButton::clicked, this, [this, id = entry.id] { Click(id); });
    }
    row += 26;

    const int bottom = DialogUnits::Y(row);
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
        OnCommand(id, [this, id] { Click(id); });
    }

    // The picture, decoded once by the picture control; none without bytes.
    if (!details.picture.empty() && SUCCEEDED(host_.Create(CLSID_SeatcardCtl))) {
        picture_ = host_.Embed(area, DialogUnits::Rect(kPictureX, 30, 45, 56));
        com::ComPtr<ISeatcardCtl> control;
        if (picture_ != nullptr && SUCCEEDED(host_.Query(IID_ISeatcardCtl, &control))) {
            picture_->setObjectName(QString::number(kPictureControl));
            std::string bytes(details.picture.begin(), details.picture.end());
            control->SetPicture(&bytes);
            picture_->show();
        }
    }
    raise();
}

QAbstractButton* PlayerDetailsWidget::button(int id) const {
    return findChild<qtkit::PictureButton*>(QString::number(id));
}

QRadioButton* PlayerDetailsWidget::mark(int id) const {
    return findChild<QRadioButton*>(QString::number(id));
}

void PlayerDetailsWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    done(QDialog::Rejected);
}

void PlayerDetailsWidget::Click(int id) {
    if (model_.OnCommand(id)) {
        accept();
    }
}

PlayerDetailsAnswer PlayerDetailsRunner::Run(const PlayerDetails& details) {
    QWidget* over = details.from_lobby_view && lobby_view_ ? lobby_view_() : nullptr;
    // A join question can come while other details are shown: it opens over them.
    return RunModal(
        open_, PlayerDetailsAnswer{},
        [&] { return new PlayerDetailsWidget(over != nullptr ? over : table_, details); },
        [](PlayerDetailsWidget& dialog, int) { return dialog.Answer(); });
}

void PlayerDetailsRunner::Close() {
    if (open_ != nullptr) {
        open_->done(QDialog::Rejected);
    }
}

}  // namespace dialogs
