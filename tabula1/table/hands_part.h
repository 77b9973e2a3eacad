#pragma once

#include <memory>

#include "logging/seat_direction.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/table_context.h"

class Card;
struct Contract;
class GameC;

namespace table {

class ConventionPart;
class ResultsPart;
class SpadesPart;

// The four hands of the deal and what shows at their seats: the cards and their faces, the
// played cards of the trick, the contract picture at the declarer, the trick counts and the
// turn arrow.
class HandsPart : public ClaimsPart::Listener {
  public:
    HandsPart(TableContext& table, ConventionPart& convention, ResultsPart& results,
              SpadesPart& spades);

    void SetHandCards();
    void SetSingleHand(Direction direction, bool show);
    // Lays the game's cards of the direction into its hand control, leaving its faces, spacing
    // and enabling as they are; false when there is no such hand.
    bool PutCards(Direction direction);
    // Faces up with the spacing of the screen position; nothing for a position below 0.
    void ShowFaces(int position);
    // The spacing of a hand that shows its faces at the screen position.
    double FaceSpacing(int position);
    void ShowMyCards();
    // Takes the card out of the direction's hand, which then takes no click; a card the hand
    // does not hold is told in a box.
    void RemoveCard(Direction direction, const Card& card);

    void ShowContractAtDeclarer(const Contract& contract, Direction dummy);
    void ClearContractPictures();
    // The contract picture: kept from its first composition until the deal is cleared.
    void SetContract(const Contract& contract);
    const ContractPicture& ShowContract(const Contract& contract);
    const ContractPicture* contract_picture() const { return contract_picture_.get(); }
    void ForgetContractPicture() { contract_picture_.reset(); }

    // The trick count of the winner's side, and the last trick shown again.
    void UpdateTrickScore(Direction winner, int tricks);

    // The turn arrow moves from the turn shown to `direction`, which it then is.
    void MoveTurnIndicator(Direction direction);
    // No turn arrow shows at any seat.
    void HideTurnIndicators();
    // The direction whose turn shows, none when none.
    Direction turn_shown() const { return turn_shown_; }

    // A deal rebuilt in the middle: the trick counts, the contract at the declarer, the cards
    // of the current trick. RestoreTrick answers whether the dummy is down.
    void RestoreTrickScores(GameC& game);
    void RestoreContract(GameC& game);
    bool RestoreTrick(GameC& game);

  private:
    // What claims tell.
    void OnClaimAsked() override;
    void ShowTrickCount(int position, int count);

    TableContext& table_;
    ConventionPart& convention_;
    ResultsPart& results_;
    SpadesPart& spades_;
    Direction turn_shown_ = engine::kNoSeat;
    std::unique_ptr<ContractPicture> contract_picture_;
};

}  // namespace table
