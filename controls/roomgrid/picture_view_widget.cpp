/*
 * A Qt window for a PictureView. It paints the view's scene, turns scroll bar actions, wheel turns
 * and left clicks into calls on the view, and keeps the scroll bar in step with the view's first
 * row. The view reports changes through the callback set here, which runs Refresh: it sets the
 * bar's range and value and repaints unless the view is in the middle of a batch. Scene icons are
 * loaded once per id and shared.
 */
#include "controls/roomgrid/picture_view_widget.h"

#include <map>

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "sundrykit/bitmap.h"
#include "sundrykit/ql_font.h"

namespace roomgrid {
namespace {

const QColor kBackground(124, 134, 104);
// The part of the window the scenes' ground covers; the rest is the window's own.
const QRect kSceneGround(0, 0, 579, 389);
const QColor kNameColour(240, 212, 181);
// The colour handed to DrawTransparent as the icons' key.
constexpr QRgb kKeyColour = 0xFFFF00FF;

// The scene icons, shared by every picture view of the module and loaded on first use.
Bitmap& SceneIcon(int id) {
    // Function-local static: icons stay loaded for the program's life, and std::map never moves
    // its elements, so the returned reference stays valid.
    static std::map<int, Bitmap> icons;
    auto found = icons.find(id);
    if (found == icons.end()) {
        found = icons.emplace(id, Bitmap(sundrykit::ModuleInstance{"roomgrid"}, id)).first;
    }
    return found->second;
}

// Letters 11 pixels high, of the Swiss family.
QFont SceneFont() {
    QFont font = QLfont(-11, 400, QStringLiteral("Arial")).GetFont();
    // If the named family is missing, Qt's font matching falls back to a sans serif face.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

PictureViewWidget::PictureViewWidget(std::shared_ptr<RoomgridModel> model, PictureView& view,
                                     QWidget* parent)
    : QWidget(parent),
      model_(std::move(model)),
      view_(view),
      scroll_bar_(new QScrollBar(Qt::Vertical, this)) {
    // A repaint erases the whole window first.
    setAutoFillBackground(true);
    // A page on the bar is three rows, matching the view's PageUp and PageDown.
    scroll_bar_->setPageStep(PictureView::kVisibleRows);
    // actionTriggered fires before the slider takes its new value; Scroll then puts the slider
    // back at the row the view chose, so the view's clamping wins.
    connect(scroll_bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
            case QAbstractSlider::SliderSingleStepSub:
                Scroll(ScrollRequest::LineUp);
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                Scroll(ScrollRequest::LineDown);
                break;
            case QAbstractSlider::SliderPageStepSub:
                Scroll(ScrollRequest::PageUp);
                break;
            case QAbstractSlider::SliderPageStepAdd:
                Scroll(ScrollRequest::PageDown);
                break;
            case QAbstractSlider::SliderToMinimum:
                Scroll(ScrollRequest::Top);
                break;
            case QAbstractSlider::SliderToMaximum:
                Scroll(ScrollRequest::Bottom);
                break;
            case QAbstractSlider::SliderMove:
                // While the thumb is dragged, its position is passed as the row to show.
                Scroll(ScrollRequest::ThumbTrack, scroll_bar_->sliderPosition());
                break;
            default:
                break;
        }
    });
    // The view calls this after each of its changes, which keeps the bar and the painting current.
    view_.SetChanged([this] { Refresh(); });
    Refresh();
}

void PictureViewWidget::Scroll(ScrollRequest request, int thumb) {
    view_.OnVScroll(request, thumb);
    // The view may clamp the request, so the slider is set from the row the view actually kept.
    scroll_bar_->setSliderPosition(view_.first_row());
}

void PictureViewWidget::Refresh() {
    // Blocks the bar's signals while its range and value are set, so this sync raises no scroll
    // bar signals.
    const QSignalBlocker block(scroll_bar_);
    scroll_bar_->setRange(0, view_.ScrollMaximum());
    scroll_bar_->setValue(view_.first_row());
    // During a batch the repaint is left out; PictureView::EndUpdate ends with Changed, which
    // brings the refresh.
    if (!view_.updating()) {
        update();
    }
}

void PictureViewWidget::resizeEvent(QResizeEvent*) {
    const int width = scroll_bar_->sizeHint().width();
    // The bar sits against the right edge at full height, as wide as its size hint.
    scroll_bar_->setGeometry(this->width() - width, 0, width, height());
}

void PictureViewWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only the scene area gets the scene colour; the auto-filled background covers the rest.
    painter.fillRect(kSceneGround, kBackground);
    painter.setFont(SceneFont());
    for (const SceneItem& item : view_.Draw()) {
        if (item.kind == SceneItem::Kind::Icon) {
            SceneIcon(item.icon).DrawTransparent(painter, item.x, item.y, kKeyColour);
            continue;
        }
        // Name items are drawn in kNameColour, other text in black, each on one line in a box one
        // cell wide and 14 pixels high.
        painter.setPen(item.kind == SceneItem::Kind::Name ? kNameColour : QColor(Qt::black));
        painter.drawText(QRect(item.x, item.y, PictureView::kCellWidth, 14),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(item.text));
    }
}

void PictureViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint point = event->position().toPoint();
        // Widget coordinates share their origin with the view's cell layout, so they pass straight
        // through.
        view_.OnClick(point.x(), point.y());
    }
}

void PictureViewWidget::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        // Each wheel event moves one row whatever the size of the turn; turning away from the user
        // scrolls up.
        Scroll(delta > 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown);
    }
}

}  // namespace roomgrid
