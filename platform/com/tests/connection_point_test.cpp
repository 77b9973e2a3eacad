/*
 * Tests ConnectionPoint. Advise hands out a nonzero cookie. Fire calls the sinks in the order they
 * connected. A sink may be unadvised during Fire, by itself or by another sink. Unknown cookies
 * and sinks lacking the event interface are refused. FindConnectionPoint finds a point by its
 * event IID. RecordingSink logs each call as "dispid:text" and can run an action inside the call.
 */
#include "platform/com/connection_point.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace com {
namespace {

// These are two distinct event ids. Points here are made for kEvents, and a sink built for
// kOtherEvents answers only kOtherEvents and IDispatch.
constexpr IID kEvents = GuidLiteral("{6D491E81-BA15-44D9-93C8-D78F51D8576E}");
constexpr IID kOtherEvents = GuidLiteral("{D8A17D30-2989-48A5-B736-F1864C65BD2F}");

// A sink that records its events and runs an action during each.
class RecordingSink : public ComObject<IDispatch> {
  public:
    explicit RecordingSink(const IID& events = kEvents) : events_(events) {}

    HRESULT Invoke(DISPID dispid, const std::vector<Variant>& args, Variant*) override {
        std::string text;
        // Only the first argument is recorded, so Fire(5, {"hello", 2}) logs "5:hello". A
        // non-string first argument leaves text empty, because GetString's failure is ignored.
        // at(0) throws if no argument is passed.
        args.at(0).GetString(&text);
        calls.push_back(std::to_string(dispid) + ":" + text);
        if (during_call) {
            during_call();
        }
        return S_OK;
    }

    std::vector<std::string> calls;
    std::function<void()> during_call;

  protected:
    // The refusal test builds a sink for kOtherEvents, so asking that sink for kEvents gets null
    // here.
    void* FindInterface(const IID& iid) override {
        return iid == events_ || iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    }

  private:
    IID events_;
};

class ConnectionPointTest : public ::testing::Test {
  protected:
    // Expects Advise to succeed with a nonzero cookie, and returns the cookie for a later
    // Unadvise.
    uint32_t Advise(const ComPtr<RecordingSink>& sink) {
        uint32_t cookie = 0;
        EXPECT_EQ(point_->Advise(static_cast<IDispatch*>(sink.get()), &cookie), S_OK);
        EXPECT_NE(cookie, 0u);
        return cookie;
    }

    ComPtr<ConnectionPoint> point_ = MakeObject<ConnectionPoint>(kEvents);
    ComPtr<RecordingSink> first_ = MakeObject<RecordingSink>();
    ComPtr<RecordingSink> second_ = MakeObject<RecordingSink>();
};

TEST_F(ConnectionPointTest, EverySinkReceivesTheEventInOrderOfConnection) {
    Advise(first_);
    Advise(second_);
    point_->Fire(5, {Variant("hello"), Variant(int32_t{2})});
    EXPECT_EQ(first_->calls, std::vector<std::string>{"5:hello"});
    EXPECT_EQ(second_->calls, std::vector<std::string>{"5:hello"});
    EXPECT_EQ(point_->Sinks().size(), 2u);
}

TEST_F(ConnectionPointTest, ASinkMayUnadviseItselfDuringItsCall) {
    uint32_t cookie = Advise(first_);
    Advise(second_);
    // Kept only to compare addresses after first_ is reset; it is never dereferenced.
    RecordingSink* first = first_.get();
    first_->during_call = [this, cookie] { EXPECT_EQ(point_->Unadvise(cookie), S_OK); };
    // Only the connection keeps the first sink alive while it is called.
    first_.Reset();
    // The first sink unadvises itself inside its own call while the point holds its only
    // reference. The same Fire must still reach the second sink.
    point_->Fire(1, {Variant("a")});
    EXPECT_EQ(second_->calls, std::vector<std::string>{"1:a"});
    point_->Fire(1, {Variant("b")});
    EXPECT_EQ(second_->calls, (std::vector<std::string>{"1:a", "1:b"}));
    EXPECT_EQ(point_->Sinks().size(), 1u);
    // Compares addresses only: the one connection left must not be the first sink.
    EXPECT_NE(point_->Sinks()[0].get(), static_cast<IDispatch*>(first));
}

TEST_F(ConnectionPointTest, ASinkUnadvisedByAnotherDuringTheEventIsNotCalled) {
    Advise(first_);
    uint32_t second = Advise(second_);
    // The first sink is called before the second because it connected first, so its action removes
    // the second sink before the second sink's turn in the same Fire.
    first_->during_call = [this, second] { point_->Unadvise(second); };
    point_->Fire(1, {Variant("a")});
    EXPECT_EQ(first_->calls.size(), 1u);
    EXPECT_TRUE(second_->calls.empty());
}

TEST_F(ConnectionPointTest, RefusesUnknownCookiesAndSinksWithoutTheEventInterface) {
    uint32_t cookie = Advise(first_);
    // Only one Advise has been made on this point, so cookie + 1 was never issued.
    EXPECT_EQ(point_->Unadvise(cookie + 1), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point_->Unadvise(cookie), S_OK);
    // A cookie that was already removed is refused just like an unknown one.
    EXPECT_EQ(point_->Unadvise(cookie), CONNECT_E_NOCONNECTION);

    ComPtr<RecordingSink> stranger = MakeObject<RecordingSink>(kOtherEvents);
    // Starts nonzero so the check below shows that a refused Advise writes 0.
    uint32_t refused = 99;
    EXPECT_EQ(point_->Advise(static_cast<IDispatch*>(stranger.get()), &refused),
              CONNECT_E_CANNOTCONNECT);
    EXPECT_EQ(refused, 0u);
}

TEST_F(ConnectionPointTest, FindsThePointOfItsEventInterface) {
    IConnectionPoint* found = nullptr;
    EXPECT_EQ(FindConnectionPoint({point_.get()}, kEvents, &found), S_OK);
    EXPECT_EQ(found, static_cast<IConnectionPoint*>(point_.get()));
    // A successful FindConnectionPoint hands back a reference, which is released here.
    found->Release();
    EXPECT_EQ(FindConnectionPoint({point_.get()}, kOtherEvents, &found), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace com
