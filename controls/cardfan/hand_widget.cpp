/*
 * Draws a HandModel and passes mouse input to it. Each paint lays the felt down first, then draws
 * every placement the model lists, either as a face cut from the small or large face sheet or as a
 * card back. Left clicks and double clicks go to the model, which returns the events they raise;
 * Report asks for a repaint and then hands each event to the sink in order. The model keeps the
 * layout, and the widget gives it the current width when constructed and on every resize.
 * repaint_asked_ merges repaint requests: Repaint sets it and paintEvent clears it.
 */
#include "controls/cardfan/hand_widget.h"

#include "controls/cardfan/card_face.h"
#include "controls/cardfan/cardfan_pictures.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace cardfan {

namespace {

const char* const kSelectTip = "Double click to select card";

}  // namespace

HandWidget::HandWidget(std::shared_ptr<HandModel> model, EventSink sink, QWidget* parent)
    : QWidget(parent),
      model_(std::move(model)),
      sink_(std::move(sink)),
      back_(CardfanPictures(), HandModel::kBackPicture),
      felt_across_(CardfanPictures(), HandModel::kFeltAcross),
      felt_upright_(CardfanPictures(), HandModel::kFeltUpright),
      small_faces_(CardfanPictures(), kSmallFaceSheet.picture),
      large_faces_(CardfanPictures(), kLargeFaceSheet.picture) {
    // The model gets the widget's width at construction, and resizeEvent keeps that width current
    // afterwards.
    model_->SetClientWidth(width());
}

QSize HandWidget::sizeHint() const {
    return model_->FeltPicture() == HandModel::kFeltAcross ? QSize(352, 110) : QSize(156, 265);
}

void HandWidget::Repaint() {
    // While a paint is already pending, further changes are covered by it and need no new
    // update().
    if (repaint_asked_) {
        return;
    }
    update();
    // Qt drops the request of a hidden window, which is painted whole once it is shown.
    repaint_asked_ = isVisible() && updatesEnabled();
}

// The tip is offered only while the pointer rests on a card that can be chosen.
bool HandWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The model decides from the pointer's widget coordinates whether a card here can be
        // chosen.
        if (model_->OffersSelection(help->pos().x(), help->pos().y())) {
            QToolTip::showText(help->globalPos(), kSelectTip, this,
                               QRect(help->pos(), QSize(1, 1)));
        } else {
            QToolTip::hideText();
            // Returning true after ignore still keeps QWidget::event from handling this tooltip
            // event.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void HandWidget::paintEvent(QPaintEvent*) {
    // The flag is cleared before drawing, so any change made from now on asks for a new paint.
    repaint_asked_ = false;
    QPainter painter(this);
    Bitmap& felt = model_->FeltPicture() == HandModel::kFeltAcross ? felt_across_ : felt_upright_;
    felt.Draw(painter, 0, 0);
    // Face cells come from the model's face sheet, and the large or small sheet bitmap is chosen
    // to match the model's size.
    Bitmap& faces = model_->large() ? large_faces_ : small_faces_;
    for (const CardPlacement& placement : model_->Placements()) {
        if (model_->faces_shown()) {
            const FaceCell cell = model_->face_sheet().CellOf(placement.card);
            faces.DrawPart(painter, placement.x, placement.y, cell.x, cell.y, cell.width,
                           cell.height);
        } else {
            back_.Draw(painter, placement.x, placement.y);
        }
    }
}

void HandWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QWidget::mousePressEvent(event);
    }
    // The event position is fractional and is rounded to whole pixels before the model hit-tests
    // it.
    const QPoint at = event->position().toPoint();
    Report(model_->Click(at.x(), at.y()));
}

void HandWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QWidget::mouseDoubleClickEvent(event);
    }
    const QPoint at = event->position().toPoint();
    Report(model_->DoubleClick(at.x(), at.y()));
}

void HandWidget::resizeEvent(QResizeEvent* event) {
    model_->SetClientWidth(width());
    QWidget::resizeEvent(event);
}

void HandWidget::Report(const std::vector<HandEvent>& events) {
    // The repaint is requested before any handler runs, because a sink's handler may release the
    // hand while handling the event.
    Repaint();
    for (const HandEvent& event : events) {
        sink_(event);
    }
}

}  // namespace cardfan
