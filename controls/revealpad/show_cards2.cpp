/*
 * Wraps ShowCardsWidget as the ShowCards2 COM control. The constructor names its interface and
 * event set, Invoke answers from an empty dispatch table, and MakeWidget turns the widget's two
 * button signals into the control's two events.
 */
#include "controls/revealpad/show_cards2.h"

#include "platform/com/dispatch_table.h"

namespace revealpad {

using com::Variant;

namespace {

// The double-nil bet as the show-cards control reports it.
constexpr int16_t kDoubleNilBid = 0;
constexpr int16_t kDoubleNilLevel = 14;
constexpr int16_t kDoubleNilKind = 2;

}  // namespace

// Each control makes one bitmap store and hands it to the widget it makes, which fills it with the
// button pictures.
ShowCards2::ShowCards2()
    : EventControl(IID_IShowCards2, DIID__IShowCards2Events),
      store_(std::make_shared<controls::BitmapStore>(
          sundrykit::ModuleInstance{QStringLiteral("revealpad")})) {}

HRESULT ShowCards2::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    // The control has no members of its own.
    static const com::DispatchTable<ShowCards2> table{};
    return table.Invoke(*this, dispid, args, result);
}

ShowCardsWidget* ShowCards2::MakeWidget() {
    auto* widget = new ShowCardsWidget(store_);
    QObject::connect(widget, &ShowCardsWidget::DoubleNilClicked, context(), [this] {
        Fire(revealpad_events::kOnBidSelected, {Variant(kDoubleNilBid), Variant(kDoubleNilLevel),
                                                Variant(kDoubleNilKind), Variant(int16_t{0})});
    });
    QObject::connect(widget, &ShowCardsWidget::ShowCardsClicked, context(),
                     [this] { Fire(revealpad_events::kOnShowCards, {}); });
    return widget;
}

}  // namespace revealpad
