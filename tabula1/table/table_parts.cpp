#include "tabula1/table/table_parts.h"

#include <array>

namespace table {

TableParts::TableParts(TableContext& table)
    : chat(table),
      convention(table),
      results(table),
      round(table),
      video(table),
      claims(table, *this),
      spades(table, *this),
      deal(table, chat, convention, results, round, claims, spades),
      leaving(table, convention, results, video, deal, *this),
      money(table, results, claims, deal, leaving),
      hearts(table, chat, results, deal, money, *this),
      play(table, chat, convention, results, round, claims, spades, deal, hearts, *this),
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
}

void TableParts::ShowFaces(int position) {
    deal.ShowFaces(position);
}

void TableParts::ShowCallBox(bool shown) {
    deal.ShowCallBox(shown);
}

void TableParts::EnableTurnHand(Direction direction) {
    play.EnableTurnHand(direction);
}

void TableParts::RemoveCard(Direction direction, const Card& card) {
    play.RemoveCard(direction, card);
}

void TableParts::ButtonAfterCard(Direction player, bool lead) {
    undo.ButtonAfterCard(player, lead);
}

void TableParts::GiveBackTeacherControl() {
    teaching.GiveBackControlOnLeaving();
}

void TableParts::ForgetDirectorCall() {
    teaching.CancellCallForTD();
}

void TableParts::EndLeaveCountdown() {
    money.EndLeaveCountdown();
}

void TableParts::DropAutomaticCard() {
    play.DropAutomaticCard();
}

void TableParts::SetUndoEnabled(bool enabled) {
    undo.SetUndoEnabled(enabled);
}

}  // namespace table
