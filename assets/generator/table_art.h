#pragma once

#include <QImage>
#include <QSize>

namespace art {

// Green cloth under a hand.
QImage Felt(QSize size);

// The board square: the four sides coloured by vulnerability (0 none, 1 North-South,
// 2 East-West, 3 both) around a light middle that takes the board number.
QImage BoardPicture(int vulnerability);

// Background of the bidding box: the levels 1 to 7 beside the rows of bid buttons.
QImage BiddingBoxBackground();

// Background of the spades boxes (bet box, show-cards choice). The frame and the spade are
// drawn within `shown`, the part of the picture the box's dialog shows.
QImage SpadesPanel(QSize size, QSize shown);

// The 16 x 15 pictures of the controls' toolbox entries.
enum class ToolboxIcon {
    Hand,
    TrickCard,
    BiddingBox,
    Board,
    History,
    ShowCards,
    BetBox,
    Picture,
    Table
};
QImage ToolboxPicture(ToolboxIcon icon);

}  // namespace art
