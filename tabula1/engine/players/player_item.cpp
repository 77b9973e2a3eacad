/*
 * Fills a lobby player only from the fields a lobby entry lists.
 */
#include "tabula1/engine/players/player_item.h"

PlayerItem::PlayerItem(const LobbyPlayerSt& record, Logging& log) : Player(log) {
    log_.SetClassName("BasePlayer");
    TakeListedFields(record);
}
