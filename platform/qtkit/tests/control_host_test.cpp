#include "platform/qtkit/control_host.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace qtkit {
namespace {

constexpr CLSID kUnregistered = com::GuidLiteral("{0C1F36C4-7A55-4E0B-9A43-2D3A1C0DE001}");

TEST(ControlHost, AClassThatIsNotRegisteredGivesNoControlAndNoWindow) {
    ControlHost host;
    EXPECT_EQ(host.Create(kUnregistered), REGDB_E_CLASSNOTREG);
    com::ComPtr<IUnknown> control;
    EXPECT_EQ(host.Query(IID_IUnknown, &control), E_POINTER);
    EXPECT_EQ(host.Embed(nullptr, QRect(0, 0, 10, 10)), nullptr);
}

}  // namespace
}  // namespace qtkit
