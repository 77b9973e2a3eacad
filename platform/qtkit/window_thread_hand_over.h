#pragma once

#include <QMetaObject>
#include <functional>
#include <memory>

#include "platform/qtkit/hand_over.h"

class QObject;

namespace qtkit {

// Hands work to the window thread through queued invocations on a QObject that lives there.
// Post is safe from any thread; items run in posting order when the window thread's event loop
// next runs (also inside a modal dialog's loop). Work posted for an object that is gone is
// dropped, and so is work still waiting when it goes or when the hand-over itself is destroyed.
class WindowThreadHandOver final : public HandOver {
  public:
    // Work runs on the thread of `context` (a window) while it lives. Create on that thread.
    explicit WindowThreadHandOver(QObject* context);
    // Work runs on the application's main thread, on an object this hand-over owns.
    WindowThreadHandOver();
    ~WindowThreadHandOver() override;
    WindowThreadHandOver(const WindowThreadHandOver&) = delete;
    WindowThreadHandOver& operator=(const WindowThreadHandOver&) = delete;

    void Post(std::function<void()> work) override;

  private:
    struct Target;

    std::shared_ptr<Target> target_;
    QObject* own_receiver_ = nullptr;
    QMetaObject::Connection destroyed_connection_;
};

}  // namespace qtkit
