/*
 * Tests `ControlHost` creating a control by class identifier from a registered test module. The
 * created control is queried for `IDispatch`, asked to embed and released. An unregistered class
 * gives the registration error, a log line, no control, `E_POINTER` from `Query` and nothing from
 * `Embed`.
 */
#include "platform/qtkit/control_host.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/com/dispatch.h"
#include "platform/com/module_loader.h"
#include "testing/log_capture.h"

namespace qtkit {
namespace {

constexpr CLSID kUnregistered = com::GuidLiteral("{0C1F36C4-7A55-4E0B-9A43-2D3A1C0DE001}");
// The test module's object, which has no window.
constexpr CLSID kPinger = com::GuidLiteral("{95F867BE-8B96-40D2-A680-A9441F8A66A0}");

TEST(ControlHost, CreatesARegisteredClassFromItsModule) {
    // Registers the test module's file so that `kPinger` resolves when created.
    ASSERT_EQ(com::RegisterModuleFile(COMTEST_MODULE), S_OK);
    ControlHost host;
    ASSERT_EQ(host.Create(kPinger), S_OK);
    ASSERT_NE(host.control(), nullptr);
    com::ComPtr<IDispatch> dispatch;
    EXPECT_EQ(host.Query(IID_IDispatch, &dispatch), S_OK);
    EXPECT_TRUE(dispatch);
    // An object without a window places nothing.
    EXPECT_EQ(host.Embed(nullptr, QRect(0, 0, 10, 10)), nullptr);
    host.Release();
    // After `Release` the host holds no control.
    EXPECT_EQ(host.control(), nullptr);
}

TEST(ControlHost, AClassThatIsNotRegisteredGivesNoControlAndALogLine) {
    testing_support::LogCapture log;
    ControlHost host;
    // The failing HRESULT is returned unchanged to the caller.
    EXPECT_EQ(host.Create(kUnregistered), REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(
        log.Contains("ControlHost - Create: cannot create control "
                     "{0C1F36C4-7A55-4E0B-9A43-2D3A1C0DE001}: 0x80040154"));
    EXPECT_EQ(host.control(), nullptr);
    com::ComPtr<IUnknown> control;
    // With no control, `Query` fails with `E_POINTER` rather than querying.
    EXPECT_EQ(host.Query(IID_IUnknown, &control), E_POINTER);
    EXPECT_EQ(host.Embed(nullptr, QRect(0, 0, 10, 10)), nullptr);
}

}  // namespace
}  // namespace qtkit
