#pragma once

#include <QWidget>

#include <functional>
#include <map>

class QAbstractButton;
class QLayout;
class QLabel;

namespace qtkit {
class LimitedInput;
}

namespace conventioncard {

class CardPage;
struct PageScreen;
struct ScreenCell;
struct ScreenFrame;

// One page of the card on screen, built from its screen table and bound to its CardPage: every
// click and edit goes to the model, and the controls show what the model holds.
class CardPageWidget : public QWidget {
    Q_OBJECT

  public:
    CardPageWidget(CardPage& page, const PageScreen& screen, QWidget* parent = nullptr);

    // Shows the model's values again (after a card was read, cleared or shown).
    void Refresh();

  private:
    // A frame with its rows and inner frames, drawn as a box unless it stands in a group's;
    // `has_note` is set when a row holds the note.
    QWidget* MakeFrame(const ScreenFrame& frame, bool boxed, bool& has_note);
    QWidget* MakeCell(const ScreenCell& cell);
    // A card of the leads grid over its mark.
    QLayout* MakeLeadCard(int card, const std::string& letter);

    CardPage& page_;
    std::map<int, QAbstractButton*> buttons_;
    std::map<int, qtkit::LimitedInput*> boxes_;  // the edit boxes and the note
    std::map<int, QLabel*> marks_;
};

}  // namespace conventioncard
