/*
 * A widget that paints its shared TrickCardModel at its top-left corner, using the small face
 * sheet for faces and a separate picture for the empty card. The widget only reads the model, so
 * callers change the model and then ask for a repaint.
 */
#include "controls/cardfan/trick_card_widget.h"

#include "controls/cardfan/cardfan_pictures.h"

#include <QPainter>

#include <utility>

namespace cardfan {

// The model is held as const, so this widget never changes it. Both pictures come from the same
// CardfanPictures source.
TrickCardWidget::TrickCardWidget(std::shared_ptr<const TrickCardModel> model, QWidget* parent)
    : QWidget(parent),
      model_(std::move(model)),
      faces_(CardfanPictures(), kSmallFaceSheet.picture),
      empty_card_(CardfanPictures(), TrickCardModel::kEmptyCardPicture) {}

// One card of the small sheet, the same size a face cell is painted at.
QSize TrickCardWidget::sizeHint() const {
    return QSize(kSmallFaceSheet.card_width, kSmallFaceSheet.card_height);
}

void TrickCardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // For Nothing, the widget paints nothing, and whatever the parent painted shows through.
    switch (model_->drawing()) {
        case TrickCardModel::Drawing::Nothing:
            break;
        case TrickCardModel::Drawing::EmptyCard:
            empty_card_.Draw(painter, 0, 0);
            break;
        case TrickCardModel::Drawing::Face: {
            const FaceCell cell = model_->face();
            // Copies only the card's cell out of the sheet, to the widget's origin.
            faces_.DrawPart(painter, 0, 0, cell.x, cell.y, cell.width, cell.height);
            break;
        }
    }
}

}  // namespace cardfan
