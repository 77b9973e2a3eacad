#pragma once

#include <memory>

#include <QWidget>

#include "controls/callpad/board_info_model.h"

namespace callpad {

// The board information's window: the vulnerability picture, the board number and the
// dealer's "D".
class BoardInfoWidget : public QWidget {
  public:
    explicit BoardInfoWidget(std::shared_ptr<const BoardInfoModel> model,
                             QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<const BoardInfoModel> model_;
};

}  // namespace callpad
