/*
 * Builds the show-cards window on a ButtonPanel. The constructor registers both button pictures in
 * the shared store and forwards each button's click to a signal, and DrawButton paints a button
 * from that store.
 */
#include "controls/revealpad/show_cards_widget.h"

#include <QPainter>

#include "controls/common/bitmap_store.h"
#include "platform/qtkit/owner_draw_button.h"

namespace revealpad {

namespace {

const sundrykit::ModuleInstance kModule{QStringLiteral("revealpad")};
constexpr int kBackground = 250;

}  // namespace

ShowCardsWidget::ShowCardsWidget(std::shared_ptr<controls::BitmapStore> store, QWidget* parent)
    : ButtonPanel(kModule, kBackground, 133, 130, parent), store_(std::move(store)) {
    // These ids are the ones DrawButton later asks the store for.
    store_->Add(kDoubleNilButton, 251);
    store_->Add(kShowCardsButton, 252);
    connect(AddButton(kDoubleNilButton, QStringLiteral("Double NIL"), 45, 47, 44, 17),
            &QAbstractButton::clicked, this, &ShowCardsWidget::DoubleNilClicked);
    connect(AddButton(kShowCardsButton, QStringLiteral("Show Cards"), 45, 66, 44, 17),
            &QAbstractButton::clicked, this, &ShowCardsWidget::ShowCardsClicked);
}

// The pressed flag is ignored, so a button looks the same up or down.
void ShowCardsWidget::DrawButton(QPainter& painter, int id, bool) {
    painter.drawPixmap(0, 0, store_->Get(id));
}

}  // namespace revealpad
