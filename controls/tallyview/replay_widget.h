#pragma once

#include <array>
#include <memory>

#include <QFont>
#include <QRect>
#include <QWidget>

#include "controls/tallyview/replay_model.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace tallyview {

// Controls of the replay window by id.
inline constexpr int kPlayList = 216;
inline constexpr int kReplayClose = 217;
inline constexpr int kCommentary = 222;
inline constexpr int kPassArrow = 228;
// The hand, board and history places, in dialog units.
inline constexpr std::array<QRect, 4> kHandPlaces = {QRect(103, 21, 231, 41),
                                                     QRect(58, 201, 231, 41), QRect(1, 74, 91, 109),
                                                     QRect(294, 74, 95, 108)};
inline constexpr QRect kBoardPlace(175, 104, 41, 50);
inline constexpr QRect kHistoryPlace(393, 0, 126, 110);

// The replay window (dialog 116): the table picture, the names and marks, the play list, the
// commentary and the lower panel of the edition, read from the model at each paint; the marks,
// the arrow and the commentary, windows of their own, are set when the data changes. The
// hands, the board panel and the bidding history are the control's hosted windows.
class ReplayWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ReplayWidget(std::shared_ptr<const ReplayModel> model, QWidget* parent = nullptr);

    // Shows the model's play list again.
    void Refresh();

  signals:
    void CloseClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowPictures();
    static void ShowPicture(QLabel& label, int& shown, int picture);
    void PaintNames(QPainter& painter);
    void PaintLowerPanel(QPainter& painter);
    void SetUpPlayList();

    std::shared_ptr<const ReplayModel> model_;
    // The seats' letters, the names, and the lower panel with the play list.
    QFont letter_font_;
    QFont name_font_;
    QFont panel_font_;
    QTableWidget* plays_ = nullptr;
    QPlainTextEdit* commentary_ = nullptr;
    // Marks by slot, and the pass arrow.
    std::array<QLabel*, 4> marks_{};
    QLabel* arrow_ = nullptr;
    // The pictures the marks and the arrow show, 0 for none.
    std::array<int, 4> shown_marks_{};
    int shown_arrow_ = 0;
    bool play_list_set_up_ = false;
};

}  // namespace tallyview
