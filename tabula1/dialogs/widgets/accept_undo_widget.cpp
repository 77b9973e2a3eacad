/*
 * Builds the undo question's window and runs it. The constructor lays out the asker's name, the
 * fixed words and the undone word as one line, adds Accept and Reject picture buttons whose
 * commands end the dialog with their own ids, and places it over the table window.
 * UndoQuestionRunner creates the window through RunOneModal, keeps it in a QPointer and returns
 * its result, which End can force to -1 from outside.
 */
#include "tabula1/dialogs/widgets/accept_undo_widget.h"

#include <QAbstractButton>
#include <QLabel>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/models/accept_undo.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kUndoBackground = 244;
// The template's place over the table window.
constexpr int kTemplateX = 330;
constexpr int kTemplateY = 220;

}  // namespace

AcceptUndoWidget::AcceptUndoWidget(QWidget* parent, const std::string& asker, bool call_undo)
    : DialogLook(kUndoBackground, parent),
      asker_(PlainLabel(client(), QString::fromStdString(asker), DialogUnits::Rect(4, 24, 50, 10))),
      undone_(PlainLabel(client(), QString::fromStdString(UndoneWord(call_undo)),
                         DialogUnits::Rect(160, 24, 28, 10))) {
    // Object names carry the template and control numbers, by which the window and its labels can
    // be found.
    setObjectName(QStringLiteral("360"));
    SetTemplateSize(DialogUnits::Size(191, 73));
    SetCaption("Undo Response ");
    asker_->setObjectName(QStringLiteral("274"));
    undone_->setObjectName(QStringLiteral("275"));
    QLabel* wants = PlainLabel(client(), kWantsToUndo, DialogUnits::Rect(56, 24, 102, 10));
    // The asker's name, the words and the undone word read as one line.
    JoinInLine({asker_, wants, undone_}, DialogUnits::Rect(4, 24, 183, 10));
    // Each button takes two picture numbers and a fixed 66 by 26 size; the id it sends is the
    // result the runner returns.
    accept_ = AddPictureButton(kAccept, 350, 348, DialogUnits::X(40), DialogUnits::Y(46), 66, 26);
    reject_ = AddPictureButton(kReject, 349, 347, DialogUnits::X(107), DialogUnits::Y(46), 66, 26);
    OnCommand(kAccept, [this] { done(kAccept); });
    OnCommand(kReject, [this] { done(kReject); });
    PlaceAtTemplatePosition(parent, kTemplateX, kTemplateY);
}

int UndoQuestionRunner::Run(const std::string& asker, bool call_undo) {
    return RunOneModal(
        question_, -1, [&] { return new AcceptUndoWidget(table_, asker, call_undo); },
        [](AcceptUndoWidget&, int result) { return result; });
}

void UndoQuestionRunner::End() {
    // The QPointer is null once the window is gone, so ending with nothing open does nothing; the
    // mapper passes -1 through unchanged.
    if (question_ != nullptr) {
        question_->done(-1);
    }
}

}  // namespace dialogs
