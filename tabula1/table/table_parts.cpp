/*
 * Builds every topic part of a table over one shared TableContext and wires them together. Each
 * part receives references to the parts it depends on. Once all parts exist, some parts are
 * registered as listeners of lower ones, so events raised below reach the parts above that react
 * to them. Registration waits for the constructor body because a listener must be a complete
 * object.
 */
#include "tabula1/table/table_parts.h"

namespace table {

// Members are built in their declaration order in TableParts, not in the order of this list. The
// list follows that order, so every part handed to another part's constructor is already
// constructed.
TableParts::TableParts(TableContext& table)
    : chat(table),
      convention(table),
      results(table),
      round(table),
      video(table),
      claims(table),
      spades(table),
      hands(table, convention, results, spades),
      auction(table, chat, results, spades, hands),
      deal(table, results, round, claims, spades, hands, auction),
      leaving(table, convention, results, video, hands, auction, deal),
      money(table, results, claims, deal, leaving),
      hearts(table, chat, results, hands, deal, money),
      play(table, chat, convention, claims, hands, auction),
      undo(table, chat, results, claims, hands, auction, play),
      teaching(table, chat, convention, claims, hands, auction, play, undo),
      players(table, chat, hands, auction, deal, leaving, money, play, teaching),
      options(table, chat, hands, play, teaching, players),
      opening(table, results, round, claims, auction, leaving, money, teaching, players) {
    // Each event reaches its listeners lowest first.
    claims.AddListener(hands);
    claims.AddListener(play);
    spades.AddListener(auction);
    auction.AddListener(undo);
    deal.AddListener(play);
    deal.AddListener(undo);
    deal.AddListener(opening);
    leaving.AddListener(money);
    leaving.AddListener(teaching);
    hearts.AddListener(undo);
    play.AddListener(undo);
}

}  // namespace table
