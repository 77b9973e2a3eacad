#pragma once

#include <map>

#include <QWidget>

#include "sundrykit/bitmap.h"

namespace qtkit {
class OwnerDrawButton;
}

namespace controls {

// A control window made of a background picture and owner-drawn buttons placed in dialog
// units, as the bidding box, the bet box and the show-cards control are. A picture smaller
// than the window is continued in the colour of its bottom-right corner.
class ButtonPanel : public QWidget {
  public:
    // `width` and `height` in dialog units.
    ButtonPanel(const sundrykit::ModuleInstance& module, int background, int width, int height,
                QWidget* parent);

    const std::map<int, qtkit::OwnerDrawButton*>& buttons() const { return buttons_; }
    // Redraws every button.
    void RedrawButtons();

  protected:
    // Position and size in dialog units.
    qtkit::OwnerDrawButton* AddButton(int id, const QString& text, int x, int y, int width,
                                      int height);
    virtual void DrawButton(QPainter& painter, int id, bool down) = 0;
    void paintEvent(QPaintEvent* event) override;

  private:
    Bitmap background_;
    std::map<int, qtkit::OwnerDrawButton*> buttons_;
};

}  // namespace controls
