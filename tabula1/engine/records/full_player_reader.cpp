/*
 * Parses a full-player block once, in the reader's constructor. If parsing fails, the reader is
 * refused with the reason. Afterwards GetPlayerRecord checks the record and hands it out, and the
 * name getters look up the friend and undesirable lists by index. The constructor also keeps spans
 * over the raw bytes of each list, so the reader depends on the caller's block.
 */
#include "tabula1/engine/records/full_player_reader.h"

namespace {

std::string NameAt(const std::vector<ListedNameSt>& names, int index) {
    // An index that is negative or past the count gives an empty name.
    if (index < 0 || static_cast<size_t>(index) >= names.size()) {
        return {};
    }
    return names[static_cast<size_t>(index)].name;
}

}  // namespace

bool FullPlayerBlockSt::Read(std::span<const uint8_t> block, FullPlayerBlockSt& out,
                             std::string& problem) {
    return engine::records::ReadRecord(block, kSize, out, problem,
                                       engine::records::Sized(block, "block"));
}

void FullPlayerBlockSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

// Reads only the 14-byte user name at 44 + 41 = 85 and does not parse the rest of the block.
std::string FullPlayerBlockSt::UserNameIn(std::span<const uint8_t> block) {
    engine::records::FieldReader reader(block);
    std::string name;
    reader.Text(kRecordOffset + 41, 14, name);
    return name;
}

FullPlayerReader::FullPlayerReader(std::span<const uint8_t> block) {
    std::string problem;
    if (!FullPlayerBlockSt::Read(block, block_, problem)) {
        Refuse(std::move(problem));
        return;
    }
    // With two friends, 28 bytes of names follow 508, so the friend span covers 508 to 536 and the
    // undesirable span starts at 536.
    const size_t friends = block_.friends.size() * kNameWidth;
    first_ = block.subspan(kNamesOffset, friends);
    second_ = block.subspan(kNamesOffset + friends, block_.undesirables.size() * kNameWidth);
}

bool FullPlayerReader::GetPlayerRecord(FullPlayerSt& out, std::string& problem) const {
    if (!ok()) {
        problem = this->problem();
        return false;
    }
    // The record is read unchecked in the constructor, so a reader whose record fails these checks
    // still gives out its names.
    const std::string record_problem = engine::records::Problem(block_.player);
    if (!record_problem.empty()) {
        problem = record_problem;
        return false;
    }
    out = block_.player;
    return true;
}

std::string FullPlayerReader::GetFriendName(int index) const {
    return NameAt(block_.friends, index);
}

std::string FullPlayerReader::GetUndesirableName(int index) const {
    return NameAt(block_.undesirables, index);
}
