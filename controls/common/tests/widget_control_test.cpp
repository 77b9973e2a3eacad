/*
 * Checks what WidgetControl and EventControl give every control, using a bare probe control. The
 * first test walks QueryInterface over each interface the templates answer and checks that
 * GetWidget makes one window and returns it again. The second test follows the window's lifetime.
 * The window fires through the control while the control lives. Once the control is released, the
 * window is hidden but stays until events are processed, and it can no longer reach the control.
 */
#include "controls/common/event_control.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "controls/testing/control_test_support.h"
#include "controls/testing/event_log.h"

namespace controls {
namespace {

constexpr IID IID_IProbe = com::GuidLiteral("{5C0F3E1A-8D2B-4F6E-9A71-2B3C4D5E6F70}");
constexpr IID DIID_IProbeEvents = com::GuidLiteral("{5C0F3E1B-8D2B-4F6E-9A71-2B3C4D5E6F70}");
constexpr IID kStranger = com::GuidLiteral("{5C0F3E1C-8D2B-4F6E-9A71-2B3C4D5E6F70}");
constexpr DISPID kRenamed = 1;

class IProbe : public IDispatch {
  protected:
    ~IProbe() = default;
};

// A control whose window raises kRenamed when its title changes.
class Probe : public EventControl<IProbe, QWidget> {
  public:
    Probe() : EventControl(IID_IProbe, DIID_IProbeEvents) {}

    // The probe has no methods of its own, so every dispatch call is refused.
    HRESULT Invoke(DISPID, const std::vector<com::Variant>&, com::Variant*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

  protected:
    QWidget* MakeWidget() override {
        auto* window = new QWidget;
        // Using context() as the connection's context ends the lambda's connection with the
        // control, so a title change after the control is gone no longer calls Fire on a freed
        // object.
        QObject::connect(window, &QWidget::windowTitleChanged, context(),
                         [this] { Fire(kRenamed, {}); });
        return window;
    }
};

TEST(EventControlTest, AnswersItsInterfacesAndMakesOneWindow) {
    com::ComPtr<Probe> probe = com::MakeObject<Probe>();
    for (const IID& iid :
         {IID_IProbe, IID_IDispatch, IID_IControlWidget, IID_IConnectionPointContainer}) {
        com::ComPtr<IUnknown> answer;
        EXPECT_EQ(probe->QueryInterface(iid, answer.PutVoid()), S_OK);
    }
    com::ComPtr<IUnknown> none;
    EXPECT_EQ(probe->QueryInterface(kStranger, none.PutVoid()), E_NOINTERFACE);

    QWidget* window = probe->GetWidget();
    ASSERT_NE(window, nullptr);
    // A second call returns the window already made instead of making another.
    EXPECT_EQ(probe->GetWidget(), window);
}

TEST(EventControlTest, TheWindowEndsAfterTheControlAndReachesItNoMore) {
    com::ComPtr<Probe> probe = com::MakeObject<Probe>();
    controls_test::EventLog log(static_cast<IProbe*>(probe.get()), DIID_IProbeEvents, {kRenamed});
    QPointer<QWidget> window = probe->GetWidget();
    window->show();
    // Changing the title raises kRenamed with no arguments, which the log records as "1()".
    window->setWindowTitle("raised");
    EXPECT_EQ(log.Take(), std::vector<std::string>{"1()"});

    // Releasing the last reference runs ~WidgetControl, which calls DisposeWidget: the window is
    // hidden now, and its deletion waits for the event loop.
    probe = nullptr;
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isHidden());
    // The control's context object is gone, so this title change reaches no handler and the log
    // stays empty.
    window->setWindowTitle("after the control");
    EXPECT_TRUE(log.Take().empty());

    // Running the event loop carries out the deferred delete, so the QPointer becomes null.
    controls_test::ProcessEvents();
    EXPECT_FALSE(window);
}

}  // namespace
}  // namespace controls
