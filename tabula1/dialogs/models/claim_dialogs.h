#pragma once

#include <string>

namespace dialogs {

// What the user entered in the claim dialog (CRegisterClaimDlg): the tricks claimed, -1 when
// the dialog was cancelled or ended; the explanation; for a director's or teacher's claim the
// side chosen.
struct ClaimEntry {
    int tricks = -1;
    std::string explanation;
    bool north_south = true;
};

// The claim dialogs (CRegisterClaimDlg and CAcceptClaimDlg), each run modally over the table
// window. Received messages keep being delivered while one is open.
class ClaimDialogs {
  public:
    virtual ~ClaimDialogs() = default;
    // Asks how many of the `tricks_left` tricks the user claims; `side_choice` (a director's or
    // teacher's claim) also asks for which side.
    virtual ClaimEntry RunClaim(int tricks_left, bool side_choice) = 0;
    // Ends an open claim dialog as cancelled.
    virtual void EndClaim() = 0;
    // Shows `claimer` (a direction's name, or a name in a money room) claiming a total of
    // `total` tricks with the explanation: 1 when the user accepts, another value when the user
    // rejects, -1 when it was ended from outside.
    virtual int RunAcceptClaim(const std::string& claimer, int total,
                               const std::string& explanation) = 0;
    // Ends an open claim question with -1.
    virtual void EndAcceptClaim() = 0;
};

}  // namespace dialogs
