/*
 * Builds the two claim windows and runs each modally over the table window. ClaimWidget lets the
 * player pick or type a number of tricks, write an explanation and, when asked, pick a side; OK
 * reads these into a ClaimEntry before the dialog ends. AcceptClaimWidget shows another player's
 * claim read-only with Accept and Reject. ClaimDialogRunner keeps each open window in its own
 * QPointer so either can be ended from outside, and turns every claim result but OK into a default
 * entry.
 */
#include "tabula1/dialogs/widgets/claim_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/picture_button.h"
#include "tabula1/dialogs/models/claim_rules.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

constexpr int kClaimBackground = 244;
// From the screen's right and bottom edges.
constexpr int kRight = 10;
constexpr int kBottom = 30;

// Qt strings are built from the models' std::string as UTF-8.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An explanation wraps at the edit's width, inside a word too long for a line, and never
// scrolls sideways.
void WrapWithin(QPlainTextEdit* edit) {
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

ClaimWidget::ClaimWidget(QWidget* parent, int tricks_left, bool side_choice)
    : DialogLook(kClaimBackground, parent),
      tricks_left_(tricks_left),
      side_choice_(side_choice),
      choice_(new QComboBox(client())),
      explanation_(new QPlainTextEdit(client())),
      north_south_(new QRadioButton(QStringLiteral("NS"), client())),
      east_west_(new QRadioButton(QStringLiteral("EW"), client())) {
    setObjectName(QStringLiteral("113"));
    SetTemplateSize(DialogUnits::Size(182, 119));
    SetCaption("Claim ");
    PlaceBottomRight(kRight, kBottom);
    QWidget* area = client();
    PlainLabel(area, QStringLiteral("I wish to claim"), DialogUnits::Rect(10, 24, 66, 10));
    choice_->setObjectName(QStringLiteral("272"));
    // The box is editable so a number can be typed, and NoInsert keeps typed text from being added
    // to the list; OnOk reads whatever text is current.
    choice_->setEditable(true);
    choice_->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& entry : ClaimChoices(tricks_left_)) {
        choice_->addItem(Text(entry));
    }
    choice_->setCurrentIndex(0);
    choice_->setGeometry(DialogUnits::Rect(78, 21, 40, 14));
    // The keyboard starts in the claim box with its entry chosen whole, as a dialog's first
    // field takes it: what is typed at once replaces "All".
    choice_->setFocus();
    choice_->lineEdit()->selectAll();
    QLabel* remaining =
        PlainLabel(area, QStringLiteral("of the remaining"), DialogUnits::Rect(10, 42, 66, 10));
    QLabel* left =
        PlainLabel(area, QString::number(tricks_left_), DialogUnits::Rect(78, 42, 10, 10));
    left->setObjectName(QStringLiteral("273"));
    QLabel* tricks = PlainLabel(area, QStringLiteral("tricks"), DialogUnits::Rect(90, 42, 30, 10));
    // The row starts where the first label is and keeps its height; the rectangle given here has a
    // width of zero.
    JoinInLine({remaining, left, tricks}, QRect(remaining->pos(), QSize(0, remaining->height())));
    north_south_->setObjectName(QStringLiteral("406"));
    north_south_->setGeometry(DialogUnits::Rect(132, 22, 40, 12));
    east_west_->setObjectName(QStringLiteral("407"));
    east_west_->setGeometry(DialogUnits::Rect(132, 40, 40, 12));
    // North-south is the default side; when there is no side choice both buttons are hidden and
    // OnOk takes north-south regardless.
    north_south_->setChecked(true);
    north_south_->setVisible(side_choice_);
    east_west_->setVisible(side_choice_);
    PlainLabel(area, QStringLiteral("Explanation:"), DialogUnits::Rect(10, 58, 60, 10));
    explanation_->setObjectName(QStringLiteral("267"));
    // Input goes through the WireCharacters limiter, and CutExplanation trims the text again at
    // OK.
    qtkit::LimitedInput::Attach(explanation_, qtkit::WireCharacters());
    explanation_->setGeometry(DialogUnits::Rect(10, 69, 162, 24));
    WrapWithin(explanation_);
    ok_ = AddPictureButton(kOk, 485, 484, DialogUnits::X(48), DialogUnits::Y(98));
    cancel_ = AddPictureButton(kCancel, 226, 227, DialogUnits::X(106), DialogUnits::Y(98));
    OnCommand(kOk, [this] { OnOk(); });
    OnCommand(kCancel, [this] { done(kCancel); });
}

void ClaimWidget::OnOk() {
    // ReadClaim turns the chosen or typed text into a count against the tricks left; the entry is
    // filled before done, since the runner reads it after the dialog ends.
    entry_.tricks = ReadClaim(choice_->currentText().toStdString(), tricks_left_);
    entry_.explanation = CutExplanation(explanation_->toPlainText().toStdString());
    entry_.north_south = !side_choice_ || north_south_->isChecked();
    done(kOk);
}

AcceptClaimWidget::AcceptClaimWidget(QWidget* parent, const std::string& claimer, int total,
                                     const std::string& explanation)
    : DialogLook(kClaimBackground, parent),
      claimer_(PlainLabel(client(), Text(claimer), DialogUnits::Rect(4, 24, 50, 10))),
      total_(PlainLabel(client(), QString::number(total), DialogUnits::Rect(146, 24, 14, 10))),
      explanation_(new QPlainTextEdit(client())) {
    setObjectName(QStringLiteral("114"));
    SetTemplateSize(DialogUnits::Size(191, 126));
    SetCaption("Claim Response");
    PlaceBottomRight(kRight, kBottom);
    QWidget* area = client();
    claimer_->setObjectName(QStringLiteral("274"));
    QLabel* claims = PlainLabel(area, QStringLiteral("claims for a total of "),
                                DialogUnits::Rect(56, 24, 90, 10));
    total_->setObjectName(QStringLiteral("275"));
    QLabel* tricks = PlainLabel(area, QStringLiteral("tricks"), DialogUnits::Rect(161, 24, 28, 10));
    // The claimer, the words and the number read as one line.
    JoinInLine({claimer_, claims, total_, tricks}, DialogUnits::Rect(4, 24, 183, 10));
    PlainLabel(area, QStringLiteral("Explanation:"), DialogUnits::Rect(10, 42, 60, 10))
        ->setObjectName(QStringLiteral("297"));
    explanation_->setObjectName(QStringLiteral("267"));
    explanation_->setReadOnly(true);
    // ShownExplanation decides what is shown, and the view is read-only so the claimer's text
    // cannot be changed.
    explanation_->setPlainText(Text(ShownExplanation(explanation)));
    explanation_->setGeometry(DialogUnits::Rect(10, 53, 171, 40));
    WrapWithin(explanation_);
    accept_ = AddPictureButton(kAccept, 350, 348, DialogUnits::X(40), DialogUnits::Y(102), 66, 26);
    reject_ = AddPictureButton(kReject, 349, 347, DialogUnits::X(107), DialogUnits::Y(102), 66, 26);
    OnCommand(kAccept, [this] { done(kAccept); });
    OnCommand(kReject, [this] { done(kReject); });
}

ClaimEntry ClaimDialogRunner::RunClaim(int tricks_left, bool side_choice) {
    // Only an OK result returns the kept entry; Cancel, EndClaim or any other result gives a
    // default ClaimEntry.
    return RunOneModal(
        claim_, ClaimEntry{}, [&] { return new ClaimWidget(table_, tricks_left, side_choice); },
        [](ClaimWidget& dialog, int result) {
            return result == ClaimWidget::kOk ? dialog.entry() : ClaimEntry{};
        });
}

void ClaimDialogRunner::EndClaim() {
    if (claim_ != nullptr) {
        // Ending from outside uses Cancel's id, so the running RunClaim gives the default entry.
        claim_->done(ClaimWidget::kCancel);
    }
}

int ClaimDialogRunner::RunAcceptClaim(const std::string& claimer, int total,
                                      const std::string& explanation) {
    return RunOneModal(
        question_, -1, [&] { return new AcceptClaimWidget(table_, claimer, total, explanation); },
        [](AcceptClaimWidget&, int result) { return result; });
}

void ClaimDialogRunner::EndAcceptClaim() {
    // The question ends with -1, which the pass-through mapper returns from RunAcceptClaim; with
    // no window open the null QPointer makes this do nothing.
    if (question_ != nullptr) {
        question_->done(-1);
    }
}

}  // namespace dialogs
