/*
 * Runs the client's start-up in a fixed order: reads the options into the settings, refuses an
 * outdated or unsuitable machine with message boxes, claims the single instance, builds the frame,
 * sends every connection callback to the window thread, asks for a missing user name or password,
 * creates the table and either the room or the desk control, opens it and enters the message loop.
 * Every box, version probe, prompt and the loop itself come through StartupServices, which
 * MachineServices fills for a real start. A quit request from a later start sets quit_requested_
 * and ends the running loop, and Run checks that flag before each further stage.
 */
#include "gamehost/startup.h"

#include <QApplication>
#include <QIcon>
#include <exception>

#include "gamehost/client_dialogs.h"
#include "gamehost/command_line_parser.h"
#include "gamehost/handling_meter.h"
#include "gamehost/screen_fonts.h"
#include "gamehost/single_instance.h"
#include "platform/com/com_error.h"
#include "platform/qtkit/message_boxes.h"
#include "platform/qtkit/plain_text.h"
#include "platform/qtkit/window_thread_hand_over.h"
#include "sundrykit/site_pages.h"
#include "wirelink/wirelink.h"

namespace gamehost {

namespace {

using Host = FrameWindows::Host;
using Icon = MessageBoxRequest::Icon;
using Buttons = MessageBoxRequest::Buttons;

constexpr char kLargeFontsText[] =
    "This application requires small fonts and it appears that you are using large fonts. You "
    "can change the setting via the control panel display applet. Press \"Cancel\" to return to "
    "windows.  Press \"Retry\" to ignore this message and run the application anyway (not "
    "recommended).";
constexpr char kOldCommonControlsText[] =
    "Quillory client requires version 4.70 or higher of \"cmnctl32.dll\" to be installed in "
    "order to work properly.  This is missing from your PC. You can download it from microsoft "
    "or install Internet Explorer 3.0 or higher. Press \"Cancel\" to return to windows.  Press "
    "\"Retry\" to ignore this message and run the application anyway (not recommended).";
constexpr char kCheckCaption[] = "Quillory error";
constexpr char kOldVersionText[] =
    "You have an old version of the playing software, please download the new version from the "
    "site.";
// The connection's first frame separates the user name from its numbers with ':'.
constexpr char kColonInName[] =
    "A user name may not contain the character ':'. Please enter another user name.";
constexpr char kTableNotLoaded[] = "Cannot load Tabula control(Table).";
constexpr char kLobbyNotLoaded[] = "Cannot load Lobby control.";
constexpr char kDeskNotLoaded[] = "Cannot load Desk control.";

// Maps the request to a plain Qt box and the pressed button back: Retry gives IDRETRY, Ok gives
// IDOK, and anything else, such as Cancel or closing the box, gives IDCANCEL.
int ShowMessageBox(const MessageBoxRequest& request) {
    // As the windows' boxes do: a run without a person answers the default button.
    if (qEnvironmentVariableIsSet(qtkit::QtMessageBoxes::kAnswerBoxesVariable)) {
        Logging log;
        log.SetClassName("Gamehost");
        log << DebugNotice
            << "ShowMessageBox - answered with its default button: " << request.caption << ": "
            << request.text << Print();
        // Retry is what lets Run go past the fonts and controls checks, so an unattended run
        // always continues past them.
        return request.buttons == Buttons::Ok ? IDOK : IDRETRY;
    }
    qtkit::PlainMessageBox box(
        request.icon == Icon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
        QString::fromStdString(request.caption), QString::fromStdString(request.text),
        request.buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Retry | QMessageBox::Cancel,
        nullptr);
    const int pressed = box.exec();
    if (pressed == QMessageBox::Retry) {
        return IDRETRY;
    }
    return pressed == QMessageBox::Ok ? IDOK : IDCANCEL;
}

// Holds one dialog of each kind for the whole prompting, so each repeated question reruns the same
// dialog, and text() is read whichever button closed it.
class DialogPrompts : public PromptDialogs {
  public:
    explicit DialogPrompts(QWidget* owner) : user_name_(owner), password_(owner) {}
    std::string AskUserName() override {
        user_name_.Run();
        return user_name_.text();
    }
    std::string AskPassword() override {
        password_.Run();
        return password_.text();
    }

  private:
    CUserNameDlg user_name_;
    CPasswordDlg password_;
};

}  // namespace

// services.frame is not set here and keeps its default-constructed value.
StartupServices MachineServices() {
    StartupServices services;
    services.message_box = &ShowMessageBox;
    services.versions = MachineVersions();
    services.screen_character_height = &ScreenCharacterHeight;
    services.widget_library_version = [] { return QVersionNumber::fromString(qVersion()); };
    services.prompts = [](QWidget* owner) { return std::make_unique<DialogPrompts>(owner); };
    // QApplication::exec returns once the application exits, for instance through the quit
    // request's QCoreApplication::exit.
    services.run_message_loop = [](CGamehost&) { QApplication::exec(); };
    services.instance_folder = SingleInstanceFolder();
    return services;
}

Startup::Startup(StartupServices services) : services_(std::move(services)) {
    log_.SetClassName("Gamehost");
}

// The delivery hook captures raw pointers to hand_over_ and meter_. The destructor body runs
// before those members are destroyed, so clearing the hook here keeps it from outliving them.
Startup::~Startup() {
    CWirelink::SetDeliveryHook({});
}

int Startup::Box(std::string text, std::string caption, Icon icon, Buttons buttons) {
    return services_.message_box({std::move(text), std::move(caption), icon, buttons});
}

void Startup::RefuseColonInName() {
    if (settings_.user_name.find(':') != std::string::npos) {
        Box(kColonInName, "", Icon::Error);
        settings_.user_name.clear();
    }
}

StartupResult Startup::Run(const std::vector<std::string>& arguments) {
    log_.Add(DebugStep, "Reading Command line arguments");
    CommandLineParser parser(log_);
    // With only the program's name there are no options at all. ProgramEntry turns this result
    // into exit code -1.
    if (arguments.size() < 2) {
        Box("This application must be run from the Quillory web site: https://" +
                sundrykit::SiteHost(sundrykit::Site::Bridge) + "/",
            std::string("Quillory, Ver. ") + kProgramVersionText, Icon::Error);
        return kNoArguments;
    }
    parser.Parser(arguments);
    settings_ = ProgramSettings::FromParser(parser);

    log_.Add(DebugStep, "CoInitialize");
    log_.Add(DebugStep, "Version Check");
    // Each check ends the start-up with its own result: 20 for a newer offered version or a failed
    // module, and 21 or 22 when a Retry/Cancel box is answered with anything but Retry.
    if (OfferedVersionIsNewer(settings_.offered_version)) {
        Box(kOldVersionText, "", Icon::Error);
        return kClientOutdated;
    }
    if (const std::string failed = FailedModules(services_.versions); !failed.empty()) {
        Box(ReinstallMessage(failed), "", Icon::Error);
        return kClientOutdated;
    }
    log_.Add(DebugStep, "Check small fonts");
    // Thanks to &&, the box appears only when the fonts are large.
    if (!HasSmallFonts(services_.screen_character_height()) &&
        Box(kLargeFontsText, kCheckCaption, Icon::Error, Buttons::RetryCancel) != IDRETRY) {
        return kLargeFontsDeclined;
    }
    log_.Add(DebugStep, "Check common controls");
    // The widget library must be at least the one the client was built with.
    if (services_.widget_library_version() < QVersionNumber(QT_VERSION_MAJOR, QT_VERSION_MINOR) &&
        Box(kOldCommonControlsText, kCheckCaption, Icon::Error, Buttons::RetryCancel) != IDRETRY) {
        return kOldCommonControlsDeclined;
    }

    log_.Add(DebugStep, "Check multiple applications");
    // Kept as a member, so the instance outlives the frame that is connected to its QuitRequested
    // signal.
    instance_ = std::make_unique<SingleInstance>(services_.instance_folder, log_);
    instance_->Claim(!parser.no_single_instance());
    log_.Add(DebugStep, "initcommoncontrols");

    auto frame = std::make_unique<CGamehost>(settings_, services_.frame);
    // Asked at a prompt or in any other loop of the start-up, as in the message loop: every
    // loop running ends, and the start-up goes no further.
    QObject::connect(instance_.get(), &SingleInstance::QuitRequested, frame.get(),
                     [this, window = frame.get()] {
                         quit_requested_ = true;
                         window->close();
                         QCoreApplication::exit(0);
                     });
    frame->setWindowIcon(
        QIcon(Bitmap(sundrykit::ModuleInstance{QStringLiteral("gamehost")}, 204).Load()));
    log_.Add(DebugStep, "creating main window");
    frame->setWindowTitle(QString::fromStdString(EditionTitle(settings_)));
    frame->Maximize();
    // Every callback of the connection runs on this thread, for the frame while it lives; the
    // log lines of one callback are written together.
    hand_over_ = std::make_unique<qtkit::WindowThreadHandOver>(frame.get());
    meter_ = HandlingMeter::FromEnvironment();
    // meter_ is null unless HandlingMeter::FromEnvironment supplies one, and the work then runs
    // directly. The captured pointers are raw, which is why the destructor clears the hook.
    CWirelink::SetDeliveryHook(
        [hand_over = hand_over_.get(), meter = meter_.get()](std::function<void()> work) {
            hand_over->Post([meter, work = std::move(work)] {
                const auto deliver = [&work] {
                    const LogBatch batch;
                    work();
                };
                if (meter) {
                    meter->Run(deliver);
                } else {
                    deliver();
                }
            });
        });

    // A name from the command line holding ':' is refused before any prompt, so the loop below
    // asks for a new one.
    RefuseColonInName();
    // Prompts are created only when something is missing. Both loops also stop on a quit request,
    // because the field may still be empty when the prompt's loop is ended.
    if (settings_.user_name.empty() || settings_.password.empty()) {
        const std::unique_ptr<PromptDialogs> prompts = services_.prompts(frame.get());
        while (settings_.user_name.empty() && !quit_requested_) {
            settings_.user_name = ProgramSettings::Cut(prompts->AskUserName());
            RefuseColonInName();
        }
        while (settings_.password.empty() && !quit_requested_) {
            settings_.password = ProgramSettings::Cut(prompts->AskPassword());
        }
    }
    // A quit from a later start is a normal end, so it yields kStartupDone rather than a failure
    // code.
    if (quit_requested_) {
        return kStartupDone;
    }

    log_.Add(DebugStep, "Hide all windows");
    // All three hosts start hidden, and CreateControls shows only the one it fills.
    for (Host host : {Host::Table, Host::Room, Host::Desk}) {
        frame->ShowHost(host, false);
    }
    // The same choice drives both CreateControls and FirstActionOrOpen, so the control opened is
    // always the one that was created.
    const bool desk = UsesDesk(settings_.room_flags, settings_.player_mode);
    if (const StartupResult result = CreateControls(*frame, desk); result != kStartupDone) {
        return result;
    }
    frame->AdviseEvents();
    // An empty server address falls back to localhost before the control is opened with it.
    if (settings_.server_address.empty()) {
        settings_.server_address = "localhost";
    }
    FirstActionOrOpen(*frame, desk, parser.first_action());

    // Checked again because the quit may have arrived while the control was opening.
    if (quit_requested_) {
        return kStartupDone;
    }
    log_.Add(DebugStep, "message loop");
    services_.run_message_loop(*frame);
    // The frame is destroyed here, while the Startup still holds the hand-over and the hook.
    frame.reset();
    return kStartupDone;
}

// Creates the table control, then the room or the desk control, queries each for its interface and
// hands them all, with the optional chat, to the router. Any failed create or query shows a box
// and returns kControlNotLoaded (1). The chat query's result is not checked: without IRoomChat,
// chat stays null and is not attached.
StartupResult Startup::CreateControls(CGamehost& frame, bool desk) {
    log_.Add(DebugStep, "prepare to show room/desk");
    log_.Add(DebugStep, "ccomptr1");
    log_.Add(DebugStep, "queryhost1");
    log_.Add(DebugStep, "bstrname1");
    log_.Add(DebugStep, "createcontrol1");
    const HRESULT created = frame.CreateControl(Host::Table, "Tabula1.Tabula2");
    log_.Add(DebugStep, "After createcontrol1");
    if (FAILED(created)) {
        log_.Add(DebugStep, "Createcontrol failed");
        Box(kTableNotLoaded, "", Icon::None);
        return kControlNotLoaded;
    }
    log_.Add(DebugStep, "querycontrol1");
    com::ComPtr<ITabula2> table;
    if (FAILED(frame.QueryControl(Host::Table, IID_ITabula2, &table))) {
        log_.Add(DebugStep, "querycontrol1 failed");
        Box(kTableNotLoaded, "", Icon::None);
        return kControlNotLoaded;
    }
    log_.Add(DebugStep, "after querycontrol1");

    com::ComPtr<IRoom> room;
    com::ComPtr<IDesk> desk_control;
    com::ComPtr<IRoomChat> chat;
    // Only one of room and desk_control gets filled, and the other reaches the router null.
    if (!desk) {
        log_.Add(DebugStep, "showroom2");
        frame.ShowHost(Host::Room, true);
        for (const char* step : {"ccomptr2", "queryhost2", "bstname2", "createcontrol2"}) {
            log_.Add(DebugStep, "%s", step);
        }
        const HRESULT room_created = frame.CreateControl(Host::Room, "Lobby.Room");
        log_.Add(DebugStep, "after createcontrol2");
        if (FAILED(room_created)) {
            log_.Add(DebugStep, "%s", kLobbyNotLoaded);
            Box(kLobbyNotLoaded, "", Icon::None);
            return kControlNotLoaded;
        }
        log_.Add(DebugStep, "querycontrol2");
        if (FAILED(frame.QueryControl(Host::Room, IID_IRoom, &room))) {
            log_.Add(DebugStep, "querycontrol2 failed");
            Box(kLobbyNotLoaded, "", Icon::None);
            return kControlNotLoaded;
        }
        log_.Add(DebugStep, "after querycontrol2");
        frame.QueryControl(Host::Room, IID_IRoomChat, &chat);
    } else {
        log_.Add(DebugStep, "showwindow3");
        frame.ShowHost(Host::Desk, true);
        for (const char* step : {"ccomptr3", "queryhost3", "bstrname3", "createcontrol3"}) {
            log_.Add(DebugStep, "%s", step);
        }
        const HRESULT desk_created = frame.CreateControl(Host::Desk, "Lobby.Desk");
        log_.Add(DebugStep, "after createcontrol3");
        if (FAILED(desk_created)) {
            log_.Add(DebugStep, "createcontrol3 failed");
            Box(kDeskNotLoaded, "", Icon::None);
            return kControlNotLoaded;
        }
        log_.Add(DebugStep, "querycontrol3");
        if (FAILED(frame.QueryControl(Host::Desk, IID_IDesk, &desk_control))) {
            log_.Add(DebugStep, "querycontrol3 failed");
            Box(kDeskNotLoaded, "", Icon::None);
            return kControlNotLoaded;
        }
        log_.Add(DebugStep, "after querycontrol3");
        frame.QueryControl(Host::Desk, IID_IRoomChat, &chat);
    }
    if (chat) {
        chat->AttachGui(&frame.gui());
    }
    frame.router().SetControls(std::move(table), std::move(room), std::move(desk_control),
                               std::move(chat));
    return kStartupDone;
}

// Parses the first action and opens the chosen control with every setting. Any std::exception
// thrown while parsing or opening is only logged, so Run still goes on to the message loop.
void Startup::FirstActionOrOpen(CGamehost& frame, bool desk, const std::string& action) {
    const ProgramSettings& s = settings_;
    // A generic lambda, so the same Open call serves both IRoom and IDesk. room_flags and
    // player_mode are narrowed to int16_t for it.
    const auto open = [&](auto* control, const IID& iid) {
        com::ThrowIfFailed(
            control->Open(s.room_name, static_cast<int16_t>(s.room_flags), s.user_name, s.password,
                          s.server_address, static_cast<int16_t>(s.player_mode), s.partner_name,
                          s.o, s.i, s.c, s.z, s.spades, s.vugraph, s.hearts),
            control, iid);
    };
    try {
        const FirstAction first = FirstAction::Parse(action);
        // An action of kind Other leaves the control unopened.
        if (first.kind == FirstAction::Kind::Other) {
            return;
        }
        if (desk) {
            // On the desk, any action other than None cannot be preset, so it is only logged.
            if (first.kind != FirstAction::Kind::None) {
                log_.Add(DebugNotice, "The first action needs the room; the desk opens instead");
            }
            log_.Add(DebugStep, "frame open desk");
            open(frame.router().desk(), IID_IDesk);
            return;
        }
        IRoom* room = frame.router().room();
        if (first.kind == FirstAction::Kind::Join || first.kind == FirstAction::Kind::Watch) {
            // Join passes 1 and Watch passes 2 as the last argument, and the preset is made before
            // the room is opened.
            com::ThrowIfFailed(room->PresetJoin(first.table_name, first.seat,
                                                first.kind == FirstAction::Kind::Join ? 1 : 2),
                               room, IID_IRoom);
        } else if (first.kind == FirstAction::Kind::Open) {
            com::ThrowIfFailed(room->PresetOpen(), room, IID_IRoom);
        } else {
            log_.Add(DebugStep, "frame open room");
        }
        open(room, IID_IRoom);
    } catch (const std::exception& error) {
        log_.Add(DebugError, "FirstActionOrOpen - %s", error.what());
    }
}

int ProgramEntry(const std::vector<std::string>& arguments, StartupServices services) {
    // The Startup is a temporary, so its destructor clears the delivery hook before ProgramEntry
    // returns.
    const StartupResult result = Startup(std::move(services)).Run(arguments);
    return result == kNoArguments ? -1 : 0;
}

}  // namespace gamehost
