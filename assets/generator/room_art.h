#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace art {

// The pictures of the table list and the lobby list. Pictures with a key colour have magenta
// wherever they are transparent; their edges are blended over the background they are shown on.
inline const QColor kKeyColour(255, 0, 255);

// Who sits on a seat of the table list's picture view.
enum class Sitter { Man, Woman, Robot };

// A sitter seen from the seat's side of the table (0 North, 1 East, 2 South, 3 West).
QImage SeatFigure(Sitter sitter, int direction, QSize size);
// An empty chair with its back away from the table.
QImage EmptyChair(int direction, QSize size);
// The table top, 43 x 38, in the cloth colour of its kind.
QImage TableTop(const QColor& cloth);
// The standing kibitzer, 25 x 59.
QImage Kibitzer();

// The role badges of the picture view.
enum class Badge { Teacher, Helper, Staff, Friend, Undesirable, TopPlayer, Newcomer, Director };
QImage SeatBadge(Badge badge, QSize size);

// The list form's images, eight of 11 x 10 on the list's green: friend, undesirable, a man in
// a suit, top player, director call, teacher, helper, staff member.
QImage ListRoles();
// The lobby list's fifteen 16 x 16 player images, keyed with magenta.
QImage PlayerRoles();
// The table chat list's fifteen 16 x 16 line images, keyed with magenta: the marks of
// PlayerRoles for friend, undesirable, director, top player, teacher, helper, staff and
// newcomer, and at 10 the table's own notices; the other places are empty.
QImage ChatIcons();
// The lobby list's Close button, 43 x 26.
QImage CloseButton(bool pressed);
// The 16 x 15 toolbox pictures of the table list and the lobby list.
QImage RoomToolbox(bool lobby);
// The results list's row images, four of 11 x 11 on the list's green: a smiling face, a
// frowning face, a person, a star.
QImage ResultMarks();
// The 16 x 15 toolbox picture of the results list.
QImage ResultsToolbox();
// The board replay's green table, 592 x 421, with a plate for each seat's name along its hand.
QImage ReplayBackground();
// The replay's player marks: 0 a smiling face (9 x 10), 1 a frowning face (11 x 11), 2 a star
// (7 x 7), on transparent.
QImage ReplayMark(int mark);
// The hearts pass arrow, 43 x 43: 0 turning left, 1 turning right, 2 straight ahead.
QImage PassArrow(int direction);

}  // namespace art
