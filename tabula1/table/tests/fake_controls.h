#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/callpad/callpad_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "platform/com/com_object.h"
#include "platform/com/connection_point.h"

namespace table_control_test {

// A hosted control with one event interface; `Raise` fires an event as the control would.
template <class Interface>
class FakeControl : public com::ComObject<Interface, IConnectionPointContainer> {
  public:
    // The events IID picks the outgoing interface that the single connection point serves; the
    // control's own IID is kept for FindInterface.
    FakeControl(const IID& iid, const IID& events_iid)
        : iid_(iid), events_(com::MakeObject<com::ConnectionPoint>(events_iid)) {}

    // Late-bound calls are refused with E_NOTIMPL, so every value a test reads has come through
    // the typed overrides.
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }
    // The one events point is the only candidate, and com::FindConnectionPoint decides whether
    // `iid` matches it.
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override {
        return com::FindConnectionPoint({events_.get()}, iid, point);
    }
    // Fires through the events point with `dispid` and `args`, as the real control would raise the
    // event.
    void Raise(DISPID dispid, const std::vector<com::Variant>& args) {
        events_->Fire(dispid, args);
    }
    size_t sinks() const { return events_->Sinks().size(); }

  protected:
    // IDispatch gets the same pointer as the control's own interface; any IID other than the three
    // checked yields nullptr.
    void* FindInterface(const IID& iid) override {
        if (iid == iid_ || iid == IID_IDispatch) {
            return static_cast<Interface*>(this);
        }
        if (iid == IID_IConnectionPointContainer) {
            return static_cast<IConnectionPointContainer*>(this);
        }
        return nullptr;
    }

  private:
    IID iid_;
    com::ComPtr<com::ConnectionPoint> events_;
};

// A hand that keeps what it was told; its slots hold control cards 0 to 51, -1 when empty, as
// the hand control's do.
class FakeHand : public FakeControl<IHand> {
  public:
    // All 13 slots start empty, so a test sees only the cards AddCard put in.
    FakeHand() : FakeControl(IID_IHand, DIID__IHandEvents) { cards.fill(-1); }

    std::array<int16_t, 13> cards{};
    int enabled = -1;
    int direction = -1;
    int vertical = 0;
    double spacing = 0;
    // Stays -1 until ShowCards is called, which lets a test tell a hand never told from one told
    // 0.
    int cards_shown = -1;
    int shown = -1;
    int teacher = -1;
    int large_cards = -1;
    double suit_space = -1;
    std::vector<std::string> passing;
    // The cards removed, (slot, card), most recent last; and how many were put back.
    std::vector<std::pair<int16_t, int16_t>> removed;
    int undone = 0;

    HRESULT put_BackColor(OLE_COLOR) override { return S_OK; }
    HRESULT get_BackColor(OLE_COLOR*) override { return S_OK; }
    HRESULT put_FillColor(OLE_COLOR) override { return S_OK; }
    HRESULT get_FillColor(OLE_COLOR*) override { return S_OK; }
    HRESULT put_ForeColor(OLE_COLOR) override { return S_OK; }
    HRESULT get_ForeColor(OLE_COLOR*) override { return S_OK; }
    HRESULT putref_Picture(IDispatch*) override { return S_OK; }
    HRESULT put_Picture(IDispatch*) override { return S_OK; }
    HRESULT get_Picture(IDispatch**) override { return S_OK; }
    HRESULT ShowCards(int32_t show) override {
        cards_shown = show;
        return S_OK;
    }
    // A slot outside 0 to 12 is refused with E_INVALIDARG before the array is touched.
    HRESULT AddCard(int16_t card, int16_t slot) override {
        if (slot < 0 || slot > 12) {
            return E_INVALIDARG;
        }
        cards[static_cast<size_t>(slot)] = card;
        return S_OK;
    }
    HRESULT RemoveCard(int16_t slot) override {
        if (slot < 0 || slot > 12) {
            return E_INVALIDARG;
        }
        // The old card is recorded before the slot is cleared so that UndoCard can put it back;
        // removing an empty slot records -1.
        removed.emplace_back(slot, cards[static_cast<size_t>(slot)]);
        cards[static_cast<size_t>(slot)] = -1;
        return S_OK;
    }
    HRESULT AddSpace(int16_t, float) override { return S_OK; }
    HRESULT SetVerticalMode(int16_t mode) override {
        vertical = mode;
        return S_OK;
    }
    HRESULT GetCard(int16_t slot, int16_t* card) override {
        if (slot < 0 || slot > 12) {
            return E_INVALIDARG;
        }
        *card = cards[static_cast<size_t>(slot)];
        return S_OK;
    }
    HRESULT ShowCtrl(int32_t show) override {
        shown = show;
        return S_OK;
    }
    HRESULT SetCardSpacing(double value) override {
        spacing = value;
        return S_OK;
    }
    HRESULT Enable(int32_t enable) override {
        enabled = enable;
        return S_OK;
    }
    // Takes the engine's card 1 to 52, as the hand control does.
    HRESULT FindCard(int16_t value, int16_t* slot) override {
        // Control cards are one lower than engine cards, so engine card 14 is sought as 13. The
        // value >= 1 check matters: value 0 would seek -1 and match the first empty slot.
        const auto found = std::find(cards.begin(), cards.end(), value - 1);
        *slot = value >= 1 && found != cards.end() ? static_cast<int16_t>(found - cards.begin())
                                                   : static_cast<int16_t>(-1);
        return S_OK;
    }
    // The values 1 to 52 held, in slot order.
    std::vector<int> Held() const {
        // Empty slots are skipped, so slots holding 0 and 12 with the rest empty give {1, 13}.
        std::vector<int> held;
        for (const int16_t card : cards) {
            if (card >= 0) {
                held.push_back(card + 1);
            }
        }
        return held;
    }
    HRESULT GetCardResource(int16_t, int32_t*, int32_t*) override { return S_OK; }
    HRESULT GetCardBitmap(int16_t, std::vector<uint8_t>*) override { return S_OK; }
    HRESULT SetDirection(int16_t value) override {
        direction = value;
        return S_OK;
    }
    // Puts the last removed card back into its slot.
    HRESULT UndoCard() override {
        // Removals are undone last-first; once there are none left the call fails and `undone`
        // does not change.
        if (removed.empty()) {
            return E_FAIL;
        }
        cards[static_cast<size_t>(removed.back().first)] = removed.back().second;
        removed.pop_back();
        ++undone;
        return S_OK;
    }
    HRESULT SetCardsSize(int32_t large) override {
        large_cards = large;
        return S_OK;
    }
    HRESULT ChangeSuitSpace(double space) override {
        suit_space = space;
        return S_OK;
    }
    HRESULT DrawCard(QPainter*, int32_t, int32_t, int32_t) override { return S_OK; }
    HRESULT SetTeacher(int32_t value) override {
        teacher = value;
        return S_OK;
    }
    HRESULT SetHeartsStatusPassing(int32_t on, int16_t first, int16_t second,
                                   int16_t third) override {
        // Each call becomes one "on,first,second,third" string kept in call order; for example (1,
        // 0, 5, 0) is stored as "1,0,5,0".
        passing.push_back(std::to_string(on) + "," + std::to_string(first) + "," +
                          std::to_string(second) + "," + std::to_string(third));
        return S_OK;
    }
};

// A player's picture that counts the times it was told the player left.
class FakePicture : public FakeControl<ISeatcardCtl> {
  public:
    FakePicture() : FakeControl(IID_ISeatcardCtl, DIID__ISeatcardCtlEvents) {}

    int left = 0;
    std::string picture;

    HRESULT SetPicture(std::string* bytes) override {
        // Copies the bytes `bytes` points to, so `bytes` must not be null.
        picture = *bytes;
        return S_OK;
    }
    HRESULT PlayerLeft() override {
        ++left;
        // The picture is cleared as well, so a seat that was left shows as empty as well as
        // counted.
        picture.clear();
        return S_OK;
    }
};

// A bidding history that keeps the bottom seat, the names, the calls ("1S", "1S!", "P", "X",
// "XX") and the hover texts by call number.
class FakeHistory : public FakeControl<IAuctrail> {
  public:
    FakeHistory() : FakeControl(IID_IAuctrail, DIID__IAuctrailEvents) {}

    int my_direction = -1;
    int dealer = -1;
    int highlights = 0;
    std::array<std::string, 4> names;
    std::array<int, 4> hearts_scores{-1, -1, -1, -1};
    std::vector<std::string> calls;
    std::map<int, std::string> hover;
    std::vector<std::string> popups;

    HRESULT get_Dealer(int16_t*) override { return S_OK; }
    HRESULT put_Dealer(int16_t value) override {
        dealer = value;
        // A new dealer starts a new auction, so the calls kept so far are dropped; the hover texts
        // are left as they are.
        calls.clear();
        return S_OK;
    }
    HRESULT AddBid(int16_t bid, int16_t level, int16_t alert) override {
        static const char* const kStrains = "CDHSN";
        // Bid 0 is a pass, 6 a double and 7 a redouble; bids 1 to 5 pick C, D, H, S or N from
        // kStrains, with the level in front. For example, bid 4 at level 1 with an alert gives
        // "1S!".
        std::string call = bid == 0   ? "P"
                           : bid == 6 ? "X"
                           : bid == 7 ? "XX"
                                      : std::to_string(level) + kStrains[bid - 1];
        calls.push_back(call + (alert != 0 ? "!" : ""));
        return S_OK;
    }
    // Takes the last call back with its explanation.
    HRESULT Undo() override {
        if (calls.empty()) {
            return E_FAIL;
        }
        // Hover texts are keyed from 1, so the last call's number equals the count: with three
        // calls, entry 3 is erased before that call is dropped.
        hover.erase(static_cast<int>(calls.size()));
        calls.pop_back();
        return S_OK;
    }
    HRESULT get_HighlightNextBid(int32_t*) override { return S_OK; }
    HRESULT put_HighlightNextBid(int32_t) override {
        // Counts the calls whatever value is passed, so a test checks only how often highlighting
        // was asked for.
        ++highlights;
        return S_OK;
    }
    HRESULT get_HoverText(int16_t number, std::string* text) override {
        *text = hover[number];
        return S_OK;
    }
    HRESULT put_HoverText(int16_t number, const std::string& text) override {
        hover[number] = text;
        return S_OK;
    }
    HRESULT SetColor(int16_t, int16_t, int16_t) override { return S_OK; }
    HRESULT get_UserName(int16_t, std::string*) override { return S_OK; }
    HRESULT put_UserName(int16_t direction, const std::string& name) override {
        // Only seats 0 to 3 are stored; any other direction is refused with E_INVALIDARG.
        if (direction < 0 || direction > 3) {
            return E_INVALIDARG;
        }
        names[static_cast<size_t>(direction)] = name;
        return S_OK;
    }
    HRESULT put_MyDirection(int16_t seat) override {
        my_direction = seat;
        return S_OK;
    }
    HRESULT popup_HoverText(int16_t number, int16_t seconds) override {
        // Each popup is kept as "number,seconds" in call order.
        popups.push_back(std::to_string(number) + "," + std::to_string(seconds));
        return S_OK;
    }
    HRESULT SetSpades() override { return S_OK; }
    HRESULT SetMoneyPlay(int32_t, int16_t) override { return S_OK; }
    HRESULT SetHearts() override { return S_OK; }
    HRESULT AddHeartsScore(int16_t direction, int32_t score) override {
        // Only seats 0 to 3 are stored; the others keep -1, which marks a score never given.
        if (direction < 0 || direction > 3) {
            return E_INVALIDARG;
        }
        hearts_scores[static_cast<size_t>(direction)] = score;
        return S_OK;
    }
};

// The board panel: keeps the last values it was set to.
class FakeBoard : public FakeControl<IBoardX> {
  public:
    FakeBoard() : FakeControl(IID_IBoardX, DIID__ICallpad2Events) {}

    int vulnerability = -1;
    int dealer = -1;
    int board_number = -1;

    // The fourth argument is ignored; only vulnerability, dealer and board number are kept.
    HRESULT Set(int16_t vun, int16_t dealer_place, int32_t board, int32_t) override {
        vulnerability = vun;
        dealer = dealer_place;
        board_number = board;
        return S_OK;
    }
};

}  // namespace table_control_test
