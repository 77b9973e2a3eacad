/*
 * Holds the rules of the director's dialogs: the eject dialog's enabling and the cutting of its
 * fields, and the adjust-score lists together with ReadAdjustment, which maps the rows chosen in
 * those lists back to a ScoreAdjustment. Each list's order is the order ReadAdjustment reads its
 * rows in.
 */
#include "tabula1/dialogs/models/director_tools.h"

#include "platform/bytes/utf8_text.h"
#include "tabula1/engine/rules/call_codes.h"

namespace dialogs {

namespace {

int RowOf(int row, int rows) {
    // A negative row, or one past the list's end, falls back to row 0.
    return row >= 0 && row < rows ? row : 0;
}

std::vector<std::string> Numbers(int first, int last) {
    std::vector<std::string> numbers;
    // Empty when first is past last.
    for (int number = first; number <= last; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

// Listed in DoublingChoices' order, so row 1 (Doubled) gives engine::kDoubled.
constexpr int kDoublings[3] = {engine::kUndoubled, engine::kDoubled, engine::kRedoubled};

}  // namespace

void EjectDialogModel::NameChanged(const std::string& name) {
    enabled_ = !name.empty();
    // The rejoin box is checked again on every change of the name, an empty name included.
    can_rejoin_ = true;
}

EjectEntry EjectDialogModel::Ok(const std::string& name, const std::string& reason) const {
    return EjectEntry{std::string(bytes::FirstCharacters(name, kNameCharacters)),
                      std::string(bytes::FirstCharacters(reason, kReasonCharacters)), can_rejoin_};
}

std::string AdjustCaption(int board_number) {
    return "Adjust score of board " + std::to_string(board_number);
}

std::vector<std::string> LevelChoices() {
    return Numbers(1, 7);
}

std::vector<std::string> StrainChoices() {
    return {"Clubs", "Diamonds", "Hearts", "Spades", "No trump"};
}

std::vector<std::string> DeclarerChoices() {
    return {"North", "East", "South", "West"};
}

std::vector<std::string> DoublingChoices() {
    return {"Undoubled", "Doubled", "Redoubled"};
}

std::vector<std::string> TrickChoices() {
    return Numbers(0, 13);
}

ScoreAdjustment ReadAdjustment(int level_row, int strain_row, int declarer_row, int doubling_row,
                               int tricks_row, const std::string& reason) {
    ScoreAdjustment adjustment;
    adjustment.level = RowOf(level_row, 7) + 1;
    adjustment.strain = engine::kStrainClubs + RowOf(strain_row, 5);
    // Row 2 gives direction 2, the third entry of DeclarerChoices.
    adjustment.declarer = static_cast<Direction>(RowOf(declarer_row, 4));
    adjustment.doubling = kDoublings[RowOf(doubling_row, 3)];
    adjustment.tricks = RowOf(tricks_row, 14);
    adjustment.reason = std::string(bytes::FirstCharacters(reason, kAdjustReasonCharacters));
    return adjustment;
}

}  // namespace dialogs
