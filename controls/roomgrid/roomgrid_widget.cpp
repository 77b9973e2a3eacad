/*
 * Hosts one child window for the model's current view. ShowView makes that child from the view's
 * type and makes it again whenever the model reports its view replaced, and resizeEvent keeps the
 * child filling this window.
 */
#include "controls/roomgrid/roomgrid_widget.h"

#include "controls/common/control_lifetime.h"
#include "controls/roomgrid/generic_view.h"
#include "controls/roomgrid/list_view_widget.h"
#include "controls/roomgrid/picture_view.h"
#include "controls/roomgrid/picture_view_widget.h"

namespace roomgrid {

RoomgridWidget::RoomgridWidget(std::shared_ptr<RoomgridModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    resize(kWidth, kHeight);
    model_->SetViewReplaced([this] { ShowView(); });
    ShowView();
}

RoomgridWidget::~RoomgridWidget() {
    // The model is shared and can outlive this window, so the replace callback and the view's
    // change callback are both cleared before it goes.
    model_->SetViewReplaced(nullptr);
    if (model_->view()) {
        model_->view()->SetChanged(nullptr);
    }
}

void RoomgridWidget::ShowView() {
    // The old child goes first; a view of neither known type leaves no child at all.
    controls::DisposeWidget(view_widget_);
    view_widget_ = nullptr;
    TablesView* view = model_->view();
    if (auto* pictures = dynamic_cast<PictureView*>(view)) {
        view_widget_ = new PictureViewWidget(model_, *pictures, this);
    } else if (auto* list = dynamic_cast<GenericView*>(view)) {
        view_widget_ = new ListViewWidget(model_, *list, this);
    }
    if (view_widget_) {
        view_widget_->setGeometry(rect());
        view_widget_->show();
    }
}

void RoomgridWidget::resizeEvent(QResizeEvent*) {
    if (view_widget_) {
        view_widget_->setGeometry(rect());
    }
}

}  // namespace roomgrid
