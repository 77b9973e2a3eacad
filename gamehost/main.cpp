// The client program: started by the service's web site with options or a launch file.
#include <QApplication>
#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "gamehost/scaled_application.h"
#include "gamehost/startup.h"
#include "platform/qtkit/caret_rest.h"

namespace {

// Ten seconds without a key or a click, and the caret stops blinking.
constexpr int kCaretRestMilliseconds = 10'000;

}  // namespace

int main(int argc, char** argv) {
    // The web site's options are the program's alone: Qt is given none of them to read.
    const std::vector<std::string> arguments(argv, argv + argc);
    int qt_argc = 1;
    const std::unique_ptr<QApplication> application = gamehost::MakeApplication(qt_argc, argv);
    // Qt takes the user's locale for the whole process; numbers are written and read with a point
    // (ratings, averages, amounts), as the service writes them.
    std::setlocale(LC_NUMERIC, "C");
    const qtkit::CaretRest caret_rest(kCaretRestMilliseconds);
    return gamehost::ProgramEntry(arguments, gamehost::MachineServices());
}
