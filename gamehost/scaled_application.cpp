/*
 * Makes the QApplication, and when the screen's available area needs a smaller scale than the
 * desktop's, remakes it with QT_SCALE_FACTOR set for that scale, then puts the variable back.
 */
#include "gamehost/scaled_application.h"

#include <QByteArray>
#include <QScreen>

#include "gamehost/frame_layout.h"
#include "logging/logging.h"

namespace gamehost {

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";

// The factor the environment gives, as Qt reads it: 1 when there is none or it is no number
// above 0.
double EnvironmentFactor(const QByteArray& text) {
    bool number = false;
    const double factor = text.toDouble(&number);
    return number && factor > 0 ? factor : 1.0;
}

}  // namespace

std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
    auto application = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return application;
    }
    const double desktop = screen->devicePixelRatio();
    const QSize available = LeastDevicePixels(screen->availableGeometry().size(), desktop);
    const double scale = FittingScale(available, desktop);
    if (scale >= desktop) {
        return application;
    }
    const bool had_factor = qEnvironmentVariableIsSet(kScaleVariable);
    const QByteArray own_factor = qgetenv(kScaleVariable);
    // The first object is destroyed before the second is made, as Qt allows only one at a time.
    application.reset();
    // Example: a desktop ratio of 2, a fitting scale of 1.5 and no own factor give 0.75, and Qt's
    // 2 times 0.75 is 1.5.
    qputenv(kScaleVariable,
            QByteArray::number(EnvironmentFactor(own_factor) * scale / desktop, 'g', 8));
    application = std::make_unique<QApplication>(argc, argv);
    // The programs the client starts (the browser) take the desktop's own scale.
    if (had_factor) {
        // Restored byte for byte, even when it held text that is no number.
        qputenv(kScaleVariable, own_factor);
    } else {
        qunsetenv(kScaleVariable);
    }
    Logging log;
    log.SetClassName("Application");
    log.Add(DebugNotice,
            "Scale - %.2f instead of the desktop's %.2f: the table fits an available area of at "
            "least %d x %d pixels",
            scale, desktop, available.width(), available.height());
    return application;
}

}  // namespace gamehost
