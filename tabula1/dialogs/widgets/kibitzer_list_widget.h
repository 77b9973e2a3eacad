#pragma once

class QListWidget;
class QWidget;

namespace dialogs {

// The kibitzers page of the side tab (template 115): "Click to get kibitzer's info" over the
// sorted kibitzer list 215 at its template's 109 x 144 units, on the side panel's dark ground. The
// list stays the table window's: it reports a changed selection to the table, which asks for that
// kibitzer's details.
class KibitzerListPage {
  public:
    // Lays the page out in `page` and takes `list` into it.
    static void Build(QWidget* page, QListWidget* list);
};

}  // namespace dialogs
