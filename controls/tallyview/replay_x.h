/*
 * Declares ReplayX, which serves IReplayX through EventControl with ReplayWidget as its window,
 * owning the ReplayModel both share along with the hosts and interface pointers of the hosted
 * hand, board and history controls.
 */
#pragma once

#include <array>
#include <memory>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/callpad/callpad_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/common/event_control.h"
#include "controls/tallyview/replay_model.h"
#include "controls/tallyview/replay_widget.h"
#include "controls/tallyview/tallyview_interfaces.h"
#include "platform/qtkit/control_host.h"

namespace tallyview {

// The board replay control: the model of what it was fed, its window, and the four hands, the
// board panel and the bidding history it hosts by class identifier. A hosted control whose
// module is missing leaves its place empty and its calls out.
class ReplayX : public controls::EventControl<IReplayX, ReplayWidget> {
  public:
    ReplayX();
    // Releases the interface pointers before their hosts.
    ~ReplayX() override;

    // Getters return E_POINTER for a null out-pointer; setters hand their value to the model, and
    // some pass it to the history as well.
    HRESULT get_BottomHandDirection(int16_t* direction) override;
    HRESULT put_BottomHandDirection(int16_t direction) override;
    HRESULT get_DealerDirection(int16_t* direction) override;
    HRESULT put_DealerDirection(int16_t direction) override;
    HRESULT get_BoardID(int32_t* board_id) override;
    HRESULT put_BoardID(int32_t board_id) override;
    HRESULT get_Vunerability(int16_t* vulnerability) override;
    HRESULT put_Vunerability(int16_t vulnerability) override;
    HRESULT get_Player(int16_t Direction, std::string* name) override;
    HRESULT put_Player(int16_t Direction, std::string name) override;
    // Lays out the four hands and sets the board panel, then refreshes the window.
    HRESULT Refresh() override;
    HRESULT get_Hand(int16_t Direction, std::string* hand) override;
    HRESULT put_Hand(int16_t Direction, std::string hand) override;
    HRESULT AddBid(int16_t bid, int16_t level, int16_t alert) override;
    HRESULT AddCard(int16_t level, int16_t Suit, int16_t WinsTrick, int16_t Direction,
                    int16_t LeadsTrick, int16_t Time) override;
    HRESULT AddResult(std::string ResultText, int32_t Score, int16_t result, int16_t ScoringMode,
                      int16_t ScoreAdjusted, std::string AdjustedText) override;
    HRESULT put_CommentryBoard(std::string CommentryText) override;
    HRESULT put_CommentatorBoard(std::string CommentatorName) override;
    HRESULT put_FlagPlayer(int16_t Direction, int32_t flag) override;
    HRESULT SetSpades() override;
    HRESULT put_Mades(int16_t dir, int32_t made, int32_t bid) override;
    HRESULT put_SpadesScores(int16_t NSBonus, int16_t EWBonus, int16_t NSBags, int16_t EWBags,
                             int32_t NSScore, int32_t EWScore, int32_t NSPenalty,
                             int32_t EWPenalty) override;
    HRESULT SetMoneyPlay(int32_t bMoneyPlay, int32_t bIsTournament, int16_t nDirection,
                         int32_t bRubber) override;
    HRESULT SetHearts() override;
    HRESULT AddHeartsScore(int32_t Direction, int32_t nScore) override;
    HRESULT AddHeartsPassCards(int32_t Direction, int32_t nCard1, int32_t nCard2,
                               int32_t nCard3) override;
    HRESULT AddHeartsPassDirection(int32_t Direction) override;

    // Routes dispatch ids to the methods above through one shared table.
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    // Builds the window, embeds the hosted controls in it and wires its close button to OnClose.
    ReplayWidget* MakeWidget() override;

  private:
    // Shows the model again; `hr` is given back.
    HRESULT Shown(HRESULT hr);
    // Clears and refills one slot's hand from the model; does nothing if that slot's control was
    // not created.
    void LayOutHand(int slot);

    // Shared with the widget, which holds it as const.
    std::shared_ptr<ReplayModel> model_;
    // By slot: top, bottom, left, right.
    std::array<qtkit::ControlHost, 4> hand_hosts_;
    // Null where the card-fan control could not be created or queried; calls to it are then
    // skipped.
    std::array<com::ComPtr<IHand>, 4> hands_;
    qtkit::ControlHost board_host_;
    // Null when the board control could not be created; Refresh then leaves the board out.
    com::ComPtr<IBoardX> board_;
    qtkit::ControlHost history_host_;
    // Null when the history could not be created; the calls that would feed it then return S_OK or
    // the model's result instead.
    com::ComPtr<IAuctrail> history_;
};

}  // namespace tallyview
