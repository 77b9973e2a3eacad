#pragma once

#include <cstdint>
#include <string>

#include "logging/seat_direction.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/table_context.h"

namespace table {

// Claims: the CLAIM button, the claim dialog, the other players' claim question and the
// server's answer. The button shows its active picture while claiming is possible; at spades
// and hearts tables it is hidden. The question runs from the hand-over, never inside a received
// message; one is open at a time.
class ClaimsPart {
  public:
    // What happens to claims, told to each part above that reacts, in the order they were
    // added; a part overrides the events it reacts to.
    class Listener {
      public:
        // Another player's claim is put to the user.
        virtual void OnClaimAsked() {}
        // A claim was accepted: it ends the play.
        virtual void OnClaimAccepted() {}

      protected:
        ~Listener() = default;
    };

    explicit ClaimsPart(TableContext& table);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    // Remembers the state and draws the active or the idle picture (idle while frozen).
    void EnableClaimButton(bool enabled);
    bool claim_enabled() const { return claim_enabled_; }

    void OnClaim();
    void AcceptRejectClaim(Direction claimant, int tricks, std::string explanation);
    void ClaimRejected(Direction answering, Direction claimant);
    void ClaimAccepted(Direction claimant, int tricks);
    // Ends an open claim question with no answer (a new deal, the table cleared); a question
    // posted and not yet shown is dropped.
    void EndClaimQuestion();
    // A trick was completed: a claim being entered is about a trick that is over, so its
    // dialog ends and the user is asked to claim again.
    void OnTrickEnded();

    // Who the questions and the rejections name: the money-play name or the direction's name.
    std::string QuestionName(Direction direction);

  private:
    void OnAskedClaim(Direction claimant, int tricks, const std::string& explanation);

    TableContext& table_;
    ListenerList<Listener> listeners_;
    bool claim_enabled_ = false;
    bool claim_entry_open_ = false;
    bool claim_question_open_ = false;
    // Counts the questions ended by a new deal, a cleared table or the partner's answer.
    uint64_t questions_ended_ = 0;
};

}  // namespace table
