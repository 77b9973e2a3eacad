/*
 * Paints the board information from a model shared with BoardX on each paint event. The
 * vulnerability picture is drawn at the corner, then the board number and the dealer's "D" in
 * black, each centred under its anchor point. The widget only reads the model and never changes
 * it.
 */
#include "controls/callpad/board_info_widget.h"

#include <QPainter>

#include "sundrykit/bitmap.h"
#include "sundrykit/ql_font.h"

namespace callpad {

namespace {

const sundrykit::ModuleInstance kModule{QStringLiteral("callpad")};

// Draws `text` with the middle of its top edge at `anchor`.
void DrawCentred(QPainter& painter, const QString& text, Point anchor) {
    // The rectangle reaches one text width either side of anchor.x, so centring puts the text's
    // middle on the anchor. A 20-pixel text gets x - 20 to x + 20.
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QRect(anchor.x - width, anchor.y, 2 * width, painter.fontMetrics().height()),
                     Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

BoardInfoWidget::BoardInfoWidget(std::shared_ptr<const BoardInfoModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    // Starts at the model's 66 × 81 pixels.
    resize(BoardInfoModel::kWidth, BoardInfoModel::kHeight);
}

void BoardInfoWidget::paintEvent(QPaintEvent*) {
    // Before a Set with a valid vulnerability nothing at all is painted, not even the picture.
    if (!model_->Drawable()) {
        return;
    }
    QPainter painter(this);
    // The picture is loaded for this paint only.
    Bitmap(kModule, model_->PictureId()).Draw(painter, 0, 0);

    const QLfont font(14, 400, QStringLiteral("Verdona"));
    painter.setFont(font.GetFont());
    painter.setPen(Qt::black);
    // Money play hides the number, but the "D" is always drawn.
    if (model_->ShowsNumber()) {
        DrawCentred(painter, QString::fromStdString(model_->number_text()),
                    BoardInfoModel::kNumberAnchor);
    }
    DrawCentred(painter, QStringLiteral("D"), model_->DealerMark());
}

}  // namespace callpad
