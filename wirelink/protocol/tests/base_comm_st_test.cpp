/*
 * Checks the header codec against hand-built byte images. Each field is read from its fixed
 * offset, and short input fails the reader. Names are cut to 12 bytes on write but read whole up
 * to 13. The tests also cover Windows-1252 conversion both ways and the single-field helpers.
 * ByteBuilder puts values at given offsets in a buffer of the given size.
 */
#include "wirelink/protocol/base_comm_st.h"

#include <gtest/gtest.h>

#include "testing/byte_builder.h"

namespace {

using testing_support::ByteBuilder;

TEST(BaseCommSt, ReadsEveryHeaderFieldAtItsOffset) {
    // The fixture is 45 bytes, four more than the header, so the offset check proves that Read
    // stops at byte 41 rather than consuming the rest.
    ByteBuilder fixture(45);
    // The result value is kResultSeatTaken; it is non-zero, so Succeeded must be false.
    fixture.I32(0, 406).I32(4, 11).I32(8, 12).I32(12, 13).I32(16, 14).I32(20, 15);
    fixture.I32(24, static_cast<int32_t>(0x80004000)).Text(28, "TableT7");
    bytes::ByteReader reader(fixture.bytes().data(), fixture.size());
    BaseCommSt header = BaseCommSt::Read(reader);
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.offset(), BaseCommSt::kSize);
    EXPECT_EQ(header.type, 406);
    EXPECT_EQ(header.speeds.speed, (std::array<int32_t, 5>{11, 12, 13, 14, 15}));
    EXPECT_EQ(header.result, static_cast<int32_t>(0x80004000));
    EXPECT_FALSE(header.Succeeded());
    EXPECT_EQ(header.channel_name, "TableT7");
}

TEST(BaseCommSt, ShortMessageFailsTheReader) {
    std::vector<uint8_t> message(BaseCommSt::kSize - 1, 0);
    bytes::ByteReader reader(message.data(), message.size());
    BaseCommSt::Read(reader);
    EXPECT_FALSE(reader.ok());
}

// A name filling all 13 bytes with no terminator still reads back whole through Read, whereas
// ReadChannelName refuses it.
TEST(BaseCommSt, ThirteenCharacterNameIsReadWithinItsField) {
    ByteBuilder fixture(41);
    fixture.I32(0, 500).Text(28, "ABCDEFGHIJKLM");
    bytes::ByteReader reader(fixture.bytes().data(), fixture.size());
    EXPECT_EQ(BaseCommSt::Read(reader).channel_name, "ABCDEFGHIJKLM");
    EXPECT_TRUE(reader.ok());
}

TEST(BaseCommSt, NewHeaderIsZeroAndWritesFortyOneBytes) {
    BaseCommSt header(601);
    header.channel_name = "TableLongName1";
    bytes::ByteWriter writer;
    header.Write(writer);
    ByteBuilder expected(41);
    // The 14-character name is written as its first 12 characters followed by zeros. Every other
    // byte is zero because a new header's speeds and result default to 0.
    expected.I32(0, 601).Text(28, "TableLongNam");
    EXPECT_EQ(writer.data(), expected.bytes());
}

TEST(BaseCommSt, WriteChannelNameTerminatesWithinTheField) {
    // The 0xEE filler shows that bytes 27 and 41, just outside the field, stay untouched while
    // bytes 32 to 40 are zeroed.
    std::vector<uint8_t> message(54, 0xEE);
    WriteChannelName(message, "Room");
    EXPECT_EQ(message[27], 0xEE);
    EXPECT_EQ(std::string(message.begin() + 28, message.begin() + 32), "Room");
    for (size_t i = 32; i < 41; ++i) {
        EXPECT_EQ(message[i], 0) << i;
    }
    EXPECT_EQ(message[41], 0xEE);
    // The longer second name overwrites the first: 16 characters are cut to 12, and byte 40 is the
    // terminator.
    WriteChannelName(message, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(std::string(message.begin() + 28, message.begin() + 40), "ABCDEFGHIJKL");
    EXPECT_EQ(message[40], 0);
}

// The wire holds Windows-1252: twelve accented characters fill the field, and read back whole.
TEST(BaseCommSt, ChannelNamesTravelAsWindows1252) {
    // Each two-byte UTF-8 sequence becomes the single byte 0xE9 on the wire, so 24 UTF-8 bytes
    // exactly fill the 12-byte limit.
    std::string accented;
    for (int i = 0; i < 12; ++i) {
        accented += "\xc3\xa9";
    }
    const std::vector<uint8_t> field(12, 0xE9);
    BaseCommSt header(601);
    header.channel_name = accented;
    bytes::ByteWriter writer;
    header.Write(writer);
    EXPECT_EQ(std::vector<uint8_t>(writer.data().begin() + 28, writer.data().begin() + 40), field);
    bytes::ByteReader reader(writer.data().data(), writer.data().size());
    EXPECT_EQ(BaseCommSt::Read(reader).channel_name, accented);

    std::vector<uint8_t> message(41, 0);
    WriteChannelName(message, accented);
    EXPECT_EQ(std::vector<uint8_t>(message.begin() + 28, message.begin() + 40), field);
    EXPECT_EQ(ReadChannelName(message), accented);
}

// The receiving end routes by the field's name only when the field holds all of it.
TEST(BaseCommSt, ReadChannelNameNeedsTheHeaderAndATerminator) {
    // The byte 0xC9 in the field comes back as the two UTF-8 bytes C3 89, which shows the
    // conversion on read.
    EXPECT_EQ(ReadChannelName(ByteBuilder(41)
                                  .Text(28,
                                        "Table\xc9"
                                        "1")
                                  .bytes()),
              "Table\xc3\x89"
              "1");
    // An all-zero field is a present but empty name. Forty bytes are short of the header, so the
    // result is none; 13 letters leave no terminator, so the result is none.
    EXPECT_EQ(ReadChannelName(ByteBuilder(41).bytes()), "");
    EXPECT_EQ(ReadChannelName(ByteBuilder(40).Text(28, "TableT1").bytes()), std::nullopt);
    EXPECT_EQ(ReadChannelName(ByteBuilder(41).Text(28, "ABCDEFGHIJKLM").bytes()), std::nullopt);
}

TEST(BaseCommSt, ReadMessageTypeNeedsFourBytes) {
    std::vector<uint8_t> message = ByteBuilder(4).I32(0, 801).bytes();
    EXPECT_EQ(ReadMessageType(message), 801);
    message.pop_back();
    EXPECT_EQ(ReadMessageType(message), 0);
}

}  // namespace
