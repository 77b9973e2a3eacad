#include "tabula1/table/table_parts.h"

#include <array>

namespace table {

TableParts::TableParts(TableContext& table)
    : chat(table),
      convention(table),
      results(table),
      round(table),
      video(table),
      claims(table),
      spades(table),
      deal(table, chat, convention, results, round, claims, spades),
      leaving(table, convention, results, video, deal),
      money(table, results, claims, deal, leaving),
      hearts(table, chat, results, deal, money),
      play(table, chat, convention, results, round, claims, spades, deal, hearts),
      undo(table, chat, results, claims, deal, play),
      teaching(table, chat, convention, claims, deal, play, undo),
      players(table, chat, spades, deal, leaving, money, teaching),
      options(table, chat, deal, play, teaching, players),
      opening(table, results, round, claims, deal, leaving, money, teaching, players) {
    // The deal tells the parts above it highest first, as the table did before they were parts:
    // the teacher's exposed hands are laid out before the received hearts go up, which a new
    // layout would lower, and the Undo button is set before the automatic card is dropped.
    const std::array<DealPart::Listener*, 6> listeners = {&players, &teaching, &undo,
                                                          &play,    &hearts,   &money};
    for (DealPart::Listener* listener : listeners) {
        deal.AddListener(*listener);
    }
    // The other parts' events each reach their listeners lowest first.
    play.AddListener(undo);
    claims.AddListener(deal);
    claims.AddListener(play);
    spades.AddListener(deal);
    spades.AddListener(play);
    spades.AddListener(undo);
    hearts.AddListener(play);
    hearts.AddListener(undo);
    leaving.AddListener(money);
    leaving.AddListener(teaching);
}

}  // namespace table
