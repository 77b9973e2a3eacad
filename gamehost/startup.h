#pragma once

#include <QString>
#include <QVersionNumber>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamehost/dialog_results.h"
#include "gamehost/gamehost_frame.h"
#include "gamehost/module_checks.h"
#include "gamehost/program_settings.h"
#include "logging/logging.h"

class QWidget;
namespace qtkit {
class WindowThreadHandOver;
}

namespace gamehost {

class HandlingMeter;
class SingleInstance;

// A message box the start-up shows, without owner.
struct MessageBoxRequest {
    enum class Icon { None, Error };
    enum class Buttons { Ok, RetryCancel };
    std::string text;
    std::string caption;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

// The user-name and password prompts; each call runs the same dialog again and answers its
// text (the last OK's text after a Cancel).
class PromptDialogs {
  public:
    virtual ~PromptDialogs() = default;
    virtual std::string AskUserName() = 0;
    virtual std::string AskPassword() = 0;
};

// What the start-up is given from outside; tests replace each, so no box waits for a person.
struct StartupServices {
    // Shows the box; the button pressed (IDOK, IDRETRY, IDCANCEL).
    std::function<int(const MessageBoxRequest&)> message_box;
    VersionServices versions;
    // The character height of the screen's fonts (ScreenCharacterHeight).
    std::function<int()> screen_character_height;
    // The version of the widget library the client runs with, which stands for the common
    // controls.
    std::function<QVersionNumber()> widget_library_version;
    std::function<std::unique_ptr<PromptDialogs>(QWidget* owner)> prompts;
    // Runs the window thread's loop until the frame closes.
    std::function<void(CGamehost& frame)> run_message_loop;
    CGamehost::Services frame;
    // Where the single-instance lock and socket live.
    QString instance_folder;
};

// The services of a real start: message boxes, the machine's modules, the dialogs, the
// application's loop.
StartupServices MachineServices();

// Results of the start-up sequence.
enum StartupResult : int {
    kNoArguments = -1,
    kStartupDone = 0,
    kControlNotLoaded = 1,
    kClientOutdated = 20,
    kLargeFontsDeclined = 21,
    kOldCommonControlsDeclined = 22,
};

// The client's start-up: options, checks, the frame with its controls, the first action and
// the message loop.
class Startup {
  public:
    explicit Startup(StartupServices services);
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // `arguments` begins with the program's name.
    StartupResult Run(const std::vector<std::string>& arguments);

  private:
    StartupResult CreateControls(CGamehost& frame, bool desk);
    void FirstActionOrOpen(CGamehost& frame, bool desk, const std::string& action);
    // A user name holding ':' is refused with a box and forgotten, so it is asked for again.
    void RefuseColonInName();
    int Box(std::string text, std::string caption, MessageBoxRequest::Icon icon,
            MessageBoxRequest::Buttons buttons = MessageBoxRequest::Buttons::Ok);

    StartupServices services_;
    ProgramSettings settings_;
    std::unique_ptr<SingleInstance> instance_;
    // Outlives the hand-over, whose waiting work holds it.
    std::unique_ptr<HandlingMeter> meter_;
    std::unique_ptr<qtkit::WindowThreadHandOver> hand_over_;
    // A later start asked this client to quit.
    bool quit_requested_ = false;
    Logging log_;
};

// The program entry: runs the start-up; the process's exit code: -1 for a start without
// arguments, else 0.
int ProgramEntry(const std::vector<std::string>& arguments, StartupServices services);

}  // namespace gamehost
