/*
 * Tests PictureBytes, which reads a given number of bytes from a ByteStream into a buffer it holds
 * and writes that buffer to a ByteSink. FailingStream and RecordingSink are in-test streams that
 * fix the HRESULT they answer, so each failure path can be forced, while MemoryByteStream supplies
 * real bytes. The tests pin two rules: a failed read empties what was held, and writing with
 * nothing held makes no write and answers S_OK.
 */
#include "sundrykit/picture_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Eight bytes, so a read of up to 8 succeeds and a read of 9 comes up short.
const std::vector<uint8_t> kPicture = {0x89, 'P', 'N', 'G', 0, 1, 2, 0xFF};

// A stream that fails every read with a given code.
class FailingStream final : public sundrykit::ByteStream {
  public:
    explicit FailingStream(HRESULT result) : result_(result) {}
    // Reports zero bytes read whatever is asked, so with S_OK it behaves like an empty stream.
    HRESULT Read(void*, uint32_t, uint32_t& read) override {
        read = 0;
        return result_;
    }

  private:
    HRESULT result_;
};

TEST(PictureBytes, ReadsTheGivenCountAsRawBytes) {
    sundrykit::MemoryByteStream stream(kPicture);
    PictureBytes picture;
    EXPECT_TRUE(picture.empty());
    // The count equals the stream's size, so every byte is taken.
    EXPECT_EQ(picture.ReadFromStream(stream, 8), S_OK);
    EXPECT_EQ(picture.bytes(), kPicture);

    sundrykit::MemoryByteStream longer(kPicture);
    // Reading fewer bytes from a fresh stream replaces the eight held rather than appending to
    // them.
    EXPECT_EQ(picture.ReadFromStream(longer, 3), S_OK);
    EXPECT_EQ(picture.bytes(), (std::vector<uint8_t>{0x89, 'P', 'N'}));
}

TEST(PictureBytes, FailuresLeaveNothingHeld) {
    struct Case {
        const char* label;
        std::function<HRESULT(PictureBytes&)> read;
        HRESULT expected;
    };
    const Case cases[] = {
        {"short read",
         [](PictureBytes& p) {
             sundrykit::MemoryByteStream stream(kPicture);
             // One byte more than the stream holds: the read falls short and answers E_FAIL.
             return p.ReadFromStream(stream, 9);
         },
         E_FAIL},
        {"stream failure comes back as it came",
         [](PictureBytes& p) {
             // The stream's own code comes back unchanged rather than as E_FAIL.
             FailingStream stream(E_UNEXPECTED);
             return p.ReadFromStream(stream, 4);
         },
         E_UNEXPECTED},
        {"absurd size is refused before allocating",
         [](PictureBytes& p) {
             // This stream would answer S_OK, so E_OUTOFMEMORY can only come from PictureBytes
             // refusing the count itself.
             FailingStream stream(S_OK);
             return p.ReadFromStream(stream, 0xFFFFFFF0u);
         },
         E_OUTOFMEMORY},
    };
    for (const Case& c : cases) {
        PictureBytes picture;
        sundrykit::MemoryByteStream earlier(kPicture);
        // Every case starts with eight bytes held, so empty() afterwards shows that the failure
        // cleared them.
        ASSERT_EQ(picture.ReadFromStream(earlier, 8), S_OK);
        EXPECT_EQ(c.read(picture), c.expected) << c.label;
        EXPECT_TRUE(picture.empty()) << c.label;
    }
}

// A sink that keeps what it is given and answers `result`.
class RecordingSink final : public sundrykit::ByteSink {
  public:
    explicit RecordingSink(HRESULT result) : result_(result) {}
    HRESULT Write(const void* data, uint32_t count, uint32_t& written) override {
        const auto* bytes = static_cast<const uint8_t*>(data);
        kept.insert(kept.end(), bytes, bytes + count);
        // Claims every byte was written even when result_ is a failure code.
        written = count;
        return result_;
    }
    std::vector<uint8_t> kept;

  private:
    HRESULT result_;
};

// The held bytes go to the stream whole in one write, whose result comes back; nothing held
// writes nothing.
TEST(PictureBytes, WritesTheHeldBytesToAStream) {
    PictureBytes picture;
    RecordingSink none(E_FAIL);
    // With nothing held, no write is made, so the sink's E_FAIL is never seen.
    EXPECT_EQ(picture.WriteToStream(none), S_OK);
    EXPECT_TRUE(none.kept.empty());

    sundrykit::MemoryByteStream source(kPicture);
    ASSERT_EQ(picture.ReadFromStream(source, 7), S_OK);
    RecordingSink sink(S_OK);
    EXPECT_EQ(picture.WriteToStream(sink), S_OK);
    EXPECT_EQ(sink.kept, (std::vector<uint8_t>(kPicture.begin(), kPicture.begin() + 7)));
    RecordingSink failing(E_UNEXPECTED);
    // The same seven bytes go to a failing sink, and its code is what WriteToStream answers.
    EXPECT_EQ(picture.WriteToStream(failing), E_UNEXPECTED);
}

}  // namespace
