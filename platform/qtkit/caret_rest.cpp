/*
 * Stops caret blinking when the user is idle by setting the application's cursor flash time to 0,
 * and puts back the saved platform value on input. A single-shot timer calls Rest; an
 * application-wide event filter calls Wake and restarts the timer on each key press, mouse press,
 * focus-in or input-method event.
 */
#include "platform/qtkit/caret_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace qtkit {

CaretRest::CaretRest(int rest_milliseconds, QObject* parent)
    : QObject(parent), flash_milliseconds_(QGuiApplication::styleHints()->cursorFlashTime()) {
    rest_.setSingleShot(true);
    rest_.setInterval(rest_milliseconds);
    connect(&rest_, &QTimer::timeout, this, &CaretRest::Rest);
    // With a platform flash time of 0 there is nothing to stop, so no filter or timer is set up.
    if (flash_milliseconds_ > 0) {
        QCoreApplication::instance()->installEventFilter(this);
        rest_.start();
    }
}

CaretRest::~CaretRest() {
    // Puts the flash time back if the object goes while resting.
    Wake();
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
        case QEvent::InputMethod:
            Wake();
            rest_.start();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::Wake() {
    if (resting_) {
        resting_ = false;
        QGuiApplication::styleHints()->setCursorFlashTime(flash_milliseconds_);
    }
}

void CaretRest::Rest() {
    resting_ = true;
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

}  // namespace qtkit
