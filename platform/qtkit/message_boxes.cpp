#include "platform/qtkit/message_boxes.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPointer>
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
        const QWidget* owner = parentWidget();
        FitCaption(owner != nullptr && owner->isVisible()
                       ? owner->mapToGlobal(owner->rect().center())
                       : frameGeometry().center());
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::LayoutRequest || !isVisible()) {
            return PlainMessageBox::event(event);
        }
        // The box sizes itself again for its texts alone, from its corner.
        const QPoint centre = frameGeometry().center();
        const bool handled = PlainMessageBox::event(event);
        FitCaption(centre);
        return handled;
    }

  private:
    void FitCaption(QPoint centre) {
        setFixedWidth(std::max(width(), CaptionBarWidth(windowTitle())));
        QRect place = frameGeometry();
        place.moveCenter(centre);
        move(place.topLeft());
    }
};

int DefaultAnswer(MessageBoxes::Buttons buttons) {
    return buttons == MessageBoxes::Buttons::YesNo ? MessageBoxes::kYes : MessageBoxes::kOk;
}

}  // namespace

int QtMessageBoxes::Show(QWidget* owner, const std::string& text, const std::string& caption,
                         Buttons buttons) {
    Logging log;
    log.SetClassName("MessageBoxes");
    if (qEnvironmentVariableIsSet(kAnswerBoxesVariable)) {
        log << DebugNotice << "Show - answered with its default button: " << caption << ": " << text
            << Print();
        return DefaultAnswer(buttons);
    }
    // Made on the heap: the owner may end while the box runs its loop, and takes the box with it.
    const QPointer<CentredMessageBox> box =
        new CentredMessageBox(QMessageBox::NoIcon, QString::fromStdString(caption),
                              QString::fromStdString(text), QMessageBox::NoButton, owner);
    switch (buttons) {
        case Buttons::Ok:
            box->setStandardButtons(QMessageBox::Ok);
            box->setEscapeButton(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box->setEscapeButton(QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box->setEscapeButton(QMessageBox::No);
            break;
    }
    // The log tells a question the user answered from one that never came up.
    log << DebugNotice << "Show - " << caption << ": " << text << Print();
    const int pressed = box->exec();
    delete box;
    int answer = kCancel;
    switch (pressed) {
        case QMessageBox::Ok:
            answer = kOk;
            break;
        case QMessageBox::Yes:
            answer = kYes;
            break;
        case QMessageBox::No:
            answer = kNo;
            break;
        default:
            answer = buttons == Buttons::YesNo ? kNo : (buttons == Buttons::Ok ? kOk : kCancel);
            break;
    }
    log << DebugNotice << "Show - answered " << answer << Print();
    return answer;
}

}  // namespace qtkit
