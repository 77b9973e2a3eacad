#include "platform/qtkit/message_boxes.h"

#include <QWidget>

#include "logging/logging.h"
#include "platform/qtkit/plain_text.h"

namespace qtkit {

namespace {

// Comes up centred over its owner itself, not over the window the owner lies in: a table shown
// inside a frame has its boxes at its own centre, as its other dialogs.
class CentredMessageBox : public PlainMessageBox {
  public:
    using PlainMessageBox::PlainMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        // The box has its size once its own handler ran.
        PlainMessageBox::showEvent(event);
        const QWidget* owner = parentWidget();
        if (owner != nullptr && owner->isVisible()) {
            move(owner->mapToGlobal(owner->rect().center()) - rect().center());
        }
    }
};

int DefaultAnswer(MessageBoxes::Buttons buttons) {
    return buttons == MessageBoxes::Buttons::YesNo ? MessageBoxes::kYes : MessageBoxes::kOk;
}

}  // namespace

int QtMessageBoxes::Show(QWidget* owner, const std::string& text, const std::string& caption,
                         Buttons buttons) {
    if (qEnvironmentVariableIsSet(kAnswerBoxesVariable)) {
        Logging log;
        log.SetClassName("MessageBoxes");
        log << DebugNotice << "Show - answered with its default button: " << caption << ": " << text
            << Print();
        return DefaultAnswer(buttons);
    }
    CentredMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                          QString::fromStdString(text), QMessageBox::NoButton, owner);
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return kOk;
        case QMessageBox::Yes:
            return kYes;
        case QMessageBox::No:
            return kNo;
        default:
            return buttons == Buttons::YesNo ? kNo : (buttons == Buttons::Ok ? kOk : kCancel);
    }
}

}  // namespace qtkit
