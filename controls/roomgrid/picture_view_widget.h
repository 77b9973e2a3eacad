#pragma once

#include <memory>

#include <QWidget>

#include "controls/roomgrid/picture_view.h"
#include "controls/roomgrid/roomgrid_model.h"

class QScrollBar;

namespace roomgrid {

// The picture form's window: paints the scenes of the view, scrolls it by whole rows and hands
// it the clicks. It keeps the model, which owns the view, alive.
class PictureViewWidget : public QWidget {
  public:
    PictureViewWidget(std::shared_ptr<RoomgridModel> model, PictureView& view, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Scroll(ScrollRequest request, int thumb = 0);
    // Brings the scroll bar to the view's rows and repaints.
    void Refresh();

    std::shared_ptr<RoomgridModel> model_;
    PictureView& view_;
    QScrollBar* scroll_bar_;
};

}  // namespace roomgrid
