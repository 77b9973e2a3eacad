/*
 * Sets up Qt for the targets: one offscreen QApplication per process, and a handler that drops
 * Qt's messages.
 */
#include "fuzz/support/qt_application.h"

#include <QApplication>
#include <cstdlib>

namespace fuzzing {

void EnsureQtApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        // Overwrite flag 0 keeps a platform already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        new QApplication(argc, argv);
    }
}

void SilenceQtMessages() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}  // namespace fuzzing
