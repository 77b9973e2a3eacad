/*
 * A Board that keeps a second log tagged with the class name BoardC.
 */
#include "tabula1/engine/rules/board_c.h"

BoardC::BoardC(Logging& log, bool hearts) : Board(log, hearts), board_log_(log) {
    board_log_.SetClassName("BoardC");
}
