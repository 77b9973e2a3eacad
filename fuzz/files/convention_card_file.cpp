// The convention card file as it lies on disk: any file is loaded without harm, and a card that
// loads is saved to a file that loads as the same card, line breaks aside: a file keeps a line
// break, not the CRs before its LF.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/support/seeds.h"
#include "tabula1/conventioncard/card_file.h"
#include "tabula1/conventioncard/card_items.h"
#include "tabula1/conventioncard/convention_card.h"
#include "tabula1/conventioncard/tests/card_fixtures.h"
#include "testing/scratch_folder.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using conventioncard::CardFileBytes;
    using conventioncard::ConventionCard;
    ConventionCard filled;
    conventioncard::FillCard(filled);
    filled.page(5).Type(632, "one\r\ntwo");
    const std::string text = filled.GetCardText();
    const std::string saved = CardFileBytes(text);
    const std::string header(conventioncard::kCardFileHeader);
    std::string pairs;
    for (int i = 0; i < 4999; ++i) {
        pairs += "\r\n\r\n";
    }
    return {SeedOf(CardFileBytes(ConventionCard().GetCardText())),
            SeedOf(saved),
            SeedOf(saved.substr(header.size())),
            SeedOf(saved.substr(0, saved.size() / 2)),
            SeedOf(std::string(5001, 'a')),
            SeedOf(std::string(10000, 'a')),
            SeedOf(pairs + "a")};
}

}  // namespace fuzzing

namespace {

// Every line break of a value (CRs before an LF) as a single LF, and no CRs at its end, where a
// cut may have fallen between a line break's CRs and its LF.
std::string PlainLineBreaks(const std::string& text) {
    std::string plain;
    for (char c : text) {
        if (c == '\n') {
            while (!plain.empty() && plain.back() == '\r') {
                plain.pop_back();
            }
        }
        plain += c;
    }
    while (!plain.empty() && plain.back() == '\r') {
        plain.pop_back();
    }
    return plain;
}

// The item of `control` as saved and as loaded again: a check the same; a text the same but for
// its line breaks, each of which may have come back a CR longer and so have pushed as many
// characters past the end its box takes.
bool SameItem(const conventioncard::CardPage& saved, const conventioncard::CardPage& loaded,
              int control) {
    if (!saved.IsTextItem(control)) {
        return saved.Checked(control) == loaded.Checked(control);
    }
    const std::string before = PlainLineBreaks(saved.Text(control));
    const std::string after = PlainLineBreaks(loaded.Text(control));
    const auto breaks = static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    return before.starts_with(after) &&
           conventioncard::CharacterCount(before) - conventioncard::CharacterCount(after) <= breaks;
}

const std::filesystem::path& Scratch() {
    static const testing_support::ScratchFolder folder;
    return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace conventioncard;
    const std::filesystem::path file = Scratch() / "input.cct";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const LoadedCard loaded = LoadCardFile(file);
    if (loaded.result == LoadResult::CannotOpen) {
        std::abort();
    }
    if (loaded.result != LoadResult::Read) {
        return 0;
    }
    // Reading a card sets every item, so one pair of cards serves every input.
    static ConventionCard card;
    static ConventionCard reread;
    card.ParseCard(loaded.card_text);
    const std::string written = card.GetCardText();
    const std::filesystem::path saved = Scratch() / "saved.cct";
    if (SaveCardFile(saved, written) != SaveResult::Saved) {
        std::abort();
    }
    const LoadedCard again = LoadCardFile(saved);
    if (again.result != LoadResult::Read) {
        std::abort();
    }
    card.ParseCard(written);
    reread.ParseCard(again.card_text);
    for (int index = 0; index < kPageCount; ++index) {
        for (const PageEntry& entry : card.page(index).table().entries) {
            if (entry.kind == EntryKind::Fixed) {
                continue;
            }
            if (!SameItem(card.page(index), reread.page(index), entry.control)) {
                std::abort();
            }
        }
    }
    return 0;
}
