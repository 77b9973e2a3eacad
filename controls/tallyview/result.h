/*
 * Declares the results-list control, which implements each IResult method and the DISPID-keyed
 * Invoke over one ResultModel and shows that model in the ResultWidget that MakeWidget supplies.
 * All rows, flags and queued events live in the model. Calls made through Invoke pass the play
 * type through the two *ByDispatch helpers. Done then redisplays the model and raises the events
 * it collected.
 */
#pragma once

#include <memory>

#include "controls/common/event_control.h"
#include "controls/tallyview/result_model.h"
#include "controls/tallyview/result_widget.h"
#include "controls/tallyview/tallyview_interfaces.h"

namespace tallyview {

// The results list control: the model of our rows and the other tables' rows, its window, and
// the replay events it raises as _IResultEvents.
class Result : public controls::EventControl<IResult, ResultWidget> {
  public:
    Result();

    HRESULT Init(int32_t scoring_mode, int32_t director, int32_t tournament,
                 int32_t rubber) override;
    HRESULT AddUs(int32_t board_id, int32_t board_number, std::string text, int32_t score,
                  int32_t kibitzing) override;
    // Takes a game_id that the model's ModifyUs has no parameter for.
    HRESULT ModifyUs(int32_t board_id, int32_t game_id, int32_t result, std::string contract,
                     int32_t score) override;
    HRESULT AddGameIDToUs(int32_t board_id, int32_t game_id) override;
    HRESULT GetUsGameID(int32_t board_id, int32_t* game_id) override;
    HRESULT AddThem(int32_t board_id, int32_t game_id, PLAYTYPE type, std::string text,
                    int32_t score, int32_t result) override;
    // Takes a result that the model's ModifyUsExt has no parameter for.
    HRESULT ModifyUsExt(int32_t board_id, std::string text, int32_t score, int32_t result) override;
    HRESULT CheckUsBoardExists(int32_t board_id) override;
    HRESULT SetReplayOff() override;
    HRESULT SetReplayOn() override;
    // The model's SpadesInit has no scoring_mode parameter; the other five values have
    // counterparts there.
    HRESULT SpadesInit(int32_t scoring_mode, int32_t director, int32_t tournament, int32_t team,
                       int32_t money, int32_t rubber) override;
    HRESULT SpadesAddUs(int32_t board_id, int32_t board_number, int32_t ns_score, int32_t ew_score,
                        int32_t ns_bags, int32_t ew_bags, int32_t kibitzing,
                        int32_t my_direction) override;
    HRESULT SpadesModifyUsExt(int32_t board_id, int32_t ns_score, int32_t ew_score, int32_t ns_bags,
                              int32_t ew_bags, int32_t my_direction) override;
    HRESULT SpadesModifyUs(int32_t board_id, int32_t game_id, int32_t ns_result, int32_t ew_result,
                           int32_t ns_score, int32_t ew_score, int32_t my_direction) override;
    HRESULT SpadesAddThem(int32_t board_id, int32_t game_id, PLAYTYPE type, int32_t ns_score,
                          int32_t ew_score, int32_t ns_result, int32_t ew_result,
                          int32_t my_direction) override;
    HRESULT SetMoneyPlay() override;
    HRESULT ClearRabber() override;
    HRESULT SetVugraphOn() override;
    HRESULT DeleteBoard(int32_t board_id) override;
    HRESULT SetCompareAmount4Money(int32_t compare_amount) override;
    // The model's HeartsInit likewise has no scoring_mode parameter.
    HRESULT HeartsInit(int32_t scoring_mode, int32_t director, int32_t tournament, int32_t team,
                       int32_t money) override;
    HRESULT HeartsModifyUsExt(int32_t board_id, int32_t north, int32_t east, int32_t south,
                              int32_t west, int32_t my_direction) override;
    HRESULT HeartsAddUs(int32_t board_id, int32_t board_number, int32_t north, int32_t east,
                        int32_t south, int32_t west, int32_t kibitzing,
                        int32_t my_direction) override;

    // Late-bound entry for the same interface, keyed by DISPID, with the arguments in order.
    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    // Override supplying the ResultWidget type that the EventControl base is parameterised on.
    ResultWidget* MakeWidget() override;

  private:
    // The play type travels through Invoke as a 32-bit integer.
    HRESULT AddThemByDispatch(int32_t board_id, int32_t game_id, int32_t type, std::string text,
                              int32_t score, int32_t result);
    // Same as AddThemByDispatch for the spades row, whose play type also arrives as a 32-bit
    // integer.
    HRESULT SpadesAddThemByDispatch(int32_t board_id, int32_t game_id, int32_t type,
                                    int32_t ns_score, int32_t ew_score, int32_t ns_result,
                                    int32_t ew_result, int32_t my_direction);
    // Shows the model again, then raises the events it made; `hr` is given back.
    HRESULT Done(HRESULT hr);
    void Replay();
    void InteractiveReplay();

    // The control's only state: everything shown or raised is read from this model.
    std::shared_ptr<ResultModel> model_;
};

}  // namespace tallyview
