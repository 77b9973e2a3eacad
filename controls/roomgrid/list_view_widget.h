#pragma once

#include <memory>

#include <QTableWidget>

#include "controls/roomgrid/generic_view.h"
#include "controls/roomgrid/roomgrid_model.h"

namespace roomgrid {

// The list form's window: a report list of the view's rows, with a role image beside each
// player. It keeps the model, which owns the view, alive.
class ListViewWidget : public QTableWidget {
  public:
    ListViewWidget(std::shared_ptr<RoomgridModel> model, GenericView& view, QWidget* parent);

  protected:
    // The rows and columns are measured in the list's font, which its host gives it once the
    // list is placed in its window.
    void changeEvent(QEvent* event) override;

  private:
    // Shows the view's columns and rows again.
    void Refresh();

    std::shared_ptr<RoomgridModel> model_;
    GenericView& view_;
};

}  // namespace roomgrid
