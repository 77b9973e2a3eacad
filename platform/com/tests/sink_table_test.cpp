/*
 * Tests SinkTable, which is built from entries of control id, dispatch id and handler.
 * Advise(control id, control, event IID) connects a sink to the control's point for that IID. Each
 * event then reaches the handler matching both ids. Unadvise or destroying the table disconnects
 * the sinks. Source is a control with a single ConnectionPoint for kSinkEvents.
 */
#include "platform/com/sink_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/com/connection_point.h"
#include "testing/log_capture.h"

namespace com {
namespace {

constexpr IID kSinkEvents = GuidLiteral("{3F2FD65F-85B4-43C7-B738-38A78CCF04B8}");

// A control with one event interface.
class Source : public ComObject<IConnectionPointContainer> {
  public:
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override {
        return com::FindConnectionPoint({events.get()}, iid, out);
    }

    ComPtr<ConnectionPoint> events = MakeObject<ConnectionPoint>(kSinkEvents);

  protected:
    void* FindInterface(const IID& iid) override {
        return iid == IID_IConnectionPointContainer ? static_cast<IConnectionPointContainer*>(this)
                                                    : nullptr;
    }
};

TEST(SinkTable, CallsTheHandlerOfTheControlAndDispatchId) {
    std::vector<std::string> calls;
    // Makes a handler that logs its label followed by the first argument read as an int32.
    auto record = [&calls](std::string label) {
        return [&calls, label](const std::vector<Variant>& args) {
            int32_t value = 0;
            args.at(0).GetInt32(&value);
            calls.push_back(label + std::to_string(value));
        };
    };
    ComPtr<Source> hand = MakeObject<Source>();
    ComPtr<Source> box = MakeObject<Source>();
    // Control 1 handles ids 10 and 11; control 2 handles only id 10.
    SinkTable table(
        {{1, 10, record("hand.10:")}, {1, 11, record("hand.11:")}, {2, 10, record("box.10:")}});
    ASSERT_EQ(table.Advise(1, hand->Identity(), kSinkEvents), S_OK);
    ASSERT_EQ(table.Advise(2, box->Identity(), kSinkEvents), S_OK);

    hand->events->Fire(11, {Variant(int32_t{4})});
    box->events->Fire(10, {Variant(int32_t{5})});
    // Control 2 has no entry for id 99, so that event is dropped and only two calls are logged.
    box->events->Fire(99, {Variant(int32_t{6})});
    EXPECT_EQ(calls, (std::vector<std::string>{"hand.11:4", "box.10:5"}));

    table.Unadvise(1);
    // Unadvise(1) removes only control 1's sink.
    EXPECT_TRUE(hand->events->Sinks().empty());
    EXPECT_EQ(box->events->Sinks().size(), 1u);
}

TEST(SinkTable, RefusesAControlWithoutTheEventInterface) {
    ComPtr<Source> control = MakeObject<Source>();
    SinkTable table({});
    // Source has no point for IID_IDispatch, and Advise passes on FindConnectionPoint's
    // CONNECT_E_NOCONNECTION.
    EXPECT_EQ(table.Advise(1, control->Identity(), IID_IDispatch), CONNECT_E_NOCONNECTION);
}

TEST(SinkTable, AHandlerThatThrowsIsLoggedAndAnsweredAsAnException) {
    ComPtr<Source> control = MakeObject<Source>();
    SinkTable table({{1, 3, [](const std::vector<Variant>&) { throw std::runtime_error("bad"); }}});
    ASSERT_EQ(table.Advise(1, control->Identity(), kSinkEvents), S_OK);
    testing_support::LogCapture log;
    // The sink is invoked directly to get its HRESULT. The handler's exception is caught, logged
    // and answered as DISP_E_EXCEPTION.
    EXPECT_EQ(control->events->Sinks()[0]->Invoke(3, {}, nullptr), DISP_E_EXCEPTION);
    EXPECT_TRUE(log.Contains("Invoke - Exception !!! bad"));
}

TEST(SinkTable, GoingAwayDisconnectsItsSinks) {
    ComPtr<Source> control = MakeObject<Source>();
    ComPtr<IDispatch> kept;
    {
        // The handler fails the test if it is ever reached.
        SinkTable table({{1, 3, [](const std::vector<Variant>&) { FAIL(); }}});
        ASSERT_EQ(table.Advise(1, control->Identity(), kSinkEvents), S_OK);
        // Takes an extra reference so the sink outlives the table.
        kept = control->events->Sinks().at(0);
    }
    EXPECT_TRUE(control->events->Sinks().empty());
    // A sink still held elsewhere no longer reaches the table.
    EXPECT_EQ(kept->Invoke(3, {}, nullptr), S_OK);
}

}  // namespace
}  // namespace com
