/*
 * Tests the pooled send buffers and SocketOutput, which writes frames through a WriteSome callback
 * and parks whatever the socket does not take in a pool buffer. CBuffers hands out fixed-size
 * buffers by index, and SendBufferPool adds a small pool that is asked first. FakeSocket takes a
 * set number of bytes and then reports would-block, or fails outright. The tests check that output
 * keeps its order across partial flushes, and that errors return the parked buffer to the pool.
 */
#include "wirelink/send_buffers.h"

#include <gtest/gtest.h>

#include "testing/log_capture.h"
#include "wirelink/socket_output.h"

namespace wirelink {
namespace {

TEST(SendBufferPool, FreedIndexGoesToTheBackAndSmallPoolIsAskedFirst) {
    // Indices 0 and 1 are taken, then 0 is freed and goes behind the still-free 2, so the next two
    // gets give 2 and then 0, after which the pool is empty.
    CBuffers pool(3, 8, false);
    PoolBuffer* first = pool.GetBuffer(8);
    ASSERT_EQ(pool.GetBuffer(8)->index(), 1u);
    pool.FreeBuffer(first);
    EXPECT_EQ(pool.GetBuffer(1)->index(), 2u);
    EXPECT_EQ(pool.GetBuffer(1)->index(), 0u);
    EXPECT_EQ(pool.GetBuffer(1), nullptr);
    EXPECT_EQ(pool.GetBuffer(9), nullptr);

    SendBufferPool both(100, 1, 1, 10);
    PoolBuffer* small = both.GetBuffer(5);
    EXPECT_TRUE(small->small_pool());
    std::vector<uint8_t> bytes(8, 1);
    ASSERT_TRUE(small->Put(bytes));
    // The append brings the buffer to 16 bytes; afterwards the same pointer reports a buffer
    // outside the small pool that holds all 16 in order.
    ASSERT_TRUE(both.Append(small, bytes));
    EXPECT_FALSE(small->small_pool());
    EXPECT_EQ(small->Waiting().size(), 16u);
    EXPECT_EQ(both.available_count(), 1u);
}

// A socket that takes a set number of bytes, then would block; or fails.
struct FakeSocket {
    size_t room = 0;
    bool broken = false;
    std::vector<uint8_t> taken = {};

    WriteSome Writer() {
        return [this](std::span<const uint8_t> bytes, std::error_code& error) -> size_t {
            if (broken) {
                error = std::make_error_code(std::errc::connection_reset);
                return 0;
            }
            // Takes up to room bytes and reports would-block whenever it takes fewer than it was
            // given, as a non-blocking socket does.
            size_t count = std::min(room, bytes.size());
            taken.insert(taken.end(), bytes.begin(), bytes.begin() + static_cast<long>(count));
            room -= count;
            if (count < bytes.size()) {
                error = std::make_error_code(std::errc::operation_would_block);
            }
            return count;
        };
    }
};

std::vector<uint8_t> Bytes(size_t count, uint8_t first) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<uint8_t>(first + i);
    }
    return bytes;
}

class SocketOutputTest : public ::testing::Test {
  protected:
    Logging log_;
    // The tests rely on this pool having a single buffer: a parked rest takes it, and
    // available_count returns to 1 once the rest is written or dropped.
    SendBufferPool pool_{10240, 1};
};

TEST_F(SocketOutputTest, RefusedRestsLeaveInOrderAndAPartialFlushKeepsTheRest) {
    FakeSocket socket{.room = 30};
    SocketOutput output(pool_, log_, 7);
    std::vector<uint8_t> first = Bytes(50, 0);
    std::vector<uint8_t> second = Bytes(40, 100);
    // 30 of the first 50 bytes go out and 20 are parked; the whole second write then joins them
    // behind, so 60 bytes wait in order.
    ASSERT_TRUE(output.Write(first, socket.Writer()));
    ASSERT_TRUE(output.Write(second, socket.Writer()));
    EXPECT_TRUE(output.waiting());
    EXPECT_EQ(socket.taken.size(), 30u);

    socket.room = 25;
    // 25 of the 60 leave; 35 stay parked, so waiting is still true.
    ASSERT_TRUE(output.Flush(socket.Writer()));
    EXPECT_TRUE(output.waiting());
    socket.room = 1000;
    ASSERT_TRUE(output.Flush(socket.Writer()));
    EXPECT_FALSE(output.waiting());

    std::vector<uint8_t> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(socket.taken, expected);
    EXPECT_EQ(pool_.available_count(), 1u);
}

TEST_F(SocketOutputTest, SecondBlockedSocketCannotParkAndErrorsDropTheSocket) {
    FakeSocket blocked_a{.room = 0};
    FakeSocket blocked_b{.room = 0};
    SocketOutput a(pool_, log_, 1);
    SocketOutput b(pool_, log_, 2);
    EXPECT_TRUE(a.Write(Bytes(10, 0), blocked_a.Writer()));
    // b needs a buffer to park its 10 bytes, but a holds the pool's only one, so b's write fails.
    EXPECT_FALSE(b.Write(Bytes(10, 0), blocked_b.Writer()));

    FakeSocket broken{.broken = true};
    // A write error ends the output: the parked bytes are dropped and the buffer goes back to the
    // pool.
    EXPECT_FALSE(a.Flush(broken.Writer()));
    EXPECT_FALSE(a.waiting());
    EXPECT_EQ(pool_.available_count(), 1u);
}

TEST_F(SocketOutputTest, LargestFrameIsWrittenAndALongerOneRefused) {
    FakeSocket socket{.room = 1u << 20};
    SocketOutput output(pool_, log_, 3);
    EXPECT_TRUE(output.Write(Bytes(10240, 0), socket.Writer()));
    testing_support::LogCapture capture;
    // One byte over the limit is refused whole, and none of it reaches the socket.
    EXPECT_FALSE(output.Write(Bytes(10241, 0), socket.Writer()));
    EXPECT_EQ(socket.taken.size(), 10240u);
    EXPECT_TRUE(capture.Contains("uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu !!!$$$"));
}

}  // namespace
}  // namespace wirelink
