/*
 * Round-trip tests that write with ByteWriter and read back with ByteReader, plus checks of byte
 * order, name field bounds and PadTo.
 */
#include "platform/bytes/byte_writer.h"

#include <gtest/gtest.h>

#include "platform/bytes/byte_reader.h"

namespace bytes {
namespace {

TEST(ByteWriter, WritesLittleEndianAndReadsBack) {
    ByteWriter writer;
    writer.WriteU8(7).WriteI16(-2).WriteI32(-123456).WriteU32(0xCAFEBABE).WriteF32(1.5f);
    EXPECT_EQ(writer.size(), 1u + 2 + 4 + 4 + 4);
    // -2 as int16 is 0xFFFE, so its low byte FE comes right after the single U8 byte, at offset 1.
    EXPECT_EQ(writer.data()[1], 0xFE);
    EXPECT_EQ(writer.data()[2], 0xFF);

    ByteReader reader(writer.data());
    EXPECT_EQ(reader.ReadU8(), 7);
    EXPECT_EQ(reader.ReadI16(), -2);
    EXPECT_EQ(reader.ReadI32(), -123456);
    EXPECT_EQ(reader.ReadU32(), 0xCAFEBABEu);
    EXPECT_EQ(reader.ReadF32(), 1.5f);
    EXPECT_TRUE(reader.ok());
}

TEST(ByteWriter, DoublesAreLittleEndianIeee) {
    ByteWriter writer;
    writer.WriteF64(-2.5).WriteF64(1e300);
    // -2.5 is 0xC004000000000000.
    EXPECT_EQ(writer.data()[6], 0x04);
    // Bytes 6 and 7 are the high bytes of the first double, the last two in little-endian order.
    EXPECT_EQ(writer.data()[7], 0xC0);
    ByteReader reader(writer.data());
    EXPECT_EQ(reader.ReadF64(), -2.5);
    EXPECT_EQ(reader.ReadF64(), 1e300);
    EXPECT_TRUE(reader.ok());
    // A third read past the 16 written bytes yields 0.0 and fails the reader.
    EXPECT_EQ(reader.ReadF64(), 0.0);
    EXPECT_FALSE(reader.ok());
}

TEST(ByteWriter, NameFieldsAreBoundedAndZeroFilled) {
    ByteWriter writer;
    writer.WriteName("abcdefghijklmnopq", 13).WriteName("ab", 4).WriteField("abcdef", 4);
    const auto& d = writer.data();
    ASSERT_EQ(d.size(), 13u + 4 + 4);
    // The 17-letter name keeps 12 letters plus a zero at 12; "ab" in 4 fills 13 to 16 as a, b, 0,
    // 0; WriteField puts "abcd" at 17 to 20 with no terminator.
    EXPECT_EQ(std::string(d.begin(), d.begin() + 12), "abcdefghijkl");
    EXPECT_EQ(d[12], 0);
    EXPECT_EQ(d[13], 'a');
    EXPECT_EQ(d[15], 0);
    EXPECT_EQ(d[16], 0);
    EXPECT_EQ(std::string(d.begin() + 17, d.end()), "abcd");
}

TEST(ByteWriter, PadToZeroFillsUpToAnOffsetAndNeverShrinks) {
    ByteWriter writer;
    // PadTo(4) after reaching size 8 writes nothing.
    writer.WriteU8(1).PadTo(8).PadTo(4);
    EXPECT_EQ(writer.size(), 8u);
    EXPECT_EQ(writer.data()[1], 0);
    EXPECT_EQ(writer.data()[7], 0);
}

}  // namespace
}  // namespace bytes
