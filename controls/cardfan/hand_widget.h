#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "controls/cardfan/hand_model.h"
#include "sundrykit/bitmap.h"

namespace cardfan {

// The window of the hand control: paints the felt and the cards of a HandModel and turns the
// left mouse button into the model's clicks, reporting the events they raise.
class HandWidget : public QWidget {
  public:
    using EventSink = std::function<void(const HandEvent&)>;

    HandWidget(std::shared_ptr<HandModel> model, EventSink sink, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Asks for the window to be painted again; while one paint is still to come, the changes
    // after the first need no further request.
    void Repaint();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Report(const std::vector<HandEvent>& events);

    std::shared_ptr<HandModel> model_;
    EventSink sink_;
    Bitmap back_;
    Bitmap felt_across_;
    Bitmap felt_upright_;
    Bitmap small_faces_;
    Bitmap large_faces_;
    bool repaint_asked_ = false;
};

}  // namespace cardfan
