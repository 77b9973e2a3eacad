#include "platform/qtkit/window_thread_hand_over.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <atomic>
#include <mutex>
#include <utility>

namespace qtkit {

// The receiver, cleared under the lock when it is destroyed, so that a post from another
// thread either lands before the receiver drops its waiting events or not at all.
struct WindowThreadHandOver::Target {
    std::mutex mutex;
    QObject* receiver = nullptr;
    // Cleared when the hand-over goes: work still waiting then is dropped.
    std::atomic<bool> open{true};
};

WindowThreadHandOver::WindowThreadHandOver(QObject* context) : target_(std::make_shared<Target>()) {
    target_->receiver = context;
    if (context) {
        destroyed_connection_ = QObject::connect(context, &QObject::destroyed, [target = target_] {
            std::lock_guard lock(target->mutex);
            target->receiver = nullptr;
        });
    }
}

WindowThreadHandOver::WindowThreadHandOver() : WindowThreadHandOver(new QObject) {
    own_receiver_ = target_->receiver;
    if (QCoreApplication* application = QCoreApplication::instance()) {
        own_receiver_->moveToThread(application->thread());
    }
}

WindowThreadHandOver::~WindowThreadHandOver() {
    {
        std::lock_guard lock(target_->mutex);
        target_->receiver = nullptr;
        target_->open = false;
    }
    QObject::disconnect(destroyed_connection_);
    if (!own_receiver_) {
        return;
    }
    if (own_receiver_->thread() == QThread::currentThread()) {
        delete own_receiver_;
    } else {
        own_receiver_->deleteLater();
    }
}

void WindowThreadHandOver::Post(std::function<void()> work) {
    if (!work) {
        return;
    }
    std::lock_guard lock(target_->mutex);
    if (!target_->receiver) {
        return;
    }
    QMetaObject::invokeMethod(
        target_->receiver,
        [target = target_, work = std::move(work)] {
            if (target->open) {
                work();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace qtkit
