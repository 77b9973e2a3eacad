#pragma once

#include <memory>

#include <QWidget>

#include "controls/roomgrid/roomgrid_model.h"

namespace roomgrid {

// The table list's window: holds the window of the current form and replaces it when the
// control changes form.
class RoomgridWidget : public QWidget {
  public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 389;

    explicit RoomgridWidget(std::shared_ptr<RoomgridModel> model, QWidget* parent = nullptr);
    ~RoomgridWidget() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Makes the window of the model's current view.
    void ShowView();

    std::shared_ptr<RoomgridModel> model_;
    QWidget* view_widget_ = nullptr;
};

}  // namespace roomgrid
