#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QWidget>

#include "controls/tallyview/result_model.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tallyview {

// Controls of the results window by id.
inline constexpr int kOurList = 201;
inline constexpr int kOtherList = 204;
inline constexpr int kReplayButton = 205;
inline constexpr int kClearButton = 206;
inline constexpr int kCaption = 207;
inline constexpr int kTotalsLine = 208;
inline constexpr int kInteractiveReplayButton = 219;
inline constexpr int kTotalLabel = 234;
// The four totals from left to right.
inline constexpr int kTotals[4] = {228, 230, 229, 231};

// The results window: our list, the other tables' list, the totals and the three buttons, as
// the model holds them, in light ink on a dark panel of its own, spread over the size its host
// gives it. It keeps no state of its own: the user's choices go out as signals and the control
// shows the model again with Refresh, which touches only the headings and cells that changed.
// Its lists, labels and buttons are made when it is first shown (a table shows it only on its
// Results page); until then Refresh has nothing to show.
class ResultWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ResultWidget(std::shared_ptr<const ResultModel> model, QWidget* parent = nullptr);

    // Shows the model again.
    void Refresh();
    // A notice with an OK button over the window.
    void ShowNotice(const QString& text);

  signals:
    // The row now selected in the list, -1 for none.
    void OurRowSelected(int index);
    void OtherRowSelected(int index);
    void ReplayClicked();
    void ClearClicked();
    void InteractiveReplayClicked();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Build();
    QLabel* AddLabel(int id, const QString& text, const QRect& units, Qt::Alignment alignment);
    QPushButton* AddButton(int id, const QString& text, const QRect& units);
    QTableWidget* AddList(int id, const QRect& units);
    // Shows `list` in `table`, which shows `shown`; `shown` becomes `list`.
    void ShowList(QTableWidget* table, const ResultList& list, ResultList& shown);
    void ShowHeadings(QTableWidget* table, const ResultList& list);
    void ShowRows(QTableWidget* table, const ResultList& list, const ResultList& shown);
    // Spreads the template's places over the window's width; the two lists share the height
    // the window has beyond the template's.
    void Layout();

    // Each control with its place in the template's dialog units.
    std::vector<std::pair<QWidget*, QRect>> places_;

    std::shared_ptr<const ResultModel> model_;
    QTableWidget* ours_ = nullptr;
    QTableWidget* others_ = nullptr;
    ResultList ours_shown_;
    ResultList others_shown_;
    // While the notice runs its own event loop, its click handler is still on the stack: an
    // end of the window asked for meanwhile waits until the notice is closed.
    bool notifying_ = false;
    bool ended_while_notifying_ = false;
};

}  // namespace tallyview
