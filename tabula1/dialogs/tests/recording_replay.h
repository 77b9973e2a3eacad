/*
 * A COM test double for the board replay interface that logs calls instead of drawing them. Each
 * put, Add and Set method and Refresh passes its arguments to Record, which formats them into one
 * string, appends it to calls and returns S_OK; getters and Invoke return E_NOTIMPL. Of and Order
 * read that log back, one member at a time or as the sequence of members. FindInterface answers
 * the replay and IDispatch interfaces with the same pointer.
 */
#pragma once

#include <string>
#include <vector>

#include "controls/tallyview/tallyview_interfaces.h"
#include "platform/com/com_object.h"

namespace dialogs_test {

// A board replay that records every call made to it as "Member(arg,arg,...)", in order.
class RecordingReplay : public com::ComObject<IReplayX> {
  public:
    // Public so tests can read or clear the log directly; entries stay in call order.
    std::vector<std::string> calls;

    // The recorded calls of one member, without its name.
    std::vector<std::string> Of(const std::string& member) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            // Matching on the name plus "(" stops a member from matching a longer member that
            // starts with the same name, such as AddHeartsPass against AddHeartsPassCards.
            if (call.starts_with(member + "(")) {
                // The name, the "(" and the closing ")" are stripped: "put_BoardID(7)" with an
                // 11-letter name starts at 12, takes 14 - 11 - 2 = 1 character, and gives "7".
                found.push_back(call.substr(member.size() + 1, call.size() - member.size() - 2));
            }
        }
        return found;
    }
    // The members in the order they were called, a run of the same member counted once.
    std::vector<std::string> Order() const {
        // Calls AddCard, AddCard, Refresh, AddCard give AddCard, Refresh, AddCard; only adjacent
        // repeats are merged.
        std::vector<std::string> order;
        for (const std::string& call : calls) {
            // Every recorded call has a "(", so the cut always falls at the end of the name.
            const std::string member = call.substr(0, call.find('('));
            if (order.empty() || order.back() != member) {
                order.push_back(member);
            }
        }
        return order;
    }

    // Calls made by dispatch id fail; only the typed members are recorded.
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return E_NOTIMPL;
    }
    HRESULT get_BottomHandDirection(int16_t*) override { return E_NOTIMPL; }
    HRESULT put_BottomHandDirection(int16_t d) override {
        return Record("put_BottomHandDirection", d);
    }
    HRESULT get_DealerDirection(int16_t*) override { return E_NOTIMPL; }
    HRESULT put_DealerDirection(int16_t d) override { return Record("put_DealerDirection", d); }
    HRESULT get_BoardID(int32_t*) override { return E_NOTIMPL; }
    HRESULT put_BoardID(int32_t id) override { return Record("put_BoardID", id); }
    HRESULT get_Vunerability(int16_t*) override { return E_NOTIMPL; }
    HRESULT put_Vunerability(int16_t v) override { return Record("put_Vunerability", v); }
    HRESULT get_Player(int16_t, std::string*) override { return E_NOTIMPL; }
    HRESULT put_Player(int16_t d, std::string name) override {
        return Record("put_Player", d, name);
    }
    HRESULT Refresh() override { return Record("Refresh"); }
    HRESULT get_Hand(int16_t, std::string*) override { return E_NOTIMPL; }
    HRESULT put_Hand(int16_t d, std::string hand) override {
        // Each byte of the hand is recorded as an unsigned decimal, with spaces between bytes. The
        // cast keeps bytes above 127 from printing as negative numbers.
        std::string values;
        for (const char code : hand) {
            values +=
                (values.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(code));
        }
        return Record("put_Hand", d, values);
    }
    HRESULT AddBid(int16_t bid, int16_t level, int16_t alert) override {
        return Record("AddBid", bid, level, alert);
    }
    HRESULT AddCard(int16_t level, int16_t suit, int16_t wins, int16_t d, int16_t leads,
                    int16_t time) override {
        return Record("AddCard", level, suit, wins, d, leads, time);
    }
    HRESULT AddResult(std::string text, int32_t score, int16_t result, int16_t mode,
                      int16_t adjusted, std::string adjusted_text) override {
        // The cast to char makes Text record mode as a single character instead of a number.
        return Record("AddResult", text, score, result, static_cast<char>(mode), adjusted,
                      adjusted_text);
    }
    HRESULT put_CommentryBoard(std::string text) override {
        return Record("put_CommentryBoard", text);
    }
    HRESULT put_CommentatorBoard(std::string name) override {
        return Record("put_CommentatorBoard", name);
    }
    HRESULT put_FlagPlayer(int16_t d, int32_t flag) override {
        return Record("put_FlagPlayer", d, flag);
    }
    HRESULT SetSpades() override { return Record("SetSpades"); }
    HRESULT put_Mades(int16_t d, int32_t made, int32_t bid) override {
        return Record("put_Mades", d, made, bid);
    }
    HRESULT put_SpadesScores(int16_t ns_bonus, int16_t ew_bonus, int16_t ns_bags, int16_t ew_bags,
                             int32_t ns_score, int32_t ew_score, int32_t ns_penalty,
                             int32_t ew_penalty) override {
        return Record("put_SpadesScores", ns_bonus, ew_bonus, ns_bags, ew_bags, ns_score, ew_score,
                      ns_penalty, ew_penalty);
    }
    HRESULT SetMoneyPlay(int32_t money, int32_t tournament, int16_t d, int32_t rubber) override {
        return Record("SetMoneyPlay", money, tournament, d, rubber);
    }
    HRESULT SetHearts() override { return Record("SetHearts"); }
    HRESULT AddHeartsScore(int32_t d, int32_t score) override {
        return Record("AddHeartsScore", d, score);
    }
    HRESULT AddHeartsPassCards(int32_t d, int32_t c1, int32_t c2, int32_t c3) override {
        return Record("AddHeartsPassCards", d, c1, c2, c3);
    }
    HRESULT AddHeartsPassDirection(int32_t d) override {
        return Record("AddHeartsPassDirection", d);
    }

  protected:
    void* FindInterface(const IID& iid) override {
        // Any other interface id gets nullptr.
        return iid == IID_IReplayX || iid == IID_IDispatch ? static_cast<IReplayX*>(this) : nullptr;
    }

  private:
    // Strings are recorded as they are and a char as one character; every other type, including
    // the int16_t arguments, goes through std::to_string.
    static std::string Text(const std::string& value) { return value; }
    static std::string Text(char value) { return std::string(1, value); }
    template <class T>
    static std::string Text(T value) {
        return std::to_string(value);
    }

    template <class... Args>
    HRESULT Record(const std::string& member, Args... args) {
        std::string call = member + "(";
        // The fold adds a "," before every argument but the first, so Record("AddBid", 1, 2, 0)
        // logs "AddBid(1,2,0)", and a call with no arguments logs "Refresh()".
        bool first = true;
        ((call += (first ? "" : ",") + Text(args), first = false), ...);
        calls.push_back(call + ")");
        // Recording never fails, so every recorded member returns S_OK.
        return S_OK;
    }
};

}  // namespace dialogs_test
