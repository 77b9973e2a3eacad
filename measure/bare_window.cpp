// A bare Qt Widgets window: the baseline scripts/measure compares the client's start-up and
// memory with. Prints the wall-clock time (milliseconds since the epoch) at which its window is
// shown, then runs until it is ended.
#include <QApplication>
#include <QDateTime>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1040, 780);
    window.show();
    std::printf("%lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
    return QApplication::exec();
}
