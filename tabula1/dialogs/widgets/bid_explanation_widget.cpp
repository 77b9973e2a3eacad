/*
 * Builds the bid explanation window around a BidExplanation model and runs it modally. The
 * constructor lays out the asker, the question and the read-only call as one line, a single-line
 * explanation edit capped at the model's maximum length, and an OK picture button. Each text
 * change is reported to the model and OK's enabled state is read back from it; the text is
 * returned through the model's Accept. BidExplanationRunner gives an empty string for any result
 * but Accepted.
 */
#include "tabula1/dialogs/widgets/bid_explanation_widget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/picture_button.h"
#include "sundrykit/ql_font.h"
#include "tabula1/dialogs/widgets/run_one_modal.h"

namespace dialogs {

namespace {

constexpr int kExplanationBackground = 244;
// Template 112, in dialog units, at (0, 0) of the table window.
constexpr int kExplanationWidth = 280;
constexpr int kExplanationHeight = 102;
constexpr int kOk = 1;
constexpr int kExplanationOkPicture = 485;
constexpr int kExplanationOkPressed = 484;

}  // namespace

BidExplanationWidget::BidExplanationWidget(QWidget* parent, const BidExplanation& model)
    : DialogLook(kExplanationBackground, parent),
      model_(model),
      edit_(new QLineEdit(client())),
      ok_(nullptr) {
    using qtkit::DialogUnits;
    SetTemplateSize(DialogUnits::Size(kExplanationWidth, kExplanationHeight));
    PlaceAtTemplatePosition(parent, 0, 0);
    SetCaption("Bid explaination");
    QWidget* area = client();
    QLabel* asker =
        PlainLabel(area, QString::fromStdString(model_.asker()), DialogUnits::Rect(7, 20, 70, 10));
    asker->setObjectName(QStringLiteral("209"));
    auto* question = new QLabel(QStringLiteral("wants you to explain your bid:"), area);
    question->setGeometry(DialogUnits::Rect(81, 20, 110, 10));
    auto* call = new QLineEdit(QString::fromStdString(model_.shown_call()), area);
    call->setObjectName(QStringLiteral("211"));
    call->setReadOnly(true);
    // The call is shown in the card font rather than the dialog's own.
    call->setFont(CardFont(15, 400).GetFont());
    call->setGeometry(DialogUnits::Rect(195, 18, 50, 13));
    // The asker, the question and the call read as one line.
    JoinInLine({asker, question, call}, DialogUnits::Rect(7, 18, 266, 13));
    edit_->setObjectName(QStringLiteral("267"));
    edit_->setGeometry(DialogUnits::Rect(7, 45, 266, 13));
    qtkit::LimitedInput::Attach(
        edit_, qtkit::SingleLine(qtkit::CharacterLimit(BidExplanation::kMaxLength)));
    ok_ = AddPictureButton(kOk, kExplanationOkPicture, kExplanationOkPressed, DialogUnits::X(115),
                           DialogUnits::Y(72), DialogUnits::X(50), DialogUnits::Y(16));
    // OK starts in whatever state the model reports and follows it after each edit, in that order:
    // the model is told of the change before it is asked.
    ok_->setEnabled(model_.ok_enabled());
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        model_.OnTextChanged();
        ok_->setEnabled(model_.ok_enabled());
    });
    OnCommand(kOk, [this] { accept(); });
}

// The edit's text goes through the model, whose Accept gives the string the runner returns.
std::string BidExplanationWidget::Explanation() const {
    return model_.Accept(edit_->text().toStdString());
}

std::string BidExplanationRunner::Run(const std::string& asker, const std::string& call) {
    return RunOneModal(
        open_, std::string(),
        [&] { return new BidExplanationWidget(table_, BidExplanation(asker, call)); },
        [](BidExplanationWidget& dialog, int result) {
            return result == QDialog::Accepted ? dialog.Explanation() : std::string();
        });
}

}  // namespace dialogs
