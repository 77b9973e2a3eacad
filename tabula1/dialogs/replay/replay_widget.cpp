/*
 * Runs the modal "Review played hand" dialog for one board. Init and HeartsAdditionalInit copy the
 * game state and the hearts pass record. DoModal shows the dialog and calls OnInitDialog, which
 * creates the hosted replay control, ties its close event to accept, embeds it and feeds it the
 * kept source once. ReplayDialogRunner makes the dialog over the table window, calls these in that
 * order and deletes the dialog afterwards.
 */
#include "tabula1/dialogs/replay/replay_widget.h"

#include <utility>

#include <QPointer>

#include "platform/qtkit/dialog_units.h"
#include "sundrykit/ql_font.h"

CReplayDlg::CReplayDlg(const Logging& log, std::string user_name, Direction own_direction,
                       QWidget* parent)
    : QDialog(parent), log_(log), user_name_(std::move(user_name)), own_direction_(own_direction) {
    log_.SetClassName("CReplayDlg");
    setWindowTitle("Review played hand");
    setFont(TemplateFont().GetFont());
    setFixedSize(qtkit::DialogUnits::Size(519, 318));
}

// The event sinks go first, then the replay interface, then the host that created the control.
CReplayDlg::~CReplayDlg() {
    sinks_.reset();
    replay_.Reset();
    host_.Release();
}

HRESULT CReplayDlg::Init(const GameInfoMessageSt* game, bool tournament, bool spades, bool money,
                         bool hearts, bool rubber) {
    log_.Add(DebugNotice, "CReplayDlg::Init");
    if (game == nullptr) {
        log_.Add(DebugError, "Replay fails because game info is null");
        return E_INVALIDARG;
    }
    const engine::Edition edition = engine::Edition::Of({.spades = spades,
                                                         .hearts = hearts,
                                                         .money = money,
                                                         .rubber = rubber,
                                                         .tournament = tournament});
    // The hearts record is kept apart and joined only in OnInitDialog, so HeartsAdditionalInit may
    // come before or after Init, as long as both precede DoModal.
    source_ = dialogs::ReplaySource{*game, std::nullopt, user_name_, own_direction_, edition};
    log_.Add(DebugNotice, "CReplayDlg::Init returns OK");
    return S_OK;
}

HRESULT CReplayDlg::HeartsAdditionalInit(const HeartsGameAdditionalInfoSt* info) {
    log_.Add(DebugNotice, "CReplayDlg::HeartsAdditionalInit");
    if (info == nullptr) {
        log_.Add(DebugError, "Replay fails because Hearts info is null");
        return E_INVALIDARG;
    }
    hearts_info_ = *info;
    log_.Add(DebugNotice, "CReplayDlg::HeartsAdditionalInit returns OK");
    return S_OK;
}

int CReplayDlg::DoModal() {
    // The hosted controls lay out their lists by their shown size.
    show();
    OnInitDialog();
    return exec();
}

void CReplayDlg::OnInitDialog() {
    log_.Add(DebugNotice, "CReplayDlg::OnInitDialog");
    // A close event from control 362 accepts the dialog, which ends exec in DoModal.
    sinks_ = std::make_unique<com::SinkTable>(std::vector<com::SinkEntry>{
        {kReplayControl, replay_events::kOnClose, [this](const auto&) { accept(); }}});
    com::ComPtr<IUnknown> unknown;
    if (FAILED(host_.Create(CLSID_ReplayX)) || FAILED(host_.Query(IID_IUnknown, &unknown)) ||
        FAILED(sinks_->Advise(kReplayControl, unknown.get(), DIID__IReplayXEvents))) {
        log_.Add(DebugError, "Replay OnInitDialog fails because cant set up event sink");
        return;
    }
    if (FAILED(host_.Query(IID_IReplayX, &replay_)) || !replay_) {
        log_.Add(DebugError, "Replay OnInitDialog fails because cant get replay IUnknown");
        return;
    }
    host_.Embed(this, qtkit::DialogUnits::Rect(0, 7, 519, 311));
    // Without a successful Init the replay is embedded but stays empty.
    if (!source_) {
        return;
    }
    // std::exchange moves the hearts record in and clears hearts_info_, so it is not reused later.
    source_->hearts_info = std::exchange(hearts_info_, std::nullopt);
    if (dialogs::FeedReplay(*replay_, *source_, log_)) {
        log_.Add(DebugNotice, "CReplayDlg::OnInitDialog ok");
    }
    // The source is fed only once; a second OnInitDialog would feed nothing.
    source_.reset();
}

namespace dialogs {

void ReplayDialogRunner::RunReplay(const Logging& log, const std::string& user_name,
                                   Direction own_direction, const GameInfoMessageSt& game,
                                   const HeartsGameAdditionalInfoSt* hearts_info,
                                   const engine::Edition& edition) {
    // The table window may end while the dialog runs, and take its child with it.
    const QPointer<CReplayDlg> dialog =
        new CReplayDlg(log, user_name, own_direction, table_window_);
    // The game is passed by reference, so Init never sees null here; its result is not checked.
    dialog->Init(&game, edition.tournament(), edition.spades(), edition.money(), edition.hearts(),
                 edition.rubber());
    if (edition.hearts() && hearts_info != nullptr) {
        dialog->HeartsAdditionalInit(hearts_info);
    }
    dialog->DoModal();
    // If the table window destroyed the dialog, the QPointer is null and deleting it does nothing,
    // so it is never freed twice.
    delete dialog.data();
}

}  // namespace dialogs
