#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "logging/logging.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/hand_cards_st.h"
#include "tabula1/engine/rules/result_code.h"

// One seat's cards with the card-play rules of bridge, spades and hearts. Slots 0 to count-1
// hold the cards in display order; the latest accepted play can be put back once.
class Hand {
  public:
    static constexpr int32_t kMaxCards = HandCardsSt::kMaxCards;
    static constexpr const char* kDefaultSuitOrder = "SHCD";

    Hand(Logging& log, const std::string& suit_order);
    // A record that is out of range leaves the hand empty (logged).
    Hand(Logging& log, const HandCardsSt& record, const std::string& suit_order);
    virtual ~Hand() = default;

    // Takes the cards as they are, without sorting; refuses (logged, hand unchanged) a record
    // that is out of range.
    bool SetFromRecord(const HandCardsSt& record);
    void CopyFrom(const Hand& other);
    // Letters "C", "D", "H", "S" in display order; held cards are sorted by it, each suit from
    // the ace down, suits missing from the text first.
    void SetSuitOrder(const std::string& suit_order);
    const std::string& GetSuitOrder() const { return suit_order_; }

    const std::array<Card, kMaxCards>& GetCards() const { return cards_; }
    int32_t GetCardCount() const { return count_; }
    Card GetLastPlayedCard() const { return last_played_; }

    // Bridge and spades. `lead_suit` is the suit led to the trick, kNoSuit when this card leads.
    // engine::kSuccess, engine::kIllegalPlay or engine::kCardNotInHand; a refusal changes nothing.
    engine::ResultCode PlayCard(const Card& card, int32_t lead_suit, bool spades_mode,
                                bool spades_broken);
    engine::ResultCode HeartsPlayCard(const Card& card, int32_t lead_suit, bool hearts_broken,
                                      bool first_trick);
    // Puts the latest played card back in its slot; false (hand unchanged) when there is none.
    bool UndoPlay();

  private:
    // engine::kSuccess with the slot of `card` when the hand holds it and it follows suit (the
    // trick led in `lead_suit`); otherwise the refusal, logged.
    engine::ResultCode FindPlayable(const char* operation, const Card& card, int32_t lead_suit,
                                    int32_t& slot);
    bool HoldsOnly(bool (*allowed)(const Card&)) const;
    void Remove(int32_t slot);
    void Sort();
    // Logs a refused card with the suit led when the hand holds another card of it (none
    // named otherwise) and the card's suit, whatever rule refused it.
    engine::ResultCode Refuse(const char* operation, const Card& card, int32_t lead_suit);
    engine::ResultCode Finish(const char* operation, const Card& card, engine::ResultCode result);

    Logging log_;
    std::array<Card, kMaxCards> cards_{};
    int32_t count_ = 0;
    std::string suit_order_;
    Card last_played_;
    int32_t last_index_ = 0;
};
