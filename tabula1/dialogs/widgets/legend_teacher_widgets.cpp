/*
 * Builds the legend window and the teacher's board-ID question on DialogLook, and the runner that
 * shows each one modally over the table window. LegendWidget's background is the edition's legend
 * picture, and its one Close button ends it with Accepted. TeacherWidget starts with the given
 * board ID selected in its edit; it parses the edit into board_id_ only at OK. The runner turns
 * that into an optional only when OK ended the dialog.
 */
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/models/legend_and_teacher.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kTeacherBackground = 230;

}  // namespace

LegendWidget::LegendWidget(QWidget* parent, const engine::Edition& edition)
    : DialogLook(LegendPicture(edition), parent), picture_(LegendPicture(edition)) {
    setObjectName(QStringLiteral("619"));
    UseThinBorder();
    SetTemplateSize(DialogUnits::Size(454, 317));
    // The position is taken against the parent's top-level window; with no parent, null is passed.
    PlaceAtTemplatePosition(parent != nullptr ? parent->window() : nullptr, 80, 80);
    close_ = AddPictureButton(kClose, 622, 623, DialogUnits::X(191), DialogUnits::Y(288),
                              DialogUnits::X(64), DialogUnits::Y(14));
    // Close ends the legend with QDialog::Accepted, which is 1.
    OnCommand(kClose, [this] { done(QDialog::Accepted); });
}

TeacherWidget::TeacherWidget(QWidget* parent, int board_id)
    : DialogLook(kTeacherBackground, parent), board_id_(board_id), edit_(new QLineEdit(client())) {
    setObjectName(QStringLiteral("626"));
    SetTemplateSize(DialogUnits::Size(187, 84));
    auto* group = new QGroupBox(client());
    group->setGeometry(DialogUnits::Rect(5, 15, 173, 32));
    auto* label = new QLabel(QStringLiteral("Board ID"), client());
    label->setObjectName(QStringLiteral("426"));
    label->setGeometry(DialogUnits::Rect(30, 28, 60, 10));
    edit_->setObjectName(QStringLiteral("209"));
    edit_->setGeometry(DialogUnits::Rect(106, 26, 48, 14));
    edit_->setText(QString::number(board_id_));
    qtkit::LimitedInput::Attach(edit_, qtkit::SingleLine());
    // The prefilled number is selected, so typing replaces it.
    edit_->selectAll();
    const int middle = client()->width() / 2;
    // middle is in pixels, so OK sits 52 pixels left of the centre and Cancel 10 pixels right of
    // it, both at 55 units down.
    ok_ = AddPictureButton(kOk, 485, 484, middle - 52, DialogUnits::Y(55));
    cancel_ = AddPictureButton(kCancel, 226, 227, middle + 10, DialogUnits::Y(55));
    OnCommand(kOk, [this] {
        // board_id_ changes only here; Cancel leaves the starting value.
        board_id_ = dialogs::ReadBoardId(edit_->text().toStdString());
        done(kOk);
    });
    OnCommand(kCancel, [this] { done(kCancel); });
}

void LegendTeacherRunner::Run(const engine::Edition& edition) {
    RunOneModal(
        legend_, 0, [&] { return new LegendWidget(table_, edition); },
        [](LegendWidget&, int result) { return result; });
}

std::optional<int> LegendTeacherRunner::Run(int board_id) {
    return RunOneModal(
        teacher_, std::optional<int>(), [&] { return new TeacherWidget(table_, board_id); },
        [](TeacherWidget& dialog, int result) {
            // Only OK yields a value; any other result gives an empty optional.
            return result == TeacherWidget::kOk ? std::optional<int>(dialog.board_id())
                                                : std::optional<int>();
        });
}

}  // namespace dialogs
