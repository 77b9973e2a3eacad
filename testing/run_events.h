#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace testing_support {

// Runs the event loop until `done` holds or `milliseconds` pass.
template <class Done>
void RunEventsUntil(Done done, int milliseconds = 10'000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

}  // namespace testing_support
