/*
 * Exposes the results list as an automation control. Each call forwards to a ResultModel shared
 * with the ResultWidget, and most return through Done, which refreshes the widget and then fires,
 * in order, every event the model queued. The widget's row-selection and clear signals run the
 * model's handlers and then Done, so the host hears of user actions through the same queue. Replay
 * and InteractiveReplay catch std::exception themselves. The dispatch table routes AddThem and
 * SpadesAddThem to versions that take the play type as a plain integer.
 */
#include "controls/tallyview/result.h"

#include <QDesktopServices>
#include <QUrl>

#include <exception>

#include "platform/com/dispatch_table.h"
#include "sundrykit/registry_key.h"

namespace tallyview {

using com::Variant;

// The model is made at once, so calls made before a window exists still record data.
Result::Result()
    : EventControl(IID_IResult, DIID__IResultEvents), model_(std::make_shared<ResultModel>()) {}

HRESULT Result::Init(int32_t scoring_mode, int32_t director, int32_t tournament, int32_t rubber) {
    // Done refreshes the window and fires the model's queued events before giving back the model's
    // result.
    return Done(model_->Init(scoring_mode, director, tournament, rubber));
}

HRESULT Result::AddUs(int32_t board_id, int32_t board_number, std::string text, int32_t score,
                      int32_t kibitzing) {
    return Done(model_->AddUs(board_id, board_number, text, score, kibitzing));
}

// The second argument is not used.
HRESULT Result::ModifyUs(int32_t board_id, int32_t, int32_t result, std::string contract,
                         int32_t score) {
    return Done(model_->ModifyUs(board_id, result, contract, score));
}

HRESULT Result::AddGameIDToUs(int32_t board_id, int32_t game_id) {
    // No Done: neither a refresh nor any events follow; the same holds for CheckUsBoardExists.
    return model_->AddGameIDToUs(board_id, game_id);
}

HRESULT Result::GetUsGameID(int32_t board_id, int32_t* game_id) {
    // A null out-pointer is refused before the model is asked.
    return game_id == nullptr ? E_POINTER : model_->GetUsGameID(board_id, game_id);
}

HRESULT Result::AddThem(int32_t board_id, int32_t game_id, PLAYTYPE type, std::string text,
                        int32_t score, int32_t result) {
    return Done(model_->AddThem(board_id, game_id, type, text, score, result));
}

// The last argument is not used.
HRESULT Result::ModifyUsExt(int32_t board_id, std::string text, int32_t score, int32_t) {
    return Done(model_->ModifyUsExt(board_id, text, score));
}

HRESULT Result::CheckUsBoardExists(int32_t board_id) {
    return model_->CheckUsBoardExists(board_id);
}

HRESULT Result::SetReplayOff() {
    return Done(model_->SetReplayOff());
}

HRESULT Result::SetReplayOn() {
    return Done(model_->SetReplayOn());
}

// The first argument is not used, and neither is it in HeartsInit.
HRESULT Result::SpadesInit(int32_t, int32_t director, int32_t tournament, int32_t team,
                           int32_t money, int32_t rubber) {
    return Done(model_->SpadesInit(director, tournament, team, money, rubber));
}

HRESULT Result::SpadesAddUs(int32_t board_id, int32_t board_number, int32_t ns_score,
                            int32_t ew_score, int32_t ns_bags, int32_t ew_bags, int32_t kibitzing,
                            int32_t my_direction) {
    return Done(model_->SpadesAddUs(board_id, board_number, ns_score, ew_score, ns_bags, ew_bags,
                                    kibitzing, my_direction));
}

HRESULT Result::SpadesModifyUsExt(int32_t board_id, int32_t ns_score, int32_t ew_score,
                                  int32_t ns_bags, int32_t ew_bags, int32_t my_direction) {
    return Done(
        model_->SpadesModifyUsExt(board_id, ns_score, ew_score, ns_bags, ew_bags, my_direction));
}

HRESULT Result::SpadesModifyUs(int32_t board_id, int32_t, int32_t ns_result, int32_t ew_result,
                               int32_t ns_score, int32_t ew_score, int32_t my_direction) {
    return Done(
        model_->SpadesModifyUs(board_id, ns_result, ew_result, ns_score, ew_score, my_direction));
}

HRESULT Result::SpadesAddThem(int32_t board_id, int32_t game_id, PLAYTYPE type, int32_t ns_score,
                              int32_t ew_score, int32_t ns_result, int32_t ew_result,
                              int32_t my_direction) {
    return Done(model_->SpadesAddThem(board_id, game_id, type, ns_score, ew_score, ns_result,
                                      ew_result, my_direction));
}

HRESULT Result::SetMoneyPlay() {
    return Done(model_->SetMoneyPlay());
}

HRESULT Result::ClearRabber() {
    return Done(model_->ClearRabber());
}

HRESULT Result::SetVugraphOn() {
    return Done(model_->SetVugraphOn());
}

HRESULT Result::DeleteBoard(int32_t board_id) {
    return Done(model_->DeleteBoard(board_id));
}

HRESULT Result::SetCompareAmount4Money(int32_t compare_amount) {
    return Done(model_->SetCompareAmount4Money(compare_amount));
}

HRESULT Result::HeartsInit(int32_t, int32_t director, int32_t tournament, int32_t team,
                           int32_t money) {
    return Done(model_->HeartsInit(director, tournament, team, money));
}

HRESULT Result::HeartsModifyUsExt(int32_t board_id, int32_t north, int32_t east, int32_t south,
                                  int32_t west, int32_t my_direction) {
    return Done(model_->HeartsModifyUsExt(board_id, north, east, south, west, my_direction));
}

HRESULT Result::HeartsAddUs(int32_t board_id, int32_t board_number, int32_t north, int32_t east,
                            int32_t south, int32_t west, int32_t kibitzing, int32_t my_direction) {
    return Done(model_->HeartsAddUs(board_id, board_number, north, east, south, west, kibitzing,
                                    my_direction));
}

// Dispatch route for AddThem, taking the type as a plain integer; the typed AddThem above serves
// the interface.
HRESULT Result::AddThemByDispatch(int32_t board_id, int32_t game_id, int32_t type, std::string text,
                                  int32_t score, int32_t result) {
    return Done(model_->AddThem(board_id, game_id, type, text, score, result));
}

// Dispatch route for SpadesAddThem, likewise with a plain integer type.
HRESULT Result::SpadesAddThemByDispatch(int32_t board_id, int32_t game_id, int32_t type,
                                        int32_t ns_score, int32_t ew_score, int32_t ns_result,
                                        int32_t ew_result, int32_t my_direction) {
    return Done(model_->SpadesAddThem(board_id, game_id, type, ns_score, ew_score, ns_result,
                                      ew_result, my_direction));
}

HRESULT Result::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    // Built on the first Invoke and shared by every Result.
    static const com::DispatchTable<Result> table{
        {kDispidInit, com::Method<&Result::Init>},
        {kDispidAddUs, com::Method<&Result::AddUs>},
        {kDispidModifyUs, com::Method<&Result::ModifyUs>},
        {kDispidAddGameIDToUs, com::Method<&Result::AddGameIDToUs>},
        {kDispidGetUsGameID, com::Method<&Result::GetUsGameID>},
        {kDispidAddThem, com::Method<&Result::AddThemByDispatch>},
        {kDispidModifyUsExt, com::Method<&Result::ModifyUsExt>},
        {kDispidCheckUsBoardExists, com::Method<&Result::CheckUsBoardExists>},
        {kDispidSetReplayOff, com::Method<&Result::SetReplayOff>},
        {kDispidSetReplayOn, com::Method<&Result::SetReplayOn>},
        {kDispidSpadesInit, com::Method<&Result::SpadesInit>},
        {kDispidSpadesAddUs, com::Method<&Result::SpadesAddUs>},
        {kDispidSpadesModifyUsExt, com::Method<&Result::SpadesModifyUsExt>},
        {kDispidSpadesModifyUs, com::Method<&Result::SpadesModifyUs>},
        {kDispidSpadesAddThem, com::Method<&Result::SpadesAddThemByDispatch>},
        {kDispidSetMoneyPlay, com::Method<&Result::SetMoneyPlay>},
        {kDispidClearRabber, com::Method<&Result::ClearRabber>},
        {kDispidSetVugraphOn, com::Method<&Result::SetVugraphOn>},
        {kDispidDeleteBoard, com::Method<&Result::DeleteBoard>},
        {kDispidSetCompareAmount4Money, com::Method<&Result::SetCompareAmount4Money>},
        {kDispidHeartsInit, com::Method<&Result::HeartsInit>},
        {kDispidHeartsModifyUsExt, com::Method<&Result::HeartsModifyUsExt>},
        {kDispidHeartsAddUs, com::Method<&Result::HeartsAddUs>},
    };
    return table.Invoke(*this, dispid, args, result);
}

ResultWidget* Result::MakeWidget() {
    auto* widget = new ResultWidget(model_);
    // Each row selection or clear runs the model's handler, then Done, so the results reach the
    // host as the model's queued events.
    QObject::connect(widget, &ResultWidget::OurRowSelected, context(), [this](int index) {
        model_->OnSelectOurs(index);
        Done(S_OK);
    });
    QObject::connect(widget, &ResultWidget::OtherRowSelected, context(), [this](int index) {
        model_->OnSelectOther(index);
        Done(S_OK);
    });
    QObject::connect(widget, &ResultWidget::ReplayClicked, context(), [this] { Replay(); });
    QObject::connect(widget, &ResultWidget::ClearClicked, context(), [this] {
        model_->OnClear();
        Done(S_OK);
    });
    QObject::connect(widget, &ResultWidget::InteractiveReplayClicked, context(),
                     [this] { InteractiveReplay(); });
    return widget;
}

void Result::Replay() {
    try {
        // When the model says the results are on the web, a notice is shown and Done is skipped,
        // so no events fire and the window is not refreshed.
        if (model_->OnReplay() == ResultModel::ReplayOutcome::AvailableOnTheWeb) {
            if (ResultWidget* window = widget()) {
                window->ShowNotice("The results will be available on the web.");
            }
            return;
        }
        Done(S_OK);
    } catch (const std::exception&) {
        // A failing host handler leaves the control as it was.
    }
}

void Result::InteractiveReplay() {
    try {
        const std::string address = model_->OnInteractiveReplay();
        // An empty address means there is nothing to open.
        if (address.empty()) {
            return;
        }
        // The desktop opens the page; where it cannot, the browser the store names.
        if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(address)))) {
            RegistryKey("client").OpenInBrowser(address);
        }
    } catch (const std::exception&) {
        // The page is the browser's business; a failure to open it is not reported.
    }
}

HRESULT Result::Done(HRESULT hr) {
    // A host may release the control inside an event: it is held until the last one is raised.
    const com::ComPtr<IUnknown> keep(Identity());
    if (ResultWidget* window = widget()) {
        window->Refresh();
    }
    // Events are raised after the refresh, in the order the model queued them.
    for (const ResultEvent& event : model_->TakeEvents()) {
        std::vector<Variant> args;
        for (const int32_t arg : event.args) {
            // Each integer argument becomes one Variant, in the same order.
            args.emplace_back(arg);
        }
        Fire(event.dispid, args);
    }
    // hr is the caller's result and is not affected by the events.
    return hr;
}

}  // namespace tallyview
