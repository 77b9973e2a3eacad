/*
 * Exposes the board replay as an automation control. Property and method calls write into a
 * ReplayModel shared with the ReplayWidget, and many of them return through Shown, which refreshes
 * the widget when one exists. The constructor creates and queries the hosted hand, board and
 * history controls; any that fail leave a null pointer, and calls to them are skipped. MakeWidget
 * builds the window, embeds the hosts at their dialog-unit places and turns the close button into
 * the OnClose event. The hands and the board panel are only redrawn by Refresh.
 */
#include "controls/tallyview/replay_x.h"

#include <cstdint>

#include "platform/com/dispatch_table.h"
#include "platform/qtkit/dialog_units.h"

namespace tallyview {

namespace {

// Creates the control in its host and queries the wanted interface; if either step fails the
// pointer is reset, so callers only need a null check.
template <class I>
com::ComPtr<I> Host(qtkit::ControlHost& host, const CLSID& clsid, const IID& iid) {
    com::ComPtr<I> control;
    if (FAILED(host.Create(clsid)) || FAILED(host.Query(iid, &control))) {
        control.Reset();
    }
    return control;
}

}  // namespace

ReplayX::ReplayX()
    : EventControl(IID_IReplayX, DIID__IReplayXEvents), model_(std::make_shared<ReplayModel>()) {
    for (size_t slot = 0; slot < hand_hosts_.size(); ++slot) {
        // Each slot's host gets its own card-fan control; a failed one leaves that slot's pointer
        // null, and LayOutHand then skips it.
        hands_[slot] = Host<IHand>(hand_hosts_[slot], CLSID_Cardfan, IID_IHand);
    }
    board_ = Host<IBoardX>(board_host_, CLSID_BoardX, IID_IBoardX);
    history_ = Host<IAuctrail>(history_host_, CLSID_Auctrail, IID_IAuctrail);
    if (history_) {
        // Same RGB as the widget's play list colour.
        history_->SetColor(200, 216, 200);
    }
}

ReplayX::~ReplayX() {
    // Interface pointers go first, then the hosts, so no control is released after the host that
    // created it.
    hands_ = {};
    board_.Reset();
    history_.Reset();
    for (qtkit::ControlHost& host : hand_hosts_) {
        host.Release();
    }
    board_host_.Release();
    history_host_.Release();
}

HRESULT ReplayX::get_BottomHandDirection(int16_t* direction) {
    // The comma expression writes the value and yields S_OK; a null out-pointer gives E_POINTER
    // and writes nothing.
    return direction == nullptr ? E_POINTER : (*direction = model_->bottom(), S_OK);
}

HRESULT ReplayX::put_BottomHandDirection(int16_t direction) {
    return Shown(model_->SetBottom(direction));
}

HRESULT ReplayX::get_DealerDirection(int16_t* direction) {
    return direction == nullptr ? E_POINTER : (*direction = model_->dealer(), S_OK);
}

HRESULT ReplayX::put_DealerDirection(int16_t direction) {
    const HRESULT hr = model_->SetDealer(direction);
    // The history learns the dealer only when the model accepted it, and its result is then the
    // one returned; there is no widget refresh here.
    if (FAILED(hr) || !history_) {
        return hr;
    }
    return history_->put_Dealer(direction);
}

HRESULT ReplayX::get_BoardID(int32_t* board_id) {
    return board_id == nullptr ? E_POINTER : (*board_id = model_->board_id(), S_OK);
}

HRESULT ReplayX::put_BoardID(int32_t board_id) {
    // No refresh: the board id reaches the board panel on the next Refresh.
    model_->SetBoardId(board_id);
    return S_OK;
}

HRESULT ReplayX::get_Vunerability(int16_t* vulnerability) {
    return vulnerability == nullptr ? E_POINTER : (*vulnerability = model_->vulnerability(), S_OK);
}

HRESULT ReplayX::put_Vunerability(int16_t vulnerability) {
    // Likewise, this reaches the board panel only at the next Refresh.
    model_->SetVulnerability(vulnerability);
    return S_OK;
}

HRESULT ReplayX::get_Player(int16_t Direction, std::string* name) {
    if (name == nullptr) {
        return E_POINTER;
    }
    // Checked before the model is read, so an out-of-range direction gives E_INVALIDARG and leaves
    // name untouched.
    if (!ReplayModel::IsDirection(Direction)) {
        return E_INVALIDARG;
    }
    *name = model_->name(Direction);
    return S_OK;
}

HRESULT ReplayX::put_Player(int16_t Direction, std::string name) {
    const HRESULT hr = model_->SetName(Direction, name);
    // The history is told only of names the model accepted, and its own result is dropped; the
    // model's result is returned after the widget refresh.
    if (SUCCEEDED(hr) && history_) {
        history_->put_UserName(Direction, name);
    }
    return Shown(hr);
}

void ReplayX::LayOutHand(int slot) {
    IHand* hand = hands_[slot].get();
    if (hand == nullptr) {
        return;
    }
    // All 13 positions are cleared whatever the hand held before, so each layout starts empty.
    for (int16_t position = 0; position < 13; ++position) {
        hand->RemoveCard(position);
    }
    hand->SetCardSpacing(0.26);
    // Left and right slots get 1 for both direction and vertical mode; top and bottom slots get 0.
    const int16_t side = slot == ReplayModel::kLeft || slot == ReplayModel::kRight ? 1 : 0;
    hand->SetDirection(side);
    hand->SetVerticalMode(side);
    const std::vector<LaidCard> cards = model_->LaidOut(slot);
    for (size_t at = 0; at < cards.size(); ++at) {
        const auto position = static_cast<int16_t>(at);
        hand->AddCard(cards[at].card, position);
        // Every card gets a zero space at its position, and a card marked gap_before gets a
        // further 0.85 space.
        hand->AddSpace(position, 0.0F);
        if (cards[at].gap_before) {
            hand->AddSpace(position, 0.85F);
        }
    }
    // Each laid-out hand ends visible, disabled and with its cards shown.
    hand->ShowCtrl(1);
    hand->Enable(0);
    hand->ShowCards(1);
}

HRESULT ReplayX::Refresh() {
    // Hands are laid out before the board panel, and whether or not any hand control exists.
    for (int slot = 0; slot < 4; ++slot) {
        LayOutHand(slot);
    }
    HRESULT hr = S_OK;
    if (board_) {
        const ReplayModel::BoardPanel panel = model_->Panel();
        // The board's result is handed to Shown, which refreshes the widget and returns that
        // result.
        hr = board_->Set(panel.vulnerability, panel.dealer, panel.board_id, panel.money_mode);
    }
    return Shown(hr);
}

HRESULT ReplayX::get_Hand(int16_t Direction, std::string* hand) {
    if (hand == nullptr) {
        return E_POINTER;
    }
    if (!ReplayModel::IsDirection(Direction)) {
        return E_INVALIDARG;
    }
    *hand = model_->hand(Direction);
    return S_OK;
}

HRESULT ReplayX::put_Hand(int16_t Direction, std::string hand) {
    // No refresh: the new hand shows once Refresh lays the hands out again.
    return model_->SetHand(Direction, hand);
}

HRESULT ReplayX::AddBid(int16_t bid, int16_t level, int16_t alert) {
    model_->AddCall(bid, level, alert);
    // The call is recorded in the model first; the history's result is returned, or S_OK without a
    // history.
    return history_ ? history_->AddBid(bid, level, alert) : S_OK;
}

HRESULT ReplayX::AddCard(int16_t level, int16_t Suit, int16_t WinsTrick, int16_t Direction,
                         int16_t LeadsTrick, int16_t Time) {
    // The six arguments go to the model's card record in the order received.
    return Shown(model_->AddCard({level, Suit, WinsTrick, Direction, LeadsTrick, Time}));
}

HRESULT ReplayX::AddResult(std::string ResultText, int32_t Score, int16_t result,
                           int16_t ScoringMode, int16_t ScoreAdjusted, std::string AdjustedText) {
    return Shown(
        model_->AddResult(ResultText, Score, result, ScoringMode, ScoreAdjusted, AdjustedText));
}

HRESULT ReplayX::put_CommentryBoard(std::string CommentryText) {
    model_->SetCommentary(CommentryText);
    return Shown(S_OK);
}

HRESULT ReplayX::put_CommentatorBoard(std::string CommentatorName) {
    model_->SetCommentator(CommentatorName);
    return S_OK;
}

HRESULT ReplayX::put_FlagPlayer(int16_t Direction, int32_t flag) {
    return Shown(model_->SetMark(Direction, flag));
}

HRESULT ReplayX::SetSpades() {
    model_->SetSpades();
    return Shown(history_ ? history_->SetSpades() : S_OK);
}

HRESULT ReplayX::put_Mades(int16_t dir, int32_t made, int32_t bid) {
    return Shown(model_->SetMade(dir, made, bid));
}

HRESULT ReplayX::put_SpadesScores(int16_t NSBonus, int16_t EWBonus, int16_t NSBags, int16_t EWBags,
                                  int32_t NSScore, int32_t EWScore, int32_t NSPenalty,
                                  int32_t EWPenalty) {
    // Each figure is kept in 16 bits.
    model_->SetSpadesScores(NSBonus, EWBonus, NSBags, EWBags, static_cast<int16_t>(NSScore),
                            static_cast<int16_t>(EWScore), static_cast<int16_t>(NSPenalty),
                            static_cast<int16_t>(EWPenalty));
    return Shown(S_OK);
}

HRESULT ReplayX::SetMoneyPlay(int32_t bMoneyPlay, int32_t bIsTournament, int16_t nDirection,
                              int32_t bRubber) {
    // An own seat out of range is not kept; the history takes any seat.
    model_->SetMoneyPlay(bMoneyPlay != 0, bIsTournament != 0, nDirection, bRubber != 0);
    return Shown(history_ ? history_->SetMoneyPlay(bMoneyPlay, nDirection) : S_OK);
}

HRESULT ReplayX::SetHearts() {
    model_->SetHearts();
    return Shown(history_ ? history_->SetHearts() : S_OK);
}

HRESULT ReplayX::AddHeartsScore(int32_t Direction, int32_t nScore) {
    // The history takes the seat in 16 bits and refuses one it has no column for; a seat
    // beyond 16 bits would reach it as another.
    if (Direction < INT16_MIN || Direction > INT16_MAX) {
        return E_INVALIDARG;
    }
    // No widget refresh: the score goes only to the history.
    return history_ ? history_->AddHeartsScore(static_cast<int16_t>(Direction), nScore) : S_OK;
}

HRESULT ReplayX::AddHeartsPassCards(int32_t Direction, int32_t nCard1, int32_t nCard2,
                                    int32_t nCard3) {
    return Shown(model_->SetPassedCards(Direction, nCard1, nCard2, nCard3));
}

HRESULT ReplayX::AddHeartsPassDirection(int32_t Direction) {
    model_->SetPassDirection(Direction);
    return Shown(S_OK);
}

HRESULT ReplayX::Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                        com::Variant* result) {
    using com::Method;
    using com::Property;
    // Function-local static, built on the first Invoke and shared by every ReplayX; each dispatch
    // id maps to a getter and putter pair or to one method.
    static const com::DispatchTable<ReplayX> table{
        {kDispidBottomHandDirection,
         Property<&ReplayX::get_BottomHandDirection, &ReplayX::put_BottomHandDirection>},
        {kDispidDealerDirection,
         Property<&ReplayX::get_DealerDirection, &ReplayX::put_DealerDirection>},
        {kDispidBoardID, Property<&ReplayX::get_BoardID, &ReplayX::put_BoardID>},
        {kDispidVunerability, Property<&ReplayX::get_Vunerability, &ReplayX::put_Vunerability>},
        {kDispidPlayer, Property<&ReplayX::get_Player, &ReplayX::put_Player>},
        {kDispidRefresh, Method<&ReplayX::Refresh>},
        {kDispidHand, Property<&ReplayX::get_Hand, &ReplayX::put_Hand>},
        {kDispidAddBid, Method<&ReplayX::AddBid>},
        {kDispidAddCard, Method<&ReplayX::AddCard>},
        {kDispidAddResult, Method<&ReplayX::AddResult>},
        {kDispidCommentryBoard, Method<&ReplayX::put_CommentryBoard>},
        {kDispidCommentatorBoard, Method<&ReplayX::put_CommentatorBoard>},
        {kDispidFlagPlayer, Method<&ReplayX::put_FlagPlayer>},
        {kDispidSetSpades, Method<&ReplayX::SetSpades>},
        {kDispidMades, Method<&ReplayX::put_Mades>},
        {kDispidSpadesScores, Method<&ReplayX::put_SpadesScores>},
        {kDispidSetMoneyPlay, Method<&ReplayX::SetMoneyPlay>},
        {kDispidSetHearts, Method<&ReplayX::SetHearts>},
        {kDispidAddHeartsScore, Method<&ReplayX::AddHeartsScore>},
        {kDispidAddHeartsPassCards, Method<&ReplayX::AddHeartsPassCards>},
        {kDispidAddHeartsPassDirection, Method<&ReplayX::AddHeartsPassDirection>},
    };
    return table.Invoke(*this, dispid, args, result);
}

ReplayWidget* ReplayX::MakeWidget() {
    using qtkit::DialogUnits;
    // The widget shares model_, read-only, so each paint reads the model's current state.
    auto* widget = new ReplayWidget(model_);
    for (size_t slot = 0; slot < hand_hosts_.size(); ++slot) {
        const QRect place = kHandPlaces[slot];
        // Hosted controls are embedded at their dialog-unit places, turned into pixels.
        hand_hosts_[slot].Embed(
            widget, DialogUnits::Rect(place.x(), place.y(), place.width(), place.height()));
    }
    board_host_.Embed(widget, DialogUnits::Rect(kBoardPlace.x(), kBoardPlace.y(),
                                                kBoardPlace.width(), kBoardPlace.height()));
    history_host_.Embed(widget, DialogUnits::Rect(kHistoryPlace.x(), kHistoryPlace.y(),
                                                  kHistoryPlace.width(), kHistoryPlace.height()));
    // Connected through context(), so the connection ends with that object; a click raises OnClose
    // with no arguments.
    QObject::connect(widget, &ReplayWidget::CloseClicked, context(),
                     [this] { Fire(replay_events::kOnClose, {}); });
    // First refresh, so the play list and pictures match data fed before the window existed.
    widget->Refresh();
    return widget;
}

HRESULT ReplayX::Shown(HRESULT hr) {
    // Without a window yet, only hr is passed back; the model keeps the data for the first
    // refresh.
    if (ReplayWidget* window = widget()) {
        window->Refresh();
    }
    return hr;
}

}  // namespace tallyview
