#include "tabula1/table/table_parts.h"

namespace table {

TableParts::TableParts(TableContext& table)
    : chat(table),
      convention(table),
      results(table),
      round(table),
      video(table),
      claims(table, *this),
      spades(table, *this),
      deal(table, chat, convention, results, round, claims, spades, *this),
      leaving(table, convention, results, video, deal, *this),
      money(table, results, claims, deal, leaving),
      hearts(table, chat, results, deal, money, *this),
      play(table, chat, convention, results, round, claims, spades, deal, hearts, *this),
      undo(table, chat, results, claims, deal, play),
      teaching(table, chat, convention, claims, deal, play, undo),
      players(table, chat, spades, deal, leaving, money, teaching),
      options(table, chat, deal, play, teaching, players),
      opening(table, results, round, claims, deal, leaving, money, teaching, players) {}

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

void TableParts::ForgetAutomaticPass() {
    hearts.ForgetAutomaticPass();
}

void TableParts::ShowHeartsSum() {
    hearts.ShowHeartsSum();
}

std::array<int16_t, 3> TableParts::TakeReceivedCardPositions() {
    return hearts.TakeReceivedCardPositions();
}

void TableParts::EndLeaveCountdown() {
    money.EndLeaveCountdown();
}

void TableParts::GiveBackTeacherControl() {
    teaching.GiveBackControlOnLeaving();
}

void TableParts::ForgetDirectorCall() {
    teaching.CancellCallForTD();
}

void TableParts::DropAutomaticCard() {
    play.DropAutomaticCard();
}

void TableParts::SetCurrentDirection(Direction direction) {
    play.SetCurrentDirection(direction);
}

void TableParts::ShowDummy(Direction dummy) {
    play.ShowDummy(dummy);
}

void TableParts::SetSeatOffer(bool offer) {
    players.SetSeatOffer(offer);
}

void TableParts::ShowSeatRoleIcon(Direction direction) {
    players.ShowSeatRoleIcon(direction);
}

void TableParts::CountVacantSeats() {
    teaching.CountVacantSeats();
}

void TableParts::ShowExposedState() {
    teaching.ShowExposedState();
}

void TableParts::ButtonAfterCall(Direction bidder) {
    undo.ButtonAfterCall(bidder);
}

void TableParts::ButtonAtDealStart(KibitzMode mode) {
    undo.ButtonAtDealStart(mode);
}

void TableParts::ButtonAfterScore() {
    undo.ButtonAfterScore();
}

void TableParts::ButtonAfterClear() {
    undo.ButtonAfterClear();
}

void TableParts::EndQuestion() {
    undo.EndQuestion();
}

void TableParts::SetUndoEnabled(bool enabled) {
    undo.SetUndoEnabled(enabled);
}

}  // namespace table
