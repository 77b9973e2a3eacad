/*
 * Reads the table-notice records that need checks beyond their fields' layout: the player details
 * of 421 and 424, the hearts passes, the rubber board result, the rubber score sheet and the
 * rubber winner. Each Read fills a local record and moves it into `out` only once every check has
 * passed, so a refusal leaves `out` as it was and puts the reason in `problem`. 421 and 424 share
 * ReadDetails, which takes the offsets where they differ from a DetailsLayout.
 */
#include "tabula1/engine/records/table_notice_records.h"

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/rules/direction.h"
#include "wirelink/protocol/base_comm_st.h"

namespace {

using fields::I32At;
using fields::TextAt;

// For example "rubber winner of 100 bytes is short".
std::string Short(size_t size, const char* what) {
    return std::string(what) + " of " + std::to_string(size) + " bytes is short";
}

// Where the fields of 421 and 424 differ: the full name's width and what follows it.
struct DetailsLayout {
    size_t full_name_width;
    size_t country;
    size_t mp_rating;
    // The offset of the picture's byte count; the picture bytes follow it.
    size_t picture_length;
};

// Reads every fixed field before checking the reader once, so a message too short for any of them
// is refused with one reason.
bool ReadDetails(std::span<const uint8_t> message, const DetailsLayout& layout,
                 SelectedKibitzerSt& out, std::string& problem) {
    bytes::ByteReader reader(message);
    SelectedKibitzerSt read;
    read.self_description = TextAt(reader, 41, 51);
    read.preferred_system = TextAt(reader, 92, 16);
    read.self_desc_level = I32At(reader, 108);
    read.user_name = TextAt(reader, 112, BaseCommSt::kNameWidth);
    read.full_name = TextAt(reader, 125, layout.full_name_width);
    read.country = TextAt(reader, layout.country, 20);
    read.mp_rating = I32At(reader, layout.mp_rating);
    // The IMP rating always sits four bytes after the MP rating.
    read.imp_rating = I32At(reader, layout.mp_rating + 4);
    const int32_t length = I32At(reader, layout.picture_length);
    if (!reader.ok()) {
        problem = Short(message.size(), "player details");
        return false;
    }
    // The picture's length is checked against kMaxPlayerPictureSize by fields::ReadPicture, which
    // sets `problem` itself when it refuses.
    if (!fields::ReadPicture(reader, length, kMaxPlayerPictureSize, read.picture, problem)) {
        return false;
    }
    out = std::move(read);
    return true;
}

// Accepts 0 as well as 1 to 52.
bool IsCard(int32_t card) {
    return card >= 0 && card <= 52;
}

}  // namespace

bool SelectedKibitzerSt::Read(std::span<const uint8_t> message, SelectedKibitzerSt& out,
                              std::string& problem) {
    // 421: a 47-byte full name from 125, the country at 172, the ratings at 192 and 196, the
    // picture's length at 200.
    return ReadDetails(message, {47, 172, 192, 200}, out, problem);
}

bool SelectedPlayerViewLobbySt::Read(std::span<const uint8_t> message,
                                     SelectedPlayerViewLobbySt& out, std::string& problem) {
    SelectedPlayerViewLobbySt read;
    // The derived record passes as its SelectedKibitzerSt part, so ReadDetails fills the shared
    // fields; its layout gives a 43-byte full name, the ratings at 202 and 206 and the picture's
    // length at 210.
    if (!ReadDetails(message, {43, 172, 202, 210}, read, problem)) {
        return false;
    }
    // A fresh reader, since ReadDetails kept its own; 168 lies before 210, so a message that
    // passed ReadDetails holds it.
    bytes::ByteReader reader(message);
    read.request_value = I32At(reader, 168);
    out = std::move(read);
    return true;
}

bool HeartsGameAdditionalInfoSt::Read(std::span<const uint8_t> message,
                                      HeartsGameAdditionalInfoSt& out, std::string& problem) {
    if (message.size() < kSize) {
        problem = Short(message.size(), "hearts passing record");
        return false;
    }
    // Reads are limited to the record's 273 bytes, so extra bytes are ignored.
    bytes::ByteReader reader(message.first(kSize));
    HeartsGameAdditionalInfoSt read;
    read.value = I32At(reader, 41);
    for (size_t seat = 0; seat < read.passed.size(); ++seat) {
        // Each seat's pass starts 57 bytes after the last: seat 0 at 45, seat 3 at 216, whose
        // direction at 269 ends at 273.
        const size_t at = 45 + seat * 57;
        Passed& passed = read.passed[seat];
        for (size_t card = 0; card < passed.cards.size(); ++card) {
            passed.cards[card] = I32At(reader, at + 41 + 4 * card);
            // Refuses the whole record on the first bad card rather than clearing it.
            if (!IsCard(passed.cards[card])) {
                problem = "passed card " + std::to_string(passed.cards[card]) + " out of range";
                return false;
            }
        }
        passed.direction = I32At(reader, at + 53);
        if (!IsDirection(passed.direction)) {
            problem = "passing seat " + std::to_string(passed.direction) + " out of range";
            return false;
        }
    }
    out = std::move(read);
    return true;
}

bool RubberBoardResultSt::Read(std::span<const uint8_t> message, RubberBoardResultSt& out,
                               std::string& problem) {
    bytes::ByteReader reader(message);
    RubberBoardResultSt read;
    for (size_t entry = 0; entry < read.points.size(); ++entry) {
        read.points[entry] = I32At(reader, 41 + 4 * entry);
    }
    read.ns_total = I32At(reader, 57);
    read.ew_total = I32At(reader, 61);
    read.board_number = I32At(reader, 65);
    read.vulnerability = I32At(reader, 69);
    read.rubber_end_ns = fields::FlagAt(reader, 73);
    read.rubber_end_ew = fields::FlagAt(reader, 74);
    read.kept[0] = I32At(reader, 75);
    read.kept[1] = I32At(reader, 79);
    // The last field ends at 83, so any shorter message fails here.
    if (!reader.ok()) {
        problem = Short(message.size(), "rubber board result");
        return false;
    }
    // Values outside kVulnerableNone to kVulnerableBoth are refused.
    if (read.vulnerability < kVulnerableNone || read.vulnerability > kVulnerableBoth) {
        problem = "vulnerability " + std::to_string(read.vulnerability) + " out of range";
        return false;
    }
    out = std::move(read);
    return true;
}

bool RubberGameResultToClientSt::Read(std::span<const uint8_t> message,
                                      RubberGameResultToClientSt& out, std::string& problem) {
    bytes::ByteReader reader(message);
    RubberGameResultToClientSt read;
    read.value = I32At(reader, 41);
    const int32_t count = I32At(reader, 45);
    if (!reader.ok()) {
        problem = Short(message.size(), "rubber score sheet");
        return false;
    }
    // The count must be at least 0 and fit the whole 83-byte rows left: with 170 bytes left, 2
    // rows fit and 3 are refused.
    if (count < 0 || static_cast<size_t>(count) > reader.remaining() / kRowSize) {
        problem = std::to_string(count) + " rubber rows do not fit the message";
        return false;
    }
    // The count has been checked against the bytes left, so the row reads below stay inside the
    // message.
    read.rows.resize(static_cast<size_t>(count));
    for (auto& row : read.rows) {
        reader.ReadBytes(row.data(), row.size());
    }
    out = std::move(read);
    return true;
}

bool RubberGameWinnerSt::Read(std::span<const uint8_t> message, RubberGameWinnerSt& out,
                              std::string& problem) {
    if (message.size() < kSize) {
        problem = Short(message.size(), "rubber winner");
        return false;
    }
    // Keeps the first 121 bytes, header included; any bytes after them are dropped.
    out.message.assign(message.begin(), message.begin() + kSize);
    return true;
}
