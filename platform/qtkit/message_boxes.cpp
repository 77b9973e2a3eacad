#include "platform/qtkit/message_boxes.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

#include "logging/logging.h"
#include "platform/qtkit/plain_text.h"

namespace qtkit {

namespace {

// Room in a title bar beside its caption: its buttons and margins.
constexpr int kTitleBarButtons = 120;

// The width a title bar needs to show `caption` whole, written in the desktop's title font
// made bold, as title bars write it.
int CaptionBarWidth(const QString& caption) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarButtons;
}

// Comes up centred over its owner itself, not over the window the owner lies in: a table shown
// inside a frame has its boxes at its own centre, as its other dialogs. It is wide enough for
// its caption, as a box of the desktop the documents describe is.
class CentredMessageBox : public PlainMessageBox {
  public:
    using PlainMessageBox::PlainMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        // The box has its size once its own handler ran.
        PlainMessageBox::showEvent(event);
        setFixedWidth(std::max(width(), CaptionBarWidth(windowTitle())));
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
