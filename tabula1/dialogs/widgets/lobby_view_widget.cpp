/*
 * Runs the View lobby dialog, which hosts a COM lobby control, wires its close and select events
 * and fills it with the tables and players of a LobbyView model. The calls must come in this
 * order: construct, Init with the reader, SetSpades, then DoModal, which shows the dialog, runs
 * OnInitDialog and then exec. Any failure while creating or connecting the control is logged and
 * leaves the dialog empty. The runner opens one dialog at a time, deletes it after exec and can
 * end it from outside with Close.
 */
#include "tabula1/dialogs/widgets/lobby_view_widget.h"

#include <utility>

#include "platform/qtkit/dialog_units.h"
#include "sundrykit/ql_font.h"

CLobbyDlg::CLobbyDlg(const Logging& log, std::string user_name,
                     std::function<void(const std::string&)> pick, QWidget* parent)
    : QDialog(parent),
      log_(log),
      user_name_(std::move(user_name)),
      pick_(std::move(pick)),
      model_(log, user_name_) {
    // Log lines from this dialog carry the class name CLobbyDlg.
    log_.SetClassName("CLobbyDlg");
    setWindowTitle("View lobby");
    setFont(TemplateFont().GetFont());
    setFixedSize(qtkit::DialogUnits::Size(501, 281));
}

CLobbyDlg::~CLobbyDlg() {
    // The sink entries capture this, so they are dropped first, then the lobby interface, and the
    // host is released last.
    sinks_.reset();
    lobby_.Reset();
    host_.Release();
}

HRESULT CLobbyDlg::Init(std::unique_ptr<LobbyInfoReader> lobby) {
    return model_.Init(std::move(lobby));
}

int CLobbyDlg::DoModal(const Player* me) {
    // The hosted list lays out its columns by its shown size.
    show();
    OnInitDialog(me);
    return exec();
}

void CLobbyDlg::OnInitDialog(const Player* me) {
    log_.Add(DebugStep, "CLobbyDlg::OnInitDialog user - %s", user_name_.c_str());
    // Close from control 404 accepts the dialog; a select passes the name to pick_ only when there
    // is exactly one argument, it reads as a string and pick_ is set.
    sinks_ = std::make_unique<com::SinkTable>(std::vector<com::SinkEntry>{
        {kLobbyControl, hallview_events::kOnClose, [this](const auto&) { accept(); }},
        {kLobbyControl, hallview_events::kOnSelect, [this](const std::vector<com::Variant>& args) {
             std::string name;
             if (args.size() == 1 && SUCCEEDED(args[0].GetString(&name)) && pick_) {
                 pick_(name);
             }
         }}});
    com::ComPtr<IUnknown> unknown;
    // These steps short-circuit, so the first failure stops the rest and leaves the dialog with no
    // control.
    if (FAILED(host_.Create(CLSID_Lobby)) || FAILED(host_.Query(IID_IUnknown, &unknown)) ||
        FAILED(sinks_->Advise(kLobbyControl, unknown.get(), DIID__ILobbyEvents))) {
        log_.Add(DebugError, "Replay OnInitDialog fails because cant set up event sink");
        return;
    }
    if (FAILED(host_.Query(IID_ILobby, &lobby_)) || !lobby_) {
        log_.Add(DebugError, "Lobby OnInitDialog fails because cant get replay IUnknown");
        return;
    }
    // The control fills the dialog at 501 x 280 units, one unit shorter than the fixed 281.
    host_.Embed(this, qtkit::DialogUnits::Rect(0, 0, 501, 280));
    log_.Add(DebugStep, "CLobbyDlg::OnInitDialog before SetSpades");
    // spades_ must already be set, which is why SetSpades comes before DoModal.
    lobby_->SetSpades(spades_ ? 1 : 0);
    log_.Add(DebugStep, "CLobbyDlg::OnInitDialog before AcceptFullInfoViewLobby");
    const HRESULT built = model_.Build(me);
    log_.Add(DebugStep, "CLobbyDlg::OnInitDialog after AcceptFullInfoViewLobby");
    // Only S_OK fills the list; a failure or any other success code leaves it empty.
    if (built == S_OK) {
        ShowLobby();
        log_.Add(DebugStep, "CLobbyDlg::OnInitDialog after ShowLobby");
    }
    log_.Add(DebugStep, "CLobbyDlg::OnInitDialog ok user - %s", user_name_.c_str());
}

void CLobbyDlg::ShowLobby() {
    log_.Add(DebugStep, "CLobbyDlg - ShowLobby ");
    log_.Add(DebugStep, "CLobbyDlg - Enter ShowLobby user - %s", user_name_.c_str());
    // All tables are added first, then all players.
    for (const tagTABLEINFO& table : model_.tables()) {
        lobby_->AddTable(table);
    }
    for (const dialogs::LobbyView::PlayerRow& player : model_.players()) {
        lobby_->AddPlayer(player.Info());
    }
    log_.Add(DebugStep, "CLobbyDlg - Exit ShowLobby user - %s", user_name_.c_str());
}

namespace dialogs {

void LobbyViewRunner::Run(const Logging& log, LobbyViewRequest request) {
    // While one dialog is open a second request is ignored.
    if (open_ != nullptr) {
        return;
    }
    // The table window may end while the dialog runs, and take its child with it.
    const QPointer<CLobbyDlg> dialog =
        new CLobbyDlg(log, request.user_name, std::move(request.pick), table_window_);
    open_ = dialog;
    dialog->Init(std::move(request.lobby));
    dialog->SetSpades(request.edition.spades());
    dialog->DoModal(request.me);
    // If the table window already destroyed the dialog, the QPointer is null and deleting null
    // does nothing.
    delete dialog.data();
}

void LobbyViewRunner::Close() {
    if (open_ != nullptr) {
        // reject ends exec, and Run then deletes the dialog.
        open_->reject();
    }
}

}  // namespace dialogs
