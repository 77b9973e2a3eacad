// Writes the blank card file ("empty.cct") that is delivered with the card dialog: every edit
// box empty, every box unchecked.
#include <cstdio>

#include "tabula1/conventioncard/card_file.h"
#include "tabula1/conventioncard/convention_card.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <empty.cct>\n", argv[0]);
        return 2;
    }
    const conventioncard::ConventionCard blank;
    if (conventioncard::SaveCardFile(argv[1], blank.GetCardText()) !=
        conventioncard::SaveResult::Saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
