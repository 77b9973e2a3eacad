#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>

#include "controls/auctrail/bidding_history_model.h"

class QLabel;
class QTableWidget;
class QTimer;

namespace auctrail {

// The bidding history's window: the band of names, the grid of calls with its headings, the
// hover tip and the popup tip. Pointer moves and clicks go to the model; what they come to is
// reported as signals.
class BiddingHistoryWidget : public QWidget {
    Q_OBJECT

  public:
    // Window class of the client program's frame, which takes F12 to move the focus to chat.
    static constexpr char kFrameName[] = "Quillory_unique_name";
    static constexpr int kNamesBand = 15;
    static constexpr int kRowHeight = 25;

    // The window shares the model with its control, so that it may outlive the control by the
    // call it is in.
    explicit BiddingHistoryWidget(std::shared_ptr<BiddingHistoryModel> model,
                                  QWidget* parent = nullptr);

    // Shows the model's grid, headings, names and colour.
    void Refresh();
    // Shows `tip` under its cell for `seconds` seconds, restarting the time of an earlier one.
    void ShowPopup(const Tip& tip, int seconds);

  signals:
    void Hovered(short call);
    void ExplanationRequested(short call);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::optional<Cell> CellAt(const QPoint& position) const;
    // Answers whether a column's width changed.
    bool PlaceGrid();
    // Gives the grid's item of `cell` the model's text; answers whether what the cell shows
    // changed.
    bool ShowCell(Cell cell);
    // Rectangle of a cell in the grid's viewport; for column 0 the whole row.
    QRect TipRect(Cell cell) const;
    void ShowHoverTip(const QPoint& position, const QPoint& global_position);
    void EndPopup();

    std::shared_ptr<BiddingHistoryModel> model_;
    QTableWidget* grid_ = nullptr;
    QLabel* popup_ = nullptr;
    QTimer* popup_timer_ = nullptr;
    // The grid's ground as last set; setting a palette makes Qt tell every child of it.
    QColor ground_;
    // What the grid and the band show, as last refreshed: a refresh touches only what differs
    // and redraws nothing when nothing does. No text: the grid has no item there yet.
    struct ShownCell {
        std::optional<std::string> text;
        std::optional<CallEntry> entry;
    };
    std::vector<std::array<ShownCell, BiddingHistoryModel::kColumns>> cells_;
    std::array<std::optional<std::string>, BiddingHistoryModel::kColumns> headings_;
    std::array<std::string, BiddingHistoryModel::kColumns> names_;
};

}  // namespace auctrail
