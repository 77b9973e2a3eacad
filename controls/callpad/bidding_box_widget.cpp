/*
 * Builds the bidding box window over the shared model and picture store. It registers the
 * pictures, lays out the call, OK and UNDO buttons and the explanation edit, and asks the model
 * which buttons to show and how to paint them. Call buttons act on mouse-down through Press, while
 * OK and UNDO act on click and emit the window's signals. Every change is followed by Refresh,
 * which reapplies visibility and repaints all buttons.
 */
#include "controls/callpad/bidding_box_widget.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "controls/common/bitmap_store.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/owner_draw_button.h"
#include "platform/qtkit/plain_text.h"

namespace callpad {

namespace {

const sundrykit::ModuleInstance kModule{QStringLiteral("callpad")};
constexpr int kBackground = 274;

// exec waits modally until the player answers, and only Yes counts as yes.
bool AskYesNo(QWidget* parent, const std::string& question) {
    qtkit::PlainMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(question),
                               QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace

BiddingBoxWidget::BiddingBoxWidget(std::shared_ptr<BiddingBoxModel> model,
                                   std::shared_ptr<controls::BitmapStore> store, QWidget* parent)
    : ButtonPanel(kModule, kBackground, 175, 176, parent),
      model_(std::move(model)),
      store_(std::move(store)),
      confirm_([this](const std::string& question) { return AskYesNo(this, question); }) {
    for (const PictureEntry& entry : BiddingBoxModel::Pictures()) {
        // Entries whose alternate is 0 are registered with a normal picture only.
        if (entry.alternate != 0) {
            store_->Add(entry.key, entry.normal, entry.alternate);
        } else {
            store_->Add(entry.key, entry.normal);
        }
    }

    // Bid index i sits in column i % 5 and row i / 5, so index 7 is placed at x 49, y 18.
    static constexpr int kColumns[] = {13, 31, 49, 67, 85};
    for (int index = 0; index < kBidButtonCount; ++index) {
        AddCallButton(kFirstBidButton + index, QStringLiteral("b%1").arg(index + 1),
                      kColumns[index % 5], 3 + 15 * (index / 5), 18, 15);
    }
    AddCallButton(kPassButton, QStringLiteral("Pass"), 59, 108, 44, 15);
    // Double, Redouble and NoDouble share one place, and Refresh shows only the one the model
    // picks.
    AddCallButton(kDoubleButton, QStringLiteral("Double"), 13, 108, 46, 15);
    AddCallButton(kRedoubleButton, QStringLiteral("Redouble"), 13, 108, 46, 15);
    AddCallButton(kNoDoubleButton, QStringLiteral("NoDouble"), 13, 108, 46, 15);
    AddCallButton(kAlertButton, QStringLiteral("ALERT"), 26, 127, 32, 18);
    connect(AddButton(kOkButton, QStringLiteral("OK"), 65, 127, 32, 18), &QAbstractButton::clicked,
            this, &BiddingBoxWidget::OkClicked);
    // UNDO shares ALERT's place, and the model shows only one of the two at a time.
    connect(AddButton(kUndoButton, QStringLiteral("UNDO"), 26, 127, 32, 18),
            &QAbstractButton::clicked, this, &BiddingBoxWidget::UndoButtonClicked);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("255"));
    edit_->setGeometry(qtkit::DialogUnits::Rect(0, 150, 111, 21));
    // Counted as the wire counts it; a paste keeps what fits.
    explanation_limit_ =
        qtkit::LimitedInput::Attach(edit_, qtkit::CharacterLimit(kExplanationLimit));
    // The edit starts with the prompt, and the buttons start with the model's visibility.
    ResetExplanation();
    Refresh();
}

void BiddingBoxWidget::Refresh() {
    for (const auto& [id, button] : buttons()) {
        button->setVisible(model_->IsShown(id));
    }
    RedrawButtons();
}

void BiddingBoxWidget::ResetExplanation() {
    explanation_limit_->SetText(QString::fromLatin1(kExplanationPrompt));
    // Moving the cursor to the end, with nothing selected, lets the player type after the prompt.
    edit_->end(false);
}

bool BiddingBoxWidget::event(QEvent* event) {
    // A deferred delete that arrives while the confirmation is open is held back, so the window is
    // not deleted under the running OK handler. OkClicked deletes it afterwards.
    if (event->type() == QEvent::DeferredDelete && asking_) {
        ended_while_asking_ = true;
        return true;
    }
    return ButtonPanel::event(event);
}

void BiddingBoxWidget::DrawButton(QPainter& painter, int id, bool down) {
    const ButtonPicture picture = model_->Picture(id, down);
    painter.drawPixmap(
        0, 0, picture.alternate ? store_->GetAlternate(picture.key) : store_->Get(picture.key));
}

void BiddingBoxWidget::AddCallButton(int id, const QString& text, int x, int y, int width,
                                     int height) {
    // A call is chosen, and ALERT switched, the moment the mouse goes down.
    connect(AddButton(id, text, x, y, width, height), &QAbstractButton::pressed, this, [this, id] {
        model_->Press(id);
        // Repainting at once shows the new selection or alert while the mouse is still down.
        Refresh();
    });
}

void BiddingBoxWidget::OkClicked() {
    asking_ = true;
    // asking_ spans the whole call, because the confirm callback may open a modal question during
    // which the window can be told to end.
    const OkResult result = model_->Ok(ExplanationField()->text().toStdString(), confirm_);
    asking_ = false;
    // When the window was told to end meanwhile, the result is dropped and no signal is emitted.
    if (ended_while_asking_) {
        deleteLater();
        return;
    }
    switch (result.kind) {
        case OkResult::Kind::NoBid:
            emit OkButNoBid();
            break;
        // A declined question keeps the selection, so the player may press another call or press
        // OK again.
        case OkResult::Kind::Declined:
            break;
        case OkResult::Kind::Chosen:
            emit BidExplanationSelected(result.call, result.alert,
                                        QString::fromStdString(result.explanation));
            break;
    }
    Refresh();
}

void BiddingBoxWidget::UndoButtonClicked() {
    // The signal goes out before the model clears the selection and the buttons repaint.
    emit UndoClicked();
    model_->UndoClicked();
    Refresh();
}

}  // namespace callpad
