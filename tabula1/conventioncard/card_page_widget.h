#pragma once

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAbstractButton;
class QLabel;

namespace qtkit {
class LimitedInput;
}

namespace conventioncard {

class CardBoxStyle;
class CardFrame;
class CardPage;
class CardUnits;
struct PageScreen;
struct ScreenCell;
struct ScreenFrame;

// One page of the card on screen, built from its screen table and bound to its CardPage: every
// click and edit goes to the model, and the controls show what the model holds. Its frames
// stand at their template's rectangles in the units it is placed with; its controls keep the
// kit's sizes.
class CardPageWidget : public QWidget {
    Q_OBJECT

  public:
    // `box_style` draws the page's edit boxes, check boxes and radio buttons, and outlives it.
    CardPageWidget(CardPage& page, const PageScreen& screen, CardBoxStyle& box_style,
                   QWidget* parent = nullptr);

    // How far the page's frames must be stretched, across and down, to hold what they show:
    // 1 each where the template's rectangles hold it.
    QSizeF Stretch() const;
    // Sizes the page and places its frames in `units`.
    void Place(const CardUnits& units);
    // Shows the model's values again (after a card was read, cleared or shown).
    void Refresh();

  private:
    struct Frame {
        const ScreenFrame* frame;
        CardFrame* box;   // null for rows without a box
        QWidget* inside;  // where its rows lie: the box's inner area, or their own
    };

    // Lays the frame's rows out in its inner area.
    void FillFrame(QWidget& inside, const ScreenFrame& frame);
    QWidget* MakeCell(const ScreenCell& cell);
    // A card of the leads grid `left` pixels into its holding, over its mark.
    void PlaceLeadCard(QWidget& holding, int card, const std::string& letter, int left);

    CardPage& page_;
    const PageScreen& screen_;
    CardBoxStyle& box_style_;
    std::vector<Frame> frames_;
    std::map<int, QAbstractButton*> buttons_;
    std::map<int, qtkit::LimitedInput*> boxes_;  // the edit boxes and the note
    std::map<int, QLabel*> marks_;
};

}  // namespace conventioncard
