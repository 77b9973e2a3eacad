/*
 * Builds the bet box window. It registers every bet's normal and greyed pictures in the shared
 * store, places fourteen owner-drawn buttons from a table of dialog-unit positions, and emits
 * BetSelected for a click only when the model reports a bet. Each paint asks the model again, so a
 * new legal bet shows after a redraw without rebuilding any button.
 */
#include "controls/betpad/bet_box_widget.h"

#include <QPainter>

#include "controls/common/bitmap_store.h"
#include "platform/qtkit/owner_draw_button.h"

namespace betpad {

namespace {

const sundrykit::ModuleInstance kModule{QStringLiteral("betpad")};
constexpr int kBackground = 272;

// Position of each bet's button in dialog units; bet 0 is nil.
struct Place {
    int x, y, width;
};
// Indexed by bet: entry 0 is the wide nil button, and bets 1 to 13 follow in rows of four, four,
// three and two.
constexpr Place kPlaces[] = {{45, 88, 44}, {32, 23, 17}, {50, 23, 17}, {68, 23, 17}, {86, 23, 17},
                             {32, 38, 17}, {50, 38, 17}, {68, 38, 17}, {86, 38, 17}, {41, 53, 17},
                             {59, 53, 17}, {77, 53, 17}, {51, 68, 17}, {69, 68, 17}};

}  // namespace

BetBoxWidget::BetBoxWidget(std::shared_ptr<const BetBoxModel> model,
                           std::shared_ptr<controls::BitmapStore> store, QWidget* parent)
    : ButtonPanel(kModule, kBackground, 136, 127, parent),
      model_(std::move(model)),
      store_(std::move(store)) {
    // The pictures must be in the store before any button paints, because DrawButton looks them up
    // by button id.
    for (const BetPictures& pictures : BetBoxModel::Pictures()) {
        store_->Add(pictures.key, pictures.normal, pictures.not_available);
    }
    for (int bet = 0; bet <= kHighestBet; ++bet) {
        const int id = kNilButton + bet;
        const Place& place = kPlaces[bet];
        qtkit::OwnerDrawButton* button =
            AddButton(id, bet == 0 ? QStringLiteral("NIL") : QStringLiteral("b%1").arg(bet),
                      place.x, place.y, place.width, 15);
        // The model is asked when the click happens, so a bet greyed after the buttons were made
        // is dropped there.
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            if (const auto bet = model_->Click(id)) {
                emit BetSelected(*bet);
            }
        });
    }
}

void BetBoxWidget::DrawButton(QPainter& painter, int id, bool) {
    // The pressed state is ignored, and only availability chooses between the normal picture and
    // the alternate.
    painter.drawPixmap(0, 0, model_->IsAvailable(id) ? store_->Get(id) : store_->GetAlternate(id));
}

}  // namespace betpad
