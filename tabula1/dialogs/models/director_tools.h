#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tabula1/dialogs/models/director_dialogs.h"

// The rules of the director's dialogs, without their windows.
namespace dialogs {

// The eject dialog (template 335, "Remove Player"): OK, the reason and the rejoin box are
// enabled while a name is typed; every change of the name checks the box again.
class EjectDialogModel {
  public:
    static constexpr size_t kNameCharacters = 13;
    static constexpr size_t kReasonCharacters = 199;

    void NameChanged(const std::string& name);
    void SetCanRejoin(bool can_rejoin) { can_rejoin_ = can_rejoin; }
    bool enabled() const { return enabled_; }
    bool can_rejoin() const { return can_rejoin_; }
    // OK: the name cut to 13 characters, the reason to 199, and the box.
    EjectEntry Ok(const std::string& name, const std::string& reason) const;

  private:
    bool enabled_ = false;
    bool can_rejoin_ = false;
};

// The adjust-score dialog: its caption and the choices of its lists, in the order shown.
inline constexpr size_t kAdjustReasonCharacters = 255;
std::string AdjustCaption(int board_number);
std::vector<std::string> LevelChoices();
// Clubs to no trump: strains 1 to 5.
std::vector<std::string> StrainChoices();
// North to West: directions 0 to 3.
std::vector<std::string> DeclarerChoices();
// Undoubled, doubled, redoubled: doubling 8, 6, 7.
std::vector<std::string> DoublingChoices();
// 0 to 13 tricks.
std::vector<std::string> TrickChoices();

// The adjustment of the lists' chosen rows (each from 0) and the reason; a row out of its list
// takes the list's first.
ScoreAdjustment ReadAdjustment(int level_row, int strain_row, int declarer_row, int doubling_row,
                               int tricks_row, const std::string& reason);

}  // namespace dialogs
