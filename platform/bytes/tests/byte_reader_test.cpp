/*
 * Tests of ByteReader: field and byte order, sticky failure on a short record, bounds on raw
 * bytes, Skip and Seek, and name fields that end at a NUL or at the field's width.
 */
#include "platform/bytes/byte_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace bytes {
namespace {

TEST(ByteReader, ReadsLittleEndianFieldsInOrder) {
    // The layout is 01 | 34 12 | 78 56 34 12 | FF FF FF FF, eleven bytes that the four reads
    // consume exactly.
    const std::vector<uint8_t> data = {0x01, 0x34, 0x12, 0x78, 0x56, 0x34,
                                       0x12, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteReader reader(data);
    EXPECT_EQ(reader.ReadU8(), 0x01);
    EXPECT_EQ(reader.ReadU16(), 0x1234);
    EXPECT_EQ(reader.ReadU32(), 0x12345678u);
    EXPECT_EQ(reader.ReadI32(), -1);
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ByteReader, ReadPastTheEndFailsAndStaysFailed) {
    const std::vector<uint8_t> data = {1, 2, 3};
    ByteReader reader(data);
    EXPECT_EQ(reader.ReadI32(), 0);
    EXPECT_FALSE(reader.ok());
    // The failed four-byte read did not move the offset.
    EXPECT_EQ(reader.offset(), 0u);
    // Later reads that would fit still fail: the record is already known to be short.
    EXPECT_EQ(reader.ReadU8(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(ByteReader, RawBytesSkipAndSeekAreBounded) {
    const std::vector<uint8_t> data = {1, 2, 3, 4};
    uint8_t out[8] = {};
    {
        ByteReader reader(data);
        EXPECT_FALSE(reader.ReadBytes(out, 5));
        // A failed ReadBytes copies nothing, so out[0] keeps its zero.
        EXPECT_EQ(out[0], 0);
    }
    {
        ByteReader reader(data);
        EXPECT_TRUE(reader.Skip(4));
        // Skip(4) reaches the end exactly, and one byte more fails.
        EXPECT_FALSE(reader.Skip(1));
    }
    {
        ByteReader reader(data);
        EXPECT_TRUE(reader.Seek(3));
        EXPECT_EQ(reader.ReadU8(), 4);
        // Seek(5) lies past the four bytes and fails, while Seek(4) would land exactly at the end
        // and succeed.
        EXPECT_FALSE(reader.Seek(5));
    }
}

struct NameCase {
    const char* label;
    std::vector<uint8_t> field;
    std::string expected;
};

TEST(ByteReader, NameFieldsStopAtNulOrFieldEnd) {
    const NameCase cases[] = {
        {"terminated", {'a', 'b', 0, 'x', 'y'}, "ab"},
        {"full width without terminator",
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm'},
         "abcdefghijklm"},
        {"empty", {0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> data = c.field;
        data.push_back('Z');  // the byte after the field is never part of the name
        ByteReader reader(data);
        EXPECT_EQ(reader.ReadName(c.field.size()), c.expected) << c.label;
        // Reading 'Z' next shows that the whole field width was consumed even when the name
        // stopped earlier.
        EXPECT_EQ(reader.ReadU8(), 'Z') << c.label;
        EXPECT_TRUE(reader.ok()) << c.label;
    }
}

TEST(ByteReader, NameFieldLongerThanRecordFails) {
    const std::vector<uint8_t> data = {'a', 'b', 'c'};
    ByteReader reader(data);
    // Width 13 is more than the three bytes, so the result is empty and the reader is failed.
    EXPECT_EQ(reader.ReadName(13), "");
    EXPECT_FALSE(reader.ok());
}

}  // namespace
}  // namespace bytes
