#pragma once

#include <QWidget>

#include <memory>

#include "controls/cardfan/trick_card_model.h"
#include "sundrykit/bitmap.h"

namespace cardfan {

// The window of the trick-card control: paints what its TrickCardModel shows.
class TrickCardWidget : public QWidget {
  public:
    explicit TrickCardWidget(std::shared_ptr<const TrickCardModel> model,
                             QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<const TrickCardModel> model_;
    Bitmap faces_;
    Bitmap empty_card_;
};

}  // namespace cardfan
